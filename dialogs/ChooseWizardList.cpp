/*
 * Finds the external wizards, lists their names and starts one by its list position. Nothing
 * remembers which file belongs to which row: AppendExternalWizards and RunExternalWizard each read
 * the directory anew and rely on ExternalWizardFiles giving the same order both times. A position
 * therefore holds only while the files in the directory stay the same.
 */
#include "dialogs/ChooseWizardList.h"

#include <QDir>
#include <QListWidget>
#include <algorithm>

#include "frame/shared/Settings.h"
#include "platform/FileListModel.h"
#include "platform/Paths.h"
#include "platform/ProgramStarter.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

namespace {

struct TlcLines {
  QString name;
  QString commandLine;
};

// A file that cannot be opened or ends early leaves the missing lines empty; callers get no other
// sign of failure.
TlcLines readTlc(const QString& path) {
  TlcLines lines;
  platform::LineInput input;
  if (!input.open(path)) return lines;
  if (!input.atEnd()) lines.name = input.readLine();
  if (!input.atEnd()) lines.commandLine = input.readLine();
  return lines;
}

}  // namespace

QStringList BuiltInWizardNames() {
  return {QStringLiteral("Normal Document Wizard"), QStringLiteral("Personal Home Page"),
          QStringLiteral("Corporate Home Page"), QStringLiteral("Software Archives"), QStringLiteral("Link Page")};
}

QString WizardDirectory() {
  // Trimming makes a setting of blanks count as not set, which the callers test with isEmpty.
  return ReadSetting(QStringLiteral("Tessarin97"), QStringLiteral("Wizards"), QStringLiteral("WizardDirectory"),
                     QString())
      .trimmed();
}

QStringList ExternalWizardFiles(const QString& folder) {
  // Hidden wizard files count too, so the list box's own rule (dot-files
  // hidden) is not used here; the order is the same.
  QStringList names;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
    if (platform::FileListModel::matches(name, QStringLiteral("*.tlc"))) names.append(name);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Names that differ only in case are ordered by an exact comparison, "A.tlc" before "a.tlc".
    // Without this tie-break their order could change from one reading to the next, and a row
    // could start the wrong wizard.
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

void AppendExternalWizards(QListWidget& list) {
  const QString folder = WizardDirectory();
  if (folder.isEmpty()) {
    platform::ui().msgBox(QStringLiteral(
        "Error:  Invalid Tessarin Wizard directory in registry.  Run Setup to correct this problem."));
    return;
  }
  // A file without a readable name still gets a row, a blank one. Skipping it would shift the rows
  // after it away from their files.
  for (const QString& file : ExternalWizardFiles(folder)) list.addItem(readTlc(platform::joinPath(folder, file)).name);
}

void RunExternalWizard(int position) {
  const QString folder = WizardDirectory();
  platform::Ui& ui = platform::ui();
  if (folder.isEmpty()) {
    ui.msgBox(QStringLiteral("Error:  Wizard Directory invalid.  Run Setup to correct this problem."));
    return;
  }
  const QStringList files = ExternalWizardFiles(folder);
  // Position 6 gives place 1, the second file. A position below 5 gives a negative place and ends
  // at the message below.
  const int place = position - kBuiltInWizards;
  const QString file = place >= 0 && place < files.size() ? files[place] : QString();
  const TlcLines lines = file.isEmpty() ? TlcLines{} : readTlc(platform::joinPath(folder, file));
  // One test covers a position without a file, a file that cannot be read and a file with no
  // second line. In the first case the file name in the message is empty.
  if (lines.commandLine.isEmpty()) {
    ui.msgBox(QStringLiteral("Error:  Cannot locate wizard file ") + file +
                  QStringLiteral(".  Check to make sure it is in the Wizards subdirectory in your Tessarin "
                                 "directory, and try again."),
              platform::vbCritical, QStringLiteral("Tessarin 97 Wizards"));
    return;
  }
  platform::startCommandLine(platform::starter(), lines.commandLine, {}, platform::vbNormalFocus);
}
