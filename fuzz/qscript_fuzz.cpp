// The script reader over arbitrary bytes: lines, words and quotes, and the
// block reader of `for` and `on`.  None of them may crash or read out of
// bounds; a block read must never move past the end of its text.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "script/ScriptText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const ScriptText script = ScriptText::forRun(text);
  int pos = 0;
  while (pos < script.lineCount()) {
    const int at = pos++;
    const QStringList* words = script.words(at);
    if (!words) continue;
    if (words->isEmpty()) std::abort();  // even an empty line has its one empty word
    const QString& first = words->front();
    if (first == QLatin1String("for") || first == QLatin1String("on")) {
      const int before = pos;
      ScriptText::Block block = script.readBlock(pos);
      if (pos < before || pos > script.lineCount()) std::abort();
      // A complete block's lines never hold a line that is exactly "}".
      const QStringList inner = ScriptText::splitLines(block.text);
      if (block.complete && inner.contains(QStringLiteral("}"))) std::abort();
    }
  }
  // A text that holds no CR is one line, whatever it holds.
  if (!text.contains(QLatin1Char('\r')) && !text.isEmpty() && ScriptText::splitLines(text).size() != 1)
    std::abort();
  return 0;
}
