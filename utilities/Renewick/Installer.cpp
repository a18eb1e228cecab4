/*
 * Carries out a plan in two stages. The constructor checks the run and import entries and reads
 * their settings into prepared_; run() then shows what was found for confirmation, makes the
 * folders and works through the ticked categories in order. Copies and expansions are checked only
 * when their turn comes, just before the file is replaced. A failing entry adds one to failures_,
 * shows a message and lets the next entry go on; only a No from the user ends the run early.
 */
#include "utilities/Renewick/Installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "common/FileExists.h"
#include "common/RegistryValue.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "utilities/Renewick/Confinement.h"
#include "utilities/Renewick/FileReplace.h"

namespace {

const QString kTitle = QStringLiteral("Installation");
const QString kNotCompleted = QStringLiteral("Installation did not complete.");
const QString kRegistryQuestion = QStringLiteral(
    "You have chosen to update the registry.  Changes made to the registry cannot be undone, but these changes "
    "will NOT harm your system in any way.  Do you want to continue?  If you are not sure, pick Yes.");

enum class Node { Missing, Regular, Link, Other };

// Sources are looked at with links followed, so a link to a regular file is Regular; targets and
// backups without, so the link itself is seen. A path that cannot be examined for whatever reason
// counts as Missing.
Node nodeOf(const QString& path, bool followLinks) {
  struct stat st {};
  const QByteArray p = QFile::encodeName(path);
  const int r = followLinks ? ::stat(p.constData(), &st) : ::lstat(p.constData(), &st);
  if (r != 0) return Node::Missing;
  if (S_ISLNK(st.st_mode)) return Node::Link;
  return S_ISREG(st.st_mode) ? Node::Regular : Node::Other;
}

// For display only: a word with a space, or an empty one, gets quotes so the user can see where
// arguments begin and end. The program is started from the word list, not from this text.
QString shownWord(const QString& word) {
  return word.contains(QLatin1Char(' ')) || word.isEmpty() ? QLatin1Char('"') + word + QLatin1Char('"') : word;
}

}  // namespace

// The plan is held by reference and prepared_ is keyed by the addresses of its entries, so the
// plan must outlive the installer and its categories and entries must not be moved or changed
// meanwhile.
Installer::Installer(const InstallPlan& plan) : plan_(plan) { prepare(); }

// Passes folders_ along so that folders already looked up can be reused; that is why the member is
// mutable.
bool Installer::within(const QString& base, const QString& path) const {
  return Confinement::staysWithin(base, path, &folders_);
}

QString Installer::refused(const PlannedEntry& e, const QString& reason) const {
  return QStringLiteral("The file ") + e.src + QStringLiteral(" was refused: ") + reason +
         QStringLiteral(".  Will continue with installation.");
}

// The refusal is tested first because a refused entry may have no source path. The file type comes
// last, once the source is known to exist and to lie within the package folder.
QString Installer::sourceProblem(const PlannedEntry& e) const {
  if (!e.refusal.isEmpty()) return refused(e, e.refusal);
  if (!FileExists(e.sourcePath))
    return QStringLiteral("The file ") + e.src + QStringLiteral(" was not found in the installation path.");
  if (!within(plan_.packageFolder, e.sourcePath))
    return refused(e, QStringLiteral("its source lies outside the package folder"));
  if (nodeOf(e.sourcePath, true) != Node::Regular) return refused(e, QStringLiteral("its source is not a regular file"));
  return {};
}

void Installer::prepare() {
  for (const PlannedCategory& c : plan_.categories) {
    for (const PlannedEntry& e : c.entries) {
      if (e.kind != PlannedEntry::Kind::Run && e.kind != PlannedEntry::Kind::Import) continue;
      Prepared p;
      p.message = sourceProblem(e);
      if (p.message.isEmpty() && e.kind == PlannedEntry::Kind::Import) {
        // The list is read now, so the settings confirmed are the settings written.
        if (auto settings = RegistryList::read(e.sourcePath)) {
          for (const ListedSetting& s : *settings) {
            // One refused key refuses the whole list: settings stays empty and nothing of the file
            // is written.
            const QString why = Confinement::keyRefusal(s.key);
            if (!why.isEmpty()) {
              p.message = refused(e, why);
              break;
            }
          }
          if (p.message.isEmpty()) p.settings = std::move(*settings);
        } else {
          p.message = QStringLiteral("Error copying file ") + e.src + QStringLiteral(".  Will continue with installation.");
        }
      }
      prepared_.emplace(&e, std::move(p));
    }
  }
}

QString Installer::confirmationText() const {
  QStringList programs;
  QStringList settings;
  for (const PlannedCategory& c : plan_.categories) {
    for (const PlannedEntry& e : c.entries) {
      const auto it = prepared_.find(&e);
      // Copies and expansions are not in prepared_, and entries with a message will not go ahead,
      // so neither is listed. If nothing remains, the text is empty and run() asks nothing.
      if (it == prepared_.end() || !it->second.message.isEmpty()) continue;
      if (e.kind == PlannedEntry::Kind::Run) {
        QStringList words;
        for (const QString& w : runCommand(e)) words << shownWord(w);
        programs << QStringLiteral("    %1\r\n        in %2").arg(words.join(QLatin1Char(' ')), plan_.installFolder);
      } else {
        // All three values are filled in by one arg call, so a "%2" inside a key or its data is
        // shown as it stands and not replaced in turn.
        for (const ListedSetting& s : it->second.settings)
          settings << QStringLiteral("    HKEY_CURRENT_USER\\%1, %2 = \"%3\"").arg(s.key, s.name, s.data);
      }
    }
  }
  if (programs.isEmpty() && settings.isEmpty()) return {};
  QString text = QStringLiteral("This update will do more than copy files.");
  if (!programs.isEmpty())
    text += QStringLiteral("\r\n\r\nIt will run these programs:\r\n") + programs.join(QStringLiteral("\r\n"));
  if (!settings.isEmpty())
    text += QStringLiteral("\r\n\r\nIt will change these settings:\r\n") + settings.join(QStringLiteral("\r\n"));
  return text + QStringLiteral("\r\n\r\nDo you want to continue?");
}

