/*
 * Keeps variables as UTF-8 text, a name line followed by a value line, and reads them back as
 * pairs in file order.
 */
#include "script/VariableFile.h"

#include <QFileInfo>

#include "platform/TextFile.h"

namespace VariableFile {

Pairs parse(const QString& text) {
  const QStringList lines = platform::splitLines(text);
  Pairs pairs;
  pairs.reserve((lines.size() + 1) / 2);
  // Past the end value() gives an empty string, so a last name without a value line is kept: three
  // lines make two pairs.
  for (qsizetype i = 0; i < lines.size(); i += 2) pairs.append({lines[i], lines.value(i + 1)});
  return pairs;
}

std::optional<Pairs> read(const QString& path) {
  const QFileInfo info(path);
  // The size is checked before the content is loaded into memory.
  if (!info.isFile() || info.size() > kMaxBytes) return std::nullopt;
  const auto content = platform::readTextFile(path);
  if (!content) return std::nullopt;
  return parse(content->text);
}

QByteArray format(const std::list<Variable>& variables) {
  QString text;
  for (const Variable& v : variables) {
    text += v.Name;
    text += QLatin1String("\r\n");
    text += v.Valu;
    text += QLatin1String("\r\n");
  }
  return text.toUtf8();
}

bool write(const QString& path, const std::list<Variable>& variables) {
  return platform::writeFileAtomically(path, format(variables));
}

}  // namespace VariableFile
