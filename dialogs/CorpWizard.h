#pragma once
// The corporate site wizard "Corporate Home Page Wizard": the company's
// data, its place on the web, a strategy (a design of ready-made page
// templates), the pages and page parts wanted, and the folder to create the
// site in.

#include <array>

#include "dialogs/SiteWizard.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class SiteWizardFolders;

class CorpWizard : public SiteWizard {
  Q_OBJECT
 public:
  explicit CorpWizard(TessarinApp& app, QWidget* parent = nullptr);

  // Fills the strategy list from "Strategy.dat"; false (after its message)
  // when the file is missing, and the wizard then closes.
  bool LoadStrat();
  void lstStrategy_Click();
  void cmdNewDir_Click();

  QLineEdit* txtCompanyName = nullptr;
  QLineEdit* txtLocation = nullptr;
  QLineEdit* txtWebmasterEmail = nullptr;
  QLineEdit* txtDomainName = nullptr;
  QComboBox* comWebSpaceSize = nullptr;
  QListWidget* lstStrategy = nullptr;
  QLabel* lblStrategyDescription = nullptr;
  std::array<QCheckBox*, 9> chkPages{};
  std::array<QCheckBox*, 6> chkParts{};
  SiteWizardFolders* folders = nullptr;
  QPushButton* cmdNewDir = nullptr;
  QLabel* lblCurDir = nullptr;

 protected:
  bool prepare() override;
  bool createSite() override;

 private:
  QString strategyFile() const;
  // The strategy file is gone: say so and close.
  void strategyMissing();
};
