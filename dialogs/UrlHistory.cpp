#include "dialogs/UrlHistory.h"

#include <QSet>
#include <algorithm>

#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace UrlHistory {

QString path() { return platform::joinPath(platform::programFolder(), QStringLiteral("zt32data.his")); }

QStringList read(const QString& file) {
  const std::optional<platform::TextFileContent> content = platform::readTextFile(file);
  return content ? platform::splitLines(content->text) : QStringList();
}

QStringList listed(const QStringList& addresses) {
  QStringList sorted = addresses;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  sorted.prepend(QLatin1String(kNone));
  return sorted;
}

bool write(const QString& file, const QStringList& entries, const QString& added) {
  QString text;
  QSet<QString> seen;
  QStringList all = entries;
  all << added;
  for (const QString& entry : all) {
    const QString address = withoutPassword(entry);
    if (address.trimmed().isEmpty() || address == QLatin1String(kNone) || seen.contains(address)) continue;
    seen.insert(address);
    text += address + QStringLiteral("\r\n");
  }
  return platform::writeTextFile(file, text);
}

QString withoutPassword(const QString& address) {
  const qsizetype scheme = address.indexOf(QLatin1String("://"));
  if (scheme < 0) return address;
  const qsizetype start = scheme + 3;
  qsizetype end = start;
  while (end < address.size() && address[end] != QLatin1Char('/') && address[end] != QLatin1Char('?') &&
         address[end] != QLatin1Char('#'))
    ++end;
  const qsizetype at = address.lastIndexOf(QLatin1Char('@'), end - 1);
  if (at < start) return address;
  const qsizetype colon = address.indexOf(QLatin1Char(':'), start);
  if (colon < 0 || colon > at) return address;
  return address.left(colon) + address.mid(at);
}

}  // namespace UrlHistory
