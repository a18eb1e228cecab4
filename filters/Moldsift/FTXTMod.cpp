#include "filters/Moldsift/FTXTMod.h"


#include "platform/ByteLineReader.h"
#include "platform/ByteLineWriter.h"
#include "platform/FileIdentity.h"

namespace moldsift {

namespace {

// Where `tag` (upper case) begins in `line` at or after `from`, letters compared
// without regard to case; -1 when it is not there.
qsizetype findTag(const QByteArray& line, const char* tag, qsizetype from = 0) {
  const qsizetype n = static_cast<qsizetype>(qstrlen(tag));
  for (qsizetype i = from; i + n <= line.size(); ++i) {
    qsizetype k = 0;
    while (k < n) {
      char c = line[i + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (c != tag[k]) break;
      ++k;
    }
    if (k == n) return i;
  }
  return -1;
}

void writeTitleBlock(platform::ByteLineWriter& out, const QByteArray& line, qsizetype at) {
  // What stands around the title on its line is kept, still without a line
  // break of its own, so the page's next line runs on as it did.
  const QByteArray before = line.left(at);
  if (!before.isEmpty()) out.writeLine("{{", before, {});
  for (const char* l : {"{[", "Enter a title for your web page.", "<TITLE>", "</TITLE>"}) out.writeLine(l);
  const qsizetype close = findTag(line, "</TITLE>", at + 7);
  if (close >= 0) {
    const QByteArray after = line.mid(close + 8);
    if (!after.isEmpty()) out.writeLine("{{", after, {});
  }
}

}  // namespace

bool HtmlToTemplate(const QString& source, const QString& target, const QString& bound, bool askTitle) {
  if (platform::sameFile(source, target) || (!bound.isEmpty() && platform::sameFile(bound, target))) return false;
  platform::ByteLineReader in;
  platform::ByteLineWriter out(target);
  if (!in.open(source) || !out.open()) return false;
  QByteArray line;
  while (in.readLine(line)) {
    const qsizetype at = askTitle ? findTag(line, "<TITLE>") : -1;
    if (at >= 0) {
      writeTitleBlock(out, line, at);
    } else {
      out.writeLine("{{", line, {});
      out.writeLine("{!");
    }
  }
  if (in.failed()) return false;
  if (!bound.isEmpty()) {
    platform::ByteLineReader template_;
    if (!template_.open(bound)) return false;
    while (template_.readLine(line)) out.writeLine(line);
    if (template_.failed()) return false;
    out.writeLine("");
  }
  return out.commit();
}

}  // namespace moldsift
