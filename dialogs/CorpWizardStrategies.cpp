/*
 * Turns a text file with two lines per entry into a list, after an existence test that also turns
 * away wildcard patterns.
 */
#include "dialogs/CorpWizardStrategies.h"

#include <QFileInfo>

#include "platform/Paths.h"
#include "platform/TextFile.h"

bool StrategyFileExists(const QString& path) {
  if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) return false;
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

std::optional<QList<CorpStrategy>> ReadCorpStrategies(const QString& path) {
  if (!StrategyFileExists(path)) return std::nullopt;
  const auto content = platform::readTextFile(path);
  if (!content) return std::nullopt;
  const QStringList lines = platform::splitLines(content->text);
  QList<CorpStrategy> list;
  // With five lines, i takes 0 and 2; at 4 the test 5 < 5 fails, so lines[i + 1] stays in range.
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
    if (!platform::isSafeName(lines[i])) continue;
    list.append({lines[i], lines[i + 1]});
  }
  return list;
}
