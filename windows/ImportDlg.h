#pragma once
// Import Into: the script window's text copied into a new code editor
// window (with its colours) or a new script window (plain text).

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TessarinApp;

class ImportDlg : public QDialog {
  Q_OBJECT

 public:
  explicit ImportDlg(TessarinApp& app, QWidget* parent = nullptr);

  // Loads the dialog and shows it modally over the active window.
  static void showFor(TessarinApp& app);

  void Form_Load();
  void Form_Unload();
  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel* Label1;
  QListWidget* lstImport;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TessarinApp& app_;
  bool unloaded_ = false;
};
