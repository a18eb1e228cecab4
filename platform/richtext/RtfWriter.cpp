#include "platform/richtext/RtfWriter.h"

#include <QHash>

#include <cstdio>
#include <string>

namespace richtext {

namespace {

void appendNumber(std::string& out, long long n) {
  char buffer[24];
  int len = std::snprintf(buffer, sizeof buffer, "%lld", n);
  out.append(buffer, len);
}

void appendWord(std::string& out, const char* word, long long n) {
  out.append(word);
  appendNumber(out, n);
}

// Text outside the printable ASCII range, and the RTF specials, escaped.
void appendEscaped(std::string& out, const QChar* p, int n, bool inName) {
  for (int i = 0; i < n; ++i) {
    char16_t c = p[i].unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (inName && c == u';') {
      out.append("\\'3b");
    } else if (c == u'\t' && !inName) {
      out.append("\\tab ");
    } else if (c >= 0x20 && c < 0x7f) {
      out.push_back(static_cast<char>(c));
    } else {
      appendWord(out, "\\u", static_cast<short>(c));
      out.push_back('?');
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

  std::string out;
  out.reserve(static_cast<size_t>(length + length / 8 + 256));
  out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
  for (int i = 0; i < fonts.size(); ++i) {
    appendWord(out, "{\\f", i);
    out.append("\\fnil ");
    appendEscaped(out, fonts[i].constData(), static_cast<int>(fonts[i].size()), true);
    out.append(";}");
  }
  out.append("}\r\n{\\colortbl ;");
  for (int c : colors) {
    appendWord(out, "\\red", c & 0xff);
    appendWord(out, "\\green", (c >> 8) & 0xff);
    appendWord(out, "\\blue", (c >> 16) & 0xff);
    out.push_back(';');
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
  const ParaFormat* currentPara = nullptr;
  int pos = 0;
  bool first = true;
  do {
    int end = pos;
    while (end < length && p[end] != u'\n') ++end;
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
      out.push_back(' ');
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
      if (!current || !(format == *current)) {
        if (!current || current->fontName != format.fontName) appendWord(out, "\\f", fontOf[f]);
        if (!current || current->halfPoints != format.halfPoints) appendWord(out, "\\fs", format.halfPoints);
        if (!current || current->color != format.color) appendWord(out, "\\cf", colorOf[f]);
        if ((current && current->bold) != format.bold) out.append(format.bold ? "\\b" : "\\b0");
        if ((current && current->italic) != format.italic) out.append(format.italic ? "\\i" : "\\i0");
        if ((current && current->underline) != format.underline) out.append(format.underline ? "\\ul" : "\\ulnone");
        if ((current && current->strikeThru) != format.strikeThru) out.append(format.strikeThru ? "\\strike" : "\\strike0");
        out.push_back(' ');
        current = &format;
      }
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
  return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace richtext
