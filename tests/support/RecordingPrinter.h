#pragma once
// The test form of the printer object: records every call, prints nothing.
// While it lives it is the platform's printer.

#include <QString>
#include <vector>

#include "platform/Printer.h"

class RecordingPrinter : public platform::Printer {
 public:
  // One run of characters of a printed document that share a format.
  struct Run {
    QString text;
    int color = 0;  // blue-green-red; 0 when the text has no colour of its own
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString fontName;
    double fontSize = 0;
  };
  struct Call {
    QString kind;  // "startDoc", "printLine", "printDocument", "newPage", "endDoc", "killDoc"
    QString text;  // the title, the line, or the document's plain text
    std::vector<Run> runs;  // printDocument only
    int copies = 1;         // the copy count when the call was made
    QString fontName;       // printLine: the font it was printed with
    double fontSize = 0;
    bool fontBold = false;
  };

  RecordingPrinter();
  ~RecordingPrinter() override;
  RecordingPrinter(const RecordingPrinter&) = delete;
  RecordingPrinter& operator=(const RecordingPrinter&) = delete;

  const std::vector<Call>& calls() const { return calls_; }
  // The kinds of the calls, in order, for quick comparisons.
  std::vector<QString> kinds() const;
  // Every printLine text, in order.
  std::vector<QString> lines() const;
  void clear() { calls_.clear(); }

  // What the next startDoc and endDoc answer.
  bool startDocAnswer = true;
  bool endDocAnswer = true;

  QString deviceName() const override { return QStringLiteral("Recording Printer"); }
  bool startDoc(const QString& title) override;
  void printLine(const QString& text) override;
  void printDocument(const QTextDocument& document) override;
  void newPage() override;
  bool endDoc() override;
  void killDoc() override;
  int copies() const override { return copies_; }
  void setCopies(int copies) override { copies_ = copies; }
  void setFontName(const QString& name) override { fontName_ = name; }
  void setFontSize(double size) override { fontSize_ = size; }
  void setFontBold(bool bold) override { fontBold_ = bold; }

 private:
  Call call(const QString& kind, const QString& text = {}) const;

  std::vector<Call> calls_;
  int copies_ = 1;
  QString fontName_ = QStringLiteral("Arial");
  double fontSize_ = 10;
  bool fontBold_ = false;
};
