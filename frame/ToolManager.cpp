/*
 * Edits a list of title and path pairs in a modal dialog. ShowToolManager builds the window, has
 * Form_Load fill the rows from the settings and then shows it; OK writes the rows back and Cancel
 * drops them. The two text boxes and the list are tied together: picking a row fills the boxes,
 * and typing in a box writes to the selected row. Code that changes rows blocks the list's signals
 * while it does so, to keep such changes from coming back as if the user had made them.
 */
#include "frame/ToolManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frame/CentreOnScreen.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "platform/Services.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");
const QString kTools = QStringLiteral("Tools");

// Picture 1 of the list's images: a small gear-like tool face.
QIcon toolPicture() {
  QPixmap pixmap(16, 16);
  // A new pixmap has undefined contents, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(90, 110, 150));
  p.setPen(QPen(QColor(30, 40, 70), 1));
  // The pen is one pixel wide and centred on the edge, so half coordinates make it cover whole
  // pixels: the left edge at 1.5 fills 1 to 2 and stays sharp under antialiasing.
  p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 2, 2);
  p.setBrush(QColor(230, 190, 60));
  p.drawRect(QRectF(5.5, 1.5, 5, 4));
  return QIcon(pixmap);
}

}  // namespace

// Builds and connects the widgets but leaves the list empty until Form_Load. Only a reference to
// the state is kept, so the caller's AppState must outlive the window.
ToolManager::ToolManager(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state) {
  // The tests look the list up by its object name, so a renamed widget must be changed there too.
  setObjectName(QStringLiteral("ToolManager"));
  setWindowTitle(QStringLiteral("Tool Manager"));
  auto* layout = new QVBoxLayout(this);
  auto* welcome = new QLabel(QStringLiteral("Welcome to the Tool Manager.  This dialog box will allow you to add or "
                                            "remove tools and edit a tool's path or title."),
                             this);
  welcome->setWordWrap(true);
  layout->addWidget(welcome);

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("Tool Title"), QStringLiteral("Path")});
  ListView1->setRootIsDecorated(false);
  // Editing in place starts with the edit key or with a click on a row that is already selected; a
  // first click only selects.
  ListView1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  ListView1->header()->setStretchLastSection(true);
  ListView1->setColumnWidth(0, 180);
  layout->addWidget(ListView1, 1);

  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("Title:"), this), 0, 0);
  txtTitle = new QLineEdit(this);
  txtTitle->setObjectName(QStringLiteral("txtTitle"));
  boxes->addWidget(txtTitle, 0, 1);
  boxes->addWidget(new QLabel(QStringLiteral("Path:"), this), 1, 0);
  txtPath = new QLineEdit(this);
  txtPath->setObjectName(QStringLiteral("txtPath"));
  boxes->addWidget(txtPath, 1, 1);
  cmdChoosePath = new QPushButton(QStringLiteral("&Choose Path"), this);
  cmdChoosePath->setObjectName(QStringLiteral("cmdChoosePath"));
  boxes->addWidget(cmdChoosePath, 1, 2);
  layout->addLayout(boxes);

  auto* buttons = new QHBoxLayout;
  cmdAddTool = new QPushButton(QStringLiteral("&Add Tool"), this);
  cmdAddTool->setObjectName(QStringLiteral("cmdAddTool"));
  cmdRemove = new QPushButton(QStringLiteral("&Remove Tool"), this);
  cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
  cmdOk = new QPushButton(QStringLiteral("&OK"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdAddTool);
  buttons->addWidget(cmdRemove);
  buttons->addStretch(1);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  setFixedSize(520, 380);

  connect(ListView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { ListView1_Click(item); });
  connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ListView1_Click(item); });
  connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column == 0) ListView1_AfterLabelEdit(item);
  });
  // textChanged also fires when code sets the text, not only on typing. cmdChoosePath_Click relies
  // on this to get the chosen path into the row.
  connect(txtTitle, &QLineEdit::textChanged, this, &ToolManager::txtTitle_Change);
  connect(txtPath, &QLineEdit::textChanged, this, &ToolManager::txtPath_Change);
  connect(cmdAddTool, &QPushButton::clicked, this, &ToolManager::cmdAddTool_Click);
  connect(cmdRemove, &QPushButton::clicked, this, &ToolManager::cmdRemove_Click);
  connect(cmdChoosePath, &QPushButton::clicked, this, &ToolManager::cmdChoosePath_Click);
  connect(cmdOk, &QPushButton::clicked, this, &ToolManager::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &ToolManager::cmdCancel_Click);
}

ToolManager::~ToolManager() = default;

