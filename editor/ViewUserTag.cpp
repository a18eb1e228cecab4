/*
 * Lists the user tags in a floating tool window and writes the chosen one over the active
 * document's selection. showFor reuses a palette that is already a direct child of the frame, or
 * builds one and runs Form_Load, which fills the tree. Double click and the popup menu both end in
 * insertSelected, but the double click alone also tells scripts what was inserted. Closing runs
 * Form_Unload, whose event fires once per palette.
 */
#include "editor/ViewUserTag.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "editor/EditUserTag.h"
#include "editor/UserTags.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptEvents.h"

ViewUserTag::ViewUserTag(TessarinApp& app, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), app_(app) {
  setObjectName(QStringLiteral("ViewUserTag"));
  setWindowTitle(QStringLiteral("User Tags  (Double Click to Insert)"));
  // Closing also destroys the widget, so a later showFor builds a new palette and reads the tags
  // afresh.
  setAttribute(Qt::WA_DeleteOnClose);

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Tag")});
  ListView1->setRootIsDecorated(false);
  // Mouse presses on an item view arrive at its viewport, so a filter on the tree itself would
  // miss them.
  ListView1->viewport()->installEventFilter(this);
  // The list fills the window's inner area whatever its size.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListView1);

  mnuPopup = new QMenu(this);
  mnuInsert = mnuPopup->addAction(QStringLiteral("&Insert User Tag"));
  mnuEdit = mnuPopup->addAction(QStringLiteral("&Edit Tags..."));
  mnuPopup->setDefaultAction(mnuInsert);
  connect(mnuInsert, &QAction::triggered, this, [this] { mnuInsert_Click(); });
  connect(mnuEdit, &QAction::triggered, this, [this] { mnuEdit_Click(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1_DblClick(); });
}

ViewUserTag* ViewUserTag::showFor(TessarinApp& app) {
  // One palette for the program: a loaded one is only brought forward.
  QWidget* frame = app.frameWindow();
  ViewUserTag* palette = frame ? frame->findChild<ViewUserTag*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!palette) {
    palette = new ViewUserTag(app, frame);
    palette->Form_Load();
  }
  palette->show();
  palette->raise();
  return palette;
}

void ViewUserTag::Form_Load() {
  const std::vector<UserTag> tags = UserTags::read();
  // With no tags there is no row 0 to select, and DL_UTAGLIST_LOAD is not fired.
  if (tags.empty()) return;
  for (const UserTag& tag : tags) new QTreeWidgetItem(ListView1, {tag.name, tag.text});
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
  FireScriptEvent(app_.script(), QStringLiteral("DL_UTAGLIST_LOAD"));
}

void ViewUserTag::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  FireScriptEvent(app_.script(), QStringLiteral("DL_UTAGLIST_UNLOAD"));
}

void ViewUserTag::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  Form_Unload();
}

std::optional<QString> ViewUserTag::insertSelected() {
  QTreeWidgetItem* row = ListView1->currentItem();
  DocumentWindow* doc = app_.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  // Both a current row and an edit box are needed; nullopt tells the caller that the document was
  // left alone.
  if (!row || !box) return std::nullopt;
  const QString text = row->text(1);
  box->setSelText(text);
  return text;
}

void ViewUserTag::ListView1_DblClick() {
  const std::optional<QString> text = insertSelected();
  if (!text) return;
  // HI has to hold the text before the event fires, or the script's handler would read an older
  // value.
  SetEventValue(app_.script(), QStringLiteral("HI"), *text);
  FireScriptEvent(app_.script(), QStringLiteral("DL_UTAGLIST_INSERT"));
}

void ViewUserTag::ListView1_MouseDown(int button, const QPoint& at) {
  if (button != Qt::RightButton) return;
  mnuPopup->popup(at);
}

// The result is dropped, so an insert from the menu fires no DL_UTAGLIST_INSERT.
void ViewUserTag::mnuInsert_Click() { insertSelected(); }

void ViewUserTag::mnuEdit_Click() { EditUserTag::showFor(app_); }

bool ViewUserTag::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      // The row under the pointer becomes current before the menu opens, so Insert acts on the row
      // that was clicked. A click below the last row keeps the current one.
      if (QTreeWidgetItem* row = ListView1->itemAt(mouse->position().toPoint())) ListView1->setCurrentItem(row);
      ListView1_MouseDown(Qt::RightButton, mouse->globalPosition().toPoint());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
