/*
 * Builds the software archive wizard's slides and carries the user's files through them to the
 * finished site. A file goes from the folder listing File1 to the included list List1, is copied
 * to List2 when the category slide opens, and is then placed under a category. Categories and
 * placements are held twice, in tree_ and in TreeView1; tree_ decides whether a name or file is
 * accepted, so it is changed first and the view after it. While code changes the view, renaming_
 * keeps the itemChanged handler from taking that for a user's edit. createSite passes tree_ and
 * the fields to CreateSoftwareSite.
 */
#include "dialogs/SoftwareWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/CorpWizardSite.h"
#include "dialogs/SiteWizardFolders.h"
#include "dialogs/SiteWizardSteps.h"
#include "dialogs/SoftwareWizardSite.h"
#include "dialogs/SoftwareWizardSiteFile.h"
#include "frame/FrameMenus.h"
#include "frame/shared/AppState.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "script/EventNames.h"

namespace {
// Data kept on tree nodes. IndexRole is set on categories and holds their index in tree_; PathRole
// is set on files and holds the full path.
enum Role { KindRole = Qt::UserRole, IndexRole, PathRole };
// Starts at 1 because a node without KindRole reads as 0, which must match neither kind.
enum Kind { CategoryNode = 1, FileNode = 2 };

}  // namespace

