#include "platform/Ui.h"

namespace platform {

QList<FilterEntry> parseFilter(const QString& filter) {
  // Description and pattern list alternate between bars; a trailing bar (the
  // usual way of writing these strings) ends the list without an entry.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QList<FilterEntry> entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    FilterEntry e;
    e.description = parts[i].trimmed();
    if (i + 1 < parts.size()) {
      for (const QString& p : parts[i + 1].split(QLatin1Char(';'))) {
        QString t = p.trimmed();
        if (!t.isEmpty()) e.patterns << t;
      }
    }
    if (e.description.isEmpty() && e.patterns.isEmpty()) continue;
    entries << e;
  }
  return entries;
}

}  // namespace platform
