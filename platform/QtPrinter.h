#pragma once
// The real printer object over QPrinter.  Where no printer is installed the
// job goes to a PDF file instead, and the user is told where it is.

#include <QFont>
#include <QString>
#include <memory>

#include "platform/Printer.h"

class QPainter;
class QPrinter;

namespace platform {

class QtPrinter : public Printer {
 public:
  enum class Target { Auto, PdfFile };
  explicit QtPrinter(Target target = Target::Auto);
  ~QtPrinter() override;

  QString deviceName() const override;
  bool startDoc(const QString& title) override;
  void printLine(const QString& text) override;
  void printDocument(const QTextDocument& document) override;
  void newPage() override;
  bool endDoc() override;
  void killDoc() override;
  int copies() const override { return copies_; }
  void setCopies(int copies) override { copies_ = copies < 1 ? 1 : copies; }
  void setFontName(const QString& name) override;
  void setFontSize(double size) override;
  void setFontBold(bool bold) override { font_.setBold(bold); }

  // The printer the print dialog chose; an empty name is the default printer.
  // A non-empty file makes the next jobs go to that file.
  void usePrinter(const QString& printerName, const QString& outputFile = {});

  // Where a job goes when there is no printer: the user's documents folder
  // when it exists, else "$XDG_DATA_HOME/Tessarin 97/Printouts".
  static QString printoutFolder();
  // The file of a job titled `title` in `folder`: a name made of the title's
  // safe characters, never one that exists already.
  static QString printoutFile(const QString& folder, const QString& title);

  // The file the last or current job was written to, empty when it went to a printer.
  QString outputFile() const { return pdfFile_; }
  int pageNumber() const { return page_; }
  // The font printLine uses now.
  const QFont& font() const { return font_; }

 private:
  bool hasPrinter() const;
  void ensureRoom(double height);
  void finishJob();

  Target target_;
  QString printerName_;
  QString chosenFile_;
  QString pdfFile_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  double y_ = 0;
  int page_ = 0;
  int copies_ = 1;
};

// The program's one QtPrinter (what qtPrinter() returns).
QtPrinter& qtPrinterForm();

}  // namespace platform