// The order of the addSlide calls fixes the slide numbers, counted from 0. onEnter relies on
// Categories being slide 3, so a slide put in before it means changing that number too. Each call
// points `box` at the new slide's layout.
Wizard_Software::Wizard_Software(TessarinApp& app, QWidget* parent)
    : SiteWizard(app, QStringLiteral("Wizard_Software"), QStringLiteral("Software Archives Wizard"),
                 ScriptEvents::WZ_SOFTWARE_LOAD, ScriptEvents::WZ_SOFTWARE_UNLOAD, parent) {
  const QString start = startFolder();
  QVBoxLayout* box = nullptr;
  addSlide(QStringLiteral("Welcome!"), &box);
  addText(box, QStringLiteral(
                   "This wizard builds a software archive site: pages that list your files by category, with the "
                   "files copied beside them.  Gather all the files in convenient folders first."));
  addText(box, QStringLiteral("Click Next to go on, Back to change an earlier answer, or Cancel to leave."));
  chkModify = new QCheckBox(QStringLiteral("&I'd like to modify an existing site the Software Archives Wizard made."));
  chkModify->setObjectName(QStringLiteral("chkModify"));
  box->addWidget(chkModify);
  box->addStretch();
  // Uses clicked, not toggled: chkModify_Click unchecks the box itself when loading fails, and
  // setChecked does not emit clicked, so the handler is not entered again.
  connect(chkModify, &QCheckBox::clicked, this, [this] { chkModify_Click(); });

  addSlide(QStringLiteral("Site Preferences"), &box);
  addSiteFields(box, txtSiteName, txtWebmasterName, txtWebmasterEmail);
  box->addStretch();

  addSlide(QStringLiteral("Files and Folders"), &box);
  addText(box, QStringLiteral(
                   "The wizard will add all files you select to your site.  Please select the files you want now "
                   "by using the add and remove buttons."));
  auto* lists = new QHBoxLayout;
  lists->setSpacing(3);
  source = new SiteWizardFolders(QStringLiteral("Drive1"), QStringLiteral("Dir1"), start);
  File1 = new QListWidget;
  File1->setObjectName(QStringLiteral("File1"));
  lists->addWidget(source, 1);
  lists->addWidget(File1, 1);
  box->addLayout(lists, 1);
  auto* add = slideButton("cmdAdd", QStringLiteral("&Add"));
  auto* remove = slideButton("cmdRemove", QStringLiteral("&Remove"));
  auto* included = new QHBoxLayout;
  included->addWidget(new QLabel(QStringLiteral("Files Included:")), 1);
  included->addWidget(add);
  included->addWidget(remove);
  box->addLayout(included);
  List1 = new QListWidget;
  List1->setObjectName(QStringLiteral("List1"));
  List1->setMaximumHeight(40);
  box->addWidget(List1);
  connect(source, &SiteWizardFolders::changed, this, [this] { fillFiles(); });
  connect(add, &QPushButton::clicked, this, &Wizard_Software::cmdAdd_Click);
  connect(File1, &QListWidget::itemDoubleClicked, this, &Wizard_Software::cmdAdd_Click);
  connect(remove, &QPushButton::clicked, this, &Wizard_Software::cmdRemove_Click);

  addSlide(QStringLiteral("Categories"), &box);
  addText(box, QStringLiteral("Please place the files you selected into categories."));
  auto* row = new QHBoxLayout;
  auto* addto = slideButton("cmdAddto", QStringLiteral("&Add"));
  auto* removefrom = slideButton("cmdRemovefrom", QStringLiteral("&Remove"));
  auto* addcat = slideButton("cmdAddcat", QStringLiteral("&Add Category"));
  row->addWidget(addto);
  row->addWidget(removefrom);
  row->addWidget(addcat);
  box->addLayout(row);
  List2 = new QListWidget;
  List2->setObjectName(QStringLiteral("List2"));
  TreeView1 = new QTreeWidget;
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  // Double click is left out of the edit triggers.
  TreeView1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  box->addWidget(List2, 1);
  box->addWidget(TreeView1, 2);
  connect(addto, &QPushButton::clicked, this, &Wizard_Software::cmdAddto_Click);
  connect(removefrom, &QPushButton::clicked, this, &Wizard_Software::cmdRemovefrom_Click);
  connect(addcat, &QPushButton::clicked, this, &Wizard_Software::cmdAddcat_Click);
  // itemChanged is raised for any change to a node, its data, icon and flags included, and for
  // changes made by code. Hence the renaming_ test here and the comparison with the old name in
  // TreeView1_AfterLabelEdit.
  connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    if (!renaming_) TreeView1_AfterLabelEdit(item, item->text(0));
  });
  // File nodes are not editable, so a double click on one is answered with a beep; the result is
  // not needed.
  connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    if (item->data(0, KindRole).toInt() == FileNode) TreeView1_BeforeLabelEdit(item);
  });
  // Shows the current category as an open folder. setIcon raises itemChanged as well, but the text
  // still equals the name in tree_, so the rename handler returns without doing anything.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    if (before && before->data(0, KindRole).toInt() == CategoryNode) before->setIcon(0, closed);
    if (now && now->data(0, KindRole).toInt() == CategoryNode) now->setIcon(0, open);
  });

  addSlide(QStringLiteral("Folder Name"), &box);
  addText(box, QStringLiteral(
                   "Choose the folder to create the site in.  An empty folder is best, since the wizard makes a "
                   "folder in it for each category."));
  target = new SiteWizardFolders(QStringLiteral("Drive2"), QStringLiteral("Dir2"), start);
  box->addWidget(target, 1);
  auto* folder = slideButton("cmdFolder", QStringLiteral("&New Folder"));
  box->addWidget(folder);
  box->addWidget(new QLabel(QStringLiteral("Current folder is:")));
  lblFolder = new QLabel;
  lblFolder->setObjectName(QStringLiteral("lblFolder"));
  lblFolder->setWordWrap(true);
  box->addWidget(lblFolder);
  connect(folder, &QPushButton::clicked, this, &Wizard_Software::cmdFolder_Click);
  connect(target, &SiteWizardFolders::changed, lblFolder, &QLabel::setText);

  addReadySlide();
  paintPicture(QStringLiteral("Software Archives"), QColor(0x20, 0x70, 0x50));
  // The folder was set before `changed` was connected, so the first listing has to be asked for
  // here.
  fillFiles();
}

// Fills the label for the starting folder; after that, the target's changed signal keeps it up to
// date.
bool Wizard_Software::prepare() {
  lblFolder->setText(target->path());
  return true;
}

// Rebuilds List2 from List1 on each entry to the category slide, so later additions and removals
// show up. Files already placed are offered again too; tree_ refuses them if they are placed a
// second time.
void Wizard_Software::onEnter(int slide) {
  if (slide != 3) return;
  List2->clear();
  for (int i = 0; i < List1->count(); ++i) List2->addItem(List1->item(i)->text());
}

void Wizard_Software::fillFiles() {
  files_.setPath(source->path());
  File1->clear();
  File1->addItems(files_.names());
}

void Wizard_Software::cmdAdd_Click() {
  // Nothing chosen adds nothing: a bare folder is no file of the site.
  QListWidgetItem* item = File1->currentItem();
  // A list can keep its current item after the selection is cleared, so both are tested. The same
  // check guards the other list handlers.
  if (!item || !item->isSelected()) return;
  // Stores the full path, since the source folder may change before the next Add: A.zip in /src
  // becomes /src/A.zip.
  List1->addItem(platform::joinPath(source->path(), item->text()));
}

