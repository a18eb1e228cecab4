/*
 * Draws a page by feeding token lines one at a time into a rich text box. RenderTokens checks the
 * target and the size, resets the box and runs a Renderer, which sorts lines by their first
 * character into openers, closers, list ends, attributes and text. Openers and closers look up an
 * action in two fixed tables, while the name of the latest tag decides what later attribute and
 * text lines mean. Paragraph format that the box cannot take yet waits until text is inserted. A
 * refused font size is the one thing that stops a pass midway.
 */
#include "windows/TokenRenderer.h"

#include <QHash>
#include <optional>

#include "platform/Services.h"
#include "platform/Ui.h"
#include "platform/richtext/RichTextModel.h"

namespace {

// Colours are red + 256 * green + 65536 * blue: 255 * 65536 is the blue here, and light grey is
// 192 in each of the three parts.
constexpr int kBlue = 16711680;
constexpr int kWhite = 16777215;
constexpr int kLightGrey = 12632256;
// The box keeps sizes in half points up to 3276.
constexpr double kLargestPoints = 1638;

enum class Op {
  BoldOn,
  StrongOn,
  ItalicOn,
  UnderlineOn,
  StrikeOn,
  LinkOn,
  LineBreak,
  Paragraph,
  Rule,
  ListOn,
  Bigger,
  Smaller,
  // H1 to H6 must stay together and in this order, because opening() uses the distance from H1 as
  // an index into its sizes.
  H1,
  H2,
  H3,
  H4,
  H5,
  H6,
  Centre,
  Image,
  BoldOff,
  StrongOff,
  ItalicOff,
  UnderlineOff,
  StrikeOff,
  FontReset,
  LinkOff,
  ItemEnd,
  ListOff,
  HeadingEnd,
  Left,
};

// The text after "{" is matched whole, so a list opener with attributes needs its own " [" form to
// be found.
const char* const kListBodies[] = {"UL", "UL [", "OL", "OL [", "MENU", "MENU [", "DIR", "DIR [", "DL", "DL ["};

void addBodies(QHash<QString, Op>& table, std::initializer_list<const char*> bodies, Op op) {
  for (const char* b : bodies) table.insert(QLatin1String(b), op);
}

// Built on the first call and kept. Keys are upper case because run() converts the body before the
// lookup, and they must match exactly: "P [" and "H1 [" are not in the table, so a paragraph or
// heading opener with attributes draws nothing itself.
const QHash<QString, Op>& openers() {
  static const QHash<QString, Op> table = [] {
    QHash<QString, Op> t;
    auto add = [&t](std::initializer_list<const char*> bodies, Op op) { addBodies(t, bodies, op); };
    add({"B", "DFN"}, Op::BoldOn);
    add({"STRONG"}, Op::StrongOn);
    add({"I", "EM", "ADDRESS", "CITE", "VAR"}, Op::ItalicOn);
    add({"U"}, Op::UnderlineOn);
    add({"K", "STRIKE"}, Op::StrikeOn);
    // Only the form with attributes is here, so a bare "{A" gets no link colour or underline.
    add({"A ["}, Op::LinkOn);
    add({"BR"}, Op::LineBreak);
    add({"P"}, Op::Paragraph);
    add({"HR"}, Op::Rule);
    for (const char* b : kListBodies) add({b}, Op::ListOn);
    add({"BIG"}, Op::Bigger);
    add({"SMALL"}, Op::Smaller);
    const Op headings[] = {Op::H1, Op::H2, Op::H3, Op::H4, Op::H5, Op::H6};
    for (int i = 0; i < 6; ++i) t.insert(QStringLiteral("H%1").arg(i + 1), headings[i]);
    add({"CENTER"}, Op::Centre);
    return t;
  }();
  return table;
}

// The same exact matching for closers. LI appears here and not among the openers: the end of an
// item breaks the line, its start does nothing.
const QHash<QString, Op>& closers() {
  static const QHash<QString, Op> table = [] {
    QHash<QString, Op> t;
    auto add = [&t](std::initializer_list<const char*> bodies, Op op) { addBodies(t, bodies, op); };
    add({"B", "DFN"}, Op::BoldOff);
    add({"STRONG"}, Op::StrongOff);
    add({"I", "EM", "ADDRESS", "CITE", "VAR"}, Op::ItalicOff);
    add({"U"}, Op::UnderlineOff);
    add({"K", "STRIKE"}, Op::StrikeOff);
    add({"FONT"}, Op::FontReset);
    add({"A"}, Op::LinkOff);
    add({"LI"}, Op::ItemEnd);
    for (const char* b : kListBodies) add({b}, Op::ListOff);
    // Size changes are undone by arithmetic, not by a saved value: from 48 points BIG gives 52,
    // and its closer goes back to 48.
    add({"BIG"}, Op::Smaller);
    add({"SMALL"}, Op::Bigger);
    for (int i = 1; i <= 6; ++i) t.insert(QStringLiteral("H%1").arg(i), Op::HeadingEnd);
    add({"CENTER"}, Op::Left);
    return t;
  }();
  return table;
}

bool isImageOpener(const QString& body) {
  return body == QLatin1String("IMG") || body == QLatin1String("IMG [") || body == QLatin1String("FIG") ||
         body == QLatin1String("FIG [");
}

// Each end is handled on its own, so a value with one quote loses just that one, and a lone quote
// becomes empty.
QString withoutQuotes(QString value) {
  if (value.startsWith(u'"')) value.remove(0, 1);
  if (value.endsWith(u'"')) value.chop(1);
  return value;
}

// Token lines of a text held in memory, with one line of look-ahead.
class Lines {
 public:
  // Holds a view, not a copy: the text must outlive this object and the lines it hands out.
  explicit Lines(QStringView text) : text_(text) {}
  bool atEnd() const { return pos_ >= text_.size(); }
  // Call it only when atEnd() is false, since it counts a line each time. A line end closes the
  // line before it and starts no further one: "a\r\n" gives one line, "a\r\n\r\nb" gives "a", an
  // empty line and "b".
  QStringView next() {
    const qsizetype start = pos_;
    qsizetype i = start;
    while (i < text_.size() && text_[i] != u'\r' && text_[i] != u'\n') ++i;
    pos_ = i;
    if (pos_ < text_.size()) {
      // CR LF is taken as one end; otherwise an empty line would be counted between them and the
      // reported line numbers would be wrong.
      if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
      ++pos_;
    }
    ++number_;
    return text_.sliced(start, i - start);
  }
  QStringView peek() const {
    qsizetype i = pos_;
    while (i < text_.size() && text_[i] != u'\r' && text_[i] != u'\n') ++i;
    return text_.sliced(pos_, i - pos_);
  }
  // The number of lines taken so far, which is also the number, from 1, of the line last returned.
  int number() const { return number_; }

