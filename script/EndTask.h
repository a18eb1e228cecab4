#pragma once
// The End Task list: every script waiting for an event, as the script event
// table stood when the list was opened (one entry per row, keeping that row's
// identity).  End Task removes an entry and its row; Shut Down ends the
// program at once after asking.

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class TessarinApp;

class EndTask : public QDialog {
 public:
  EndTask(TessarinApp& app, QWidget* owner);

  void Form_Load();
  void Form_Unload();
  void cmdEnd_Click();
  void cmdEndTess_Click();
  void cmdCancel_Click();

  void reject() override;

  QLabel* Label1;
  QTreeWidget* ListView1;
  QPushButton* cmdEnd;
  QPushButton* cmdEndTess;
  QPushButton* cmdCancel;

 private:
  TessarinApp& app_;
};

// Loads the list, shows it modally over `owner` and unloads it.
void ShowEndTask(TessarinApp& app, QWidget* owner);
