/*
 * Lists the script files of the program folder's Macros folder in a modal dialog and runs the
 * selected one. Form_Load stores the folder in folder_ and fills the list; cmdRun_Click builds the
 * file's path from folder_, so loading has to come before a run, and ShowMacroDlg keeps that
 * order. Loading, running, cancelling and unloading each raise a script event, with the path and
 * first line put into event cells ahead of the run event. Run and Cancel both end in done, after
 * which ShowMacroDlg raises the unload event.
 */
#include "script/MacroDlg.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/EndTask.h"
#include "script/EventNames.h"
#include "script/ScriptDialogLayout.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "script/ScriptFiles.h"

MacroDlg::MacroDlg(TessarinApp& app) : QDialog(app.frameWindow()), app_(app) {
  setObjectName(QStringLiteral("MacroDlg"));
  setWindowTitle(QStringLiteral("Macros"));
  // A fixed dialog without a close box, owned by the frame (so not in the task bar).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Label1 = new QLabel(QStringLiteral("All macros installed on your system are listed here.  To run a macro, click on "
                                     "its name and click Run.  To add a macro, save it into your Tessarin\\Macros "
                                     "folder."),
                      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  cmdRun = new QPushButton(QStringLiteral("&Run"), this);
  cmdRun->setObjectName(QStringLiteral("cmdRun"));
  cmdRun->setDefault(true);
  cmdEnd = new QPushButton(QStringLiteral("&End Task..."), this);
  cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // A push button in a QDialog is auto-default unless told otherwise and takes over the default
  // role when it gets the focus. Switching this off for Cancel and End Task keeps Run the default
  // button.
  cmdCancel->setAutoDefault(false);
  cmdEnd->setAutoDefault(false);

  layOutListDialog(*this, Label1, File1, {cmdRun, cmdEnd, cmdCancel}, QSize(420, 300));

  connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
  connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QString MacroDlg::macroFolder() { return platform::joinPath(platform::programFolder(), QStringLiteral("Macros")); }

QStringList MacroDlg::macroFiles(const QString& folder) {
  // The \z ties the extension to the very end of the name: "beta.QS" matches, "old.qs.bak" does
  // not.
  static const QRegularExpression pattern(QStringLiteral("\\.(mco|qs|qss|qsh)\\z"),
                                          QRegularExpression::CaseInsensitiveOption);
  QStringList names;
  // QDir::Files leaves out subfolders, even one named like a macro; a folder that does not exist
  // gives an empty list.
  const QStringList entries = QDir(folder).entryList(QDir::Files);
  for (const QString& name : entries)
    if (pattern.match(name).hasMatch()) names << name;
  // Names that differ only in letter case compare equal at first, so the exact comparison decides:
  // "A.qs" comes before "a.qs" whatever order the folder listing had.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int ci = QString::compare(a, b, Qt::CaseInsensitive);
    return ci != 0 ? ci < 0 : a < b;
  });
  return names;
}

void MacroDlg::Form_Load() {
  folder_ = macroFolder();
  File1->clear();
  File1->addItems(macroFiles(folder_));
  // The file list is first in the dialog's order: keys go to it.
  File1->setFocus();
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_MACRO_LOAD));
}

void MacroDlg::Form_Unload() { FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_MACRO_UNLOAD)); }

void MacroDlg::cmdRun_Click() {
  // With no file selected the path names the folder itself, which cannot be
  // read; an empty file has no first line.  Either way nothing runs and the
  // dialog stays.
  const QList<QListWidgetItem*> selected = File1->selectedItems();
  const QString path = folder_ + QLatin1Char('/') + (selected.isEmpty() ? QString() : selected.front()->text());
  const auto content = platform::readTextFile(path);
  if (!content || content->text.isEmpty()) return;
  const QString firstLine = platform::splitLines(content->text).value(0);
  ScriptContext& script = app_.script();
  // Both cells are filled before the event is raised, so that a handler of DL_MACRO_RUN can read
  // them.
  SetEventValue(script, QStringLiteral("hi"), path);
  SetEventValue(script, QStringLiteral("lo"), firstLine);
  FireScriptEvent(script, QString::fromLatin1(ScriptEvents::DL_MACRO_RUN));
  hide();
  RunMacroFile(script, path);
  done(QDialog::Accepted);
}

void MacroDlg::cmdEnd_Click() { ShowEndTask(app_, this); }

void MacroDlg::cmdCancel_Click() {
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_MACRO_CANCEL));
  done(QDialog::Rejected);
}

// cmdCancel_Click must end with done, not with reject, or the two would call each other without
// end.
void MacroDlg::reject() { cmdCancel_Click(); }

void ShowMacroDlg(TessarinApp& app) {
  MacroDlg dialog(app);
  dialog.Form_Load();
  platform::ui().showModal(dialog);
  dialog.Form_Unload();
}
