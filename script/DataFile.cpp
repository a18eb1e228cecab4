/*
 * Gives a script run line-by-line access to one text file: input is read whole at open and served
 * from memory, output is written and flushed a line at a time. The operations return empty text on
 * success and a message otherwise. A successful open registers the object with the runtime and
 * close() unregisters it, so the runtime must outlive it.
 */
#include "script/DataFile.h"

#include <QDir>
#include <QFileInfo>

#include "platform/TextFile.h"
#include "script/ScriptRuntime.h"
#include "script/ScriptMessages.h"

DataFile::DataFile(ScriptRuntime& runtime) : runtime_(runtime) {}

DataFile::~DataFile() { close(); }

QString DataFile::open(const QString& path, Mode mode) {
  // The previous file is closed even when the new open then fails, so a failed open leaves none
  // open.
  close();
  QFileInfo info(path);
  if (mode == Mode::Input) {
    if (!info.exists() || info.isDir()) return ScriptMessages::fileNotFound();
    auto content = platform::readTextFile(path);
    if (!content) return ScriptMessages::permissionDenied();
    // A file read from disk ends a line at CR, CR LF or a lone LF.
    lines_ = platform::splitLines(content->text);
    next_ = 0;
  } else {
    if (!info.absoluteDir().exists()) return ScriptMessages::pathNotFound();
    out_ = std::make_unique<QFile>(path);
    QIODevice::OpenMode how = QIODevice::WriteOnly;
    how |= mode == Mode::Append ? QIODevice::Append : QIODevice::Truncate;
    if (!out_->open(how)) {
      out_.reset();
      return ScriptMessages::permissionDenied();
    }
  }
  mode_ = mode;
  open_ = true;
  runtime_.registerFile(this);
  return {};
}

void DataFile::close() {
  if (!open_) return;
  // Clearing the flag makes a second close, such as the destructor's, do nothing.
  open_ = false;
  lines_.clear();
  next_ = 0;
  if (out_) out_->close();
  out_.reset();
  runtime_.unregisterFile(this);
}

QString DataFile::readLine(QString& line) {
  if (!open_) return ScriptMessages::badFileNumber();
  if (mode_ != Mode::Input) return ScriptMessages::badFileMode();
  if (next_ >= lines_.size()) return ScriptMessages::inputPastEnd();
  line = lines_[next_++];
  return {};
}

QString DataFile::writeLine(const QString& text) {
  if (!open_) return ScriptMessages::badFileNumber();
  if (mode_ == Mode::Input) return ScriptMessages::badFileMode();
  const QByteArray bytes = (text + QStringLiteral("\r\n")).toUtf8();
  if (out_->write(bytes) != bytes.size() || !out_->flush()) return ScriptMessages::deviceError();
  return {};
}
