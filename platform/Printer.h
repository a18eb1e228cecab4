#pragma once
// The printer object.  The real form prints through QPrinter (to a PDF file
// when no printer exists); the test form records what was printed.

#include <QString>

class QTextDocument;

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual QString deviceName() const = 0;
  // Starts a print job; false when no job could be started.
  virtual bool startDoc(const QString& title) = 0;
  // Prints one line of plain text at the current position.
  virtual void printLine(const QString& text) = 0;
  // Prints formatted text (a rich text box's text or selection).
  virtual void printDocument(const QTextDocument& document) = 0;
  virtual void newPage() = 0;
  // Ends the job and sends it; false when it failed.
  virtual bool endDoc() = 0;
  virtual void killDoc() = 0;

  virtual int copies() const = 0;
  virtual void setCopies(int copies) = 0;
  // Font used by printLine.
  virtual void setFontName(const QString& name) = 0;
  virtual void setFontSize(double size) = 0;
  virtual void setFontBold(bool /*bold*/) {}
};

}  // namespace platform
