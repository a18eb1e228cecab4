/*
 * Builds and runs a modal dialog that edits a list of name and tag text pairs. The rows of the
 * list are the working copy: Form_Load fills them from the store, the two boxes write each change
 * into the current row, and OK stores all rows together. Nothing is written before OK, so leaving
 * in another way drops the edits. Two flags keep the event flow in order: filling_ stops a row's
 * text from echoing back while the boxes are loaded, and unloaded_ lets the unload event go out
 * once.
 */
#include "editor/EditUserTag.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/UserTags.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "script/ScriptEvents.h"

EditUserTag::EditUserTag(TessarinApp& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("EditUserTag"));
  setWindowTitle(QStringLiteral("Edit User Tags"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Label1 = new QLabel(
      QStringLiteral("This dialog box allows you to modify user defined HTML tags.  Please see Tessarin Help for a "
                     "detailed description of its use."),
      this);
  Label1->setWordWrap(true);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Tag")});
  ListView1->setRootIsDecorated(false);
  ListView1->setToolTip(QStringLiteral("All Tags"));
  auto* listLabel = new QLabel(QStringLiteral("All Tags"), this);

  Frame1 = new QGroupBox(QStringLiteral("Edit Tag"), this);
  txtName = new QLineEdit(Frame1);
  txtName->setObjectName(QStringLiteral("txtName"));
  txtTag = new QLineEdit(Frame1);
  txtTag->setObjectName(QStringLiteral("txtTag"));
  auto* frameLayout = new QGridLayout(Frame1);
  frameLayout->addWidget(new QLabel(QStringLiteral("Name:"), Frame1), 0, 0);
  frameLayout->addWidget(txtName, 0, 1);
  frameLayout->addWidget(new QLabel(QStringLiteral("Tag:"), Frame1), 1, 0);
  frameLayout->addWidget(txtTag, 1, 1);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
  cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdAdd);
  buttons->addWidget(cmdRemove);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(listLabel);
  layout->addWidget(ListView1);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  // The dialog's size follows the layout's size hint and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
  // textChanged fires for setText as well as for typing, which is why the two change handlers have
  // to look at filling_.
  connect(txtName, &QLineEdit::textChanged, this, [this] { txtName_Change(); });
  connect(txtTag, &QLineEdit::textChanged, this, [this] { txtTag_Change(); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// The dialog is a local object, so its rows and widgets last only until this function returns. It
// is sized before it is centred, because the position is worked out from the frame's final size.
void EditUserTag::showFor(TessarinApp& app) {
  EditUserTag dialog(app, app.frameWindow());
  dialog.Form_Load();
  dialog.adjustSize();
  if (QScreen* screen = dialog.screen()) {
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
  }
  platform::ui().showModal(dialog);
  // Covers an ending that passed through none of the dialog's own handlers; after one that did,
  // unloaded_ turns this call into a no-op.
  dialog.Form_Unload();
}

void EditUserTag::Form_Load() {
  const std::vector<UserTag> tags = UserTags::read();
  // With no stored tags no row is made current and DL_USERTAGS_LOAD is not sent.
  if (tags.empty()) return;
  // Constructing an item with the list as its parent appends it there, and the list then owns it.
  for (const UserTag& tag : tags) new QTreeWidgetItem(ListView1, {tag.name, tag.text});
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
  // Setting the current item from code does not emit itemClicked, so the boxes are filled by a
  // direct call, after the row has become current.
  ListView1_Click();
  FireScriptEvent(app_.script(), QStringLiteral("DL_USERTAGS_LOAD"));
}

// OK, Cancel, the close event and showFor all lead here, often two of them for one dialog, so the
// script event is sent on the first call alone.
void EditUserTag::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  FireScriptEvent(app_.script(), QStringLiteral("DL_USERTAGS_UNLOAD"));
}

void EditUserTag::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  Form_Unload();
}

// Copies the current row into the boxes. Without a current row they are left as they are.
void EditUserTag::ListView1_Click() {
  QTreeWidgetItem* row = ListView1->currentItem();
  if (!row) return;
  // Raised around both setText calls, whose textChanged signals would otherwise write into the row
  // that is being read.
  filling_ = true;
  txtName->setText(row->text(0));
  txtTag->setText(row->text(1));
  filling_ = false;
}

void EditUserTag::txtName_Change() {
  if (QTreeWidgetItem* row = ListView1->currentItem(); row && !filling_) row->setText(0, txtName->text());
}

void EditUserTag::txtTag_Change() {
  if (QTreeWidgetItem* row = ListView1->currentItem(); row && !filling_) row->setText(1, txtTag->text());
}

void EditUserTag::cmdAdd_Click() {
  // The new row is not selected: the boxes keep editing the row they show.
  QTreeWidgetItem* current = ListView1->currentItem();
  new QTreeWidgetItem(ListView1, {QStringLiteral("Untitled"), QString()});
  // Without a current row there is nothing to put back, and the boxes change nothing until a row
  // becomes current.
  if (current) ListView1->setCurrentItem(current);
}

void EditUserTag::cmdRemove_Click() {
  const int answer =
      platform::ui().msgBox(QStringLiteral("Are you sure you want to remove this tag?"), platform::vbYesNo,
                            QStringLiteral("Remove Tag"));
  if (answer != platform::vbYes) return;
  // Deleting an item takes it out of the list, and deleting nullptr does nothing. Qt then moves
  // the current row to a neighbour, which the next call loads into the boxes.
  delete ListView1->currentItem();
  ListView1_Click();
}

void EditUserTag::cmdOK_Click() {
  std::vector<UserTag> tags;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = ListView1->topLevelItem(i);
    // Rows are stored in list order and just as they stand, including "Untitled" names, empty tags
    // and duplicates.
    tags.push_back({row->text(0), row->text(1)});
  }
  UserTags::write(tags);
  // The refresh comes after the write, so the submenu is rebuilt when the new list is already in
  // the store.
  if (DocumentWindow* doc = app_.activeDocument()) doc->RefreshUserTags();
  hide();
  Form_Unload();
}

void EditUserTag::cmdCancel_Click() {
  // The edited rows are given up unread and go away with the dialog.
  hide();
  Form_Unload();
}