 private:
  QStringView text_;
  qsizetype pos_ = 0;
  int number_ = 0;
};

// One object serves one rendering: reset() first, then run(). reset() prepares the box but not the
// fields below, which rely on their starting values. The model, target and policy are held by
// reference and must outlive it.
class Renderer {
 public:
  Renderer(richtext::RichTextModel& model, RenderTarget& target, const RenderPolicy& policy)
      : m_(model), target_(target), policy_(policy) {}

  // Empty text in 12-point black Times New Roman on light grey.
  void reset() {
    m_.setText(QString());
    richtext::FormatChange plain;
    plain.bold = plain.italic = plain.underline = plain.strikeThru = false;
    plain.color = 0;
    plain.fontSize = 12;
    plain.fontName = QStringLiteral("Times New Roman");
    m_.changeSelFormat(plain);
    target_.setBackColor(kLightGrey);
  }

  RenderResult run(QStringView tokens) {
    Lines lines(tokens);
    while (!lines.atEnd()) {
      const QStringView line = lines.next();
      if (line.isEmpty()) continue;
      const QChar first = line.front();
      bool ok = true;
      if (first == u'{') {
        ok = opening(line.sliced(1).toString().toUpper(), line.endsWith(QLatin1String(" [")));
      } else if (first == u'}') {
        ok = closing(line.sliced(1).toString().toUpper());
      } else if (first == u']') {
        // Only the word list ends here. currentTag_ stays, so a line with "=" after the "]" is
        // still read as an attribute of that tag.
        inWordList_ = false;
      } else if (!line.contains(u'=')) {
        text(line);
      } else {
        attribute(line, lines);
      }
      if (!ok) return {false, error_, lines.number()};
    }
    return {};
  }

