#pragma once
// Writes a file line by line as bytes, each line ended by CR LF, into a
// temporary file beside the target that replaces it by a rename on commit():
// a write that fails, or is never committed, leaves the old file as it was.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace platform {

class ByteLineWriter {
 public:
  explicit ByteLineWriter(const QString& path);
  ByteLineWriter(const ByteLineWriter&) = delete;
  ByteLineWriter& operator=(const ByteLineWriter&) = delete;

  // False (and errorString()) when the temporary file cannot be made.
  bool open();
  void writeLine(QByteArrayView line);
  // One line made of three parts (markup around a line), without joining them first.
  void writeLine(QByteArrayView head, QByteArrayView line, QByteArrayView tail);
  // Bytes as they are, no break added.
  void write(QByteArrayView bytes);
  // Puts the file in place; false when anything failed, and the old file stays.
  bool commit();
  QString errorString() const { return error_; }
  // The temporary file's permissions (applied before it is put in place).
  bool setPermissions(QFileDevice::Permissions permissions) { return file_.setPermissions(permissions); }

 private:
  void flush();

  QSaveFile file_;
  QByteArray buffer_;
  bool failed_ = false;
  QString error_;
};

}  // namespace platform
