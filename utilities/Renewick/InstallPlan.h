#pragma once
// What installing a package will do, worked out from the package alone.  The
// file words of every entry are applied in order across entries and
// categories: copy and compressed keep the value the last word naming them
// gave, while run and registry hold only for the entry whose own words name
// them.  Entries of unchecked categories still apply their words (so an
// entry means the same whatever is ticked) but do nothing.  The registry
// question is the checked categories' words' business: USE_REGISTRY asks it
// before a category's entries and keeps asking, QUIET stops it.

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class Package;

struct BackupChoice {
  bool enabled = true;
  QString folder;
};

struct PlannedEntry {
  enum class Kind { Nothing, Run, Import, Expand, Copy };
  int number = 0;  // the entry's section, "File" + number
  Kind kind = Kind::Nothing;
  QString src;  // as the package wrote them
  QString dest;
  QString sourcePath;  // below the package folder; empty when Src names none
  QString targetPath;  // below the install folder (copies and expansions)
  QString backupPath;  // below the backup folder (when backing up)
  QString refusal;     // why the entry's names are refused; empty when they are not
};

struct PlannedCategory {
  int number = 0;
  bool checked = false;
  bool askRegistry = false;
  std::vector<PlannedEntry> entries;  // checked categories only
};

struct InstallPlan {
  // Set when the package cannot be installed at all.
  QString error;
  QString installFolder;
  QString packageFolder;
  bool backup = false;
  QString backupFolder;
  std::vector<PlannedCategory> categories;

  // Entries a package may list, over all categories.
  static constexpr int kMaxEntries = 100000;

  // True when a checked category runs a program or imports settings.
  bool runsOrImports() const;
};

// The plan for `package` with the categories ticked as `checked` (the first
// is category 1) and the backup choice, installing below `programFolder`.
InstallPlan plan(const Package& package, const QList<bool>& checked, const BackupChoice& backup,
                 const QString& programFolder);

// The program and arguments of a run entry: its Dest split with the quoting
// rules, and the source path as one more argument.
QStringList runCommand(const PlannedEntry& entry);
