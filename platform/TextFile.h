#pragma once
// Text files.  A file is read as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise, and written back in the encoding it was read in; new
// files are UTF-8.  Line breaks are detected so that a file keeps its style.
// Every write replaces the file atomically (temporary file beside it, flush,
// rename): a failed write keeps the old file whole.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class Encoding { Utf8, Windows1252 };
enum class LineBreaks { CrLf, Lf, Cr };

struct TextFileContent {
  QString text;  // as decoded, line breaks untouched
  Encoding encoding = Encoding::Utf8;
  LineBreaks lineBreaks = LineBreaks::CrLf;  // the first break found; CR LF when none
  bool utf8Bom = false;
};

// Reads a whole file; nullopt (and `error`) when it cannot be read.
std::optional<TextFileContent> readTextFile(const QString& path, QString* error = nullptr);

// Decoding and encoding with the rule above.
QString decodeText(const QByteArray& bytes, Encoding* detected = nullptr, bool* bom = nullptr);
QByteArray encodeText(const QString& text, Encoding encoding);
QString decodeWindows1252(const QByteArray& bytes);
// Characters Windows-1252 cannot hold become "?".
QByteArray encodeWindows1252(const QString& text);

// Replaces `path` atomically with `data`.  False (and `error`) on failure, in
// which case the old file is untouched.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);
// The same without waiting for the disk to hold it: for files the program
// writes afresh each time it needs them (a power cut may leave the old one,
// or none), where that wait is most of the time the write takes.
bool writeScratchFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

// Writes all of `data` to an open file descriptor, going on after
// interruptions; false on the first error.
bool writeAll(int fd, const QByteArray& data);

// Writes text in an encoding, atomically.
bool writeTextFile(const QString& path, const QString& text, Encoding encoding = Encoding::Utf8,
                   bool utf8Bom = false, QString* error = nullptr);

// Appends text to a file (created when missing) as UTF-8.  Not atomic: it is
// for logs and lists that only ever grow.
bool appendTextFile(const QString& path, const QString& text);

// Line breaks.
LineBreaks detectLineBreaks(const QString& text);
QString lineBreakText(LineBreaks style);
// Every lone CR, lone LF and CR LF becomes CR LF.
QString toCrLf(const QString& text);
// Every CR LF, lone CR and lone LF becomes `style`.
QString convertLineBreaks(const QString& text, LineBreaks style);
// Splits at CR LF, lone CR and lone LF.  A break at the very end does not make
// an empty last line.
QStringList splitLines(const QString& text);

// The classic "Line Input" over a file: a line ends at CR, CR LF or LF.
class LineInput {
 public:
  LineInput() = default;
  explicit LineInput(const QString& text);
  // Opens a file; false when it cannot be read.
  bool open(const QString& path);
  bool atEnd() const;  // the classic EOF()
  QString readLine();

 private:
  QString text_;
  qsizetype pos_ = 0;
};

}  // namespace platform
