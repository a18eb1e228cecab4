/*
 * Builds a fixed-size dialog for one file node, fills it from the node's row in the project
 * window's file table, and writes it back on OK. The constructor only makes the widgets and
 * connects the buttons; Form_Load has to run before the fields show anything of the file.
 * cmdOK_Click puts its questions first and changes the row and the node only after the last of
 * them, so a return on the way leaves the project as it was and the dialog open.
 */
#include "project/ProjectProperties.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "project/ProjectDialogFrame.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectSession.h"
#include "project/ProjectTreeView.h"
#include "project/projectWindow.h"

// Serves as display text and as marker: Form_Load puts it in the target box, and cmdOK_Click
// compares the box with it to recognise a file without a target.
const QString ProjectProperties::kTargetNotSet = QStringLiteral("(Target Not Set)");

ProjectProperties::ProjectProperties(projectWindow& window, QTreeWidgetItem* node)
    : QDialog(&window), window_(window), node_(node) {
  setObjectName(QStringLiteral("ProjectProperties"));
  setWindowTitle(QStringLiteral("Properties"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* panel = new QWidget;
  txtFilename = new QLineEdit(panel);
  txtFilename->setObjectName(QStringLiteral("txtFilename"));
  txtTarget = new QLineEdit(panel);
  txtTarget->setObjectName(QStringLiteral("txtTarget"));
  cmdChooseSysfile = new QPushButton(QStringLiteral("..."), panel);
  cmdChooseSysfile->setObjectName(QStringLiteral("cmdChooseSysfile"));
  // Dialog buttons are auto-default otherwise, and Enter in a text field could then open the file
  // chooser.
  cmdChooseSysfile->setAutoDefault(false);
  cmdChooseSysfile->setFixedWidth(cmdChooseSysfile->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12);
  txtVersion = new QLineEdit(panel);
  txtVersion->setObjectName(QStringLiteral("txtVersion"));
  comType = new QComboBox(panel);
  comType->setObjectName(QStringLiteral("comType"));
  comType->setEditable(true);
  // The box accepts types outside the list; what is typed is used for this file but not added to
  // the choices.
  comType->setInsertPolicy(QComboBox::NoInsert);
  comType->addItems({QStringLiteral("TEXT/HTML"), QStringLiteral("TEXT/TEXT"), QStringLiteral("IMAGE/JPEG"),
                     QStringLiteral("IMAGE/GIF"), QStringLiteral("OBJECT/SHORTCUT")});
  lblCreated = new QLabel(panel);
  lblCreated->setObjectName(QStringLiteral("lblCreated"));
  lblModified = new QLabel(panel);
  lblModified->setObjectName(QStringLiteral("lblModified"));
  auto* target = new QHBoxLayout;
  target->addWidget(txtTarget, 1);
  target->addWidget(cmdChooseSysfile);
  auto* fields = new QFormLayout(panel);
  fields->addRow(QStringLiteral("Filename:"), txtFilename);
  fields->addRow(QStringLiteral("Target:"), target);
  fields->addRow(QStringLiteral("Version:"), txtVersion);
  fields->addRow(QStringLiteral("Type:"), comType);
  fields->addRow(QStringLiteral("Created:"), lblCreated);
  fields->addRow(QStringLiteral("Modified:"), lblModified);

  const ProjectDialogFrame frame = frameProjectDialog(*this, panel, 4095, 5355);
  TabStrip1 = frame.TabStrip1;
  cmdOK = frame.cmdOK;
  cmdCancel = frame.cmdCancel;
  // Taken after the framing, so that the size being fixed is the one the finished dialog has.
  setFixedSize(size());
  connect(cmdChooseSysfile, &QPushButton::clicked, this, [this] { cmdChooseSysfile_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Copies the row into the fields. The stored placeholder of an untargeted file is swapped for
// kTargetNotSet, so the user does not see it.
void ProjectProperties::Form_Load() {
  txtFilename->setText(node_->text(0));
  const ProjectFileEntry row = window_.fileEntry(window_.fileRow(node_));
  txtTarget->setText(ProjectFormat::isUntargeted(row.Data) ? kTargetNotSet : row.Data);
  txtVersion->setText(row.Version);
  comType->setEditText(row.Type);
  lblCreated->setText(row.Created);
  // Today's date, not the row's own: cmdOK_Click stores this label as the new modified date, while
  // Cancel leaves the old one in the table.
  lblModified->setText(ProjectFormat::todayText());
}

void ProjectProperties::cmdChooseSysfile_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Web Pages|*.htm;*.html|Images|*.gif;*.jpg|Text Files|*.txt|All Files|*.*|");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  const auto chosen = platform::ui().showOpen(request);
  // A cancelled chooser leaves the target box as it was. The choice reaches the project only
  // through OK.
  if (chosen && !chosen->fileName.isEmpty()) txtTarget->setText(chosen->fileName);
}

void ProjectProperties::cmdOK_Click() {
  platform::Ui& ui = platform::ui();
  // May be null; the questions are still asked, but then nothing is written.
  QTreeWidgetItem* row = window_.fileRow(node_);
  const QString target = txtTarget->text();
  const bool untargeted = target == kTargetNotSet;
  if (untargeted) {
    const int answer = ui.msgBox(
        QStringLiteral("You have not specified a target for this document.  You will not be able to edit this "
                       "document until is has a target.  Would you like to specify a target now?"),
        platform::vbYesNo, QStringLiteral("Target Not Set"));
    // Yes goes back to the open dialog; No goes on and saves the other fields without a target.
    if (answer == platform::vbYes) return;
  } else {
    // Two files with one target would end the next load at the second.
    if (window_.dataUsed(target, row)) {
      ui.msgBox(QStringLiteral("This target is already used by another file of this project."));
      return;
    }
    // Needed although the chooser asks for existing files, because a target can also be typed. A
    // missing file is allowed if the user confirms it.
    if (!CheckFileExists(window_.session().app().state(), target)) {
      const int answer =
          ui.msgBox(QStringLiteral("The target you specified does not exist.  Do you want to target it anyways?"),
                    platform::vbYesNo, QStringLiteral("Target Not Found"));
      if (answer == platform::vbNo) return;
    }
  }
  if (row) {
    // Starts from the stored entry so that fields the dialog does not show, such as Path, survive
    // the write.
    ProjectFileEntry entry = window_.fileEntry(row);
    window_.TreeView1->setNodeText(node_, txtFilename->text());
    entry.FileName = txtFilename->text();
    // The marker text must not get into the table; an untargeted file keeps the Data it had.
    if (!untargeted) entry.Data = target;
    entry.Version = txtVersion->text();
    entry.Type = comType->currentText();
    entry.Created = lblCreated->text();
    entry.Modified = lblModified->text();
    window_.setFileEntry(row, entry);
  }
  accept();
}

void ProjectProperties::cmdCancel_Click() { reject(); }
