#pragma once
// Insert Procedure: the skeleton of a procedure in one of two page scripting
// languages, chosen by the tab, written at the caret of the script window.

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class TessarinApp;

class InsertProc : public QDialog {
  Q_OBJECT

 public:
  explicit InsertProc(TessarinApp& app, QWidget* parent = nullptr);

  // Loads the dialog and shows it modally over the active window.
  static void showFor(TessarinApp& app);

  // The text OK inserts for the fields as they are, or nothing when the
  // selected tab's name is empty.
  std::optional<QString> procedureText() const;

  void Form_Load();
  void Form_Unload();
  void TabStrip1_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  QTabBar* TabStrip1;
  QStackedWidget* picTab;  // page n - 1 belongs to tab n
  QLineEdit* txtVName;
  QLineEdit* txtVArgs;
  QRadioButton* optVType0;  // "&Function"
  QRadioButton* optVType1;  // "&Subroutine"
  QComboBox* comVReturn;
  QCheckBox* chkVStatic;
  QLineEdit* txtJName;
  QLineEdit* txtJArgs;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TessarinApp& app_;
  bool unloaded_ = false;
};
