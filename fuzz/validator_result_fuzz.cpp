// The syntax checker's readers of a validator's answers over arbitrary bytes:
// the key=value result file and the printed output.  Every input must give
// rows whose kinds are the checker's own, line numbers that are positive, at
// most one row per MESSAGE line, and the stop at the first line without "=".
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "editor/SyntaxRules.h"
#include "platform/TextFile.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "validator_result_fuzz: %s\n", what);
  std::abort();
}

bool knownKind(const QString& kind) {
  return kind == QLatin1String("Syntax Error") || kind == QLatin1String("Warning") ||
         kind == QLatin1String("Comment");
}

void checkRows(const QList<SyntaxRow>& rows) {
  for (const SyntaxRow& r : rows) {
    if (!knownKind(r.kind)) fail("a row of an unknown kind");
    if (r.line && *r.line <= 0) fail("a line number below 1");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = platform::decodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  const ValidatorResult result = ReadValidatorResult(text);
  checkRows(result.rows);
  // Count the MESSAGE lines before the first line without "=".
  qsizetype messages = 0;
  platform::LineInput lines(text);
  while (!lines.atEnd()) {
    const QString line = lines.readLine();
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) break;
    if (line.left(eq).toUpper() == QLatin1String("MESSAGE")) ++messages;
  }
  if (result.rows.size() != messages) fail("rows and MESSAGE lines differ");
  const QList<SyntaxRow> printed = ValidatorOutputRows(text);
  checkRows(printed);
  if (printed.size() > platform::splitLines(text).size()) fail("more printed rows than lines");
  return 0;
}
