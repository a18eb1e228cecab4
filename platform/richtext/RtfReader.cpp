#include "platform/richtext/RtfReader.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

#include "platform/BigPages.h"
#include "platform/TextFile.h"
#include "platform/richtext/RtfControlWords.h"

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

bool operator==(const GroupState& a, const GroupState& b) {
  return a.destination == b.destination && a.format == b.format && a.fontNumber == b.fontNumber &&
         a.autoColor == b.autoColor && a.colorIndex == b.colorIndex && a.uc == b.uc;
}

class Reader {
 public:
  Reader(const QByteArray& bytes, const CharFormat& defaultFormat)
      : in_(bytes), defaultFormat_(defaultFormat) {}

  // A reader that goes on at `start` from where `other` stands, with the
  // same tables and state but nothing read yet (a piece of a long document
  // read side by side with the rest).  It writes its text at `out`, room for
  // `capacity` characters it does not own, or, with none given, into its own.
  Reader(const Reader& other, qsizetype start, char16_t* out = nullptr, qsizetype capacity = 0)
      : in_(other.in_),
        defaultFormat_(other.defaultFormat_),
        pos_(start),
        stack_(other.stack_),
        state_(other.state_),
        fonts_(other.fonts_),
        defaultFont_(other.defaultFont_),
        colors_(other.colors_) {
    if (out) {
      out_ = out;
      capacity_ = capacity;
      ownsText_ = false;
    }
  }

  // Checks the input and sets up the outermost state.
  bool begin() {
    if (in_.size() > kRtfMaxInput) return failWith("the file is too large");
    if (!looksLikeRtf(in_)) return failWith("the text is not RTF");
    stack_.reserve(kRtfMaxDepth + 1);
    // No character takes fewer bytes of RTF than one, so the text has room
    // from the start (what is not written costs no memory).
    room(in_.size() + 16);
    GroupState outer;
    outer.format = defaultFormat_;
    outer.format.halfPoints = 24;  // RTF's own default size
    state_ = outer;
    return true;
  }