 private:
  // --- the frame at the caret -------------------------------------------------
  // The caret always stands at the end while a page is drawn.
  int caret() const { return m_.length(); }
  // The caret's paragraph holds no character yet: its format cannot be set
  // in the box, so it waits for the paragraph's first text.
  bool caretParagraphEmpty() const { return caret() == 0 || m_.charAt(caret() - 1) == u'\n'; }
  // The format the next text will get. A waiting format wins; otherwise it is that of the last
  // character, so a new empty paragraph carries on the centring or bullet of the one before.
  richtext::ParaFormat caretParagraph() const {
    if (pendingPara_) return *pendingPara_;
    return caret() == 0 ? richtext::ParaFormat() : m_.paraFormatAt(caret() - 1);
  }
  // A nullopt leaves that half of the format alone. In a paragraph that already has text the
  // change applies at once to the whole of it, so "{CENTER", "a", "}CENTER" in one paragraph ends
  // up left-aligned.
  void setParagraph(std::optional<int> alignment, std::optional<bool> bullet) {
    if (caretParagraphEmpty()) {
      richtext::ParaFormat p = caretParagraph();
      if (alignment) p.alignment = *alignment;
      if (bullet) p.bullet = *bullet;
      pendingPara_ = p;
      return;
    }
    if (alignment) m_.setSelAlignment(*alignment);
    if (bullet) m_.setSelBullet(*bullet);
  }

  void insert(const QString& s) {
    // An empty string must not use up the waiting paragraph format.
    if (s.isEmpty()) return;
    const int start = caret();
    m_.setSelText(s);
    if (!pendingPara_) return;
    const richtext::ParaFormat p = *pendingPara_;
    pendingPara_.reset();
    m_.select(start, caret() - start);
    m_.setSelAlignment(p.alignment);
    m_.setSelBullet(p.bullet);
    // Puts the caret back at the end with nothing selected; with the selection left in place the
    // next setSelText would replace the text just drawn.
    m_.setSelStart(caret());
  }

  // Every relative size passes through here. False makes run() stop with error_: from 12 points,
  // SMALL gives 8, then 4, and the third, at 0, is refused.
  bool setSize(double points) {
    if (points <= 0 || points > kLargestPoints) {
      error_ = QStringLiteral("font size %1 refused").arg(points);
      return false;
    }
    m_.setSelFontSize(points);
    return true;
  }
  bool changeSize(double by) { return setSize(m_.SelFontSize() + by); }

  // Goes back to the starting face, size and colour, not to those in force before the FONT opener.
  // Bold, italic, underline and strike-through are left as they are.
  void fontReset() {
    richtext::FormatChange f;
    f.fontSize = 12;
    f.fontName = QStringLiteral("Times New Roman");
    f.color = 0;
    m_.changeSelFormat(f);
  }

