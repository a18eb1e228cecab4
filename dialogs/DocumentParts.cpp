/*
 * Builds the pieces of HTML that the document wizard writes, and keeps track of the panel it
 * stands on. The functions for the five parts work from their arguments alone and touch neither
 * widgets nor documents. Place holds the only state: next() enters the chosen part, steps through
 * its panels and reports the part once the last is passed, back() goes the other way, and panel()
 * turns the place into the panel to show.
 */
#include "dialogs/DocumentParts.h"

namespace DocumentParts {

namespace {

const QString kBreak = QStringLiteral("\r\n");
const QChar kQuote = QLatin1Char('"');

}  // namespace

// The BODY and HTML tags are left open; Footer() writes the tags that close them.
QString TitleAndHeading(const TitleFields& f) {
  QString out = QStringLiteral("<HTML>") + kBreak + kBreak + QStringLiteral("<HEAD>") + kBreak +
                QStringLiteral("<TITLE>") + f.title + QStringLiteral("</TITLE>") + kBreak + QStringLiteral("</HEAD>") +
                kBreak + kBreak + QStringLiteral("<BODY>") + kBreak;
  // The opening tags in this order, and their closing tags in reverse.
  QStringList opened;
  auto open = [&](const char* name, const char* attributes = "") {
    out += QLatin1Char('<') + QLatin1String(name) + QLatin1String(attributes) + QLatin1Char('>');
    // Only the name is kept, since a closing tag has no attributes. With the default fields FONT
    // and CENTER are opened, the list reads CENTER, FONT, and they close in that order.
    opened.prepend(QLatin1String(name));
  };
  if (f.effect == Effect::Marquee) open("MARQUEE");
  if (f.effect == Effect::Blink) open("BLINK");
  open("FONT", f.bigFont ? " SIZE=7" : " SIZE=5");
  if (f.centered) open("CENTER");
  if (f.bold) open("B");
  if (f.italic) open("I");
  if (f.underline) open("U");
  out += kBreak + f.heading + kBreak;
  for (const QString& name : opened) out += QStringLiteral("</") + name + QLatin1Char('>');
  return out;
}

QString SectionHeading(const QString& title, int rating) {
  QString opening, closing;
  switch (rating) {
    case 1:
      opening = QStringLiteral("<FONT SIZE=5 FACE=") + kQuote + QStringLiteral("Comic Sans MS, Tahoma, Verdana") + kQuote +
                QStringLiteral("><B><I>");
      closing = QStringLiteral("</I></B></FONT>");
      break;
    case 2:
      opening = QStringLiteral("<FONT SIZE=4 FACE=") + kQuote + QStringLiteral("Tahoma, Verdana, Arial") + kQuote +
                QStringLiteral("><B>");
      closing = QStringLiteral("</B></FONT>");
      break;
    case 3:
      opening = QStringLiteral("<FONT SIZE=3 FACE=") + kQuote + QStringLiteral("Tahoma, Verdana, Arial") + kQuote +
                QStringLiteral("><I>");
      closing = QStringLiteral("</I></FONT>");
      break;
    case 4:
      opening = QStringLiteral("<FONT SIZE=3><B>");
      closing = QStringLiteral("</B></FONT>");
      break;
    // Rating 5, and any number outside 1 to 4.
    default:
      opening = QStringLiteral("<FONT SIZE=3><I>");
      closing = QStringLiteral("</I></FONT>");
      break;
  }
  return opening + kBreak + title + kBreak + closing + kBreak;
}

QString BodyText(const QString& text) { return kBreak + text + kBreak; }

QString LinksArea(const QList<LinkRow>& rows) {
  QString out = QStringLiteral("<B><I><FONT SIZE=5>Links Area</FONT></I></B>") + kBreak + kBreak +
                QStringLiteral("<UL>") + kBreak;
  for (const LinkRow& row : rows) {
    // The rows after the gap are left out even if they have a URL: with URLs in rows 1, 2 and 4
    // the list has two links. Without any row the heading and an empty list remain.
    if (row.url.isEmpty()) break;
    out += QStringLiteral("\t<LI><A HREF=") + kQuote + row.url + kQuote + QLatin1Char('>') + row.description +
           QStringLiteral("</A></LI>") + kBreak;
  }
  return out + kBreak + QStringLiteral("</UL>");
}

QString Footer(const FooterFields& f) {
  QString out = kBreak;
  if (f.line) out += QStringLiteral("<HR>");
  // The rule stands before the centred block, and the block closes only after all three texts.
  if (f.centered) out += QStringLiteral("<CENTER>");
  out += kBreak;
  if (f.copyright) out += f.copyrightText + kBreak;
  if (f.email)
    out += QStringLiteral("<A HREF=") + kQuote + QStringLiteral("mailto:") + f.emailAddress + kQuote +
           QLatin1Char('>') + f.emailAddress + QStringLiteral("</A>") + kBreak;
  if (f.other) out += f.otherText + kBreak;
  if (f.centered) out += QStringLiteral("</CENTER>");
  return out + kBreak + kBreak + QStringLiteral("</BODY></HTML>");
}

// The choice counts only on the choice panel. For part 1 the calls go from part 0 to part 1 step
// 0, then to step 1, and the third call sets written to 1 and returns to part 0. The other parts
// have one panel, so their second call already reports them.
Place::Next Place::next(int chosen, int* written) {
  if (part == 0) {
    part = chosen;
    step = 0;
    return Next::ShowPanel;
  }
  ++step;
  // This count must agree with panel(), which tells the title's two panels apart by the step.
  const int panels = part == 1 ? 2 : 1;
  if (step < panels) return Next::ShowPanel;
  if (written) *written = part;
  part = 0;
  step = 0;
  return Next::WritePart;
}

// From step 1 of the title this goes to step 0, and from step 0 of a part to the choice. On the
// choice panel itself it changes nothing.
void Place::back() {
  --step;
  if (step < 0) {
    part = 0;
    step = 0;
  }
}

Panel Place::panel() const {
  switch (part) {
    case 1:
      return step == 0 ? Panel::Title1 : Panel::Title2;
    case 2:
      return Panel::Section;
    case 3:
      return Panel::Body;
    case 4:
      return Panel::Links;
    case 5:
      return Panel::Footer;
    default:
      return Panel::Choice;
  }
}

}  // namespace DocumentParts
