/*
 * Builds a floating palette of four pages under a tab bar, with the starting values written into
 * the fields. Helper functions make each page from a vertical layout, and the constructor stacks
 * the pages in tab order, so one index serves both the bar and the stack. A single palette is
 * found again by its object name under the frame window; closing it clears that name, and the next
 * use builds a fresh one.
 */
#include "windows/PropertiesDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "frame/shared/TessarinApp.h"

namespace {

// A colour box: a small swatch that shows a colour (red, green, blue).
QLabel* swatch(QWidget* parent, const char* rgb) {
  // The colour goes into a style sheet as text, so it has to be in a form style sheets accept,
  // such as #0000ff.
  auto* box = new QLabel(parent);
  box->setFixedSize(22, 14);
  box->setFrameShape(QFrame::Box);
  box->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(rgb)));
  return box;
}

QPushButton* pick(QWidget* parent) {
  auto* b = new QPushButton(QStringLiteral("?"), parent);
  b->setFixedSize(18, 16);
  return b;
}

// A row of the Colors frames: label, colour box, "&Default", "?".
void colourRow(QGridLayout* grid, int row, const char* label, const char* rgb, bool byDefault = false) {
  // The parent is read from the grid, so the grid must already be installed on a widget when a row
  // is added.
  QWidget* parent = grid->parentWidget();
  // A null label leaves column 0 empty, and the other cells keep their columns.
  if (label) grid->addWidget(new QLabel(QLatin1String(label), parent), row, 0);
  grid->addWidget(swatch(parent, rgb), row, 1);
  auto* check = new QCheckBox(QStringLiteral("&Default"), parent);
  check->setChecked(byDefault);
  grid->addWidget(check, row, 2);
  grid->addWidget(pick(parent), row, 3);
}

// The Page and Frame tabs each call this and get their own set of widgets.
QGroupBox* colorsFrame(QWidget* parent) {
  auto* frame = new QGroupBox(QStringLiteral("Colors"), parent);
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  colourRow(grid, 0, "Text:", "#000000");
  colourRow(grid, 1, "Link:", "#0000ff");
  colourRow(grid, 2, "Visited:", "#800080");
  colourRow(grid, 3, "Active:", "#0000ff");
  return frame;
}

QFormLayout* form(QWidget* page) {
  auto* f = new QFormLayout;
  f->setContentsMargins(0, 0, 0, 0);
  f->setVerticalSpacing(2);
  // The cast is unchecked and relies on newPage having given the page a QVBoxLayout. The form
  // lands below whatever the page already holds, so the order of calls is the order on screen.
  static_cast<QVBoxLayout*>(page->layout())->addLayout(f);
  return f;
}

// The page has no parent yet; the stack becomes its owner when the constructor adds it. The index
// only forms the object name and should equal the page's place in the stack.
QWidget* newPage(int index) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("picTab(%1)").arg(index));
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(3);
  return page;
}

QWidget* pageTab() {
  QWidget* page = newPage(0);
  QFormLayout* f = form(page);
  f->addRow(QStringLiteral("Page Title:"), new QLineEdit(QStringLiteral("My Home Page"), page));
  f->addRow(QStringLiteral("Full URL:"), new QLineEdit(QStringLiteral("http://www.yourserver.com/"), page));
  page->layout()->addWidget(colorsFrame(page));
  auto* custom = new QCheckBox(QStringLiteral("&Custom Background"), page);
  custom->setChecked(true);
  page->layout()->addWidget(custom);
  // Radio buttons exclude each other among children of one parent, so Color and File get a widget
  // of their own.
  auto* background = new QWidget(page);
  auto* grid = new QGridLayout(background);
  grid->setContentsMargins(12, 0, 0, 0);
  grid->setVerticalSpacing(1);
  auto* byColor = new QRadioButton(QStringLiteral("&Color"), background);
  byColor->setChecked(true);
  grid->addWidget(byColor, 0, 0);
  grid->addWidget(swatch(background, "#c0c0c0"), 0, 1);
  grid->addWidget(new QCheckBox(QStringLiteral("&Default"), background), 0, 2);
  grid->addWidget(pick(background), 0, 3);
  grid->addWidget(new QRadioButton(QStringLiteral("&File"), background), 1, 0);
  // The field spans columns 1 and 2, under the swatch and the check box above, which keeps both
  // "?" buttons in column 3.
  grid->addWidget(new QLineEdit(background), 1, 1, 1, 2);
  grid->addWidget(pick(background), 1, 3);
  page->layout()->addWidget(background);
  // The stretch takes the spare height, so the controls stay together at the top of the page.
  static_cast<QVBoxLayout*>(page->layout())->addStretch();
  return page;
}

QWidget* frameTab() {
  QWidget* page = newPage(1);
  form(page)->addRow(QStringLiteral("Frame Name:"), new QLineEdit(QStringLiteral("Hey!  I'm a Frame!"), page));
  page->layout()->addWidget(colorsFrame(page));
  static_cast<QVBoxLayout*>(page->layout())->addStretch();
  return page;
}

QWidget* formTab() {
  QWidget* page = newPage(2);
  form(page)->addRow(QStringLiteral("Form Target:"), new QLineEdit(page));
  auto* methods = new QListWidget(page);
  methods->setObjectName(QStringLiteral("lstMethod"));
  methods->addItems({QStringLiteral("Get"), QStringLiteral("Post")});
  methods->setMaximumHeight(44);
  page->layout()->addWidget(methods);
  static_cast<QVBoxLayout*>(page->layout())->addStretch();
  return page;
}

