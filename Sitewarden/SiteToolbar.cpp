/*
 * Builds the bar from one table of buttons and turns mouse events on it into two signals. The
 * constructor walks the table in order, puts a separator before a button that starts a later
 * group, and ties each click to the button's word. The two grip panels have no code of their own:
 * the bar filters their events and follows a drag from press to release.
 */
#include "Sitewarden/SiteToolbar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

#include "Sitewarden/SiteIcons.h"

// Built at the first call and kept for the whole run, so the returned reference stays valid. The
// names also serve as object names and icon keys.
const std::vector<SiteToolbar::Button>& SiteToolbar::buttons() {
  static const std::vector<Button> list{
      {"sbnNew", "Create New Project", "filenew"},
      {"sbnOpen", "Open Existing Project", "fileopen"},
      {"sbnSave", "Save Current Project", "filesave"},
      {"sbnSaveAs", "Save project under a new name", "filesaveas"},
      {"sbnInstall", "Publish Project", "publish"},
      {"sbnNewCat", "Add Folder", "newfolder"},
      {"sbnEditCat", "Folder Properties", "editfolder"},
      {"sbnRemCat", "Remove Folder", "remfolder"},
      {"sbnAddItem", "Add Item", "newitem"},
      {"sbnEditItem", "Item Properties", "edititem"},
      {"sbnRemItem", "Remove Item", "remitem"},
      {"sbnHelp", "Show Help Contents", "helptopics"},
  };
  return list;
}

namespace {

QFrame* panel(QWidget* parent, int width, const QString& name) {
  auto* p = new QFrame(parent);
  p->setObjectName(name);
  p->setFrameStyle(QFrame::Panel | QFrame::Raised);
  p->setFixedWidth(width);
  return p;
}

}  // namespace

SiteToolbar::SiteToolbar(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("SSPanel1"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setFixedHeight(420 / 15);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  for (int i = 0; i < 2; ++i) {
    grip_[i] = panel(this, 3, QStringLiteral("blockThing(%1)").arg(i));
    grip_[i]->setCursor(Qt::SizeAllCursor);
    grip_[i]->installEventFilter(this);
    row->addWidget(grip_[i]);
  }
  row->addSpacing(3);
  // The first group needs no entry, as no button stands before it; the four starts give separator1
  // to separator4.
  const char* groupStarts[] = {"sbnInstall", "sbnNewCat", "sbnAddItem", "sbnHelp"};
  int separators = 0;
  for (const Button& b : buttons()) {
    for (const char* start : groupStarts)
      if (qstrcmp(start, b.name) == 0) row->addWidget(panel(this, 2, QStringLiteral("separator%1").arg(++separators)));
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setToolTip(QString::fromLatin1(b.tip));
    button->setIcon(ToolbarIcon(QString::fromLatin1(b.name)));
    button->setAutoRaise(true);
    button->setFixedSize(345 / 15, 345 / 15);
    button->setFocusPolicy(Qt::NoFocus);
    // Copied into the lambda, which runs long after this loop.
    const QString word = QString::fromLatin1(b.word);
    connect(button, &QToolButton::clicked, this, [this, word] { emit command(word); });
    row->addWidget(button);
  }
  row->addStretch(1);
}

// Searches by object name and type; null when no button has the name.
QToolButton* SiteToolbar::button(const QString& name) const { return findChild<QToolButton*>(name); }

bool SiteToolbar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grip_[0] && watched != grip_[1]) return QFrame::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    dragging_ = true;
    return true;
  }
  // Qt keeps sending the mouse to the widget that was pressed, so the release arrives here
  // wherever the pointer is. The global position then finds the widget under it.
  if (event->type() == QEvent::MouseButtonRelease && dragging_) {
    dragging_ = false;
    emit dropped(QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
    return true;
  }
  return QFrame::eventFilter(watched, event);
}
