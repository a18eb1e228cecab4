#pragma once
// Reads a file line by line as bytes, the classic "Line Input" way: a line
// ends at CR, LF or CR LF, a break at the very end makes no empty last line,
// and the bytes of a line come back untouched, whatever their encoding.  It
// streams: only one block of the file is held at a time.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

class ByteLineReader {
 public:
  ByteLineReader() = default;
  // Reads bytes already in memory.
  explicit ByteLineReader(const QByteArray& bytes);
  ByteLineReader(const ByteLineReader&) = delete;
  ByteLineReader& operator=(const ByteLineReader&) = delete;

  // Opens a file; false (and errorString()) when it cannot be read.
  bool open(const QString& path);
  // The classic EOF(): true when no further line can be read.
  bool atEnd();
  // The next line, without its break.  False at the end or on a read error.
  bool readLine(QByteArray& line);
  // True when reading stopped on an error rather than at the end.
  bool failed() const { return failed_; }
  QString errorString() const { return error_; }
  // How much is read at a time (tests make it small to reach block edges).
  void setBlockSize(qint64 bytes) { block_ = bytes > 0 ? bytes : 1; }

 private:
  bool fill();

  QFile file_;
  qint64 block_ = 256 * 1024;
  bool fromFile_ = false;
  QByteArray buffer_;
  qsizetype pos_ = 0;
  bool eof_ = false;
  bool failed_ = false;
  QString error_;
};

}  // namespace platform