void Wizard_Software::cmdRemove_Click() {
  QListWidgetItem* item = List1->currentItem();
  if (!item || !item->isSelected()) return;
  // takeItem hands the item over to the caller, so it has to be deleted here.
  delete List1->takeItem(List1->row(item));
}

// Call it right after tree_.addCategory has succeeded, because the index is taken from the count:
// with two categories the new one gets 1. The caller must also set renaming_. Otherwise the first
// setData would run the rename handler while IndexRole is unset and reads 0, and it would try to
// give category 0 the new node's name.
QTreeWidgetItem* Wizard_Software::addCategoryNode(const QString& name) {
  auto* node = new QTreeWidgetItem(TreeView1, {name});
  node->setData(0, KindRole, CategoryNode);
  node->setData(0, IndexRole, tree_.categoryCount() - 1);
  node->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
  node->setFlags(node->flags() | Qt::ItemIsEditable);
  return node;
}

void Wizard_Software::cmdAddcat_Click() {
  const QString name =
      platform::ui().inputBox(QStringLiteral("Please enter a name for this category."), QStringLiteral("New Category"));
  // An empty answer, as from a cancelled box, adds nothing and shows no message.
  if (name.isEmpty()) return;
  const auto refusal = tree_.addCategory(name);
  if (refusal != SoftwareWizardCategories::Refusal::None) {
    platform::ui().msgBox(SoftwareWizardCategories::message(refusal));
    return;
  }
  renaming_ = true;
  addCategoryNode(name);
  renaming_ = false;
}

// A file node counts as its category, so a file can be placed while a sibling is current. Gives -1
// when no node is current.
int Wizard_Software::selectedCategory() const {
  QTreeWidgetItem* item = TreeView1->currentItem();
  if (!item) return -1;
  if (item->data(0, KindRole).toInt() == FileNode) item = item->parent();
  return item ? item->data(0, IndexRole).toInt() : -1;
}

void Wizard_Software::cmdAddto_Click() {
  platform::Ui& ui = platform::ui();
  // Tested before the selection, so the user is told about missing categories even with no file
  // chosen.
  if (tree_.empty()) {
    ui.msgBox(QStringLiteral("No categories exist.  Add categories using the New button."));
    return;
  }
  QListWidgetItem* entry = List2->currentItem();
  if (!entry || !entry->isSelected()) return;
  const QString path = entry->text();
  const int category = selectedCategory();
  // On refusal neither the tree nor List2 is touched, so the file stays on offer.
  if (tree_.addFile(category, path) != SoftwareWizardCategories::Refusal::None) {
    ui.msgBox(QStringLiteral("Duplicate filenames not allowed."));
    return;
  }
  // The index in tree_ is also the position in the view: categories are appended to both in the
  // same order, and no handler here removes a single one.
  QTreeWidgetItem* parent = TreeView1->topLevelItem(category);
  // Without the guard, setting KindRole would run the rename handler before PathRole is set, and
  // it would beep and blank the node's text.
  renaming_ = true;
  auto* node = new QTreeWidgetItem(parent, {path});
  node->setData(0, KindRole, FileNode);
  node->setData(0, PathRole, path);
  node->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
  renaming_ = false;
  parent->setExpanded(true);
  delete List2->takeItem(List2->row(entry));
}

// Takes a file out of its category and offers it in List2 again. Categories cannot be removed;
// trying to gives a beep, which also keeps the stored indexes valid.
void Wizard_Software::cmdRemovefrom_Click() {
  platform::Ui& ui = platform::ui();
  if (TreeView1->topLevelItemCount() == 0) {
    ui.msgBox(QStringLiteral("No files are added, so you cannot remove any files."));
    return;
  }
  QTreeWidgetItem* item = TreeView1->currentItem();
  if (!item) return;
  if (item->data(0, KindRole).toInt() == CategoryNode) {
    ui.beep();
    return;
  }
  // Read before the node is deleted, since List2 needs the path afterwards.
  const QString path = item->data(0, PathRole).toString();
  tree_.removeFile(path);
  delete item;
  List2->addItem(path);
}

// Tells whether a node may be renamed: true for a category, otherwise a beep and false, also for
// null.
bool Wizard_Software::TreeView1_BeforeLabelEdit(QTreeWidgetItem* item) {
  if (item && item->data(0, KindRole).toInt() == CategoryNode) return true;
  platform::ui().beep();
  return false;
}

