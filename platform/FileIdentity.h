#pragma once
// Whether two paths name one file, by the file system's identity (device and
// inode) rather than by their text: links, "..", and differing spellings of
// one folder all count as the same file.

#include <QString>

namespace platform {

// True when both paths exist and are one file.
bool sameFile(const QString& a, const QString& b);

}  // namespace platform
