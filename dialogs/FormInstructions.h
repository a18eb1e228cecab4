#pragma once
// The instructions of a form just inserted.  Its load ends the form wizard
// (through `onLoad`), then raises DL_FORMINSTR_LOAD.

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class TessarinApp;

class FormInstructions : public QDialog {
  Q_OBJECT

 public:
  FormInstructions(TessarinApp& app, QString instructions, std::function<void()> onLoad, QWidget* parent = nullptr);

  // Loads it and shows it modally.
  void run();
  void Form_Load();
  void cmdOK_Click();
  void reject() override { cmdOK_Click(); }

  QPlainTextEdit* txtInstructions;
  QPushButton* cmdOK;

 private:
  TessarinApp& app_;
  QString instructions_;
  std::function<void()> onLoad_;
};