// Runs after the view has already taken the new text. An accepted name goes into tree_; a refused
// one is replaced in the view by the old name, which tree_ still holds. A file node gets its path
// back.
bool Wizard_Software::TreeView1_AfterLabelEdit(QTreeWidgetItem* item, const QString& text) {
  if (!item) return false;
  if (item->data(0, KindRole).toInt() != CategoryNode) {
    platform::ui().beep();
    // setText raises itemChanged again; without the guard a changed file node would come back here
    // and beep a second time.
    renaming_ = true;
    item->setText(0, item->data(0, PathRole).toString());
    renaming_ = false;
    return false;
  }
  const int index = item->data(0, IndexRole).toInt();
  // Also the way out for changes that are not renames, such as a new icon.
  if (text == tree_.categoryName(index)) return true;
  if (tree_.renameCategory(index, text) != SoftwareWizardCategories::Refusal::None) {
    platform::ui().beep();
    renaming_ = true;
    item->setText(0, tree_.categoryName(index));
    renaming_ = false;
    return false;
  }
  return true;
}

void Wizard_Software::cmdFolder_Click() { target->newFolder(); }

// Empties the answers, but not the target folder or its label. The view and tree_ have to be
// cleared together, so that the next category gets index 0 in both.
void Wizard_Software::clearSite() {
  txtSiteName->clear();
  txtWebmasterName->clear();
  txtWebmasterEmail->clear();
  List1->clear();
  List2->clear();
  renaming_ = true;
  TreeView1->clear();
  renaming_ = false;
  tree_.clear();
}

// Fills the slides from a site file; false means that it could not be read or that a category name
// was refused. A refusal comes after the fields and files are filled in, and earlier categories
// stay, so the caller must call clearSite on false. Files go to List1 without a category and have
// to be placed again.
bool Wizard_Software::loadSite(const QString& path) {
  const auto site = ReadSoftwareSiteFile(path);
  if (!site) return false;
  txtSiteName->setText(site->siteName);
  txtWebmasterName->setText(site->webmasterName);
  txtWebmasterEmail->setText(site->webmasterEmail);
  for (const QString& file : site->files) List1->addItem(file);
  if (site->siteFolder) {
    target->setPath(*site->siteFolder);
    lblFolder->setText(*site->siteFolder);
  }
  for (const QString& name : site->folders) {
    const auto refusal = tree_.addCategory(name);
    if (refusal != SoftwareWizardCategories::Refusal::None) {
      platform::ui().msgBox(SoftwareWizardCategories::message(refusal));
      return false;
    }
    renaming_ = true;
    addCategoryNode(name);
    renaming_ = false;
  }
  return true;
}

// Checking the box asks for a site file and loads it. A cancelled dialog and a failed load end
// alike, with the box unchecked and the answers emptied, including those typed before.
void Wizard_Software::chkModify_Click() {
  if (!chkModify->isChecked()) {
    clearSite();
    return;
  }
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Software Archives Data File|*.sad|All Files|*.*|");
  request.defaultExt = QStringLiteral("sad");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  const auto chosen = platform::ui().showOpen(request);
  if (!chosen || !loadSite(chosen->fileName)) {
    chkModify->setChecked(false);
    clearSite();
  }
}

// Gathers the answers, writes the site and opens the page it reports. The wizard is hidden before
// the page opens.
bool Wizard_Software::createSite() {
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(platform::vbHourglass);
  SoftwareSiteAnswers a;
  a.siteName = txtSiteName->text();
  a.webmasterName = txtWebmasterName->text();
  a.webmasterEmail = txtWebmasterEmail->text();
  a.targetFolder = target->path();
  a.modify = chkModify->isChecked();
  // Points at the member, not at a copy, so tree_ must not change while the site is being made.
  a.tree = &tree_;
  a.webAddress = FrameMenus::webAddress(QStringLiteral("onweb_item(0)"));
  // Remembers the folder in the application's state, where the next wizard's folder slides start.
  app_.state().siteWizardFolder = SiteTargetFolder(a.targetFolder);
  SiteWizardSteps steps = makeSteps();
  QString opened;
  CreateSoftwareSite(a, steps, programFolder, [&opened](const QString& path) { opened = path; });
  hide();
  // `opened` stays empty when no page was reported, and the opener may be unset; in both cases
  // nothing is opened.
  if (!opened.isEmpty() && openDocumentFile) openDocumentFile(opened);
  ui.setMousePointer(platform::vbDefault);
  return true;
}
