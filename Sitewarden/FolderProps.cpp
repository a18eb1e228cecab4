/*
 * Shows the name and path of the folder that was selected when the dialog opened, and on OK writes
 * them to both places that hold them, the project's folder and its tree node. The dialog keeps
 * only the folder's position and looks up folder and node again on OK. All checks come before the
 * first write, so a refusal leaves both sides as they were.
 */
#include "Sitewarden/FolderProps.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include "Sitewarden/DialogParts.h"
#include "Sitewarden/FolderTree.h"
#include "Sitewarden/frmMain.h"
#include "platform/Services.h"

FolderProps::FolderProps(frmMain& window)
    : PropertiesDialog(window, QStringLiteral("FolderProps"), QStringLiteral("Properties")),
      position_(window.selectedFolder()) {
  auto* form = DialogParts::formPage(pages(), QStringLiteral("General"));
  txtName = DialogParts::lineRow(form, QStringLiteral("Name:"), QStringLiteral("txtName"));
  txtPath = DialogParts::lineRow(form, QStringLiteral("Path"), QStringLiteral("txtPath"));
  chkLock = new QCheckBox(QStringLiteral("&Lock folder"), form->parentWidget());
  chkLock->setObjectName(QStringLiteral("chkLock"));
  chkLock->hide();
  placePages();
  const QTreeWidgetItem* node = w_.TreeView1->nodeOf(position_);
  // Without a node at this position both boxes stay empty, as FolderTree::key also accepts null.
  txtName->setText(node ? node->text(0) : QString());
  txtPath->setText(FolderTree::key(node));
  setMinimumWidth(360);
}

void FolderProps::cmdOK_Click() {
  const FolderRef folder = w_.project().FolderAt(position_);
  QTreeWidgetItem* node = w_.TreeView1->nodeOf(position_);
  if (!folder || !node) {
    platform::ui().msgBox(QStringLiteral("Error:  Could not find folder."));
    return;
  }
  // The path is the node's key: another folder's path cannot be taken.
  if (w_.project().HasPath(txtPath->text(), folder.get())) {
    platform::ui().msgBox(QStringLiteral("Path already exists."));
    return;
  }
  // Node and folder must change together, since the tree shows the node's text and keeps the path
  // as its key while the project holds its own copy.
  node->setText(0, txtName->text());
  FolderTree::setKey(node, txtPath->text());
  folder->FolderName = txtName->text();
  folder->FolderPath = txtPath->text();
  w_.RefreshItemList();
  accept();
}
