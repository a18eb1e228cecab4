#pragma once
// A component package: an ".inf" text in the program folder's "Pnp" folder
// and the files it names beside it.  Line 2 carries the display name after
// five characters of its own, line 4 is "[FILES]", line 5 the number of
// files, then one group of three lines per file: the source name in Pnp, the
// destination folder (a $APPPATH$ token or a folder) and the target name.
//
// A package is read and checked whole before anything is copied, and its
// copies may only land inside the program folder: a package that names a
// folder outside it, a path where a bare name belongs, a missing source or a
// bad count installs nothing at all.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The largest package text we read, and the most files one may carry.
inline constexpr qint64 kMaxPackageBytes = 1024 * 1024;
inline constexpr int kMaxPackageFiles = 10000;

struct PackageGroup {
  QString source;
  QString destination;
  QString target;
};

// The text of a package, as far as it could be read.
struct PackageText {
  bool tooLarge = false;
  // Line 2 less its first five characters; nullopt when there is no line 2.
  std::optional<QString> displayName;
  // Line 4 is "[FILES]" in any letter case.
  bool filesHeader = false;
  // Line 5 as written, and as a count when it is a whole number 0..kMaxPackageFiles.
  QString countLine;
  std::optional<int> count;
  // The groups that could be read; complete when all `count` of them were.
  std::vector<PackageGroup> groups;
  bool complete = false;
};

// `bytes` may be longer than kMaxPackageBytes only to say so.
PackageText ParsePackage(const QByteArray& bytes);
// Reads at most kMaxPackageBytes + 1 bytes of a package file; nullopt when it
// cannot be read.
std::optional<QByteArray> ReadPackageFile(const QString& path);

// One copy of an installation: a source of the Pnp folder to a target in a
// folder inside the program folder.
struct PackageCopy {
  QString sourcePath;
  QString folder;
  QString targetPath;
  bool makeFolder = false;  // a token's folder that does not exist yet
};

struct PackageCheck {
  enum Status { Ok, NotFiles, Invalid };
  Status status = Invalid;
  QString reason;  // for the debug log, when not Ok
  std::vector<PackageCopy> copies;
};

// The folder a destination line stands for: a token's folder inside the
// program folder ("$APPPATH$\HELP" and "$apppath$/help" alike), or the line
// itself as a folder, relative ones under the program folder.  `isToken` says
// which it was.
QString PackageDestinationFolder(const QString& line, const QString& programFolder, bool* isToken = nullptr);

// Checks a package against the folders; nothing is written.
PackageCheck CheckPackage(const PackageText& package, const QString& pnpFolder, const QString& programFolder);

// Copies every file of a checked package, each through a temporary file
// beside its target that then replaces it.  False (with `error`) at the
// first copy that fails; the copies made before it stay.
bool InstallPackage(const PackageCheck& check, QString* error = nullptr);
