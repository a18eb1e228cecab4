/*
 * Edits a project's header in a modal form. The constructor only builds the widgets, so Form_Load
 * must run before the user sees them. From then on the edits live in the widgets alone, and
 * cmdOK_Click is the one place that copies them into the session's header and the tree.
 */
#include "project/NewProjDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <algorithm>

#include "platform/Services.h"
#include "platform/Ui.h"
#include "project/ProjectDialogFrame.h"
#include "project/ProjectListView.h"
#include "project/ProjectSession.h"
#include "project/ProjectTreeView.h"
#include "project/projectWindow.h"

NewProjDialog::NewProjDialog(projectWindow& window) : QDialog(&window), window_(window) {
  setObjectName(QStringLiteral("NewProjDialog"));
  setWindowTitle(QStringLiteral("Project Settings"));

  // The panel has no parent yet. The fields are its children, so they follow it into the frame
  // made below.
  auto* panel = new QWidget;
  txtProjectName = new QLineEdit(panel);
  txtProjectName->setObjectName(QStringLiteral("txtProjectName"));
  txtCreator = new QLineEdit(panel);
  txtCreator->setObjectName(QStringLiteral("txtCreator"));
  txtBaseURL = new QLineEdit(panel);
  txtBaseURL->setObjectName(QStringLiteral("txtBaseURL"));
  Combo1 = new QComboBox(panel);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  // Text typed into the box stays in its edit line and is not added to the list when Enter is
  // pressed.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  auto* fields = new QFormLayout(panel);
  fields->addRow(QStringLiteral("Project Name:"), txtProjectName);
  fields->addRow(QStringLiteral("Creator:"), txtCreator);
  fields->addRow(QStringLiteral("Base URL:"), txtBaseURL);
  fields->addRow(QStringLiteral("Default File:"), Combo1);

  // The frame makes the tab strip and both buttons, so the buttons can be connected only after
  // this call.
  const ProjectDialogFrame frame = frameProjectDialog(*this, panel, 6690, 4035);
  TabStrip1 = frame.TabStrip1;
  cmdOK = frame.cmdOK;
  cmdCancel = frame.cmdCancel;
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void NewProjDialog::Form_Load() {
  const ProjectHeader& header = window_.session().header;
  txtProjectName->setText(header.ProjectName);
  txtCreator->setText(header.ProjectCreator);
  txtBaseURL->setText(header.BaseURL);
  QStringList names;
  for (int i = 0; i < window_.ListView1->rowCount(); ++i)
    names << window_.ListView1->rowAt(i)->text(projectWindow::colFile);
  // The order ignores case, and names that differ only in case keep their table order: b.htm,
  // A.htm, a.htm becomes A.htm, a.htm, b.htm.
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  Combo1->addItems(names);
  // Filling an empty combo box selects its first entry. Clearing that before setting the text lets
  // the header's own value show, even when it is empty or not among the files.
  Combo1->setCurrentIndex(-1);
  Combo1->setEditText(header.IndexFile);
}

void NewProjDialog::cmdOK_Click() {
  if (txtBaseURL->text().isEmpty()) {
    const int answer = platform::ui().msgBox(
        QStringLiteral("Warning:  You have not specified a base URL.  If you do not specify this item, your project "
                       "may function incorrectly.  Do you want to specify a base URL now?"),
        platform::vbYesNo, QStringLiteral("Warning!"));
    // Yes keeps the dialog open with nothing stored. Any other answer goes on and stores the empty
    // URL.
    if (answer == platform::vbYes) return;
  }
  ProjectHeader& header = window_.session().header;
  header.ProjectName = txtProjectName->text();
  header.ProjectCreator = txtCreator->text();
  header.BaseURL = txtBaseURL->text();
  header.IndexFile = Combo1->currentText();
  // The root node carries its own copy of the name, which would otherwise keep the old text.
  if (QTreeWidgetItem* root = window_.TreeView1->rootNode()) window_.TreeView1->setNodeText(root, header.ProjectName);
  accept();
}

void NewProjDialog::cmdCancel_Click() { reject(); }