void ToolManager::Form_Load() {
  CentreOnScreen(*this);
  // A count that is not a number counts as none, as in the Tools menus.
  const int count = ReadSetting(kApp, kTools, QStringLiteral("NumTools"), QStringLiteral("0")).trimmed().toInt();
  // Stored tools count from 1, and a count of zero or less adds nothing. A missing key gets its
  // default, so NumTools 2 with nothing stored for tool 2 gives a row "Untitled Tool" with path
  // "Unknown". Rows are added without clearing the list, so a second load of the same window would
  // show them twice.
  for (int n = 1; n <= count; ++n)
    addRow(ReadSetting(kApp, kTools, QStringLiteral("ToolTitle%1").arg(n), QStringLiteral("Untitled Tool")),
           ReadSetting(kApp, kTools, QStringLiteral("ToolPath%1").arg(n), QStringLiteral("Unknown")));
  // The dialog opens with no row selected, so typing changes nothing until the user picks one.
  ListView1->setCurrentItem(nullptr);
  ListView1->clearSelection();
}

void ToolManager::addRow(const QString& title, const QString& path) {
  // Setting the icon and flags would raise itemChanged. Only the widget's own signals are held
  // back; its model still reports the new row, so the list is redrawn.
  const QSignalBlocker quiet(ListView1);
  // Creating the item with the list as parent appends it and gives the list ownership. It is not
  // selected.
  auto* item = new QTreeWidgetItem(ListView1, {title, path});
  item->setIcon(0, toolPicture());
  item->setFlags(item->flags() | Qt::ItemIsEditable);
}

// Goes by the selection, not the current item, so a cleared selection gives null and the callers
// then leave the rows alone.
QTreeWidgetItem* ToolManager::selected() const {
  const QList<QTreeWidgetItem*> items = ListView1->selectedItems();
  return items.isEmpty() ? nullptr : items.first();
}

void ToolManager::ListView1_Click(QTreeWidgetItem* item) {
  // Clearing the current item also signals, with a null item; the boxes then keep their text.
  if (!item) return;
  txtTitle->setText(item->text(0));
  txtPath->setText(item->text(1));
}

void ToolManager::txtTitle_Change() {
  if (QTreeWidgetItem* item = selected()) {
    // Without the block, itemChanged would lead to ListView1_AfterLabelEdit, which sets the box
    // again and so moves the cursor to the end while the user is typing in the middle.
    const QSignalBlocker quiet(ListView1);
    item->setText(0, txtTitle->text());
  }
}

void ToolManager::txtPath_Change() {
  if (QTreeWidgetItem* item = selected()) {
    const QSignalBlocker quiet(ListView1);
    item->setText(1, txtPath->text());
  }
}

void ToolManager::ListView1_AfterLabelEdit(QTreeWidgetItem* item) {
  // A change to a row that is not selected must not overwrite the box. Setting the box calls
  // txtTitle_Change, which writes the same text back with signals blocked, so the exchange ends
  // there.
  if (item && item == selected()) txtTitle->setText(item->text(0));
}

// A new tool starts with an empty path, not the "Unknown" that Form_Load gives a missing one.
void ToolManager::cmdAddTool_Click() { addRow(QStringLiteral("Untitled Tool"), QString()); }

void ToolManager::cmdRemove_Click() {
  QTreeWidgetItem* item = selected();
  if (!item) return;
  // Deleting the current row makes the list move to another one; with signals blocked, the boxes
  // are not filled from it.
  const QSignalBlocker quiet(ListView1);
  // The item takes itself out of the list when deleted, and the rows after it move up one place.
  delete item;
  // What is left is not selected until the user clicks a row.
  ListView1->setCurrentItem(nullptr);
  ListView1->clearSelection();
}

void ToolManager::cmdChoosePath_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Applications|*|All Files|*|");
  request.fileName = txtPath->text();
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  // A cancelled dialog hands back the name it was opened on.
  const auto chosen = platform::ui().showOpen(request);
  // After a cancel the old name still goes through the check below, so cancelling over a path that
  // does not exist also brings up the message.
  const QString name = chosen ? chosen->fileName : request.fileName;
  if (!CheckFileExists(state_, name)) {
    platform::ui().msgBox(QStringLiteral("This file does not exist."));
    return;
  }
  // Changing the box runs txtPath_Change, which stores the name in the selected row, if there is
  // one.
  txtPath->setText(name);
}

void ToolManager::cmdOk_Click() {
  const int count = ListView1->topLevelItemCount();
  // The count decides how many entries are read back. After going from three tools to two, the
  // keys of tool 3 stay in the settings but Form_Load stops at 2.
  WriteSetting(kApp, kTools, QStringLiteral("NumTools"), QString::number(count));
  for (int i = 0; i < count; ++i) {
    const QTreeWidgetItem* item = ListView1->topLevelItem(i);
    // Row 0 is stored as tool 1, so the numbers have no gaps after a removal.
    WriteSetting(kApp, kTools, QStringLiteral("ToolTitle%1").arg(i + 1), item->text(0));
    WriteSetting(kApp, kTools, QStringLiteral("ToolPath%1").arg(i + 1), item->text(1));
  }
  accept();
}

void ToolManager::cmdCancel_Click() { reject(); }

void ShowToolManager(const AppState& state, QWidget* parent) {
  ToolManager window(state, parent);
  // The rows must be loaded before showModal, which returns only when the dialog has closed.
  window.Form_Load();
  platform::ui().showModal(window);
}
