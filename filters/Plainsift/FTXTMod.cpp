#include "filters/Plainsift/FTXTMod.h"

#include "platform/ByteLineReader.h"
#include "platform/ByteLineWriter.h"
#include "platform/FileIdentity.h"
#include "platform/Services.h"

namespace {

bool isListLine(const QByteArray& line) {
  // Only blanks are trimmed before the marker, as the classic Trim did.
  for (char c : line) {
    if (c == ' ') continue;
    return c == '*' || c == '-';
  }
  return false;
}

// Opens both ends; false when either cannot be, or when they are one file.
bool openPair(platform::ByteLineReader& in, platform::ByteLineWriter& out, const QString& source,
              const QString& target) {
  if (platform::sameFile(source, target)) return false;
  return in.open(source) && out.open();
}

}  // namespace

bool TextToHtml(const QString& source, const QString& target, const TextOptions& options) {
  platform::ByteLineReader in;
  platform::ByteLineWriter out(target);
  if (!openPair(in, out, source, target)) return false;

  for (const char* head : {"<HTML>", "", "<HEAD>", "<TITLE> Insert_Title_Here </TITLE>", "</HEAD>", "",
                           "<BODY BGCOLOR=#FFFFFF>"})
    out.writeLine(head);

  int blanks = 0;
  bool inList = false;
  bool firstPending = options.firstLarge;
  QByteArray line;
  QByteArray next;
  while (in.readLine(line)) {
    if (line.isEmpty()) {
      ++blanks;
      if (options.paragraph) out.writeLine("<P>");
      if (inList) {
        out.writeLine("</UL>");
        inList = false;
      }
    }
    // What this line gives goes before the line read ahead below: written
    // after it, a line that follows an even run of blank lines would come out
    // behind its successor.
    if (options.list && isListLine(line)) {
      if (!inList) {
        out.writeLine("<UL>");
        inList = true;
      }
      out.writeLine("<LI>", line, "</LI>");
    } else if (!line.isEmpty()) {
      out.writeLine(line);
    }
    // After a blank line the next line, when it is not blank itself, is an
    // isolated line.  It is read here and never taken for a list line.
    if (blanks > 0 && !in.atEnd()) {
      if (!in.readLine(next)) break;
      if (!next.isEmpty()) {
        if (!options.asterisk) {
          out.writeLine(next);
        } else if (firstPending) {
          out.writeLine("<FONT SIZE=7>", next, "</FONT><BR>");
          firstPending = false;
        } else {
          out.writeLine("<FONT SIZE=5>", next, "</FONT><BR>");
        }
        blanks = 0;
      }
    }
  }
  if (in.failed()) return false;
  if (inList) out.writeLine("</UL>");
  for (const char* tail : {"", "</BODY>", "</HTML>"}) out.writeLine(tail);
  return out.commit();
}

bool HtmlToText(const QString& source, const QString& target) {
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(platform::vbHourglass);
  platform::ByteLineReader in;
  platform::ByteLineWriter out(target);
  bool ok = openPair(in, out, source, target);
  if (ok) {
    bool inside = false;
    QByteArray line;
    QByteArray text;
    while (in.readLine(line)) {
      // Runs of text between the angle brackets go out whole.
      text.clear();
      const char* p = line.constData();
      const char* const end = p + line.size();
      const char* run = p;
      for (; p < end; ++p) {
        if (*p != '<' && *p != '>') continue;
        if (!inside) text.append(run, p - run);
        inside = *p == '<';
        run = p + 1;
      }
      if (!inside) text.append(run, end - run);
      out.writeLine(text);
    }
    ok = !in.failed() && out.commit();
  }
  ui.setMousePointer(platform::vbDefault);
  return ok;
}

bool TryHtmlToText(const QString& source, const QString& target) { return HtmlToText(source, target); }
