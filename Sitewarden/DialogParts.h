#pragma once
// Small pieces the property and publish dialogs share: their fixed border
// without a control box, a labelled row of a form, and the OK and Cancel
// buttons (Enter and Esc).

#include <QString>

class QDialog;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace DialogParts {

// A fixed dialog border with a title but no close, minimise or maximise box.
void fixedBorder(QDialog& dialog);
// Names `widget` and adds it to `form` under `label`.
void addRow(QFormLayout* form, const QString& label, QWidget* widget, const QString& name);
// OK (answers Enter) and Cancel (answers Esc, only closes) at the right.
QHBoxLayout* okCancel(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel, const QString& okCaption = "OK");

}  // namespace DialogParts
