#pragma once
// The Macros dialog (F7 in the frame and the editors): the script files of
// the program folder's Macros folder, one of which Run runs.  The dialog is
// hidden, not closed, while its macro runs, so that the macro's boxes and
// windows are not behind it; it closes when the macro has ended.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TessarinApp;

class MacroDlg : public QDialog {
 public:
  explicit MacroDlg(TessarinApp& app);

  // The Macros folder, and the names of its files that match the patterns,
  // in the order the list shows them (letter case ignored for both).
  static QString macroFolder();
  static QStringList macroFiles(const QString& folder);

  void Form_Load();
  void Form_Unload();
  void cmdRun_Click();
  void cmdEnd_Click();
  void cmdCancel_Click();

  // Esc and the window's close act as Cancel.
  void reject() override;

  QLabel* Label1;
  QListWidget* File1;
  QPushButton* cmdRun;
  QPushButton* cmdEnd;
  QPushButton* cmdCancel;

 private:
  TessarinApp& app_;
  QString folder_;
};

// Loads the dialog, shows it modally over the frame and unloads it.
void ShowMacroDlg(TessarinApp& app);
