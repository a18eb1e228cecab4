#pragma once
// The site project file (*.tnp): an INI-format text, each line ended by
// CR LF, read by Sitewarden, Ferrymond and the main program's hyperlink
// dialog.  The file is parsed once into an index; values are read whole.
// The reader stops at the first thing it cannot take (a count or a date
// that does not read, a folder path that repeats an earlier one) and keeps
// what it read before; the caller tells the user and never lets that
// partial project replace the file unasked.

#include <QString>

#include "Sitewarden/SiteProject.h"
#include "common/ProjectCount.h"

namespace platform {
class ProfileFile;
}

struct ProjectLoad {
  SiteProject project;
  bool complete = true;
  // What stopped the load, for the debug output; empty when complete.
  QString stoppedAt;
};

// Reads a project file.  A missing file reads like an empty one (an
// untitled project with no folders); a file that exists but cannot be read
// stops at once.
ProjectLoad LoadProjectFile(const QString& path);
ProjectLoad LoadProjectIndex(const platform::ProfileFile& file);

// The file's text for a project.  A line break inside a value becomes a
// blank, so that no value can start a section or a key of its own.
QString ProjectFileText(const SiteProject& project);

// Replaces `path` atomically with the project's text; false (the old file
// untouched) when it cannot be written.
bool SaveProjectFile(const SiteProject& project, const QString& path, QString* error = nullptr);
