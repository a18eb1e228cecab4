#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/RtfReader.h"

#include <QHash>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/BigPages.h"

namespace richtext {

namespace {

// The RTF grows through a raw pointer into a byte array sized ahead: a
// coloured page is mostly plain characters, and a container append per
// character cost more than the characters.
class Out {
 public:
  explicit Out(qsizetype expected) {
    bytes_.resize(std::max<qsizetype>(expected, 256));
    platform::preferBigPages(bytes_);
    data_ = bytes_.data();
  }
  void room(qsizetype more) {
    if (length_ + more <= bytes_.size()) return;
    bytes_.resize(std::max(bytes_.size() * 2, length_ + more));
    platform::preferBigPages(bytes_);
    data_ = bytes_.data();
  }
  void put(char c) {
    room(1);
    data_[length_++] = c;
  }
  void append(const char* text) {
    const qsizetype n = static_cast<qsizetype>(std::strlen(text));
    room(n);
    std::memcpy(data_ + length_, text, static_cast<size_t>(n));
    length_ += n;
  }
  void number(long long n) {
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
      *--p = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (n < 0) *--p = '-';
    const qsizetype len = end - p;
    room(len);
    std::memcpy(data_ + length_, p, static_cast<size_t>(len));
    length_ += len;
  }
  void word(const char* name, long long n) {
    append(name);
    number(n);
  }
  // Copies characters from p while they are plain printable ASCII (a ";"
  // too unless `stopAtSemicolon`), at most n; how many it copied.
  qsizetype plain(const QChar* p, qsizetype n, bool stopAtSemicolon) {
    room(n);
    char* d = data_ + length_;
    const char16_t* s = reinterpret_cast<const char16_t*>(p);
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time while none of them needs escaping. The
    // compares are signed: from U+8000 on a character counts as below
    // the space.
    const __m128i space = _mm_set1_epi16(0x20), tilde = _mm_set1_epi16(0x7e);
    const __m128i backslash = _mm_set1_epi16('\\'), open = _mm_set1_epi16('{'), close = _mm_set1_epi16('}');
    const __m128i semicolon = _mm_set1_epi16(stopAtSemicolon ? ';' : 0);
    for (; i + 8 <= n; i += 8) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      __m128i stop = _mm_or_si128(_mm_cmplt_epi16(v, space), _mm_cmpgt_epi16(v, tilde));
      stop = _mm_or_si128(stop, _mm_or_si128(_mm_cmpeq_epi16(v, backslash), _mm_cmpeq_epi16(v, open)));
      stop = _mm_or_si128(stop, _mm_or_si128(_mm_cmpeq_epi16(v, close), _mm_cmpeq_epi16(v, semicolon)));
      if (_mm_movemask_epi8(stop)) break;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(v, v));
    }
#endif
    for (; i < n; ++i) {
      const char16_t c = s[i];
      if (c < 0x20 || c >= 0x7f || c == u'\\' || c == u'{' || c == u'}' || (stopAtSemicolon && c == u';')) break;
      d[i] = static_cast<char>(c);
    }
    length_ += i;
    return i;
  }
  qsizetype size() const { return length_; }
  QByteArray finish() {
    bytes_.resize(length_);
    return std::move(bytes_);
  }

 private:
  QByteArray bytes_;
  char* data_ = nullptr;
  qsizetype length_ = 0;
};

// Text outside the printable ASCII range, and the RTF specials, escaped.
void appendEscaped(Out& out, const QChar* p, int n, bool inName) {
  int i = 0;
  while (i < n) {
    i += static_cast<int>(out.plain(p + i, n - i, inName));
    if (i >= n) break;
    char16_t c = p[i++].unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out.put('\\');
      out.put(static_cast<char>(c));
    } else if (inName && c == u';') {
      out.append("\\'3b");
    } else if (c == u'\t' && !inName) {
      out.append("\\tab ");
    } else {
      out.word("\\u", static_cast<short>(c));
      out.put('?');
    }
  }
}

}  // namespace

