#include "platform/richtext/RtfReader.h"

#include <QHash>
#include <QSet>

#include <vector>

#include "platform/TextFile.h"

namespace richtext {

namespace {

enum class Destination { Text, Skip, FontTable, ColorTable, Bullet };

struct GroupState {
  Destination destination = Destination::Text;
  CharFormat format;
  int fontNumber = -1;  // -1: the document's default font
  bool autoColor = true;
  int colorIndex = 0;
  int uc = 1;
};

// Destinations whose text is not part of the document.
const QSet<QByteArray>& skippedDestinations() {
  static const QSet<QByteArray> words = {
      "info", "stylesheet", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
      "footerl", "footerr", "footerf", "footnote", "annotation", "fldinst", "pntext", "listtext",
      "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "generator", "xe", "tc",
      "bkmkstart", "bkmkend", "themedata", "colorschememapping", "latentstyles", "datastore",
      "nonshppict", "shp", "shpinst", "shptxt", "comment", "private", "userprops", "docvar", "template",
      "pgdsctbl", "mmathPr", "xmlnstbl", "wgrffmtfilter", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
      "aftnsepc", "aftncn", "atnid", "atnauthor", "atrfstart", "atrfend", "atndate", "objdata",
      "result", "upr", "title", "subject", "author", "operator", "keywords", "doccomm", "company",
      "falt", "panose", "fname", "fontemb", "fontfile", "listpicture", "protusertbl", "mhtmltag",
      "htmltag", "urtf", "txe", "stylerestrictions", "ud"};
  return words;
}

// Words that stand for one character.
char16_t symbolOf(const QByteArray& word) {
  static const QHash<QByteArray, char16_t> symbols = {
      {"emdash", 0x2014}, {"endash", 0x2013}, {"lquote", 0x2018}, {"rquote", 0x2019},
      {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"emspace", 0x2003},
      {"enspace", 0x2002}, {"qmspace", 0x2005}, {"tab", u'\t'}, {"cell", u'\t'}};
  return symbols.value(word, 0);
}

class Reader {
 public:
  Reader(const QByteArray& bytes, const CharFormat& defaultFormat)
      : in_(bytes), defaultFormat_(defaultFormat) {}

  RtfReadResult run() {
    RtfReadResult result;
    if (in_.size() > kRtfMaxInput) return fail("the file is too large");
    if (!looksLikeRtf(in_)) return fail("the text is not RTF");
    stack_.reserve(kRtfMaxDepth + 1);
    GroupState outer;
    outer.format = defaultFormat_;
    outer.format.halfPoints = 24;  // RTF's own default size
    state_ = outer;
    const qsizetype n = in_.size();
    bool closed = false;
    while (pos_ < n && !closed) {
      char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        if (static_cast<int>(stack_.size()) >= kRtfMaxDepth) return fail("groups are nested too deeply");
        stack_.push_back(state_);
        skipCount_ = 0;
        starred_ = false;
      } else if (c == '}') {
        ++pos_;
        if (stack_.empty()) return fail("a group is closed that was never opened");
        state_ = stack_.back();
        stack_.pop_back();
        formatDirty_ = true;
        skipCount_ = 0;
        starred_ = false;
        if (stack_.empty()) closed = true;
      } else if (c == '\\') {
        if (!controlWord()) return fail(error_);
      } else if (c == '\r' || c == '\n') {
        ++pos_;
      } else if (c == '\0' ) {
        ++pos_;
      } else if (state_.destination == Destination::Text && skipCount_ == 0 && plainByte(c)) {
        // A run of plain characters goes in at once.
        qsizetype end = pos_ + 1;
        while (end < n && plainByte(in_[end])) ++end;
        putPlain(in_.constData() + pos_, end - pos_);
        pos_ = end;
      } else {
        ++pos_;
        if (c == '\t')
          character(u'\t');
        else
          byteCharacter(static_cast<unsigned char>(c));
      }
    }
    if (!closed) return fail("the file ends inside a group");
    for (; pos_ < n; ++pos_) {
      char c = in_[pos_];
      if (c != '\r' && c != '\n' && c != ' ' && c != '\0' && c != '\t')
        return fail("there is text after the end of the document");
    }
    // The document's closing paragraph mark is not part of its text; the
    // paragraph it closed keeps its format.
    if (lastWasPar_) {
      text_.chop(2);
      popLength(chars_, 2);
    } else {
      endParagraph(static_cast<int>(text_.size()));
    }
    buildParaSpans();
    RichContent content;
    content.text = text_;
    content.formats = formats_.all();
    content.paraFormats = paraFormats_.all();
    content.chars = std::move(chars_);
    content.paras = std::move(paras_);
    result.content = std::move(content);
    return result;
  }

