#include "platform/ProfileString.h"

#include <QFile>
#include <QStringView>

#include "platform/ProfileSyntax.h"
#include "platform/TextFile.h"

namespace platform {

namespace {

using namespace profile;

// Walks the text one line at a time; each line is looked at once, so the cost
// is linear in the size of the text however it is laid out.
class LineWalker {
 public:
  explicit LineWalker(QStringView text) : text_(text) {}
  bool next(QStringView& line) {
    if (pos_ >= text_.size()) return false;
    qsizetype start = pos_;
    qsizetype i = start;
    const QChar* data = text_.data();
    const qsizetype n = text_.size();
    while (i < n && data[i] != u'\r' && data[i] != u'\n') ++i;
    line = text_.mid(start, i - start);
    if (i < n) i += (data[i] == u'\r' && i + 1 < n && data[i + 1] == u'\n') ? 2 : 1;
    pos_ = i;
    return true;
  }

 private:
  QStringView text_;
  qsizetype pos_ = 0;
};

// A section header "[name]": the name between the bracket and the first
// closing bracket, blanks dropped.  Anything after the bracket is ignored.
bool sectionName(QStringView line, QStringView& name) {
  if (line.isEmpty() || line.front() != u'[') return false;
  qsizetype close = line.indexOf(u']');
  if (close < 0) return false;
  name = trimmed(line.mid(1, close - 1));
  return true;
}

}  // namespace

QString profileStringFromText(const QString& text, const QString& section, const QString& key,
                              const QString& defaultValue, int bufferSize) {
  const QStringView wantedSection = trimmed(section);
  const QStringView wantedKey = trimmed(key);
  if (wantedKey.isEmpty()) return defaultResult(defaultValue, bufferSize);

  LineWalker lines(text);
  QStringView line;
  bool inSection = false;
  while (lines.next(line)) {
    QStringView l = trimmed(line);
    if (l.isEmpty() || l.front() == u';') continue;
    QStringView name;
    if (sectionName(l, name)) {
      // Only the first section of that name is searched.
      if (inSection) break;
      inSection = name.compare(wantedSection, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!inSection) continue;
    qsizetype eq = l.indexOf(u'=');
    if (eq < 0) continue;
    if (trimmed(l.left(eq)).compare(wantedKey, Qt::CaseInsensitive) != 0) continue;
    return cut(unquoted(trimmed(l.mid(eq + 1))), bufferSize);
  }
  return defaultResult(defaultValue, bufferSize);
}

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int bufferSize,
                                const QString& file) {
  QFile f(file);
  if (file.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxFileBytes)
    return defaultResult(defaultValue, bufferSize);
  const QByteArray bytes = f.read(kMaxFileBytes);
  return profileStringFromText(decodeText(bytes), section, key, defaultValue, bufferSize);
}

}  // namespace platform
