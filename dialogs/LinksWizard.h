#pragma once
// The link page wizard "Link Page Wizard": site information and a grid of up
// to fifty links, made into a page in a new code editor window.

#include "dialogs/LinksWizardPage.h"
#include "dialogs/SiteWizard.h"
#include "dialogs/SiteWizardSteps.h"

class QLineEdit;
class QTableWidget;

class Wizard_Links : public SiteWizard {
  Q_OBJECT
 public:
  explicit Wizard_Links(TessarinApp& app, QWidget* parent = nullptr);

  void txtEntry_Change();
  void Grid1_EnterCell();
  // What the window holds, as the generation reads it.
  LinksPageAnswers answers() const;

  QLineEdit* txtSiteName = nullptr;
  QLineEdit* txtWebmasterName = nullptr;
  QLineEdit* txtWebmasterEmail = nullptr;
  QLineEdit* txtEntry = nullptr;
  // Rows 1 to 50 of the link grid are its rows 0 to 49; the heading row is
  // its header.
  QTableWidget* Grid1 = nullptr;

 protected:
  bool prepare() override;
  bool createSite() override;

 private:
  bool entering_ = false;
};

// Opens a new code editor window holding `text`; the failure when no window
// could be made.
StepResult OpenInNewCodeEditor(TessarinApp& app, const QString& text);
