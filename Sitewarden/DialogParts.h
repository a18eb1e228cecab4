#pragma once
// Small pieces the property and publish dialogs share: their fixed border
// without a control box, a labelled row of a form, and the OK and Cancel
// buttons (Enter and Esc).

#include <QString>

class QDialog;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace DialogParts {

// A fixed dialog border with a title but no close, minimise or maximise box.
void fixedBorder(QDialog& dialog);
// Names `widget` and adds it to `form` under `label`.
void addRow(QFormLayout* form, const QString& label, QWidget* widget, const QString& name);
// A text box named `name` under `label`.
QLineEdit* lineRow(QFormLayout* form, const QString& label, const QString& name);
// A new page of `tabs` titled `title`, laid out as a form.
QFormLayout* formPage(QTabWidget* tabs, const QString& title);
// OK (answers Enter) and Cancel (answers Esc, only closes) at the right.
QHBoxLayout* okCancel(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel, const QString& okCaption = "OK");

}  // namespace DialogParts