  // --- lines ----------------------------------------------------------------
  bool opening(const QString& body, bool startsWordList) {
    const qsizetype bracket = body.indexOf(u'[');
    // The name is cut at the bracket, "FONT [" to "FONT", for the attribute and text lines that
    // follow; the table lookup below uses the uncut body.
    currentTag_ = (bracket < 0 ? body : body.left(bracket)).trimmed();
    inWordList_ = startsWordList;
    if (policy_.imagePlaceholders && isImageOpener(body)) {
      insert(QStringLiteral("[Image]"));
      return true;
    }
    const auto found = openers().constFind(body);
    // A tag outside the table still counts: FONT, BODY and TITLE act through currentTag_ alone.
    if (found == openers().constEnd()) return true;
    switch (*found) {
      case Op::BoldOn:
        m_.setSelBold(true);
        return true;
      case Op::StrongOn:
        m_.setSelBold(true);
        // 12 points become 16; the closer takes the 4 off again.
        return changeSize(4);
      case Op::ItalicOn:
        m_.setSelItalic(true);
        return true;
      case Op::UnderlineOn:
        m_.setSelUnderline(true);
        return true;
      case Op::StrikeOn:
        m_.setSelStrikeThru(true);
        return true;
      case Op::LinkOn:
        m_.setSelColor(kBlue);
        m_.setSelUnderline(true);
        return true;
      case Op::LineBreak:
        insert(QStringLiteral("\r\n"));
        return true;
      case Op::Paragraph:
        insert(QStringLiteral("\r\n\r\n"));
        return true;
      case Op::Rule: {
        // The line of hyphens stands in a paragraph of its own, never bulleted.
        const bool bullets = caretParagraph().bullet;
        // The bullet is read before the rule goes in and switched off for it. The rule's text ends
        // with a line end, so the second call finds an empty paragraph and the bullet waits for
        // the next text.
        if (bullets) setParagraph(std::nullopt, false);
        insert(QStringLiteral("\r\n--------------------\r\n"));
        if (bullets) setParagraph(std::nullopt, true);
        return true;
      }
      case Op::ListOn:
        // The break comes first, so that the bullet belongs to the new paragraph and not to text
        // already standing before the list.
        insert(QStringLiteral("\r\n"));
        setParagraph(std::nullopt, true);
        return true;
      case Op::Bigger:
        return changeSize(4);
      case Op::Smaller:
        return changeSize(-4);
      case Op::H1:
      case Op::H2:
      case Op::H3:
      case Op::H4:
      case Op::H5:
      case Op::H6: {
        static const double sizes[] = {24, 18, 14, 12, 10, 8};
        // One slot and no stack: a heading opened inside another overwrites the size to return to.
        headingSize_ = m_.SelFontSize();
        return setSize(sizes[static_cast<int>(*found) - static_cast<int>(Op::H1)]);
      }
      case Op::Centre:
        setParagraph(richtext::rtfCenter, std::nullopt);
        return true;
      default:
        return true;
    }
  }

  bool closing(const QString& body) {
    // The slash keeps a closed tag from matching the names tested later, so after "}TITLE" text
    // goes to the page again.
    if (body != QLatin1String("]")) currentTag_ = QLatin1Char('/') + body.trimmed();
    inWordList_ = false;
    const auto found = closers().constFind(body);
    if (found == closers().constEnd()) return true;
    switch (*found) {
      case Op::BoldOff:
        m_.setSelBold(false);
        return true;
      case Op::StrongOff:
        m_.setSelBold(false);
        return changeSize(-4);
      case Op::ItalicOff:
        m_.setSelItalic(false);
        return true;
      case Op::UnderlineOff:
        m_.setSelUnderline(false);
        return true;
      case Op::StrikeOff:
        m_.setSelStrikeThru(false);
        return true;
      case Op::FontReset:
        fontReset();
        return true;
      case Op::LinkOff:
        // Black and no underline are fixed values, so a link inside U also ends the outer
        // underline.
        m_.setSelColor(0);
        m_.setSelUnderline(false);
        return true;
      case Op::ItemEnd:
        insert(QStringLiteral("\r\n"));
        return true;
      case Op::ListOff:
        // Must come before the break, so that the line end goes in without a bullet. If the last
        // item had no closer, its paragraph still holds text and loses its bullet here.
        setParagraph(std::nullopt, false);
        insert(QStringLiteral("\r\n"));
        return true;
      case Op::Bigger:
        return changeSize(4);
      case Op::Smaller:
        return changeSize(-4);
      case Op::HeadingEnd:
        // Without an earlier heading opener this is the initial 12.
        return setSize(headingSize_);
      case Op::Left:
        setParagraph(richtext::rtfLeft, std::nullopt);
        return true;
      default:
        return true;
    }
  }