// The folders are made only after the confirmation, so a No there leaves the disk untouched. A No
// to a later registry question also returns Stopped, but what earlier categories did stays done.
Installer::Result Installer::run() {
  platform::Ui& ui = platform::ui();
  const QString confirmation = confirmationText();
  if (!confirmation.isEmpty() &&
      ui.msgBox(confirmation, platform::vbYesNo | platform::vbQuestion, kTitle) != platform::vbYes) {
    ui.msgBox(kNotCompleted);
    return Result::Stopped;
  }
  // One level each; an existing folder is no failure.
  QDir().mkdir(plan_.installFolder);
  if (plan_.backup) QDir().mkdir(plan_.backupFolder);

  int done = 0;
  for (const PlannedCategory& c : plan_.categories) {
    if (c.checked) {
      if (c.askRegistry && ui.msgBox(kRegistryQuestion, platform::vbYesNo, QStringLiteral("Registry")) != platform::vbYes) {
        ui.msgBox(kNotCompleted);
        return Result::Stopped;
      }
      for (const PlannedEntry& e : c.entries) install(e);
    }
    ui.doEvents();
    // Unticked categories count as well, so the last call gets the number of all categories in the
    // plan.
    if (progress) progress(++done);
    ui.doEvents();
  }
  ui.doEvents();
  return Result::Finished;
}

void Installer::say(const QString& message) { platform::ui().msgBox(message); }

void Installer::failed(const PlannedEntry& e) {
  ++failures_;
  say(QStringLiteral("Error copying file ") + e.src + QStringLiteral(".  Will continue with installation."));
}

void Installer::install(const PlannedEntry& e) {
  const auto it = prepared_.find(&e);
  // Only run and import entries are found here. They act on what prepare() stored, so the outcome
  // matches what confirmationText() listed.
  if (it != prepared_.end()) {
    if (!it->second.message.isEmpty()) {
      ++failures_;
      say(it->second.message);
      return;
    }
    if (e.kind == PlannedEntry::Kind::Run) {
      const QStringList words = runCommand(e);
      const auto started = platform::starter().startIn(words.front(), words.mid(1), plan_.installFolder,
                                                       platform::vbNormalFocus);
      if (!started.ok) failed(e);
      // What a started program does to the folders is not known.
      folders_.clear();
    } else {
      importSettings(e, it->second);
    }
    return;
  }
  // Entries of kind Nothing pass through this check too, so a missing source counts as a failure
  // even where nothing would be copied.
  const QString problem = sourceProblem(e);
  if (!problem.isEmpty()) {
    ++failures_;
    say(problem);
    return;
  }
  if (e.kind == PlannedEntry::Kind::Copy || e.kind == PlannedEntry::Kind::Expand) copyOrExpand(e);
}

void Installer::importSettings(const PlannedEntry& e, const Prepared& prepared) {
  bool ok = true;
  for (const ListedSetting& s : prepared.settings) {
    // The call stands before "&& ok" so that a failed write does not skip the remaining ones.
    // However many writes fail, the entry counts as one failure.
    ok = WriteRegValue(platform::HKEY_CURRENT_USER, s.key, s.name, s.data) && ok;
    ok = platform::SettingsMirror::save(QStringLiteral("Tessarin97"), s.key, s.name, s.data) && ok;
  }
  if (!ok) failed(e);
}

// The order matters: target checks, then the backup, then the replacement, so the old file is
// touched only once its copy exists. A missing target has nothing to back up and goes straight to
// the replacement.
void Installer::copyOrExpand(const PlannedEntry& e) {
  if (!within(plan_.installFolder, e.targetPath)) {
    ++failures_;
    say(refused(e, QStringLiteral("its target lies outside the install folder")));
    return;
  }
  const Node target = nodeOf(e.targetPath, false);
  if (target == Node::Link) {
    ++failures_;
    say(refused(e, QStringLiteral("its target is a symbolic link")));
    return;
  }
  if (plan_.backup && target == Node::Regular) {
    if (!within(plan_.backupFolder, e.backupPath) || nodeOf(e.backupPath, false) == Node::Link) {
      ++failures_;
      say(refused(e, QStringLiteral("its backup would lie outside the backup folder")));
      return;
    }
    // A backup that cannot be made keeps the file it was meant to keep.
    const QString folder = QFileInfo(e.backupPath).absolutePath();
    // The folder is checked again after mkpath has made it, this time without folders_, so an
    // earlier stored answer is not relied on.
    if (!QDir().mkpath(folder) || !Confinement::staysWithin(plan_.backupFolder, folder) ||
        !FileReplace::copy(e.targetPath, e.backupPath)) {
      failed(e);
      return;
    }
  }
  const bool ok = e.kind == PlannedEntry::Kind::Expand ? FileReplace::expand(e.sourcePath, e.targetPath)
                                                       : FileReplace::copy(e.sourcePath, e.targetPath);
  if (!ok) failed(e);
}

// Expects the value of failures(), which counts entries: an import with three failed writes adds
// 1, not 3.
QString Installer::closingMessage(int failures) {
  if (failures == 0) return QStringLiteral("Installation complete and successful.");
  return QStringLiteral("Installation finished, but %1 step(s) failed.  See the messages shown during the installation.")
      .arg(failures);
}

int Installer::closingStyle(int failures) {
  return failures == 0 ? platform::vbInformation : platform::vbExclamation;
}
