#pragma once
// Putting a file in place: the new contents go to a temporary file beside the
// target, which then replaces it by a rename, so a failed copy or expansion
// leaves the old file whole and no half file behind.

#include <QString>

class FileReplace {
 public:
  // `target` becomes a copy of `source` (its permission bits too).
  static bool copy(const QString& source, const QString& target, QString* error = nullptr);
  // `target` becomes the expansion of the compressed `source`.
  static bool expand(const QString& source, const QString& target, QString* error = nullptr);
};
