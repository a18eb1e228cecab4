#pragma once
// The software archive's site file "site.sad": lines of key "=" value.  A
// line holding ";" anywhere is a comment, a line without "=" is passed over;
// the key is the text before the first "=", matched exactly, the value all
// the rest.  Files over 16 MiB are not read.

#include <QString>
#include <QStringList>
#include <optional>

struct SoftwareSiteFile {
  QString siteName;
  QString webmasterName;
  QString webmasterEmail;
  std::optional<QString> siteFolder;  // only when the file has the line
  QStringList folders;                // category names, in file order
  QStringList files;                  // source paths, in file order
};

inline constexpr qint64 kSiteFileLimit = 16 * 1024 * 1024;

// The reading rules on a whole text (any line breaks).
SoftwareSiteFile ParseSoftwareSiteFile(const QString& text);

// Reads and parses `path`; nullopt when it cannot be read or is too big.
std::optional<SoftwareSiteFile> ReadSoftwareSiteFile(const QString& path);