// Each group's buttons are children of its own box, so a choice in one group leaves the others
// alone. selected counts from zero, and a value outside the list checks none.
QGroupBox* choices(QWidget* parent, const char* title, std::initializer_list<const char*> options, int selected) {
  auto* box = new QGroupBox(QLatin1String(title), parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(2);
  int i = 0;
  for (const char* o : options) {
    auto* r = new QRadioButton(QLatin1String(o), box);
    // For the vertical group selected is 1, so the second button, Middle, starts checked.
    r->setChecked(i++ == selected);
    row->addWidget(r);
  }
  return box;
}

QWidget* tableTab() {
  QWidget* page = newPage(3);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(1);
  const char* labels[] = {"Rows:", "Columns:", "Border:", "Cell Padding:", "Cell Spacing:", "Width:"};
  const char* values[] = {"3", "3", "1", "", "", ""};
  // Six fields fill two columns of three. For i = 4, Cell Spacing, the row is 4 % 3 = 1, the
  // label's column is (4 / 3) * 2 = 2 and the field goes in column 3.
  for (int i = 0; i < 6; ++i) {
    grid->addWidget(new QLabel(QLatin1String(labels[i]), page), i % 3, (i / 3) * 2);
    auto* edit = new QLineEdit(QLatin1String(values[i]), page);
    edit->setMaximumWidth(36);
    grid->addWidget(edit, i % 3, (i / 3) * 2 + 1);
  }
  static_cast<QVBoxLayout*>(page->layout())->addLayout(grid);
  auto* back = new QGridLayout;
  back->addWidget(new QLabel(QStringLiteral("Back Color:"), page), 0, 0);
  back->addWidget(swatch(page, "#ffffff"), 0, 1);
  auto* byDefault = new QCheckBox(QStringLiteral("&Default"), page);
  byDefault->setChecked(true);
  back->addWidget(byDefault, 0, 2);
  back->addWidget(pick(page), 0, 3);
  static_cast<QVBoxLayout*>(page->layout())->addLayout(back);
  auto* caption = new QHBoxLayout;
  caption->addWidget(new QCheckBox(QStringLiteral("&Caption"), page));
  // Top and Bottom are children of the page itself and exclude only each other, because the
  // alignment buttons below sit in their own boxes.
  auto* top = new QRadioButton(QStringLiteral("&Top"), page);
  top->setChecked(true);
  caption->addWidget(top);
  caption->addWidget(new QRadioButton(QStringLiteral("&Bottom"), page));
  static_cast<QVBoxLayout*>(page->layout())->addLayout(caption);
  page->layout()->addWidget(choices(page, "Horiz. Alignment", {"&Left", "&Center", "&Right"}, 0));
  page->layout()->addWidget(choices(page, "Vert. Alignment", {"&Top", "&Middle", "&Bottom", "B&aseline"}, 1));
  static_cast<QVBoxLayout*>(page->layout())->addStretch();
  return page;
}

}  // namespace

PropertiesDlg::PropertiesDlg(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("PropertiesDlg"));
  setWindowTitle(QStringLiteral("Properties"));
  // Closing deletes the palette instead of hiding it, so edits in its fields do not survive.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(0);
  tabStrip_ = new QTabBar(this);
  tabStrip_->setObjectName(QStringLiteral("TabStrip1"));
  tabStrip_->setExpanding(false);
  for (const char* t : {"Page", "Frame", "Form", "Table"}) tabStrip_->addTab(QLatin1String(t));
  pages_ = new QStackedWidget(this);
  // The pages must be listed in the order of the tabs above, since TabStrip1_Click uses the tab's
  // index for the stack.
  for (QWidget* page : {pageTab(), frameTab(), formTab(), tableTab()}) pages_->addWidget(page);
  v->addWidget(tabStrip_);
  v->addWidget(pages_);
  // Adding the first tab changes the current tab, so the connection waits until pages_ exists and
  // is filled; made earlier, it would run the slot without a stack.
  connect(tabStrip_, &QTabBar::currentChanged, this, &PropertiesDlg::TabStrip1_Click);
  Form_Load();
}

PropertiesDlg& PropertiesDlg::instance(TessarinApp& app) {
  QWidget* frame = app.frameWindow();
  // Only a direct child of the frame that still bears the name counts as loaded, so a palette
  // already closed is passed over.
  if (frame)
    if (auto* loaded = frame->findChild<PropertiesDlg*>(QStringLiteral("PropertiesDlg"), Qt::FindDirectChildrenOnly))
      return *loaded;
  return *new PropertiesDlg(frame);
}

// An index outside the stack gives null.
QWidget* PropertiesDlg::picTab(int index) const { return pages_->widget(index); }
QWidget* PropertiesDlg::shownPage() const { return pages_->currentWidget(); }

// 3150 x 3870 twips at 5460, 1980 twips from the screen's corner.
void PropertiesDlg::Form_Load() {
  // At 15 twips to the pixel, 3150 by 3870 becomes 210 by 258, and the offsets 5460 and 1980
  // become 364 and 132.
  resize(210, 258);
  move(364, 132);
}

// A closed palette is gone, even while it waits to be deleted: the next
// use loads a new one.
void PropertiesDlg::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The base class runs first because the event's final state decides: if the close was refused,
  // the name stays and instance still finds this palette.
  if (event->isAccepted()) setObjectName(QString());
}

void PropertiesDlg::TabStrip1_Click() { pages_->setCurrentIndex(tabStrip_->currentIndex()); }