  // Text belongs to the title only while TITLE is the latest tag; another opener inside it sends
  // the following text to the page.
  void text(QStringView line) {
    const QString shown = render::decodeEntities(line);
    if (currentTag_ == QLatin1String("TITLE"))
      target_.setTitle(shown);
    else
      insert(shown);
  }

  void attribute(QStringView line, Lines& lines) {
    // The first "=" divides name from value, so a value may contain more of them.
    const qsizetype eq = line.indexOf(u'=');
    const QString name = line.first(eq).trimmed().toString().toUpper();
    QString value = line.sliced(eq + 1).trimmed().toString();
    // A quoted value with blanks reaches us cut into words; they are put
    // together again, so that FACE="Times New Roman" names one font instead
    // of showing its last words as text.
    if (inWordList_ && value.startsWith(u'"') && !value.sliced(1).contains(u'"')) {
      // Stops before "]" without taking it, because run() needs that line to end the word list.
      // "\"Times", "New", "Roman\",serif" become "\"Times New Roman\",serif", which FACE then cuts
      // at the comma.
      while (!lines.atEnd() && lines.peek() != QLatin1String("]")) {
        const QStringView word = lines.next();
        value += QLatin1Char(' ');
        value += word;
        if (word.contains(u'"')) break;
      }
      value = value.trimmed();
    }
    if (currentTag_ == QLatin1String("/FONT")) {
      fontReset();
    } else if (currentTag_ == QLatin1String("FONT")) {
      if (name == QLatin1String("SIZE")) {
        // fontSizePoints() yields 8 to 48 for whatever value it gets, so the range check of
        // setSize() is not needed.
        m_.setSelFontSize(render::fontSizePoints(value));
      } else if (name == QLatin1String("FACE")) {
        const qsizetype comma = value.indexOf(u',');
        const QString face = comma < 0 ? value : value.left(comma);
        // The box refuses a font without a name; like every failure of a
        // face, that only skips the line.
        if (!face.isEmpty()) m_.setSelFontName(face);
      } else if (name == QLatin1String("COLOR")) {
        // An empty value, a lone "#" and an unreadable colour all give black; a quoted
        // "\"#FF0000\"" is unreadable too, since only its first character is skipped.
        const int color = value.size() <= 1 ? 0 : render::htmlColor(value);
        m_.setSelColor(color < 0 ? 0 : color);
      }
    } else if (currentTag_ == QLatin1String("A")) {
      if (!policy_.showLinkValues) return;
      if (name == QLatin1String("HREF"))
        insert(QLatin1Char('{') + withoutQuotes(value) + QLatin1Char('}'));
      else if (name == QLatin1String("TARGET"))
        insert(QLatin1Char('[') + withoutQuotes(value) + QLatin1Char(']'));
    } else if (currentTag_ == QLatin1String("IMG")) {
      if (policy_.showLinkValues && name == QLatin1String("SRC"))
        insert(QStringLiteral("[Image:") + value + QLatin1Char(']'));
    } else if (currentTag_ == QLatin1String("BODY")) {
      // An empty or unreadable colour gives a white page in both windows
      // (black text on black was never meant).
      if (name == QLatin1String("BGCOLOR")) {
        const int color = value.size() <= 1 ? -1 : render::htmlColor(value);
        target_.setBackColor(color < 0 ? kWhite : color);
      }
    }
  }

