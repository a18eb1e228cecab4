#pragma once
// The items of a site project file (*.tnp) as the hyperlink dialog lists
// them: the site's base address, the folder's web path and the item's file
// name, one address an item.  Items without a file name are left out.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {
class ProfileFile;
}

QStringList ProjectLinkEntries(const platform::ProfileFile& project);

// The entries of one project file, read again only when its path or its
// modification time (or size) changed since the last read.
class ProjectLinkReader {
 public:
  // True when `path` names a file; `*reread` tells whether it was read anew.
  bool load(const QString& path, bool* reread = nullptr);
  const QStringList& entries() const { return entries_; }

 private:
  QString path_;
  QDateTime modified_;
  qint64 size_ = -1;
  QStringList entries_;
};
