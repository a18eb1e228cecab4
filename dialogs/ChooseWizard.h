#pragma once
// "Choose Wizard": picks the wizard the program runs at start-up when its
// start-up choice is the wizard.  The start-up itself uses it hidden, for its
// list and stored choice.

#include <QDialog>

class QListWidget;
class QPushButton;
class TessarinApp;

class ChooseWizard : public QDialog {
  Q_OBJECT
 public:
  explicit ChooseWizard(TessarinApp& app, QWidget* parent = nullptr);
  ~ChooseWizard() override;

  // Centres it, raises its load event, lists the wizards and selects the
  // stored one.
  void Form_Load();
  void CheckWizards();
  void cmdOk_Click();
  void cmdCancel_Click();
  // The selected position (-1 for none).
  int selectedWizard() const;

  QListWidget* listWizards = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  void reject() override;

 private:
  TessarinApp& app_;
};

// The stored start-up wizard, StartWizard\StartWizardID.
int StoredStartWizard();
