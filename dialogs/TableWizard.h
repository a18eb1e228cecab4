#pragma once
// The table wizard: a grid of cells (row 0 the column captions) and a
// caption, written as a bordered table at the caret.

#include "dialogs/ElementDialog.h"

class GridEditor;
class QLabel;
class QLineEdit;
class QTableWidget;

class TableWizard : public ElementDialog {
  Q_OBJECT

 public:
  explicit TableWizard(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  void cmdAddC_Click();
  void cmdAddR_Click();
  void cmdRemoveC_Click();
  void cmdRemoveR_Click();
  void cmdEditTitle_Click();
  void cmdEditCol_Click();
  void cmdHelp_Click();
  void cmdX_Click();
  void cmdO_Click();

  // The grid's texts from row 0.
  QList<QStringList> cells() const;

  QLabel* lblCaption;
  QTableWidget* Grid1;
  GridEditor* grid;
  QLineEdit* txtCurcell;
  QPushButton* cmdHelp;
  QPushButton* cmdAddC;
  QPushButton* cmdAddR;
  QPushButton* cmdRemoveC;
  QPushButton* cmdRemoveR;
  QPushButton* cmdEditTitle;
  QPushButton* cmdEditCol;
  QPushButton* cmdX;
  QPushButton* cmdO;

 protected:
  void afterLoad() override;
  Built build() override;
};
