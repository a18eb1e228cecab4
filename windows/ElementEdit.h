#pragma once
// The rule editor: the selected rule's declarations in 17 fixed property
// rows, each with its value and a "Use" tick; OK writes the ticked rows back
// (and whatever else the rule held) and marks the sheet changed.  The
// selector is not edited here.

#include <QDialog>
#include <array>

#include "windows/RuleDeclarations.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;
class StyleEdit;
class TessarinApp;

class ElementEdit : public QDialog {
  Q_OBJECT

 public:
  ElementEdit(TessarinApp& app, StyleEdit& window, QWidget* parent = nullptr);

  // Loads the dialog on the window's selected rule and shows it modally.
  static void showFor(TessarinApp& app, StyleEdit& window);

  void Form_Load();
  void Form_Unload();
  void cmdOK_Click();
  void cmdCancel_Click();

  // The values as the controls hold them now.
  RuleDeclarations::Values values() const;

  // The value control of row i (a line edit or combo box; null for row 3),
  // its "Use" tick, and the decoration boxes.
  QWidget* valueControl(int row) const { return value_[static_cast<size_t>(row)]; }
  QCheckBox* chkUse(int row) const { return use_[static_cast<size_t>(row)]; }
  QCheckBox* chkFontitalics;
  QCheckBox* chkFontunderline;
  QCheckBox* chkFontstrike;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void display(const RuleDeclarations::Values& values);

  TessarinApp& app_;
  StyleEdit& window_;
  int row_ = 0;  // the rule edited, from 1; 0 when none was selected
  std::array<QWidget*, RuleDeclarations::kRows> value_{};
  std::array<QCheckBox*, RuleDeclarations::kRows> use_{};
  QStringList kept_;
  bool unloaded_ = false;
};
