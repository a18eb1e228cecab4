#pragma once
// The software archives wizard "Software Archives Wizard": files picked from
// anywhere, sorted into categories, copied into a folder per category with
// an index page and a page per category.  The site file it writes lets it
// load the same site again (the modify option).

#include "dialogs/SiteWizard.h"
#include "dialogs/SoftwareWizardCategories.h"
#include "platform/FileListModel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SiteWizardFolders;

class Wizard_Software : public SiteWizard {
  Q_OBJECT
 public:
  explicit Wizard_Software(TessarinApp& app, QWidget* parent = nullptr);

  void chkModify_Click();
  void cmdAdd_Click();
  void cmdRemove_Click();
  void cmdAddcat_Click();
  void cmdAddto_Click();
  void cmdRemovefrom_Click();
  void cmdFolder_Click();
  // Renaming in the tree: false refuses (with a beep).
  bool TreeView1_BeforeLabelEdit(QTreeWidgetItem* item);
  bool TreeView1_AfterLabelEdit(QTreeWidgetItem* item, const QString& text);

  const SoftwareWizardCategories& categories() const { return tree_; }

  QCheckBox* chkModify = nullptr;
  QLineEdit* txtSiteName = nullptr;
  QLineEdit* txtWebmasterName = nullptr;
  QLineEdit* txtWebmasterEmail = nullptr;
  SiteWizardFolders* source = nullptr;
  QListWidget* File1 = nullptr;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QTreeWidget* TreeView1 = nullptr;
  SiteWizardFolders* target = nullptr;
  QLabel* lblFolder = nullptr;

 protected:
  bool prepare() override;
  void onEnter(int slide) override;
  bool createSite() override;

 private:
  void fillFiles();
  void clearSite();
  // Reads a site file into the window; false when it could not be read.
  bool loadSite(const QString& path);
  QTreeWidgetItem* addCategoryNode(const QString& name);
  // The category of the selected node (itself or a file node's parent).
  int selectedCategory() const;

  SoftwareWizardCategories tree_;
  platform::FileListModel files_;
  bool renaming_ = false;
};