 private:
  RtfReadResult fail(const QString& why) {
    RtfReadResult r;
    r.error = why;
    return r;
  }

  static void popLength(std::vector<Span>& spans, int count) {
    while (count > 0 && !spans.empty()) {
      int take = std::min(count, spans.back().length);
      spans.back().length -= take;
      count -= take;
      if (spans.back().length == 0) spans.pop_back();
    }
  }

  // A control word or symbol at pos_ (which holds the backslash).
  bool controlWord() {
    const qsizetype n = in_.size();
    ++pos_;
    if (pos_ >= n) {
      error_ = "the file ends inside a control word";
      return false;
    }
    char c = in_[pos_];
    if (!isLetter(c)) {
      ++pos_;
      switch (c) {
        case '\\': case '{': case '}': character(static_cast<char16_t>(c)); break;
        case '~': character(0x00A0); break;
        case '_': character(0x2011); break;
        case '-': break;
        case '*': starred_ = true; break;
        case '\r': case '\n': paragraph(); break;
        case '\'': {
          if (pos_ + 2 > n) {
            error_ = "the file ends inside a \\' escape";
            return false;
          }
          int hi = hexValue(in_[pos_]), lo = hexValue(in_[pos_ + 1]);
          if (hi < 0 || lo < 0) {
            error_ = "a \\' escape is not followed by two hexadecimal digits";
            return false;
          }
          pos_ += 2;
          byteCharacter(static_cast<unsigned char>(hi * 16 + lo), false);
          break;
        }
        default: break;  // other symbols carry nothing we keep
      }
      return true;
    }
    qsizetype start = pos_;
    while (pos_ < n && isLetter(in_[pos_])) {
      if (pos_ - start >= 32) {
        error_ = "a control word is too long";
        return false;
      }
      ++pos_;
    }
    // A view into the input: control words are many and short.
    const QByteArray word = QByteArray::fromRawData(in_.constData() + start, pos_ - start);
    bool hasParam = false;
    bool negative = false;
    long long param = 0;
    if (pos_ < n && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    qsizetype digits = pos_;
    while (pos_ < n && in_[pos_] >= '0' && in_[pos_] <= '9') {
      if (pos_ - digits >= 10) {
        error_ = "a control word's number is too long";
        return false;
      }
      param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    hasParam = pos_ > digits;
    if (negative && !hasParam) {
      // A "-" with no digits is not the word's number but the text after it.
      negative = false;
      pos_ = digits - 1;
    }
    if (negative) param = -param;
    if (pos_ < n && in_[pos_] == ' ') ++pos_;
    return apply(word, hasParam, static_cast<int>(std::clamp<long long>(param, INT32_MIN, INT32_MAX)));
  }

  bool apply(const QByteArray& word, bool hasParam, int param) {
    bool starred = starred_;
    starred_ = false;
    if (word == "bin") {
      if (!hasParam || param < 0 || param > in_.size() - pos_) {
        error_ = "\\bin data is longer than the file";
        return false;
      }
      pos_ += param;
      return true;
    }
    if (state_.destination == Destination::Skip) return true;
    if (skipCount_ > 0) {
      // A \u's stand-in characters may be written as control words too.
      --skipCount_;
      return true;
    }
    if (starred && word != "pn" && !skippedDestinations().contains(word)) {
      // An ignorable destination we do not know.
      state_.destination = Destination::Skip;
      return true;
    }
    if (word == "u") {
      character(static_cast<char16_t>(param < 0 ? param + 65536 : param));
      skipCount_ = state_.uc;
      return true;
    }
    if (word == "uc") {
      state_.uc = std::clamp(param, 0, 10);
      return true;
    }
    // Destinations.
    if (word == "rtf") return true;
    if (word == "fonttbl") {
      state_.destination = Destination::FontTable;
      return true;
    }
    if (word == "colortbl") {
      state_.destination = Destination::ColorTable;
      colorStarted_ = false;
      return true;
    }
    if (word == "pn") {
      state_.destination = Destination::Bullet;
      para_.bullet = true;
      return true;
    }
    if (skippedDestinations().contains(word)) {
      state_.destination = Destination::Skip;
      return true;
    }
    if (state_.destination == Destination::Bullet) return true;
    if (state_.destination == Destination::FontTable) {
      if (word == "f" && hasParam) {
        fontNumber_ = param;
        fonts_[param] = QString();
      }
      return true;
    }
    if (state_.destination == Destination::ColorTable) {
      int value = std::clamp(param, 0, 255);
      if (word == "red") red_ = value, colorStarted_ = true;
      if (word == "green") green_ = value, colorStarted_ = true;
      if (word == "blue") blue_ = value, colorStarted_ = true;
      return true;
    }
    CharFormat& f = state_.format;
    bool on = !hasParam || param != 0;
    if (word == "deff") defaultFont_ = param;
    else if (word == "par" || word == "line" || word == "row" || word == "page" || word == "sect") paragraph();
    else if (word == "pard") para_ = ParaFormat();
    else if (word == "ql" || word == "qj") para_.alignment = rtfLeft;
    else if (word == "qc") para_.alignment = rtfCenter;
    else if (word == "qr") para_.alignment = rtfRight;
    else if (word == "ls" || word == "pnlvlblt") para_.bullet = true;
    else if (word == "plain") {
      f = defaultFormat_;
      f.halfPoints = 24;
      state_.fontNumber = -1;
      state_.autoColor = true;
      formatDirty_ = true;
    } else if (word == "b") f.bold = on, formatDirty_ = true;
    else if (word == "i") f.italic = on, formatDirty_ = true;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
             word == "ulth" || word == "ulwave")
      f.underline = on, formatDirty_ = true;
    else if (word == "ulnone") f.underline = false, formatDirty_ = true;
    else if (word == "strike" || word == "striked") f.strikeThru = on, formatDirty_ = true;
    else if (word == "f" && hasParam) state_.fontNumber = param, formatDirty_ = true;
    else if (word == "fs" && hasParam) f.halfPoints = std::clamp(param, 2, 3276), formatDirty_ = true;
    else if (word == "cf" && hasParam) {
      state_.autoColor = param <= 0;
      state_.colorIndex = param;
      formatDirty_ = true;
    } else {
      char16_t symbol = symbolOf(word);
      if (symbol) character(symbol);
    }
    return true;
  }

  void byteCharacter(unsigned char byte, bool literal = true) {
    if (skipCount_ > 0) {
      --skipCount_;
      return;
    }
    // The platform's ANSI code page; files in other code pages are read as it.
    static const std::vector<char16_t> high = [] {
      QByteArray bytes;
      for (int b = 0x80; b < 0x100; ++b) bytes.append(static_cast<char>(b));
      QString s = platform::decodeWindows1252(bytes);
      std::vector<char16_t> table(128);
      for (int i = 0; i < 128; ++i) table[static_cast<size_t>(i)] = i < s.size() ? s.at(i).unicode() : static_cast<char16_t>(0x80 + i);
      return table;
    }();
    char16_t c = byte < 0x80 ? byte : high[byte - 0x80];
    character(c, literal);
  }

  // `literal`: the character stood in the file as itself, not escaped.
  void character(char16_t c, bool literal = false) {
    switch (state_.destination) {
      case Destination::Skip:
      case Destination::Bullet:
        return;
      case Destination::FontTable:
        if (c == u';' && literal) {
          fontNumber_ = -1;
        } else if (fontNumber_ >= 0) {
          fonts_[fontNumber_].append(QChar(c));
        }
        return;
      case Destination::ColorTable:
        if (c == u';') {
          colors_.push_back(colorStarted_ ? red_ + 256 * green_ + 65536 * blue_ : -1);
          red_ = green_ = blue_ = 0;
          colorStarted_ = false;
        }
        return;
      case Destination::Text:
        break;
    }
    if (c == u'\r' || c == u'\n') {
      paragraph();
      return;
    }
    if (c == 0) return;
    put(c);
  }

  static bool plainByte(char c) {
    return c >= 0x20 && c < 0x7f && c != '\\' && c != '{' && c != '}';
  }

  void putPlain(const char* p, qsizetype count) {
    lastWasPar_ = false;
    text_.append(QLatin1StringView(p, count));
    int id = formatId();
    if (!chars_.empty() && chars_.back().value == id)
      chars_.back().length += static_cast<int>(count);
    else
      chars_.push_back({static_cast<int>(count), id});
  }

  void put(char16_t c) {
    lastWasPar_ = false;
    text_.append(QChar(c));
    int id = formatId();
    if (!chars_.empty() && chars_.back().value == id)
      ++chars_.back().length;
    else
      chars_.push_back({1, id});
  }

  void paragraph() {
    if (state_.destination != Destination::Text) return;
    put(u'\r');
    put(u'\n');
    lastWasPar_ = true;
    endParagraph(static_cast<int>(text_.size()));
  }

  // The paragraph format in force at its mark belongs to the whole paragraph.
  void endParagraph(int end) {
    paraStarts_.push_back(paragraphStart_);
    paraFormatsOfParagraphs_.push_back(paraFormats_.intern(para_));
    paragraphStart_ = end;
  }

  void buildParaSpans() {
    paras_.clear();
    for (size_t i = 0; i < paraStarts_.size(); ++i) {
      int start = paraStarts_[i];
      int stop = i + 1 < paraStarts_.size() ? paraStarts_[i + 1] : static_cast<int>(text_.size());
      int len = stop - start;
      if (len <= 0) continue;
      int id = paraFormatsOfParagraphs_[i];
      if (!paras_.empty() && paras_.back().value == id)
        paras_.back().length += len;
      else
        paras_.push_back({len, id});
    }
  }

  int formatId() {
    if (formatDirty_) {
      CharFormat f = state_.format;
      int number = state_.fontNumber >= 0 ? state_.fontNumber : defaultFont_;
      auto found = fonts_.constFind(number);
      if (found != fonts_.constEnd()) f.fontName = *found;
      if (state_.autoColor || state_.colorIndex >= static_cast<int>(colors_.size()) ||
          colors_[static_cast<size_t>(state_.colorIndex)] < 0)
        f.color = 0;
      else
        f.color = colors_[static_cast<size_t>(state_.colorIndex)];
      currentId_ = formats_.intern(f);
      formatDirty_ = false;
    }
    return currentId_;
  }

  static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  const QByteArray& in_;
  CharFormat defaultFormat_;
  qsizetype pos_ = 0;
  std::vector<GroupState> stack_;
  GroupState state_;
  bool starred_ = false;
  int skipCount_ = 0;
  QString error_;

  QHash<int, QString> fonts_;
  int fontNumber_ = -1;
  int defaultFont_ = 0;
  std::vector<int> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorStarted_ = false;

  QString text_;
  FormatTable<CharFormat> formats_;
  FormatTable<ParaFormat> paraFormats_;
  std::vector<Span> chars_;
  std::vector<Span> paras_;
  std::vector<int> paraStarts_;
  std::vector<int> paraFormatsOfParagraphs_;
  ParaFormat para_;
  int paragraphStart_ = 0;
  bool lastWasPar_ = false;
  bool formatDirty_ = true;
  int currentId_ = 0;
};

}  // namespace

bool looksLikeRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

QByteArray rtfBytesFromText(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar c : text) {
    char16_t u = c.unicode();
    if (u < 0x100) {
      out.append(static_cast<char>(u));
    } else {
      out.append("\\u");
      out.append(QByteArray::number(static_cast<short>(u)));
      out.append('?');
    }
  }
  return out;
}

RtfReadResult readRtf(const QByteArray& bytes, const CharFormat& defaultFormat) {
  return Reader(bytes, defaultFormat).run();
}

}  // namespace richtext
