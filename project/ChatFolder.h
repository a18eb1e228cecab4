#pragma once
// The chat's files in the server folder: "chat.users" counts the open chat
// windows (" 2 " and CR LF), "current.chat" holds the transcript, one line
// per utterance.  Several computers change them at once, so every change of
// the count, every appended line and the last leave's deletions happen while
// holding "chat.lock", made with O_EXCL in the folder (a lock older than
// kStaleLockMs is taken to be left behind and taken over).  The count is
// replaced through a temporary file and a rename, and a line is appended with
// one write, so no reader ever sees half of either.

#include <QByteArray>
#include <QString>
#include <sys/types.h>

class ChatFolder {
 public:
  static constexpr int kStaleLockMs = 10000;
  // The tick keeps at most this much of the end of the transcript.
  static constexpr qsizetype kMaxTranscript = 1024 * 1024;

  explicit ChatFolder(const QString& folder);

  QString countFile() const { return count_; }
  QString transcriptFile() const { return transcript_; }
  QString lockFile() const { return lock_; }

  // One more window: the count goes up by one (from 0 when there is no count
  // file) and the transcript is created empty when missing.  False when the
  // folder cannot be written.
  bool join();
  enum class Leave { Left, LastLeft, NoCountFile, Failed };
  // One window less; the last one deletes both files.
  Leave leave();
  // Appends the line and CR LF.  False when it cannot.
  bool say(const QString& line);

  // The first line of a count file read as a number, blanks ignored; an
  // empty, non-numeric or negative line reads as 0.
  static int countOf(const QByteArray& content);
  // The text of a count file for a number.
  static QByteArray countText(int count);

  // Rereads the transcript: only what was appended since the last read (all
  // of it again when the file shrank or was replaced), at most its last
  // kMaxTranscript bytes.  False when it cannot be read (the caller skips
  // its tick); `changed` tells whether anything new came.
  bool readTranscript(bool& changed);
  // Every line read so far, each followed by CR LF.
  QString transcript() const;

 private:
  class Lock;

  QString folder_, count_, transcript_, lock_;
  // What the last read saw of the transcript file.
  dev_t device_ = 0;
  ino_t inode_ = 0;
  qint64 offset_ = 0;
  QByteArray bytes_;
};
