#pragma once
// Helpers for the renderer's tests: a target over a bare rich text model, and
// readable forms of what a rendering drew.

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "platform/richtext/RichTextModel.h"
#include "windows/TokenRenderer.h"

// Test failures show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A rendering target that is only a model, a title and a background.
class ModelTarget : public RenderTarget {
 public:
  ModelTarget() {
    QObject::connect(&box, &richtext::RichTextModel::changed, [this](bool) { ++changes; });
  }
  richtext::RichTextModel* model() override { return gone ? nullptr : &box; }
  void setBackColor(int color) override { background = color; }
  void setTitle(const QString& line) override { title = line; }

  richtext::RichTextModel box;
  QString title;
  int background = -1;
  int changes = 0;
  bool gone = false;
};

// Token lines written one a line, each ended by CR LF.
inline QString tokenLines(const QStringList& lines) {
  QString out;
  for (const QString& l : lines) out += l + QStringLiteral("\r\n");
  return out;
}

// The paragraphs of a model and the runs in each, in one line:
//   paragraphs joined by " ¶ ", each led by <C> or <R> (centred, right) and
//   <*> (bulleted); runs as text, then ":" and what differs from 12-point
//   black Times New Roman (B, I, U, S, the size, f=face, c=colour).
inline QString brief(const richtext::RichTextModel& model);

// The same in full, one item a line, as the golden files keep it: the title
// and background, then per paragraph its alignment and bullet, then per run
// its text, B/I/U/S, size, face and colour.
inline QString describeRendering(const richtext::RichTextModel& model, const QString& title, int background);

namespace render_testing {

struct Paragraph {
  int start = 0;
  int end = 0;  // before its line break
};

inline std::vector<Paragraph> paragraphs(const richtext::RichTextModel& model) {
  std::vector<Paragraph> out;
  const QString text = model.Text();
  int start = 0;
  for (;;) {
    const qsizetype br = text.indexOf(QLatin1String("\r\n"), start);
    if (br < 0) {
      out.push_back({start, static_cast<int>(text.size())});
      return out;
    }
    out.push_back({start, static_cast<int>(br)});
    start = static_cast<int>(br) + 2;
  }
}

inline QString flags(const richtext::CharFormat& f) {
  QString s;
  if (f.bold) s += u'B';
  if (f.italic) s += u'I';
  if (f.underline) s += u'U';
  if (f.strikeThru) s += u'S';
  return s;
}

inline QString quoted(QString text) {
  text.replace(u'\\', QLatin1String("\\\\"));
  text.replace(u'"', QLatin1String("\\\""));
  return u'"' + text + u'"';
}

inline QString alignmentName(int alignment) {
  return alignment == richtext::rtfCenter ? QStringLiteral("center")
         : alignment == richtext::rtfRight ? QStringLiteral("right")
                                           : QStringLiteral("left");
}

}  // namespace render_testing

inline QString brief(const richtext::RichTextModel& model) {
  using namespace render_testing;
  QStringList paras;
  for (const Paragraph& p : paragraphs(model)) {
    const richtext::ParaFormat pf = model.paraFormatAt(p.start);
    QString line;
    if (p.end > p.start || p.start < model.length()) {
      if (pf.alignment == richtext::rtfCenter) line += QLatin1String("<C>");
      if (pf.alignment == richtext::rtfRight) line += QLatin1String("<R>");
      if (pf.bullet) line += QLatin1String("<*>");
    }
    QStringList runs;
    for (const richtext::FormatRun& r : model.formatRuns(p.start, p.end - p.start)) {
      QStringList attrs;
      if (!flags(r.format).isEmpty()) attrs << flags(r.format);
      if (r.format.fontSize() != 12) attrs << QString::number(r.format.fontSize());
      if (r.format.fontName != QLatin1String("Times New Roman")) attrs << QStringLiteral("f=") + r.format.fontName;
      if (r.format.color != 0) attrs << QStringLiteral("c=%1").arg(r.format.color);
      const QString text = model.textRange(r.start, r.length);
      runs << (attrs.isEmpty() ? text : text + u':' + attrs.join(u','));
    }
    line += runs.join(u' ');
    paras << line;
  }
  return paras.join(QStringLiteral(" ¶ "));
}

inline QString describeRendering(const richtext::RichTextModel& model, const QString& title, int background) {
  using namespace render_testing;
  QString out = QStringLiteral("title %1\nbackground %2\n").arg(quoted(title)).arg(background);
  for (const Paragraph& p : paragraphs(model)) {
    const richtext::ParaFormat pf = model.paraFormatAt(p.start);
    out += QStringLiteral("paragraph %1%2\n").arg(alignmentName(pf.alignment), pf.bullet ? " bullet" : "");
    for (const richtext::FormatRun& r : model.formatRuns(p.start, p.end - p.start)) {
      const QString f = flags(r.format);
      out += QStringLiteral("  %1 %2%3 %4 %5\n")
                 .arg(quoted(model.textRange(r.start, r.length)), f.isEmpty() ? QString() : f + u' ')
                 .arg(r.format.fontSize())
                 .arg(quoted(r.format.fontName))
                 .arg(r.format.color);
    }
  }
  return out;
}