  richtext::RichTextModel& m_;
  RenderTarget& target_;
  const RenderPolicy& policy_;
  // The latest tag in upper case, with "/" in front after a closer. It outlives the tag's word
  // list and changes with the next tag line.
  QString currentTag_;
  double headingSize_ = 12;
  // True between a line ending in " [" and the "]" that closes it; only then may attribute() join
  // the words of a quoted value.
  bool inWordList_ = false;
  // Paragraph format set while the caret's paragraph was empty; insert() applies it to the next
  // text and clears it.
  std::optional<richtext::ParaFormat> pendingPara_;
  QString error_;
};

}  // namespace

namespace render {

// Six digits are at most 24 bits, so rgb cannot overflow. Shorter values count from the right:
// "#FFF" is 000FFF, red 0, green 15, blue 255, which gives 16715520.
int htmlColor(QStringView value) {
  const QStringView digits = value.isEmpty() ? value : value.sliced(1);
  if (digits.isEmpty() || digits.size() > 6) return -1;
  int rgb = 0;
  for (QChar c : digits) {
    const int d = c >= u'0' && c <= u'9'   ? c.unicode() - u'0'
                  : c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                  : c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                           : -1;
    if (d < 0) return -1;
    rgb = rgb * 16 + d;
  }
  const int red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  return red + 256 * green + 65536 * blue;
}

// Replaced text is not looked at again, so "&amp;lt;" becomes "&lt;" and not "<". Matching is
// case-sensitive: "&LT;" stays.
QString decodeEntities(QStringView text) {
  qsizetype amp = text.indexOf(u'&');
  if (amp < 0) return text.toString();
  QString out;
  out.reserve(text.size());
  qsizetype from = 0;
  while (amp >= 0) {
    out += text.sliced(from, amp - from);
    const QStringView rest = text.sliced(amp);
    if (rest.startsWith(QLatin1String("&lt;"))) {
      out += u'<';
      from = amp + 4;
    } else if (rest.startsWith(QLatin1String("&gt;"))) {
      out += u'>';
      from = amp + 4;
    } else if (rest.startsWith(QLatin1String("&amp;"))) {
      out += u'&';
      from = amp + 5;
    } else {
      out += u'&';
      // Moving on by one character is enough: the rest of an unknown entity is copied as ordinary
      // text.
      from = amp + 1;
    }
    amp = text.indexOf(u'&', from);
  }
  out += text.sliced(from);
  return out;
}

int fontSizePoints(QStringView value) {
  static const int points[] = {8, 12, 14, 20, 24, 36, 48};
  // The length test sends "+1" and a quoted "\"3\"" to the default of 12, while 5 picks index 4,
  // 24 points.
  if (value.size() == 1 && value[0] >= u'1' && value[0] <= u'7') return points[value[0].unicode() - u'1'];
  return 12;
}

}  // namespace render

RenderResult RenderTokens(QStringView tokens, RenderTarget& target, const RenderPolicy& policy) {
  RenderResult result;
  // Must run before the model is fetched: the window can go away in these events, and a pointer
  // taken earlier would not show it.
  platform::ui().doEvents();
  richtext::RichTextModel* model = target.model();
  if (!model) {
    result = {false, QStringLiteral("the window to draw into is gone"), 0};
  } else if (tokens.size() > kMaxRenderTokenChars) {
    result = {false, QStringLiteral("the page is too large"), 0};
  } else {
    // The guard ends with this block, before a message box can open below. The two checks above
    // come before the reset, so in those failures the box keeps its content.
    richtext::RichTextModel::BulkGuard bulk(*model);
    Renderer renderer(*model, target, policy);
    renderer.reset();
    result = renderer.run(tokens);
    // Runs after a refused size as well, so a half-drawn page leaves no undo steps either.
    model->clearUndo();
  }
  if (!result.ok && policy.reportFailures)
    platform::ui().msgBox(QStringLiteral("Errors occured while loading this document."));
  return result;
}
