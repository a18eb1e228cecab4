/*
 * Builds the dialog from the list row that was selected when it opened, and on OK writes the
 * fields back to that row and to the item at the same position in the current folder. The
 * constructor reads from the list alone; the folder and its item are looked up again only when OK
 * is pressed. List and item are kept equal by hand, so a field added here has to be written to
 * both.
 */
#include "Sitewarden/ItemProperties.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "Sitewarden/DialogParts.h"
#include "Sitewarden/ItemList.h"
#include "Sitewarden/ShortDate.h"
#include "Sitewarden/SiteIcons.h"
#include "Sitewarden/frmMain.h"
#include "platform/Services.h"

// The row is fixed here, so a later change of selection in the list does not change which item OK
// writes to.
ItemProperties::ItemProperties(frmMain& window)
    : PropertiesDialog(window, QStringLiteral("ItemProperties"), QStringLiteral("Properties")),
      row_(window.selectedRow()) {
  auto* form = DialogParts::formPage(pages(), QStringLiteral("General"));
  QWidget* general = form->parentWidget();
  txtName = DialogParts::lineRow(form, QStringLiteral("Name:"), QStringLiteral("txtName"));
  auto* target = new QWidget(general);
  auto* targetRow = new QHBoxLayout(target);
  targetRow->setContentsMargins(0, 0, 0, 0);
  txtTarget = new QLineEdit(target);
  txtTarget->setObjectName(QStringLiteral("txtTarget"));
  cmdChoose = new QPushButton(QStringLiteral("..."), target);
  cmdChoose->setObjectName(QStringLiteral("cmdChoose"));
  // Push buttons in a dialog are auto-default, so without this Enter in a text field could open
  // the file chooser instead of pressing OK.
  cmdChoose->setAutoDefault(false);
  targetRow->addWidget(txtTarget, 1);
  targetRow->addWidget(cmdChoose);
  form->addRow(QStringLiteral("Target:"), target);
  txtType = new QComboBox(general);
  txtType->setEditable(true);
  // A type typed by hand counts for this item only; Enter does not add it to the choices.
  txtType->setInsertPolicy(QComboBox::NoInsert);
  txtType->addItems({"application/activex", "application/exe", "application/zip", "image/gif", "image/jpeg",
                     "text/activeserver", "text/html", "text/text"});
  DialogParts::addRow(form, QStringLiteral("Type:"), txtType, QStringLiteral("txtType"));
  txtVersion = DialogParts::lineRow(form, QStringLiteral("Version:"), QStringLiteral("txtVersion"));
  txtComments = DialogParts::lineRow(form, QStringLiteral("Comments:"), QStringLiteral("txtComments"));
  placePages();
  connect(cmdChoose, &QPushButton::clicked, this, &ItemProperties::cmdChoose_Click);

  const ItemList& list = *w_.ListView1;
  txtName->setText(list.label(row_));
  txtTarget->setText(list.column(row_, 1));
  // This has to follow addItems, which makes the first entry current; setEditText then shows the
  // item's own type, even one that is not among the choices.
  txtType->setEditText(list.column(row_, 2));
  txtVersion->setText(list.column(row_, 5));
  txtComments->setText(list.column(row_, 6));
  setMinimumWidth(420);
}

void ItemProperties::cmdChoose_Click() {
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Choose Target");
  request.defaultExt = QStringLiteral(".htm");
  request.filter = QStringLiteral(
      "Supported Files|*.htm;*.html;*.gif;*.jpg;*.asp;*.exe;*.zip;*.hqx;*.atx;*.jfif;*.txt;*.tar;*.gz;*.cfm|All "
      "Files|*.*|");
  request.flags = platform::cdlOFNHideReadOnly | platform::cdlOFNPathMustExist | platform::cdlOFNFileMustExist;
  // A cancelled chooser yields no value and leaves the typed target as it was.
  if (const auto chosen = platform::ui().showOpen(request)) txtTarget->setText(chosen->fileName);
}

void ItemProperties::cmdOK_Click() {
  const FolderRef folder = w_.findCurrentFolder();
  if (!folder) return;
  const ItemRef item = folder->ItemAt(row_);
  if (!item) return;
  const QString target = txtTarget->text();
  // Passing the item itself exempts it from the search, so OK with an unchanged target is not
  // refused. The test comes before the first write, which is what leaves row and item untouched on
  // a refusal.
  if (folder->HasFile(target, item.get())) {
    platform::ui().msgBox(QStringLiteral("This file is already an item of this folder."));
    return;
  }
  // The date is taken once, so that the row and the item agree even around midnight.
  const QDate today = QDate::currentDate();
  ItemList& list = *w_.ListView1;
  list.setLabel(row_, txtName->text());
  list.setColumn(row_, 1, target);
  // The icon is derived from the target, so it has to be set again whenever the target is.
  list.setIcon(row_, ItemIconNumber(target));
  list.setColumn(row_, 2, txtType->currentText());
  list.setColumn(row_, 4, DashedDate(today));
  list.setColumn(row_, 5, txtVersion->text());
  list.setColumn(row_, 6, txtComments->text());
  item->Description = txtName->text();
  item->Filename = target;
  item->ItemType = txtType->currentText();
  item->Modified = today;
  item->Version = txtVersion->text();
  item->Comments = txtComments->text();
  accept();
}
