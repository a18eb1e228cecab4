/*
 * The page is a run of pseudo-random pieces, each one bit of markup followed by one to eight
 * words, added until the asked size is reached. The large pages are built on first use and then
 * shared.
 */
#include "tests/support/GeneratedPage.h"

#include <random>

QString GeneratedHtmlPage(qsizetype characters, int itemsPerLine) {
  // The fixed seed and plain remainders make the sequence repeatable.
  std::mt19937 rng(1);
  const char* words[] = {"web", "page", "author", "hand", "colour", "table", "link", "image", "text", "list"};
  QString out;
  // The loop ends just past the target, so the extra room takes the last piece and the closing
  // tags.
  out.reserve(characters + 4096);
  out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 FINAL//EN\">\r\n<HTML><HEAD><TITLE>Bench</TITLE></HEAD>"
         "\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
  int n = 0;
  while (out.size() < characters) {
    switch (rng() % 6) {
      case 0: out += QString("<P ALIGN=\"center\" CLASS=\"c%1\">").arg(n % 97); break;
      case 1: out += QString("<A HREF=\"page%1.htm\">link %1</A>").arg(n); break;
      case 2: out += "<!-- a comment about the section -->"; break;
      case 3:
        out += QString("<IMG SRC=\"img%1.gif\" WIDTH=%2 HEIGHT=%3 ALT=\"picture\">").arg(n).arg(n % 640).arg(n % 480);
        break;
      case 4: out += "&nbsp;&amp;&lt;&gt;&copy;"; break;
      default: out += "<B>bold</B> <I>italic</I>"; break;
    }
    for (int w = static_cast<int>(rng() % 8); w >= 0; --w) {
      out += words[rng() % 10];
      out += ' ';
    }
    // The count goes up before the test, so 3 breaks after pieces 3, 6 and 9; itemsPerLine must
    // not be 0.
    if (++n % itemsPerLine == 0) out += "</P>\r\n";
  }
  out += "</BODY></HTML>\r\n";
  return out;
}

const QString& GeneratedHtmlPage10MB() {
  static const QString page = GeneratedHtmlPage();
  return page;
}

const QString& GeneratedHtmlPage10MBLongLines() {
  // The shortest piece with its words is some 30 characters.
  static const QString page = GeneratedHtmlPage(10 * 1024 * 1024, 40);
  return page;
}