QByteArray writeRtf(const RichContent& content) {
  const QString& text = content.text;
  const int length = static_cast<int>(text.size());

  // Fonts and colours in order of first use.
  QHash<QString, int> fontIndex;
  QStringList fonts;
  QHash<int, int> colorIndex;
  std::vector<int> colors;
  std::vector<int> fontOf(content.formats.size(), -1);
  std::vector<int> colorOf(content.formats.size(), -1);
  for (const Span& span : content.chars) {
    size_t f = static_cast<size_t>(span.value);
    if (fontOf[f] >= 0) continue;
    const CharFormat& format = content.formats[f];
    auto fi = fontIndex.constFind(format.fontName);
    if (fi == fontIndex.constEnd()) fi = fontIndex.insert(format.fontName, static_cast<int>(fonts.size())), fonts << format.fontName;
    fontOf[f] = *fi;
    auto ci = colorIndex.constFind(format.color);
    if (ci == colorIndex.constEnd()) {
      ci = colorIndex.insert(format.color, static_cast<int>(colors.size()) + 1);
      colors.push_back(format.color);
    }
    colorOf[f] = *ci;
  }

  // Room enough for nearly every document, so the bytes are never moved:
  // what is not written costs no memory.  A run costs its format change,
  // a line its paragraph mark.
  Out out(length + length / 8 + static_cast<qsizetype>(content.chars.size()) * 8 + 4096);
  out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
  for (int i = 0; i < fonts.size(); ++i) {
    out.word("{\\f", i);
    out.append("\\fnil ");
    appendEscaped(out, fonts[i].constData(), static_cast<int>(fonts[i].size()), true);
    out.append(";}");
  }
  out.append("}\r\n{\\colortbl ;");
  for (int c : colors) {
    out.word("\\red", c & 0xff);
    out.word("\\green", (c >> 8) & 0xff);
    out.word("\\blue", (c >> 16) & 0xff);
    out.put(';');
  }
  out.append("}\r\n");

  // Walk paragraphs; a paragraph's format is the one of its last position,
  // where RTF keeps it (at the paragraph mark).
  size_t charSpan = 0;
  int charLeft = content.chars.empty() ? 0 : content.chars[0].length;
  size_t paraSpan = 0;
  int paraSpanEnd = content.paras.empty() ? 0 : content.paras[0].length;
  const QChar* p = text.constData();
  const CharFormat* current = nullptr;
  int currentId = -1;
  const ParaFormat* currentPara = nullptr;
  int pos = 0;
  bool first = true;
  qsizetype lastMark = 0;
  do {
    if (pos > 0 && out.size() - lastMark >= kRtfPieceBytes) {
      // Now and then a paragraph sets both its formats afresh, from plain:
      // a reader can start reading there on its own.
      out.append("\\plain");
      first = true;
      current = nullptr;
      currentId = -1;
      lastMark = out.size();
    }
    const qsizetype lineFeed = QStringView(text).indexOf(u'\n', pos);
    int end = lineFeed < 0 ? length : static_cast<int>(lineFeed);
    int paraEnd = end < length ? end + 1 : length;  // past the line feed
    const ParaFormat* para = nullptr;
    if (paraEnd > pos) {
      while (paraSpan + 1 < content.paras.size() && paraSpanEnd < paraEnd) {
        ++paraSpan;
        paraSpanEnd += content.paras[paraSpan].length;
      }
      if (paraSpan < content.paras.size()) para = &content.paraFormats[static_cast<size_t>(content.paras[paraSpan].value)];
    }
    static const ParaFormat plainPara;
    if (!para) para = currentPara ? currentPara : &plainPara;
    if (first || !(*para == *currentPara)) {
      out.append("\\pard");
      if (para->alignment == rtfCenter) out.append("\\qc");
      if (para->alignment == rtfRight) out.append("\\qr");
      if (para->bullet) out.append("{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li360");
      out.put(' ');
      currentPara = para;
    }
    first = false;
    // Character runs of the paragraph.  A CR LF pair becomes \par in the
    // format of its CR, whatever its LF carries.
    const bool pair = end < length && end > pos && p[end - 1] == u'\r';
    const int breakAt = pair ? end - 1 : paraEnd;
    int at = pos;
    while (at < paraEnd) {
      while (charLeft == 0 && charSpan + 1 < content.chars.size()) charLeft = content.chars[++charSpan].length;
      if (charLeft == 0) break;
      size_t f = static_cast<size_t>(content.chars[charSpan].value);
      const CharFormat& format = content.formats[f];
      // Runs of one format list are told apart by their numbers; the
      // formats are compared only where the number changes.
      if (!current || (static_cast<int>(f) != currentId && !(format == *current))) {
        if (!current || current->fontName != format.fontName) out.word("\\f", fontOf[f]);
        if (!current || current->halfPoints != format.halfPoints) out.word("\\fs", format.halfPoints);
        if (!current || current->color != format.color) out.word("\\cf", colorOf[f]);
        if ((current && current->bold) != format.bold) out.append(format.bold ? "\\b" : "\\b0");
        if ((current && current->italic) != format.italic) out.append(format.italic ? "\\i" : "\\i0");
        if ((current && current->underline) != format.underline) out.append(format.underline ? "\\ul" : "\\ulnone");
        if ((current && current->strikeThru) != format.strikeThru) out.append(format.strikeThru ? "\\strike" : "\\strike0");
        out.put(' ');
        current = &format;
      }
      currentId = static_cast<int>(f);
      int stop = std::min(paraEnd, at + charLeft);
      if (stop > breakAt) {
        appendEscaped(out, p + at, breakAt - at, false);
        out.append("\\par\r\n");
        // Consume the pair, which may reach into the next runs.
        int n = paraEnd - at;
        while (n > 0) {
          int take = std::min(n, charLeft);
          charLeft -= take;
          n -= take;
          if (n > 0 && charLeft == 0 && charSpan + 1 < content.chars.size()) charLeft = content.chars[++charSpan].length;
          if (n > 0 && charLeft == 0) break;
        }
        at = paraEnd;
        break;
      }
      appendEscaped(out, p + at, stop - at, false);
      charLeft -= stop - at;
      at = stop;
    }
    pos = paraEnd;
  } while (pos < length);
  // The closing paragraph mark every document has; the reader drops it again.
  out.append("\\par\r\n}");
  return out.finish();
}

}  // namespace richtext