  // Reads on until `stop` (the first token that starts there or later) or
  // the end of the document; false on an error.
  bool parse(qsizetype stop) {
    const qsizetype n = in_.size();
    while (pos_ < n && pos_ < stop && !closed_) {
      char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        if (static_cast<int>(stack_.size()) >= kRtfMaxDepth) return failWith("groups are nested too deeply");
        stack_.push_back(state_);
        skipCount_ = 0;
        starred_ = false;
      } else if (c == '}') {
        ++pos_;
        if (stack_.empty()) return failWith("a group is closed that was never opened");
        state_ = stack_.back();
        stack_.pop_back();
        formatDirty_ = true;
        skipCount_ = 0;
        starred_ = false;
        if (stack_.empty()) closed_ = true;
      } else if (c == '\\') {
        if (!controlWord()) return false;
      } else if (c == '\r' || c == '\n') {
        ++pos_;
      } else if (c == '\0' ) {
        ++pos_;
      } else if (state_.destination == Destination::Text && skipCount_ == 0 && plainByte(c)) {
        // A run of plain characters goes in at once, as far as there is room
        // (there always is: no character takes fewer bytes than one).
        if (!room(1)) return failWith("the text does not fit");
        const qsizetype end = copyPlain(in_.constData(), out_ + length_ - pos_, pos_,
                                        std::min(n, pos_ + capacity_ - length_));
        putPlain(end - pos_);
        pos_ = end;
      } else {
        ++pos_;
        if (c == '\t')
          character(u'\t');
        else
          byteCharacter(static_cast<unsigned char>(c));
      }
    }
    return true;
  }

  // The document after the whole input has been parsed.
  RtfReadResult finish() {
    const qsizetype n = in_.size();
    if (!closed_) return fail("the file ends inside a group");
    for (; pos_ < n; ++pos_) {
      char c = in_[pos_];
      if (c != '\r' && c != '\n' && c != ' ' && c != '\0' && c != '\t')
        return fail("there is text after the end of the document");
    }
    // The document's closing paragraph mark is not part of its text; the
    // paragraph it closed keeps its format.
    if (lastWasPar_) {
      length_ -= 2;
      popLength(chars_, 2);
    } else {
      endParagraph(static_cast<int>(length_));
    }
    buildParaSpans();
    RtfReadResult result;
    RichContent content;
    text_.resize(length_);
    content.text = std::move(text_);
    content.formats = formats_.all();
    content.paraFormats = paraFormats_.all();
    content.chars = std::move(chars_);
    content.paras = std::move(paras_);
    result.content = std::move(content);
    return result;
  }

  RtfReadResult run() {
    if (!begin() || !parse(in_.size())) return fail(error_);
    return finish();
  }

  qsizetype position() const { return pos_; }
  bool overflowed() const { return overflowed_; }
  char16_t* text() { return out_; }
  // Room in the reader's own text while pieces write after it.
  void limitRoom(qsizetype capacity) {
    capacity_ = std::min(capacity_, capacity);
    limited_ = true;
  }
  void unlimitRoom() {
    capacity_ = text_.size();
    limited_ = false;
  }
  const QString& error() const { return error_; }

  // Whether this reader, stopped at a paragraph mark, stands where a reader
  // made from `start` begins: in the same groups with the same tables, only
  // its character and paragraph formats may differ (the piece after it
  // starts by setting both afresh).
  bool standsAs(const Reader& start) const {
    return !closed_ && lastWasPar_ && skipCount_ == 0 && !starred_ && stack_ == start.stack_ &&
           state_.destination == start.state_.destination && state_.uc == start.state_.uc &&
           fonts_ == start.fonts_ && colors_ == start.colors_ && defaultFont_ == start.defaultFont_;
  }

  // Puts what `piece` read after what this reader read, and goes on where
  // the piece ended.
  void append(const Reader& piece) {
    const int offset = static_cast<int>(length_);
    room(piece.length_);
    // A piece wrote further on in this reader's own room: it moves down.
    std::memmove(out_ + length_, piece.out_, static_cast<size_t>(piece.length_) * sizeof(char16_t));
    length_ += piece.length_;
    std::vector<int> ids(static_cast<size_t>(piece.formats_.size()), -1);
    for (const Span& span : piece.chars_) {
      int& id = ids[static_cast<size_t>(span.value)];
      if (id < 0) id = formats_.intern(piece.formats_.at(span.value));
      if (!chars_.empty() && chars_.back().value == id)
        chars_.back().length += span.length;
      else
        chars_.push_back({span.length, id});
    }
    for (size_t i = 0; i < piece.paraStarts_.size(); ++i) {
      paraStarts_.push_back(piece.paraStarts_[i] + offset);
      paraFormatsOfParagraphs_.push_back(
          paraFormats_.intern(piece.paraFormats_.at(piece.paraFormatsOfParagraphs_[i])));
    }
    paragraphStart_ = piece.paragraphStart_ + offset;
    para_ = piece.para_;
    lastWasPar_ = piece.lastWasPar_;
    closed_ = piece.closed_;
    pos_ = piece.pos_;
  }

 private:
  RtfReadResult fail(const QString& why) {
    RtfReadResult r;
    r.error = why;
    return r;
  }
  bool failWith(const QString& why) {
    error_ = why;
    return false;
  }

  static void popLength(std::vector<Span>& spans, int count) {
    while (count > 0 && !spans.empty()) {
      int take = std::min(count, spans.back().length);
      spans.back().length -= take;
      count -= take;
      if (spans.back().length == 0) spans.pop_back();
    }
  }

  // The two words a coloured page is mostly made of, "\cfN" and "\par", in
  // running text with nothing else in force, taken as apply() would take
  // them but without the general look-up.  pos_ is just after the backslash;
  // false leaves it there for the general way.
  bool fastWord() {
    if (state_.destination != Destination::Text || skipCount_ != 0 || starred_) return false;
    const char* p = in_.constData() + pos_;
    const qsizetype left = in_.size() - pos_;
    auto ends = [&](qsizetype i) { return i < left && !isLetter(p[i]) && !isDigit(p[i]) && p[i] != '-'; };
    if (left >= 4 && p[0] == 'c' && p[1] == 'f' && isDigit(p[2])) {
      long long value = 0;
      qsizetype i = 2;
      for (; i < left && i < 12 && isDigit(p[i]); ++i) value = value * 10 + (p[i] - '0');
      if (!ends(i)) return false;
      pos_ += i + (p[i] == ' ' ? 1 : 0);
      state_.colorIndex = static_cast<int>(std::min<long long>(value, INT32_MAX));
      state_.autoColor = state_.colorIndex <= 0;
      formatDirty_ = true;
      return true;
    }
    if (left >= 4 && p[0] == 'p' && p[1] == 'a' && p[2] == 'r' && ends(3)) {
      pos_ += 3 + (p[3] == ' ' ? 1 : 0);
      paragraph();
      return true;
    }
    return false;
  }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  // A control word or symbol at pos_ (which holds the backslash).
  bool controlWord() {
    const qsizetype n = in_.size();
    ++pos_;
    if (pos_ >= n) {
      error_ = "the file ends inside a control word";
      return false;
    }
    char c = in_[pos_];
    if (c == 'c' || c == 'p') {
      if (fastWord()) return true;
    }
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
    const KnownWord* known = findControlWord(in_.constData() + start, static_cast<size_t>(pos_ - start));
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
    return apply(known ? known->word : Word::Unknown, known ? known->symbol : 0, hasParam,
                 static_cast<int>(std::clamp<long long>(param, INT32_MIN, INT32_MAX)));
  }

  bool apply(Word word, char16_t symbol, bool hasParam, int param) {
    bool starred = starred_;
    starred_ = false;
    if (word == Word::Bin) {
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
    if (starred && word != Word::Pn && word != Word::Skipped) {
      // An ignorable destination we do not know.
      state_.destination = Destination::Skip;
      return true;
    }
    switch (word) {
      case Word::U:
        character(static_cast<char16_t>(param < 0 ? param + 65536 : param));
        skipCount_ = state_.uc;
        return true;
      case Word::Uc:
        state_.uc = std::clamp(param, 0, 10);
        return true;
      // Destinations.
      case Word::Rtf:
        return true;
      case Word::FontTable:
        state_.destination = Destination::FontTable;
        return true;
      case Word::ColorTable:
        state_.destination = Destination::ColorTable;
        colorStarted_ = false;
        return true;
      case Word::Pn:
        state_.destination = Destination::Bullet;
        para_.bullet = true;
        return true;
      case Word::Skipped:
        state_.destination = Destination::Skip;
        return true;
      default:
        break;
    }
    if (state_.destination == Destination::Bullet) return true;
    if (state_.destination == Destination::FontTable) {
      if (word == Word::F && hasParam) {
        fontNumber_ = param;
        fonts_[param] = QString();
        formatCache_.clear();
      }
      return true;
    }
    if (state_.destination == Destination::ColorTable) {
      int value = std::clamp(param, 0, 255);
      if (word == Word::Red) red_ = value, colorStarted_ = true;
      if (word == Word::Green) green_ = value, colorStarted_ = true;
      if (word == Word::Blue) blue_ = value, colorStarted_ = true;
      return true;
    }
    CharFormat& f = state_.format;
    bool on = !hasParam || param != 0;
    switch (word) {
      case Word::Deff: defaultFont_ = param, formatCache_.clear(); break;
      case Word::Par: paragraph(); break;
      case Word::Pard: para_ = ParaFormat(); break;
      case Word::Left: para_.alignment = rtfLeft; break;
      case Word::Center: para_.alignment = rtfCenter; break;
      case Word::Right: para_.alignment = rtfRight; break;
      case Word::Bullet: para_.bullet = true; break;
      case Word::Plain:
        f = defaultFormat_;
        f.halfPoints = 24;
        state_.fontNumber = -1;
        state_.autoColor = true;
        formatDirty_ = true;
        break;
      case Word::Bold: f.bold = on, formatDirty_ = true; break;
      case Word::Italic: f.italic = on, formatDirty_ = true; break;
      case Word::Underline: f.underline = on, formatDirty_ = true; break;
      case Word::UnderlineNone: f.underline = false, formatDirty_ = true; break;
      case Word::Strike: f.strikeThru = on, formatDirty_ = true; break;
      case Word::F:
        if (hasParam) state_.fontNumber = param, formatDirty_ = true;
        break;
      case Word::FontSize:
        if (hasParam) f.halfPoints = std::clamp(param, 2, 3276), formatDirty_ = true;
        break;
      case Word::Color:
        if (hasParam) {
          state_.autoColor = param <= 0;
          state_.colorIndex = param;
          formatDirty_ = true;
        }
        break;
      case Word::Symbol: character(symbol); break;
      default: break;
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
          formatCache_.clear();
        }
        return;
      case Destination::ColorTable:
        if (c == u';') {
          colors_.push_back(colorStarted_ ? red_ + 256 * green_ + 65536 * blue_ : -1);
          formatCache_.clear();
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

  // Copies the run of plain bytes from[i..n) into to[i..] as characters;
  // where the run ends.  Up to 16 characters past the
  // run may be written too, within the room the text has.
  static qsizetype copyPlain(const char* from, char16_t* to, qsizetype i, qsizetype n) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: pages are mostly plain text.
    const __m128i below = _mm_set1_epi8(0x1f), above = _mm_set1_epi8(0x7f), zero = _mm_setzero_si128();
    const __m128i backslash = _mm_set1_epi8('\\'), open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
    while (i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
      // Bytes from 0x80 on compare as negative, so they fail the first test.
      const __m128i printable = _mm_and_si128(_mm_cmpgt_epi8(v, below), _mm_cmplt_epi8(v, above));
      const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, backslash), _mm_cmpeq_epi8(v, open)),
                                           _mm_cmpeq_epi8(v, close));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_unpacklo_epi8(v, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 8), _mm_unpackhi_epi8(v, zero));
      const unsigned plain = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(special, printable)));
      if (plain != 0xFFFFu) return i + __builtin_ctz(~plain);
      i += 16;
    }
