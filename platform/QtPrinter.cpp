/*
 * Prints text lines and rich text documents through one QPainter on one QPrinter, with a PDF file
 * as the target when a file was chosen or no usable printer is found. A job runs from startDoc to
 * endDoc or killDoc, and painter_ is set only while it is open, which is what the drawing calls
 * test. y_ holds the height already used on the current page, in printer pixels, so lines and
 * documents can follow each other on one sheet.
 */
#include "platform/QtPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <cmath>

#include "platform/Folders.h"
#include "platform/Services.h"

namespace platform {

QtPrinter::QtPrinter(Target target) : target_(target), font_(QStringLiteral("Arial"), 10) {}

QtPrinter::~QtPrinter() { killDoc(); }

bool QtPrinter::hasPrinter() const {
  if (target_ == Target::PdfFile) return false;
  // A printer named by usePrinter that the system does not know counts as none: the job becomes a
  // PDF and does not fall back to the default printer.
  if (!printerName_.isEmpty()) return !QPrinterInfo::printerInfo(printerName_).isNull();
  return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString QtPrinter::deviceName() const {
  if (hasPrinter()) {
    if (!printerName_.isEmpty()) return printerName_;
    const QPrinterInfo def = QPrinterInfo::defaultPrinter();
    return def.isNull() ? QPrinterInfo::availablePrinterNames().value(0) : def.printerName();
  }
  return QStringLiteral("PDF");
}

void QtPrinter::usePrinter(const QString& printerName, const QString& outputFile) {
  printerName_ = printerName;
  chosenFile_ = outputFile;
}

QString QtPrinter::printoutFolder() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder of a home that has none is the home itself; only a
  // real documents folder is used.
  if (!docs.isEmpty() && QFileInfo(docs).isDir() &&
      QDir(docs) != QDir(QDir::homePath()))
    return docs;
  return xdgDataHome() + QStringLiteral("/Tessarin 97/Printouts");
}

QString QtPrinter::printoutFile(const QString& folder, const QString& title) {
  // A job's title is often a document's path; only its last part, and only
  // plain characters of it, make the name, so the file stays in `folder`.
  QString base = title.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
  QString clean;
  for (QChar c : base) {
    if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.') clean += c;
    else clean += u'_';
  }
  while (clean.startsWith(QLatin1Char('.'))) clean.remove(0, 1);
  // Leading dots are gone by now, so ".." is empty here and takes the fallback name, while
  // "C:\docs\a:b.htm" has become "a_b.htm".
  clean = clean.trimmed().left(80);
  if (clean.isEmpty()) clean = QStringLiteral("Printout");
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
  QString candidate = QStringLiteral("%1/%2 %3.pdf").arg(folder, clean, stamp);
  // The stamp counts whole seconds, so a second job of the same title within one second would meet
  // the first one's file; it gets " (2)" instead.
  for (int n = 2; QFileInfo::exists(candidate); ++n)
    candidate = QStringLiteral("%1/%2 %3 (%4).pdf").arg(folder, clean, stamp).arg(n);
  return candidate;
}

bool QtPrinter::startDoc(const QString& title) {
  // An open job is discarded first. pdfFile_ is still cleared below, because endDoc leaves the
  // finished job's file name in it.
  killDoc();
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer_->setDocName(title);
  printer_->setCopyCount(copies_);
  pdfFile_.clear();
  if (!chosenFile_.isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(chosenFile_);
    pdfFile_ = chosenFile_;
  } else if (hasPrinter()) {
    if (!printerName_.isEmpty()) printer_->setPrinterName(printerName_);
  } else {
    const QString folder = printoutFolder();
    if (!QDir().mkpath(folder)) {
      printer_.reset();
      return false;
    }
    pdfFile_ = printoutFile(folder, title);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfFile_);
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    printer_.reset();
    pdfFile_.clear();
    return false;
  }
  y_ = 0;
  page_ = 1;
  return true;
}

void QtPrinter::ensureRoom(double height) {
  const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  // At the top of a page no page is turned: a line taller than the sheet is drawn anyway and
  // leaves no empty page before it.
  if (y_ > 0 && y_ + height > pageHeight) newPage();
}

