/*
 * Shows the project header for editing and copies the fields back into it on OK. The constructor
 * builds both pages, has the base class place them above the buttons, and then fills them from the
 * open project. Nothing is checked on OK, so empty fields are stored too.
 */
#include "Sitewarden/ProjectProps.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include "Sitewarden/DialogParts.h"
#include "Sitewarden/FolderTree.h"
#include "Sitewarden/frmMain.h"

namespace {

QLabel* note(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

ProjectProps::ProjectProps(frmMain& window)
    : PropertiesDialog(window, QStringLiteral("ProjectProps"), QStringLiteral("Project Properties")) {
  // The base class has already made the tab widget; this is a second pointer to it under the
  // dialog's own name, not another widget.
  TabStrip1 = pages();
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  auto* form = DialogParts::formPage(TabStrip1, QStringLiteral("General"));
  QWidget* general = form->parentWidget();
  txtName = DialogParts::lineRow(form, QStringLiteral("Project Name:"), QStringLiteral("txtName"));
  txtBaseURL = DialogParts::lineRow(form, QStringLiteral("Base URL:"), QStringLiteral("txtBaseURL"));
  // A row added without a label spans both columns of the form, which gives the wrapped text the
  // full width.
  form->addRow(note(general, "Base URL is used in Tessarin when linking between projects and when you have turned "
                             "absolute linking on."));
  form->addRow(note(general, "You may choose a default (index) file, loaded when you preview your project in either "
                             "Sitewarden or Tessarin 97."));
  comIndex = new QComboBox(general);
  comIndex->setEditable(true);
  comIndex->setInsertPolicy(QComboBox::NoInsert);
  DialogParts::addRow(form, QStringLiteral("Index File:"), comIndex, QStringLiteral("comIndex"));

  auto* version = DialogParts::formPage(TabStrip1, QStringLiteral("Version"));
  txtCreator = DialogParts::lineRow(version, QStringLiteral("Creator:"), QStringLiteral("txtCreator"));
  txtCopyright = DialogParts::lineRow(version, QStringLiteral("Copyright:"), QStringLiteral("txtCopyright"));
  txtVersion = DialogParts::lineRow(version, QStringLiteral("Version:"), QStringLiteral("txtVersion"));
  txtNotes = DialogParts::lineRow(version, QStringLiteral("Notes:"), QStringLiteral("txtNotes"));

  placePages();

  QStringList entries;
  // Each choice is the folder's path, one slash and the item's description. The slash is added
  // only if the path lacks it: "/docs" with "Home" gives "/docs/Home", and "/" gives "/Home"
  // rather than "//Home".
  for (const FolderRef& folder : w_.project().Folders)
    for (const ItemRef& item : folder->Items)
      entries << folder->FolderPath + (folder->FolderPath.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
                     item->Description;
  entries.sort();
  comIndex->addItems(entries);
  const ProjectHeader& h = w_.project().Project;
  txtName->setText(h.Name);
  txtBaseURL->setText(h.BaseURL);
  // Filling the empty box selected its first entry, so the stored index file is set afterwards; in
  // the other order OK could save an index nobody chose.
  comIndex->setEditText(h.IndexFile);
  txtCreator->setText(h.Creator);
  txtCopyright->setText(h.Copyright);
  txtVersion->setText(h.Version);
  txtNotes->setText(h.Notes);
  setMinimumWidth(440);
}

void ProjectProps::cmdOK_Click() {
  // This is a reference to the project's own header, so each assignment below takes effect at
  // once.
  ProjectHeader& h = w_.project().Project;
  h.Name = txtName->text();
  h.BaseURL = txtBaseURL->text();
  h.IndexFile = comIndex->currentText();
  h.Creator = txtCreator->text();
  h.Copyright = txtCopyright->text();
  h.Version = txtVersion->text();
  h.Notes = txtNotes->text();
  // The root node of the tree carries the project's name and would otherwise keep the old one.
  w_.TreeView1->rootNode()->setText(0, h.Name);
  accept();
}
