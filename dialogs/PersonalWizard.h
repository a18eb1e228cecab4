#pragma once
// The personal home page wizard "Personal Home Page Wizard": a name and a
// few words, then as chosen a picture, an included text, up to four links
// and the editor's banner, written as "index.htm" in a folder the user
// picks.  The slides of features switched off are passed over.

#include <array>

#include "dialogs/SiteWizard.h"
#include "dialogs/PersonalWizardSite.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class SiteWizardFolders;

class Wizard_Personal : public SiteWizard {
  Q_OBJECT
 public:
  explicit Wizard_Personal(TessarinApp& app, QWidget* parent = nullptr);

  void cmdChoosePic_Click();
  void txtPicture_Change();
  void cmdTextfile_Click();
  void cmdNewFolder_Click();
  // What the window holds, as the generation reads it.
  PersonalSiteAnswers answers() const;

  QLineEdit* txtYourName = nullptr;
  QLineEdit* txtEmail = nullptr;
  QPlainTextEdit* txtMoreInfo = nullptr;
  QCheckBox* chkFlashyTitle = nullptr;
  QCheckBox* chkMyPict = nullptr;
  QCheckBox* chkTextfile = nullptr;
  QCheckBox* chkLinks = nullptr;
  QCheckBox* chkWpad = nullptr;
  QLineEdit* txtPicture = nullptr;
  QLabel* imgPreview = nullptr;
  QLabel* lblTextFile = nullptr;
  QPlainTextEdit* RichTextBox1 = nullptr;
  std::array<QLineEdit*, 4> txtDescription{};
  std::array<QLineEdit*, 4> txtURL{};
  SiteWizardFolders* folders = nullptr;
  QLabel* lblCurfolder = nullptr;

 protected:
  bool prepare() override;
  bool skip(int slide) const override;
  bool createSite() override;
};