void QtPrinter::printLine(const QString& text) {
  if (!painter_) return;
  painter_->setFont(font_);
  const QFontMetricsF metrics(font_, printer_.get());
  const double width = printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
  // One call prints one line; line breaks inside it start further lines.
  QString normalised = text;
  // Pairs are replaced before lone returns, or "a\r\nb" would print an empty line between a and b.
  // Empty text still makes one line and moves y_ on.
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = normalised.split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    ensureRoom(metrics.height());
    painter_->drawText(QRectF(0, y_, width, metrics.height()), Qt::TextExpandTabs | Qt::TextSingleLine,
                       line);
    y_ += metrics.lineSpacing();
  }
}

void QtPrinter::printDocument(const QTextDocument& document) {
  if (!painter_) return;
  const QRectF area = printer_->pageLayout().paintRectPixels(printer_->resolution());
  std::unique_ptr<QTextDocument> doc(document.clone());
  doc->documentLayout()->setPaintDevice(printer_.get());
  // Clearing the margin also resets the root frame's margins, so it has to come before the top
  // margin set below.
  doc->setDocumentMargin(0);
  // The text begins where the last line left off: a top margin of the root
  // frame takes up that part of the first page only.
  QTextFrameFormat root = doc->rootFrame()->frameFormat();
  root.setTopMargin(y_);
  doc->rootFrame()->setFrameFormat(root);
  doc->setPageSize(area.size());
  const int pages = doc->pageCount();
  for (int p = 0; p < pages; ++p) {
    if (p > 0) newPage();
    painter_->save();
    // Page p is the slice of the long layout that starts at p page heights, moved up to the top of
    // the sheet.
    const QRectF view(0, p * area.height(), area.width(), area.height());
    painter_->translate(0, -view.top());
    doc->drawContents(painter_.get(), view);
    painter_->restore();
  }
  const double height = doc->documentLayout()->documentSize().height();
  // The height used on the last page: a layout 2300 high on pages of 1000 takes three pages and
  // leaves 300, where the next line goes.
  y_ = std::max(0.0, height - (pages - 1) * area.height());
}

void QtPrinter::newPage() {
  if (!painter_) return;
  printer_->newPage();
  y_ = 0;
  ++page_;
}

void QtPrinter::finishJob() {
  // The painter goes first, as it must not outlive the device it paints on. pdfFile_ stays for the
  // callers.
  painter_.reset();
  printer_.reset();
}

bool QtPrinter::endDoc() {
  if (!painter_) return false;
  const bool ok = painter_->end();
  finishJob();
  if (ok && !pdfFile_.isEmpty() && chosenFile_.isEmpty())
    ui().msgBox(QStringLiteral("No printer is installed.  The printout was saved as \"%1\".").arg(pdfFile_));
  return ok;
}

void QtPrinter::killDoc() {
  if (!painter_) return;
  printer_->abort();
  painter_->end();
  // The printer lets go of the file before it is removed. Only a file named by startDoc itself is
  // removed.
  finishJob();
  if (!pdfFile_.isEmpty() && chosenFile_.isEmpty()) QFile::remove(pdfFile_);
  pdfFile_.clear();
}

void QtPrinter::setFontName(const QString& name) {
  if (name.trimmed().isEmpty()) return;
  // The classic printer fonts are seldom installed here; behind each stands the
  // desktop's family of the same kind, so a form laid out in columns stays so.
  const QString folded = name.trimmed().toCaseFolded();
  if (folded.startsWith(QLatin1String("courier"))) {
    font_.setFamilies({name, QStringLiteral("monospace")});
    font_.setStyleHint(QFont::TypeWriter);
  } else if (folded.startsWith(QLatin1String("times"))) {
    font_.setFamilies({name, QStringLiteral("serif")});
    font_.setStyleHint(QFont::Serif);
  } else {
    font_.setFamilies({name});
    // Resets the hint, or an earlier Courier would still steer the substitute for this font.
    font_.setStyleHint(QFont::AnyStyle);
  }
}

void QtPrinter::setFontSize(double size) {
  if (size > 0) font_.setPointSizeF(size);
}

QtPrinter& qtPrinterForm() {
  static QtPrinter p;
  return p;
}

Printer& qtPrinter() { return qtPrinterForm(); }

}  // namespace platform
