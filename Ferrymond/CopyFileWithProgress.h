#pragma once
// The block copy of one published file.  The copy goes to a temporary file
// beside its destination and is renamed over it when complete, so a copy
// that fails part way leaves the old file as it was (and a new file never
// shows half written).  A destination that is the source itself (the same file on
// the same device) counts as copied and is not touched: a source is never
// deleted.

#include <QString>
#include <functional>

struct Vars;

constexpr qint64 kCopyBlock = 60000;

struct CopyHooks {
  // After each block, the file's progress in percent.
  std::function<void(int percent)> progress;
  // Copies `count` bytes from `in` to `out` at their current offsets; the
  // bytes copied, or -1.  Empty: CopyBlock.  Tests fail a block through it.
  std::function<qint64(int in, int out, qint64 count)> writeBlock;
};

// The source's length when copied (also for the source itself as
// destination), 0 when nothing was copied: the source is missing (a box
// says so), the user kept an existing file, or the copy failed (the error
// flag of `vars` is raised).
qint64 CopyFileWithProgress(const QString& source, const QString& destination, Vars& vars,
                            const CopyHooks& hooks = {});

// The block writer: copy_file_range where the file systems allow it,
// otherwise read and write through one buffer.
qint64 CopyBlock(int in, int out, qint64 count);
