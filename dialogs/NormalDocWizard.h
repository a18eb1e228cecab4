#pragma once
// The normal document wizard "Normal Document Wizard": one of the page
// templates of the program's Wizards/NormalWizard folder, each with an
// optional one-line description beside it ("letter.htm.dsc"), started as a
// new untitled document.

#include "dialogs/SiteWizard.h"
#include "platform/FileListModel.h"

class QLabel;
class QListWidget;

class Wizard_NormalDoc : public SiteWizard {
  Q_OBJECT
 public:
  explicit Wizard_NormalDoc(TessarinApp& app, QWidget* parent = nullptr);

  void File1_Click();
  QString templateFolder() const;

  QListWidget* File1 = nullptr;
  QLabel* lblDescription = nullptr;

 protected:
  bool prepare() override;
  bool createSite() override;

 private:
  platform::FileListModel templates_;
};

// The first line of a template's description file; empty when there is none.
QString NormalDocDescription(const QString& templatePath);
