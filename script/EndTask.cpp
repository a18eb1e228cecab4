/*
 * Shows the rows of the script event table as a modal list from which the user can end one
 * script's wait or the whole program. ShowEndTask drives the dialog: it constructs it, fills it
 * with Form_Load, blocks in showModal and then calls Form_Unload, so scripts get a load and an
 * unload event around the showing. In between, the End Task handler changes list and table
 * together, tied by the row id kept in each entry. What scripts share with the dialog is reached
 * through app_.
 */
#include "script/EndTask.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "script/EventNames.h"
#include "script/ScriptDialogLayout.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {
// Role on column 0 that holds the table row's id, so an entry finds its row by identity and not by
// its two texts.
constexpr int kRowId = Qt::UserRole;
}

EndTask::EndTask(TessarinApp& app, QWidget* owner) : QDialog(owner), app_(app) {
  setObjectName(QStringLiteral("EndTask"));
  setWindowTitle(QStringLiteral("End Task"));
  // The title bar is asked for a title only, with no close button, so the user leaves through
  // Cancel or through Escape, which QDialog sends to reject().
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Label1 = new QLabel(QStringLiteral("The following scripts are currently running.  To end a script, click on its "
                                     "name and click End Task.  Click Shut Down to shut down Tessarin, and Cancel if "
                                     "you want to cancel."),
                      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setColumnCount(2);
  ListView1->setHeaderLabels({QStringLiteral("Task Name"), QStringLiteral("Waiting For Message")});
  ListView1->header()->setSectionResizeMode(QHeaderView::Stretch);
  cmdEnd = new QPushButton(QStringLiteral("&End Task"), this);
  cmdEnd->setObjectName(QStringLiteral("cmdEnd"));
  cmdEndTess = new QPushButton(QStringLiteral("&Shut Down"), this);
  cmdEndTess->setObjectName(QStringLiteral("cmdEndTess"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the list would then
  // click one.
  for (QPushButton* b : {cmdEnd, cmdEndTess, cmdCancel}) b->setAutoDefault(false);

  layOutListDialog(*this, Label1, ListView1, {cmdEnd, cmdEndTess, cmdCancel}, QSize(460, 300));

  connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
  connect(cmdEndTess, &QPushButton::clicked, this, [this] { cmdEndTess_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void EndTask::Form_Load() {
  // Centres the dialog: on a 1920 by 1080 screen at the origin, a 460 by 300 dialog goes to
  // (959-229, 539-149) = (730, 390).
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  // A copy of the table as it stands now: rows scripts add or remove while
  // the list is open do not show.
  ListView1->clear();
  for (const auto& row : app_.script().events.rows()) {
    auto* item = new QTreeWidgetItem(ListView1, {row.handle, row.eventName});
    item->setData(0, kRowId, QVariant::fromValue<quint64>(row.id));
  }
  // Fired after the loop has finished, because a script that runs here may change the very table
  // the loop walks.
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_ENDTASK_LOAD));
}

void EndTask::Form_Unload() {
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::DL_ENDTASK_UNLOAD));
}

void EndTask::cmdEnd_Click() {
  setWindowTitle(QStringLiteral("Closing..."));
  const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
  QString task, event;
  if (!selected.isEmpty()) {
    // The tree's default selection mode allows one entry at most. Its texts are copied out before
    // the delete below frees it.
    QTreeWidgetItem* item = selected.front();
    task = item->text(0);
    event = item->text(1);
    // A row a script removed meanwhile is passed over; its entry goes all the same.
    app_.script().events.removeRow(item->data(0, kRowId).value<quint64>());
    delete item;
  }
  setWindowTitle(QStringLiteral("End Task"));
  ScriptContext& script = app_.script();
  SetEventValue(script, QStringLiteral("hi"), task);
  SetEventValue(script, QStringLiteral("lo"), event);
  FireScriptEvent(script, QString::fromLatin1(ScriptEvents::DL_ENDTASK_END));
}

void EndTask::cmdEndTess_Click() {
  const int answer = platform::ui().msgBox(
      QStringLiteral("Are you sure you want to shut down Tessarin?  You will lose all unsaved information in all "
                     "documents, and all scripts running will end."),
      platform::vbYesNo + platform::vbCritical, QStringLiteral("Shut Down"));
  if (answer != platform::vbYes) return;
  // Scripts hear of the shutdown while the program still runs; after No the list simply stays
  // open.
  FireScriptEvent(app_.script(), QString::fromLatin1(ScriptEvents::TN_SHUTDOWN));
  // At once: no document is asked about, no window unloads, the frame's own
  // shutdown does not run.
  app_.EndProgramNow();
}

// Calls done() directly, since reject() leads back here and would recurse without end.
void EndTask::cmdCancel_Click() { done(QDialog::Rejected); }

void EndTask::reject() { cmdCancel_Click(); }

void ShowEndTask(TessarinApp& app, QWidget* owner) {
  EndTask list(app, owner);
  list.Form_Load();
  platform::ui().showModal(list);
  list.Form_Unload();
}
