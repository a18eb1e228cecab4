#include "utilities/Wordrake/Wordrake.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "utilities/Wordrake/DictionaryFile.h"

QStringList Wordrake::sortedLines(QStringList lines) {
  lines.removeAll(QString());
  std::vector<QString> folded;
  folded.reserve(static_cast<size_t>(lines.size()));
  for (const QString& l : lines) folded.push_back(l.toCaseFolded());
  std::vector<qsizetype> order(static_cast<size_t>(lines.size()));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    const QString& fa = folded[static_cast<size_t>(a)];
    const QString& fb = folded[static_cast<size_t>(b)];
    if (fa != fb) return fa < fb;
    return lines[a] < lines[b];
  });
  QStringList out;
  out.reserve(lines.size());
  for (qsizetype i : order)
    if (out.isEmpty() || out.back() != lines[i]) out << lines[i];
  return out;
}

QByteArray Wordrake::rake(const QByteArray& bytes) {
  platform::Encoding encoding = platform::Encoding::Utf8;
  bool bom = false;
  const QString text = platform::decodeText(bytes, &encoding, &bom);
  const QStringList lines = sortedLines(platform::splitLines(text));
  QString joined;
  qsizetype size = 0;
  for (const QString& l : lines) size += l.size() + 2;
  joined.reserve(size);
  for (const QString& l : lines) {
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
