#pragma once
// The project file (*.ztp): an INI-format text of a [Header] section, then one
// [FolderN] section per folder and one [FileN] section per file, each followed
// by one empty line, lines ended by CR LF.  Also the rules every part of the
// project shares: which picture a file type gets and how dates are written.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "project/ProjectHeader.h"

namespace platform {
class ProfileFile;
}

namespace ProjectFormat {

// The node kinds of the project tree, by their picture in the image list.
enum NodeImage : int {
  kFolderImage = 5,
  kRootImage = 11,
  kOpenFolderImage = 15,
  kOtherImage = 20,
  kTextImage = 21,
  kPictureImage = 22,
  kPageImage = 23,
};

// The keys of the two nodes every tree starts with.
inline const QString kRootKey = QStringLiteral("Top");
inline const QString kWebRootKey = QStringLiteral("Webroot");
inline const QString kUntitledProject = QStringLiteral("Untitled Project");
// A file's Data while it has no target starts with this.
inline const QString kNotSet = QStringLiteral("NOTSET");
// What a missing BaseURL reads as: a placeholder host, no closing slash.
inline const QString kPlaceholderBaseURL = QStringLiteral("http://www.example.com");

// The picture of a file type (letter case counts): TEXT/HTML a page,
// TEXT/TEXT a text, IMAGE/GIF and IMAGE/JPEG a picture, anything else other.
int imageForType(const QString& type);
bool isFolderImage(int image);
// Untargeted: Data begins with "NOTSET" exactly.
bool isUntargeted(const QString& data);

// Month-day-year with hyphens, "12-21-1997".
QString dateText(const QDate& date);
QString todayText();

// A value as it can stand on one line: every line break (CR LF, CR or LF)
// becomes one blank, since a break would start a line of its own, perhaps a
// section.
QString oneLine(const QString& value);

// The whole text of a project file: the header's four texts, the row counts
// of the two tables, then every folder and every file in table order.
QString projectText(const ProjectHeader& header, const std::vector<ProjectFolderEntry>& folders,
                    const std::vector<ProjectFileEntry>& files);

// What reading a project file found, in the order it is read.  The load
// applies it step by step and stops where the file does.
struct ProjectRead {
  QString ProjectName, ProjectCreator, BaseURL, IndexFile;
  // The counts as 16-bit numbers; nullopt when not a number of that range
  // (the load stops there; NumFolders is not read after a bad NumFiles).
  std::optional<qint16> NumFiles, NumFolders;
  // The folders before the first unnamed one.
  std::vector<ProjectFolderEntry> folders;
  // The number of the first unnamed folder (0: none); no folder after it is read.
  int unnamedFolder = 0;
  // NumFiles entries when NumFiles is above 0.
  std::vector<ProjectFileEntry> files;

  bool countsRead() const { return NumFiles && NumFolders; }
};

// Reads the sections of an indexed project file.  Keys missing from a section
// (or a missing section) read as their defaults; a key present with nothing
// after "=" reads as "".  `today` is the default of the two dates.
ProjectRead readProject(const platform::ProfileFile& file, const QString& today);

}  // namespace ProjectFormat
