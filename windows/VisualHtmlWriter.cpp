/*
 * Walks the model's format runs once, holding the face, size and colour last written and the point
 * where the text since the last tag begins. A run whose written values equal those held adds
 * nothing; otherwise the pending stretch is escaped and flushed, and a new tag opens. Escaping
 * thus works on whole stretches, so its look-ahead can cross runs that opened no tag.
 */
#include "windows/VisualHtmlWriter.h"

#include <cmath>
#include <optional>

#include "platform/richtext/RichTextModel.h"

namespace {

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Escapes one stretch of text between two tags: entities are only read back
// within a stretch, so that is where the writer looks ahead.
void appendEscaped(QString& out, QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'<') {
      out += QLatin1String("&lt;");
    } else if (c == u'&') {
      const QStringView rest = text.sliced(i);
      if (rest.startsWith(QLatin1String("&lt;")) || rest.startsWith(QLatin1String("&gt;")) ||
          rest.startsWith(QLatin1String("&amp;")))
        out += QLatin1String("&amp;");
      else
        out += u'&';
    } else {
      out += c;
    }
  }
}

QString hexColor(int color) {
  // Red sits in the low byte and blue in the third: 0xABCDEF gives EF, CD, AB and is written
  // EFCDAB.
  const int red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
  return QStringLiteral("%1%2%3")
      .arg(red, 2, 16, QLatin1Char('0'))
      .arg(green, 2, 16, QLatin1Char('0'))
      .arg(blue, 2, 16, QLatin1Char('0'))
      .toUpper();
}

}  // namespace

int HtmlFontSize(double points) {
  static const double sizes[] = {8, 12, 14, 20, 24, 36, 48};
  int best = 0;
  // The strict comparison keeps the smaller size on a tie: 10 points lies 2 from both 8 and 12 and
  // returns 1.
  for (int i = 1; i < 7; ++i)
    if (std::abs(sizes[i] - points) < std::abs(sizes[best] - points)) best = i;
  return best + 1;
}

QString VisualHtml(const richtext::RichTextModel& model) {
  const QString text = model.Text();
  QString out;
  out.reserve(text.size() + text.size() / 8 + 64);
  QString face;  // nothing written yet
  // Empty until the first tag, which therefore carries SIZE whatever the text; colour starts at 0,
  // so opening black text gets no COLOR.
  std::optional<int> size;
  int color = 0;
  qsizetype stretch = 0;  // where the text since the last tag begins
  for (const richtext::FormatRun& run : model.formatRuns(0, model.length())) {
    qsizetype first = run.start;
    const qsizetype end = run.start + run.length;
    while (first < end && isLineBreak(text[first])) ++first;
    // Skipped breaks are not lost: they go out with the stretch they lie in.
    if (first == end) continue;
    QString runFace = run.format.fontName;
    runFace.remove(u'"');
    const int runSize = HtmlFontSize(run.format.fontSize());
    const int runColor = run.format.color & 0xFFFFFF;
    if (runFace == face && size == runSize && runColor == color) continue;
    appendEscaped(out, QStringView(text).sliced(stretch, first - stretch));
    stretch = first;
    out += QLatin1String("<FONT ");
    if (runFace != face) out += QLatin1String(" FACE=\"") + runFace + QLatin1Char('"');
    if (size != runSize) out += QLatin1String(" SIZE=") + QString::number(runSize);
    if (runColor != color) out += QLatin1String(" COLOR=#") + hexColor(runColor);
    out += u'>';
    face = runFace;
    size = runSize;
    color = runColor;
  }
  appendEscaped(out, QStringView(text).sliced(stretch));
  out += QLatin1String("\r\n");
  return out;
}
