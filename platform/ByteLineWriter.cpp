/*
 * Gathers output in memory and passes it to a QSaveFile in large pieces, so that many short lines
 * cost few writes. The order is open(), any number of writes, then commit(), which flushes the
 * rest and puts the file in place. A failed flush sets failed_, and from then on commit() can only
 * discard.
 */
#include "platform/ByteLineWriter.h"

namespace platform {

namespace {
constexpr qsizetype kFlushAt = 256 * 1024;
}

ByteLineWriter::ByteLineWriter(const QString& path) : file_(path) {}

bool ByteLineWriter::open() {
  if (!file_.open(QIODevice::WriteOnly)) {
    failed_ = true;
    error_ = file_.errorString();
    return false;
  }
  buffer_.reserve(kFlushAt + 4096);
  return true;
}

void ByteLineWriter::write(QByteArrayView bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kFlushAt) flush();
}

void ByteLineWriter::writeLine(QByteArrayView line) {
  buffer_.append(line);
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= kFlushAt) flush();
}

void ByteLineWriter::writeLine(QByteArrayView head, QByteArrayView line, QByteArrayView tail) {
  buffer_.append(head);
  buffer_.append(line);
  buffer_.append(tail);
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= kFlushAt) flush();
}

void ByteLineWriter::flush() {
  // After a failure the bytes are dropped, so the buffer does not keep growing while the caller
  // writes on.
  if (buffer_.isEmpty() || failed_) {
    buffer_.clear();
    return;
  }
  if (file_.write(buffer_) != buffer_.size()) {
    failed_ = true;
    error_ = file_.errorString();
  }
  buffer_.clear();
}

bool ByteLineWriter::commit() {
  if (!file_.isOpen()) return false;
  flush();
  if (failed_) {
    file_.cancelWriting();
    file_.commit();  // discards the temporary file
    return false;
  }
  if (!file_.commit()) {
    error_ = file_.errorString();
    return false;
  }
  return true;
}

}  // namespace platform
