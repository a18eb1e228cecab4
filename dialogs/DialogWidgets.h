#pragma once
// Small makers for the controls of the element dialogs, each named by its
// system control name so that tests and scripts find it.

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace DialogWidgets {

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text = {});
QPlainTextEdit* textBox(QWidget* parent, const char* name);
// A drop-down list; `editable` lets the user type a value not in the list.
QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, bool editable);
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
// OK (the dialog's default button) and Cancel, named cmdOk and cmdCancel,
// for the caller's layout to take.
void okCancel(QPushButton*& ok, QPushButton*& cancel);
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption);
// A caption whose "&" key goes to `buddy`.
QLabel* label(QWidget* parent, const QString& caption, QWidget* buddy);

// The texts of a list's entries, in order.
QStringList entries(const QListWidget* list);

// Sets a combo box's text whether or not the list holds it.
void setComboText(QComboBox* box, const QString& text);

}  // namespace DialogWidgets
