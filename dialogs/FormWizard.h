#pragma once
// The form wizard: the form definition files of the program folder's "Form"
// folder, listed with their descriptions.  OK writes the chosen form at the
// caret, uncoloured, and shows its instructions; the instructions window
// unloads the wizard as it loads.

#include "dialogs/InsertionDialog.h"

class QTreeWidget;

class FormWizard : public InsertionDialog {
  Q_OBJECT

 public:
  explicit FormWizard(TessarinApp& app, QWidget* parent = nullptr);
  static void showFor(TessarinApp& app);

  // "Form" in the program folder.
  static QString folder();

  void Form_Load();
  void cmdOK_Click() override;

  // The instructions of the form last inserted.
  QString CurFormInstr;

  QTreeWidget* lstForms;
};
