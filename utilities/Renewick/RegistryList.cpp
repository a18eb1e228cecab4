/*
 * Turns a registry list into settings, three lines at a time, after checking its size.
 */
#include "utilities/Renewick/RegistryList.h"

#include <QFile>

#include "platform/TextFile.h"

std::optional<std::vector<ListedSetting>> RegistryList::parse(const QByteArray& bytes, QString* error) {
  if (bytes.size() > kMaxBytes) {
    if (error) *error = QStringLiteral("The registry list is larger than %1 bytes.").arg(kMaxBytes);
    return std::nullopt;
  }
  const QStringList lines = platform::splitLines(platform::decodeText(bytes));
  std::vector<ListedSetting> settings;
  // Needs all three lines of a group to exist: with 7 lines, i takes 0 and 3 and stops at 6, so
  // the seventh line is dropped.
  for (qsizetype i = 0; i + 2 < lines.size(); i += 3) settings.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return settings;
}

std::optional<std::vector<ListedSetting>> RegistryList::read(const QString& path, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return std::nullopt;
  }
  // One byte beyond the limit is enough for parse to see that the file is too large.
  const QByteArray bytes = f.read(kMaxBytes + 1);
  // A failed read can return part of the data, so the error is checked before the bytes are
  // parsed.
  if (f.error() != QFileDevice::NoError) {
    if (error) *error = f.errorString();
    return std::nullopt;
  }
  return parse(bytes, error);
}
