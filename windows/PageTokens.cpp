#include "windows/PageTokens.h"

#include <QFileInfo>

#include "platform/TextFile.h"
#include "windows/TokenRenderer.h"

std::optional<QString> ReadTokenFile(const QString& path, QString* error) {
  // No character of the file takes more than three bytes.
  if (QFileInfo(path).size() > kMaxRenderTokenChars * 3) {
    if (error) *error = QStringLiteral("the token file is too large");
    return std::nullopt;
  }
  auto file = platform::readTextFile(path, error);
  if (!file) return std::nullopt;
  if (file->text.size() > kMaxRenderTokenChars) {
    if (error) *error = QStringLiteral("the token file is too large");
    return std::nullopt;
  }
  return std::move(file->text);
}

QString TextAfterLastTag(const QString& joinedPage) {
  const qsizetype open = joinedPage.lastIndexOf(u'<');
  if (open < 0) return joinedPage;
  // A "<" inside a tag belongs to it, so the last tag ends at the first ">"
  // after the last "<".
  const qsizetype close = joinedPage.indexOf(u'>', open + 1);
  return close < 0 ? QString() : joinedPage.mid(close + 1);
}
