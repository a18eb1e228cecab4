#include "utilities/Wordrake/Wordrake.h"

#include <algorithm>
#include <vector>

#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "utilities/Wordrake/DictionaryFile.h"

namespace {

// One line of the dictionary: where it lies in the text, and its first
// folded letters packed for a quick first comparison.
struct Line {
  quint64 head;
  qsizetype start;
  qsizetype length;
};

quint64 headOf(QStringView folded) {
  quint64 h = 0;
  for (int i = 0; i < 4; ++i) h = (h << 16) | (i < folded.size() ? folded[i].unicode() : 0);
  return h;
}

// The lines of `text` in the list's order, repeats and empty lines gone.
// Simple case folding keeps every letter's place, so the folded text's lines
// lie where the text's do.
std::vector<QStringView> sortedViews(const QString& text, const QString& folded) {
  std::vector<Line> lines;
  const QChar* d = text.constData();
  const qsizetype n = text.size();
  for (qsizetype pos = 0; pos < n;) {
    qsizetype end = pos;
    while (end < n && d[end] != u'\r' && d[end] != u'\n') ++end;
    if (end > pos) lines.push_back({headOf(QStringView(folded).mid(pos, end - pos)), pos, end - pos});
    // Past the break: CR LF, a lone CR or a lone LF.
    pos = end + 1;
    if (end < n && d[end] == u'\r' && pos < n && d[pos] == u'\n') ++pos;
  }
  const QStringView t(text);
  const QStringView f(folded);
  std::sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
    if (a.head != b.head) return a.head < b.head;
    const int c = f.mid(a.start, a.length).compare(f.mid(b.start, b.length));
    if (c != 0) return c < 0;
    return t.mid(a.start, a.length).compare(t.mid(b.start, b.length)) < 0;
  });
  std::vector<QStringView> out;
  out.reserve(lines.size());
  for (const Line& l : lines) {
    const QStringView v = t.mid(l.start, l.length);
    if (out.empty() || out.back() != v) out.push_back(v);
  }
  return out;
}

}  // namespace

QStringList Wordrake::sortedLines(QStringList lines) {
  QString text = lines.join(QLatin1Char('\n'));
  QStringList out;
  for (QStringView v : sortedViews(text, text.toCaseFolded())) out << v.toString();
  return out;
}

QByteArray Wordrake::rake(const QByteArray& bytes) {
  platform::Encoding encoding = platform::Encoding::Utf8;
  bool bom = false;
  const QString text = platform::decodeText(bytes, &encoding, &bom);
  const std::vector<QStringView> lines = sortedViews(text, text.toCaseFolded());
  QString joined;
  qsizetype size = 0;
  for (QStringView l : lines) size += l.size() + 2;
  joined.reserve(size);
  for (QStringView l : lines) {
    joined += l;
    joined += QLatin1String("\r\n");
  }
  QByteArray out = platform::encodeText(joined, encoding);
  if (bom && encoding == platform::Encoding::Utf8) out.prepend("\xEF\xBB\xBF");
  return out;
}

void Wordrake::Form_Load(const QString& path) {
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(platform::vbHourglass);
  const QString dictionary =
      path.isEmpty() ? platform::joinPath(platform::programFolder(), QStringLiteral("zt32data.dic")) : path;
  auto bytes = file_.read(dictionary);
  for (int attempt = 0; bytes && attempt < kAttempts; ++attempt) {
    const QByteArray raked = rake(*bytes);
    if (raked == *bytes) {
      sorted_ = true;
      break;
    }
    const auto replaced = file_.replaceIfUnchanged(dictionary, *bytes, raked);
    if (replaced == DictionaryFile::Replaced::Done) {
      sorted_ = true;
      break;
    }
    if (replaced == DictionaryFile::Replaced::Failed) break;
    bytes = file_.read(dictionary);
  }
  ui.setMousePointer(platform::vbDefault);
}
