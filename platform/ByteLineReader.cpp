#include "platform/ByteLineReader.h"

#include <cstring>

namespace platform {

ByteLineReader::ByteLineReader(const QByteArray& bytes) : buffer_(bytes), eof_(true) {}

bool ByteLineReader::open(const QString& path) {
  file_.setFileName(path);
  if (!file_.open(QIODevice::ReadOnly)) {
    error_ = file_.errorString();
    failed_ = true;
    return false;
  }
  fromFile_ = true;
  return true;
}

// Keeps the unread rest and appends the next block; false when nothing came.
bool ByteLineReader::fill() {
  if (eof_ || !fromFile_) return false;
  buffer_.remove(0, pos_);
  pos_ = 0;
  const qsizetype had = buffer_.size();
  buffer_.resize(had + block_);
  const qint64 got = file_.read(buffer_.data() + had, block_);
  if (got < 0) {
    buffer_.resize(had);
    failed_ = true;
    error_ = file_.errorString();
    eof_ = true;
    return false;
  }
  buffer_.resize(had + got);
  if (got == 0) eof_ = true;
  return got > 0;
}

bool ByteLineReader::atEnd() {
  while (pos_ >= buffer_.size()) {
    if (!fill()) return true;
  }
  return false;
}

bool ByteLineReader::readLine(QByteArray& line) {
  if (atEnd()) return false;
  // Bytes after pos_ already known to hold no break.  Counted from pos_,
  // since reading on moves what is held to the front of the buffer.
  qsizetype scanned = 0;
  for (;;) {
    const char* d = buffer_.constData();
    const qsizetype n = buffer_.size();
    qsizetype i = pos_ + scanned;
    while (i < n && d[i] != '\r' && d[i] != '\n') ++i;
    // A CR that ends the block may be the first half of CR LF: read on first.
    const bool openCr = i < n && d[i] == '\r' && i + 1 == n && !eof_;
    if (i < n && !openCr) {
      line = QByteArray(d + pos_, i - pos_);
      qsizetype next = i + 1;
      if (d[i] == '\r' && next < n && d[next] == '\n') ++next;
      pos_ = next;
      return true;
    }
    scanned = i - pos_;
    if (!fill()) {
      if (failed_) return false;
      const char* rest = buffer_.constData() + pos_;
      const qsizetype left = buffer_.size() - pos_;
      if (scanned < left) {  // a lone CR at the very end
        line = QByteArray(rest, scanned);
        pos_ += scanned + 1;
      } else {
        line = QByteArray(rest, left);
        pos_ = buffer_.size();
      }
      return true;
    }
  }
}

}  // namespace platform
