/*
 * Creates dialog controls with their object names and common settings applied, leaving layout and
 * most connections to the dialogs. A maker that takes a parent hands the control to it, and Qt
 * deletes the two together. The buttons from okCancel start without a parent and get one when
 * their layout is installed on a widget. Two further helpers work on controls that already exist.
 */
#include "dialogs/DialogWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace DialogWidgets {

QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text) {
  auto* w = new QLineEdit(text, parent);
  w->setObjectName(QLatin1String(name));
  return w;
}

QPlainTextEdit* textBox(QWidget* parent, const char* name) {
  auto* w = new QPlainTextEdit(parent);
  w->setObjectName(QLatin1String(name));
  // Tab moves on to the next control instead of typing a tab character; a dialog that wants tabs
  // in the text turns this off again.
  w->setTabChangesFocus(true);
  return w;
}

QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, bool editable) {
  auto* w = new QComboBox(parent);
  w->setObjectName(QLatin1String(name));
  w->setEditable(editable);
  // By default, Enter in an editable combo box would add the typed text to its list.
  if (editable) w->setInsertPolicy(QComboBox::NoInsert);
  w->addItems(items);
  return w;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
  auto* w = new QCheckBox(caption, parent);
  w->setObjectName(QLatin1String(name));
  return w;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption) {
  auto* w = new QRadioButton(caption, parent);
  w->setObjectName(name);
  return w;
}

void okCancel(QPushButton*& ok, QPushButton*& cancel) {
  ok = new QPushButton(QStringLiteral("&OK"));
  ok->setObjectName(QStringLiteral("cmdOk"));
  ok->setDefault(true);
  cancel = new QPushButton(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  // Buttons in a dialog are auto-default, so a focused Cancel would otherwise take Enter from OK.
  cancel->setAutoDefault(false);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* w = new QPushButton(caption, parent);
  w->setObjectName(QLatin1String(name));
  w->setAutoDefault(false);
  return w;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
  auto* w = new QGroupBox(caption, parent);
  w->setObjectName(QLatin1String(name));
  return w;
}

QLabel* label(QWidget* parent, const QString& caption, QWidget* buddy) {
  auto* w = new QLabel(caption, parent);
  w->setBuddy(buddy);
  return w;
}

QStringList entries(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

void setComboText(QComboBox* box, const QString& text) {
  // The search compares whole texts and minds letter case: "top" does not find "Top", so an
  // editable box shows "top" as typed text and a fixed one keeps its choice.
  const int index = box->findText(text);
  if (index >= 0)
    box->setCurrentIndex(index);
  else if (box->isEditable())
    box->setEditText(text);
}

}  // namespace DialogWidgets
