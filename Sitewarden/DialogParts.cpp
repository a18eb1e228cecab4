/*
 * Builds the parts that dialogs have in common, giving each named widget an object name by which
 * it can be found. The callers keep the behaviour: Cancel is wired to reject here, while the click
 * of OK is left for the dialog to connect.
 */
#include "Sitewarden/DialogParts.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace DialogParts {

void fixedBorder(QDialog& dialog) {
  // Call it before the dialog is shown, since changing window flags hides a visible window.
  // CustomizeWindowHint turns off the default title bar buttons.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog.setModal(true);
}

void addRow(QFormLayout* form, const QString& label, QWidget* widget, const QString& name) {
  widget->setObjectName(name);
  form->addRow(label, widget);
}

QLineEdit* lineRow(QFormLayout* form, const QString& label, const QString& name) {
  // The form must already be set on a widget, as formPage does, for the box to get a parent here.
  auto* edit = new QLineEdit(form->parentWidget());
  addRow(form, label, edit, name);
  return edit;
}

QFormLayout* formPage(QTabWidget* tabs, const QString& title) {
  auto* page = new QWidget(tabs);
  auto* form = new QFormLayout(page);
  tabs->addTab(page, title);
  return form;
}

QHBoxLayout* okCancel(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel, const QString& okCaption) {
  // The row has no parent yet; the caller's layout takes ownership when it is added.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok = new QPushButton(okCaption, &dialog);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  ok->setAutoDefault(true);
  cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setShortcut(Qt::Key_Escape);
  // Otherwise Cancel would become the default button on getting the focus, and Enter would close
  // the dialog instead of reaching OK.
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace DialogParts
