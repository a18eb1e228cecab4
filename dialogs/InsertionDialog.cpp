/*
 * Carries the shared closing sequence of these dialogs, with cmdOK_Click() left to the subclass.
 * Cancel, Esc and the close box all meet in Form_Unload(), whose unloaded_ flag lets the unload
 * event out once.
 */
#include "dialogs/InsertionDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include "frame/shared/TessarinApp.h"
#include "script/ScriptEvents.h"

InsertionDialog::InsertionDialog(TessarinApp& app, const char* name, const char* caption, const char* events,
                                 QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent ? parent : app.frameWindow()), app_(app), events_(QLatin1String(events)) {
  setObjectName(QLatin1String(name));
  setWindowTitle(QLatin1String(caption));
  setWindowFlags(flags);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // Without this, Cancel would become the default button while it has the focus, and Enter would
  // cancel.
  cmdCancel->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QLayout* InsertionDialog::buttonRow() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(cmdOK);
  row->addWidget(cmdCancel);
  return row;
}

void InsertionDialog::fire(const char* suffix) { FireScriptEvent(app_.script(), events_ + QLatin1String(suffix)); }

void InsertionDialog::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  fire("_UNLOAD");
}

void InsertionDialog::cmdCancel_Click() {
  // After an unload, a late Cancel or Esc must not raise its event again.
  if (unloaded_) return;
  fire("_CANCEL");
  hide();
  Form_Unload();
}

void InsertionDialog::reject() { cmdCancel_Click(); }

// QDialog's own handler is not called, because it would go through reject() and raise _CANCEL for
// the close box too.
void InsertionDialog::closeEvent(QCloseEvent* event) {
  event->accept();
  hide();
  Form_Unload();
}
