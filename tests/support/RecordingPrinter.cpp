/*
 * While it lives, this object is the platform's printer and turns each printing call into a
 * record, in order, stamped with the copy count and font set at that moment. A document is kept as
 * plain text plus its formatted runs. startDoc and endDoc are recorded whatever answer the test
 * has chosen for them.
 */
#include "tests/support/RecordingPrinter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/Services.h"

RecordingPrinter::RecordingPrinter() { platform::setPrinter(this); }

// The platform is given null, not the printer that was set before.
RecordingPrinter::~RecordingPrinter() { platform::setPrinter(nullptr); }

// The settings are copied, so changing the font later leaves earlier records as they were.
RecordingPrinter::Call RecordingPrinter::call(const QString& kind, const QString& text) const {
  Call c;
  c.kind = kind;
  c.text = text;
  c.copies = copies_;
  c.fontName = fontName_;
  c.fontSize = fontSize_;
  c.fontBold = fontBold_;
  return c;
}

std::vector<QString> RecordingPrinter::kinds() const {
  std::vector<QString> out;
  for (const Call& c : calls_) out.push_back(c.kind);
  return out;
}

std::vector<QString> RecordingPrinter::lines() const {
  std::vector<QString> out;
  for (const Call& c : calls_)
    if (c.kind == QLatin1String("printLine")) out.push_back(c.text);
  return out;
}

bool RecordingPrinter::startDoc(const QString& title) {
  calls_.push_back(call(QStringLiteral("startDoc"), title));
  return startDocAnswer;
}

void RecordingPrinter::printLine(const QString& text) {
  calls_.push_back(call(QStringLiteral("printLine"), text));
}

void RecordingPrinter::printDocument(const QTextDocument& document) {
  Call c = call(QStringLiteral("printDocument"), document.toPlainText());
  // Blocks and their fragments are taken in document order; an empty paragraph adds no run.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat f = fragment.charFormat();
      Run r;
      r.text = fragment.text();
      if (f.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor color = f.foreground().color();
        // Red is the low byte: pure red gives 255 and pure blue 16711680. Black gives 0, the same
        // as text with no colour of its own.
        r.color = color.red() | (color.green() << 8) | (color.blue() << 16);
      }
      // Lighter weights such as DemiBold count as not bold.
      r.bold = f.fontWeight() >= QFont::Bold;
      r.italic = f.fontItalic();
      r.underline = f.fontUnderline();
      const QStringList families = f.fontFamilies().toStringList();
      r.fontName = families.isEmpty() ? document.defaultFont().family() : families.front();
      // The point size reads as 0 when the format sets none, and the document's default font fills
      // in.
      r.fontSize = f.fontPointSize() > 0 ? f.fontPointSize() : document.defaultFont().pointSizeF();
      c.runs.push_back(r);
    }
  }
  calls_.push_back(c);
}

void RecordingPrinter::newPage() { calls_.push_back(call(QStringLiteral("newPage"))); }

bool RecordingPrinter::endDoc() {
  calls_.push_back(call(QStringLiteral("endDoc")));
  return endDocAnswer;
}

void RecordingPrinter::killDoc() { calls_.push_back(call(QStringLiteral("killDoc"))); }