#endif
    for (; i < n && plainByte(from[i]); ++i) to[i] = static_cast<unsigned char>(from[i]);
    return i;
  }

  // The text grows through a raw pointer: a character at a time through a
  // string's append cost more than the characters.
  bool room(qsizetype more) {
    if (length_ + more <= capacity_) return true;
    if (!ownsText_ || limited_) return false;
    text_.resize(std::max(text_.size() * 2, length_ + more));
    platform::preferBigPages(text_);
    out_ = reinterpret_cast<char16_t*>(text_.data());
    capacity_ = text_.size();
    return true;
  }

  // `count` plain characters were just written after the text.
  void putPlain(qsizetype count) {
    lastWasPar_ = false;
    length_ += count;
    int id = formatId();
    if (!chars_.empty() && chars_.back().value == id)
      chars_.back().length += static_cast<int>(count);
    else
      chars_.push_back({static_cast<int>(count), id});
  }

  void put(char16_t c) {
    lastWasPar_ = false;
    if (!room(1)) {
      overflowed_ = true;
      return;
    }
    out_[length_++] = c;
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
    endParagraph(static_cast<int>(length_));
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
      int stop = i + 1 < paraStarts_.size() ? paraStarts_[i + 1] : static_cast<int>(length_);
      int len = stop - start;
      if (len <= 0) continue;
      int id = paraFormatsOfParagraphs_[i];
      if (!paras_.empty() && paras_.back().value == id)
        paras_.back().length += len;
      else
        paras_.push_back({len, id});
    }
  }

  int formatId() { return formatDirty_ ? makeFormatId() : currentId_; }

  int makeFormatId() {
    // Text switches between a few formats many times (a tag's colour and
    // back): each is made and numbered once, then found by what makes it.
    const FormatKey key{state_.fontNumber, state_.autoColor ? -1 : state_.colorIndex, state_.format.halfPoints,
                        (state_.format.bold ? 1u : 0u) | (state_.format.italic ? 2u : 0u) |
                            (state_.format.underline ? 4u : 0u) | (state_.format.strikeThru ? 8u : 0u)};
    const auto cached = std::find_if(formatCache_.begin(), formatCache_.end(),
                                     [&](const auto& entry) { return entry.first == key; });
    if (cached != formatCache_.end()) {
      currentId_ = cached->second;
    } else {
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
      if (formatCache_.size() >= 16) formatCache_.erase(formatCache_.begin());
      formatCache_.push_back({key, currentId_});
    }
    formatDirty_ = false;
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
  char16_t* out_ = nullptr;
  qsizetype length_ = 0;
  qsizetype capacity_ = 0;
  bool ownsText_ = true;
  bool limited_ = false;  // pieces write after the text: it must not move
  bool overflowed_ = false;  // a piece's text outgrew its room
  FormatTable<CharFormat> formats_;
  FormatTable<ParaFormat> paraFormats_;
  std::vector<Span> chars_;
  std::vector<Span> paras_;
  std::vector<int> paraStarts_;
  std::vector<int> paraFormatsOfParagraphs_;
  ParaFormat para_;
  int paragraphStart_ = 0;
  bool lastWasPar_ = false;
  bool closed_ = false;
  bool formatDirty_ = true;
  int currentId_ = 0;
  // What a format is made of in the reader's state; the font's name and the
  // colour come from the tables.
  struct FormatKey {
    int font;
    int color;  // -1: automatic
    int halfPoints;
    unsigned flags;
    bool operator==(const FormatKey&) const = default;
  };
  std::vector<std::pair<FormatKey, int>> formatCache_;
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

namespace {

// Where a piece may start: after a paragraph mark, a paragraph from plain.
constexpr QByteArrayView kPieceMark("\\par\r\n\\plain\\pard");

}  // namespace

std::optional<RtfReadResult> readRtfInPieces(const QByteArray& bytes, const CharFormat& defaultFormat, int pieces) {
  const QByteArrayView in(bytes);
  const qsizetype n = in.size();
  std::vector<qsizetype> starts;
  for (int k = 1; k < pieces; ++k) {
    qsizetype at = in.indexOf(kPieceMark, std::max(n / pieces * k, starts.empty() ? 0 : starts.back()));
    // A mark is a paragraph mark, not the text "\par" (an escaped backslash
    // and a word): no backslash, or an even number of them, before it.
    for (; at >= 0; at = in.indexOf(kPieceMark, at + 1)) {
      qsizetype slashes = 0;
      while (at - slashes > 0 && in[at - slashes - 1] == '\\') ++slashes;
      if (slashes % 2 == 0) break;
    }
    if (at < 0) break;
    starts.push_back(at + 6);  // after "\par\r\n"
  }
  if (starts.empty() || bytes.size() > kRtfMaxInput || !looksLikeRtf(bytes)) return std::nullopt;
  // The tables come first: read them, then the pieces from there.
  Reader first(bytes, defaultFormat);
  const qsizetype body = in.indexOf(QByteArrayView("\\pard"));
  if (!first.begin() || body < 0 || body >= starts[0] || !first.parse(body) || first.position() != body)
    return std::nullopt;
  const Reader atBody(first, body);
  // Each piece writes its text where its bytes start in the first reader's
  // room, which holds the whole text; the pieces then move down after it.
  std::vector<std::unique_ptr<Reader>> rest;
  for (size_t k = 0; k < starts.size(); ++k) {
    const qsizetype end = k + 1 < starts.size() ? starts[k + 1] : n;
    rest.push_back(std::make_unique<Reader>(atBody, starts[k], first.text() + starts[k], end - starts[k]));
  }
  first.limitRoom(starts[0]);
  std::vector<std::future<bool>> read;
  for (size_t k = 0; k < rest.size(); ++k) {
    const qsizetype stop = k + 1 < starts.size() ? starts[k + 1] : n;
    read.push_back(std::async(std::launch::async, [&rest, k, stop] { return rest[k]->parse(stop); }));
  }
  bool fits = first.parse(starts[0]) && !first.overflowed() && first.position() == starts[0] &&
              first.standsAs(atBody);
  for (size_t k = 0; k < rest.size(); ++k) {
    const bool whole = read[k].get();
    fits = fits && whole && !rest[k]->overflowed() &&
           (k + 1 == rest.size() || (rest[k]->position() == starts[k + 1] && rest[k]->standsAs(atBody)));
  }
  if (!fits) return std::nullopt;
  first.unlimitRoom();
  for (const auto& piece : rest) first.append(*piece);
  RtfReadResult result = first.finish();
  if (!result.content) return std::nullopt;
  return result;
}

RtfReadResult readRtf(const QByteArray& bytes, const CharFormat& defaultFormat) {
  // A piece of two of the writer's stretches at least, on at most eight threads.
  const int pieces = static_cast<int>(std::min<qsizetype>(
      {8, std::max(1u, std::thread::hardware_concurrency()), bytes.size() / (2 * kRtfPieceBytes)}));
  if (pieces > 1)
    if (std::optional<RtfReadResult> read = readRtfInPieces(bytes, defaultFormat, pieces)) return *read;
  return Reader(bytes, defaultFormat).run();
}

}  // namespace richtext
