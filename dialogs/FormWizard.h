#pragma once
// The form wizard: the form definition files of the program folder's "Form"
// folder, listed with their descriptions.  OK writes the chosen form at the
// caret, uncoloured, and shows its instructions; the instructions window
// unloads the wizard as it loads.

#include <QDialog>

class QPushButton;
class QTreeWidget;
class TessarinApp;

class FormWizard : public QDialog {
  Q_OBJECT

 public:
  explicit FormWizard(TessarinApp& app, QWidget* parent = nullptr);
  static void showFor(TessarinApp& app);

  // "Form" in the program folder.
  static QString folder();

  void Form_Load();
  void Form_Unload();
  void cmdOK_Click();
  void cmdCancel_Click();
  void reject() override;  // Esc: Cancel
  bool unloaded() const { return unloaded_; }

  // The instructions of the form last inserted.
  QString CurFormInstr;

  QTreeWidget* lstForms;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void fire(const char* event);

  TessarinApp& app_;
  bool unloaded_ = false;
};
