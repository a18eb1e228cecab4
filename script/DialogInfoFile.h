#pragma once
// The dialog information file that `loaddlg` reads: a text file of lines in
// which a line that is, upper-cased, one of twelve keywords starts a record of
// one control, and the lines after it are that control's values, one a line,
// in a fixed order.  Every other line between records is passed over.
//
// The file is outside input.  It is read as it streams, one line at a time
// (a line ends at CR, LF or CR LF; each line is UTF-8 when it is valid UTF-8,
// else Windows-1252), so that the controls of the records before a failure
// are loaded already when the failure comes.  Lines are bounded in length.

#include <QByteArray>
#include <QString>
#include <optional>

#include "script/ScriptHost.h"

class QIODevice;

struct DialogRecord {
  ControlKind kind = ControlKind::Button;
  int line = 0;  // the line number of its keyword, from 1
  // The caption (BUTTON, LABEL, CHECKBOX, OPTION) or the text (TEXTBOX,
  // TEXTAREA, COMBO, LIST), as written.
  QString text;
  QString picture;          // PICTURE, IMAGE: the picture file as written
  bool autoRedraw = false;  // PICTURE: redraws by itself
  bool autoSize = false;    // PICTURE: takes its picture's size
  bool stretch = false;     // IMAGE: the picture stretched to the control
  bool selected = false;    // OPTION
  int state = 0;            // CHECKBOX: 0 clear, 1 checked, 2 greyed
  int min = 0;              // HSCROLL, VSCROLL
  int max = 0;
  int value = 0;
  // In the window's unit as the file gives them; the commands convert them.
  double top = 0;
  double left = 0;
  double height = 0;
  double width = 0;

  // One line of text naming every value the kind has (the tests and the
  // debug log show records so).
  QString toText() const;
};

class DialogInfoFile {
 public:
  // Longer lines make the read fail.
  static constexpr qsizetype kMaxLineBytes = 1 << 20;

  // Reads from a device open for reading; it must outlive the reader.
  explicit DialogInfoFile(QIODevice& device);

  // The next complete record.  nullopt at the end of the file, or at a
  // failure, which error() then describes (the platform's description).
  std::optional<DialogRecord> next();
  const QString& error() const { return error_; }
  bool failed() const { return !error_.isEmpty(); }

  static QString keyword(ControlKind kind);
  // The event of the table row that loading a control of the kind adds.
  static QString eventName(ControlKind kind);
  // The kind a line starts a record of (the whole line upper-cased).
  static std::optional<ControlKind> kindOfLine(const QString& line);

 private:
  // The next line, nullopt at the end of the file (or a failure).
  std::optional<QString> readLine();
  std::nullopt_t tooLong();
  bool fill();
  std::optional<QString> value();
  bool number(double& out);
  bool whole16(int& out);
  bool truth(bool& out);
  bool geometry(DialogRecord& r);

  QIODevice& device_;
  QByteArray buffer_;
  qsizetype pos_ = 0;
  bool eof_ = false;
  int lineNumber_ = 0;
  QString error_;
};
