#pragma once
// The list wizard: a list of items of one of four types, started from the
// list the selection holds and written over the selection with the short
// tag routine.

#include "dialogs/ElementDialog.h"
#include "dialogs/ListTokens.h"

class QComboBox;
class QLineEdit;
class QListWidget;

class ListWizard : public ElementDialog {
  Q_OBJECT

 public:
  explicit ListWizard(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  void cmdAdd_Click();
  void cmdRemove_Click();
  void cmdClear_Click();

  QStringList items() const;

  QComboBox* comList;
  QLineEdit* txtItem;
  QListWidget* lstListItems;
  QPushButton* cmdAdd;
  QPushButton* cmdRemove;
  QPushButton* cmdClear;

 protected:
  void loaded(const QString& tokenFile) override;
  Built build() override { return {}; }
  QString write(const ElementText& element) override;
  void setCells(const QString&) override {}
};
