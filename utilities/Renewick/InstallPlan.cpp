/*
 * Works out what an installation would do, without copying or running anything itself. plan()
 * settles the folders first, then walks the categories in number order with one set of switches,
 * and hands the entries of ticked categories to placeEntry, which fills in paths below those
 * folders or a refusal. A package that fails as a whole yields an error and no categories, while a
 * bad entry only carries its own refusal and the rest of the plan stands.
 */
#include "utilities/Renewick/InstallPlan.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ProgramStarter.h"
#include "utilities/Renewick/Confinement.h"
#include "utilities/Renewick/Package.h"

namespace {

struct Switches {
  bool copy = false;
  bool compressed = false;
  bool question = false;
};

QString plainFolder(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

// True for "", "." and ".\.", whose parts are all the current folder. ".." counts as a name here,
// so it still has to pass the confinement check.
bool namesNothing(const QString& relative) {
  QString p = relative;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& part : parts)
    if (part != QLatin1String(".")) return false;
  return true;
}

// Works in the order source, target, backup and stops at the first refusal, so a refused entry may
// already hold some paths: look at refusal before using them. The folders and the backup choice in
// p must be set before the call.
void placeEntry(PlannedEntry& e, const InstallPlan& p) {
  const QString srcWhy = Confinement::nameRefusal(e.src);
  if (!srcWhy.isEmpty()) {
    e.refusal = srcWhy;
    return;
  }
  // An empty Src names the package folder, which is no file: "not found" later.
  if (!namesNothing(e.src)) {
    const auto source = Confinement::below(p.packageFolder, e.src);
    if (!source) {
      e.refusal = QStringLiteral("its source lies outside the package folder");
      return;
    }
    e.sourcePath = *source;
  }
  // The Dest of a run entry is a command line, not a path. It is only searched for NUL, CR and LF,
  // and the entry gets no target or backup path.
  if (e.kind == PlannedEntry::Kind::Run) {
    for (QChar c : e.dest)
      if (c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        e.refusal = QStringLiteral("its program holds a control character");
        return;
      }
    return;
  }
  if (e.kind != PlannedEntry::Kind::Copy && e.kind != PlannedEntry::Kind::Expand) return;
  const QString destWhy = Confinement::nameRefusal(e.dest);
  if (!destWhy.isEmpty()) {
    e.refusal = destWhy;
    return;
  }
  const auto target = Confinement::below(p.installFolder, e.dest);
  if (!target) {
    e.refusal = namesNothing(e.dest) ? QStringLiteral("it names no target file")
                                     : QStringLiteral("its target lies outside the install folder");
    return;
  }
  e.targetPath = *target;
  if (p.backup) {
    const auto backup = Confinement::below(p.backupFolder, e.dest);
    if (!backup) {
      e.refusal = QStringLiteral("its backup would lie outside the backup folder");
      return;
    }
    e.backupPath = *backup;
  }
}

}  // namespace

bool InstallPlan::runsOrImports() const {
  for (const PlannedCategory& c : categories)
    for (const PlannedEntry& e : c.entries)
      if (e.kind == PlannedEntry::Kind::Run || e.kind == PlannedEntry::Kind::Import) return true;
  return false;
}

InstallPlan plan(const Package& package, const QList<bool>& checked, const BackupChoice& backup,
                 const QString& programFolder) {
  InstallPlan p;
  const auto install = Confinement::installFolder(plainFolder(programFolder), package.installTo());
  if (!install) {
    p.error = QStringLiteral("The file you specified is an old or invalid setup file.");
    return p;
  }
  p.installFolder = *install;
  p.packageFolder = QFileInfo(package.path()).absolutePath();
  p.backup = backup.enabled;
  if (p.backup) p.backupFolder = plainFolder(backup.folder);

  Switches s;
  int listed = 0;
  const int n = package.numCat();
  p.categories.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    PlannedCategory c;
    c.number = i;
    // A tick list shorter than the number of categories leaves the remaining ones unticked.
    c.checked = checked.value(i - 1, false);
    if (c.checked) {
      for (const QString& word : package.categoryFlags(i).split(QLatin1Char(' '))) {
        if (word == QLatin1String("USE_REGISTRY")) s.question = true;
        else if (word == QLatin1String("QUIET")) s.question = false;
      }
      c.askRegistry = s.question;
    }
    const auto lo = package.fileLo(i);
    const auto hi = package.fileHi(i);
    if (lo && hi && *hi >= *lo) {
      // Both ends count, so 1 to 4 adds 4. Unticked categories are counted too, and the limit is
      // tested before the range is walked, which bounds the work of the loop below.
      listed += *hi - *lo + 1;
      if (listed > InstallPlan::kMaxEntries) {
        p.error = QStringLiteral("The installation information file lists more than %1 files.")
                      .arg(InstallPlan::kMaxEntries);
        p.categories.clear();
        return p;
      }
      for (int j = *lo; j <= *hi; ++j) {
        bool run = false;
        bool registry = false;
        for (const QString& word : package.fileFlags(j).split(QLatin1Char(' '))) {
          if (word == QLatin1String("COPY_FILE")) s.copy = true;
          else if (word == QLatin1String("NO_COPY")) s.copy = false;
          else if (word == QLatin1String("FILE_COMPRESSED")) s.compressed = true;
          else if (word == QLatin1String("NOT_COMPRESSED")) s.compressed = false;
          else if (word == QLatin1String("DEST_IS_COM")) run = true;
          else if (word == QLatin1String("USE_REGISTRY")) registry = true;
        }
        // Has to stay below the word loop: an unticked entry's COPY_FILE must still reach the
        // entries after it.
        if (!c.checked) continue;
        PlannedEntry e;
        e.number = j;
        // The entry's own words win over the lasting switches. With copy and compressed both on,
        // DEST_IS_COM makes this entry Run, and a following entry without words is Expand again.
        e.kind = run                       ? PlannedEntry::Kind::Run
                 : registry                ? PlannedEntry::Kind::Import
                 : s.copy && s.compressed  ? PlannedEntry::Kind::Expand
                 : s.copy                  ? PlannedEntry::Kind::Copy
                                           : PlannedEntry::Kind::Nothing;
        e.src = package.fileSrc(j);
        e.dest = package.fileDest(j);
        placeEntry(e, p);
        c.entries.push_back(std::move(e));
      }
    }
    p.categories.push_back(std::move(c));
  }
  return p;
}

QStringList runCommand(const PlannedEntry& entry) {
  QStringList words = platform::splitCommandLine(entry.dest);
  // Added after the split, so a source such as "/pkg/setup data.ini" stays one argument despite
  // its space.
  words << entry.sourcePath;
  return words;
}
