/*
 * Collects site details and up to fifty links on slides and turns them into a page in a new code
 * editor window. Grid cells are not edited in place: txtEntry and the grid's current cell mirror
 * each other through two signal handlers, with entering_ keeping one from setting off the other.
 * On finishing, createSite() reads the widgets through answers(), builds the page text and hands
 * the opening of the editor to the wizard's steps.
 */
#include "dialogs/LinksWizard.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/SiteWizardSteps.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"
#include "script/EventNames.h"

// A missing window and a window without an edit box count as the same failure, and the text is set
// only when both are there.
StepResult OpenInNewCodeEditor(TessarinApp& app, const QString& text) {
  DocumentWindow* window = app.NewCodeDocument();
  richtext::RichTextBox* box = window ? window->editBox() : nullptr;
  if (!box) return StepFailure{75, QStringLiteral("Path/File access error: no code editor window could be opened")};
  box->setText(text);
  return std::nullopt;
}

Wizard_Links::Wizard_Links(TessarinApp& app, QWidget* parent)
    : SiteWizard(app, QStringLiteral("Wizard_Links"), QStringLiteral("Link Page Wizard"),
                 ScriptEvents::WZ_LINKS_LOAD, ScriptEvents::WZ_LINKS_UNLOAD, parent) {
  QVBoxLayout* box = nullptr;
  addSlide(QStringLiteral("Welcome!"), &box);
  addText(box, QStringLiteral(
                   "Welcome to the Link Page Wizard!  This wizard will create a link page based on the options you "
                   "specify.  "));
  addText(box, QStringLiteral("Click Next to go on, Back to change an earlier answer, or Cancel to leave."));
  addText(box, QStringLiteral("When you're ready to begin, click Next."));
  box->addStretch();

  addSlide(QStringLiteral("Site Information"), &box);
  addText(box, QStringLiteral(
                   "The wizard needs to know some basic site information.  Please enter the appropriate values "
                   "below."));
  // Creates the three site fields and sets the pointers that answers() reads later.
  addSiteFields(box, txtSiteName, txtWebmasterName, txtWebmasterEmail);
  box->addStretch();

  addSlide(QStringLiteral("Links"), &box);
  addText(box, QStringLiteral(
                   "You may now enter up to 50 links and descriptions using the grid below.  Blank entries or "
                   "entries with incomplete information will not be inserted."));
  txtEntry = new QLineEdit;
  txtEntry->setObjectName(QStringLiteral("txtEntry"));
  box->addWidget(txtEntry);
  Grid1 = new QTableWidget(50, 3);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  // Typing goes through txtEntry, so the cells themselves must not open an editor.
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Row 0 is the heading row; there is no fixed column.
  Grid1->verticalHeader()->hide();
  Grid1->verticalHeader()->setDefaultSectionSize(18);
  box->addWidget(Grid1, 1);
  connect(txtEntry, &QLineEdit::textChanged, this, &Wizard_Links::txtEntry_Change);
  connect(Grid1, &QTableWidget::currentCellChanged, this, &Wizard_Links::Grid1_EnterCell);

  addReadySlide();
  paintPicture(QStringLiteral("Link Page"), QColor(0x60, 0x30, 0x80));
}

bool Wizard_Links::prepare() {
  Grid1->setHorizontalHeaderLabels({QStringLiteral("Title"), QStringLiteral("URL"), QStringLiteral("Description")});
  for (int c = 0; c < 3; ++c) Grid1->setColumnWidth(c, twipsX(1350));
  // Making the first cell current gives txtEntry a target, since txtEntry_Change() drops what is
  // typed while no cell is current.
  Grid1->setCurrentCell(0, 0);
  return true;
}

void Wizard_Links::txtEntry_Change() {
  // The text was just loaded from the cell by Grid1_EnterCell(), so it must not be written back.
  // Otherwise merely visiting an empty cell would create an item in it.
  if (entering_) return;
  const int row = Grid1->currentRow();
  const int column = Grid1->currentColumn();
  if (row < 0 || column < 0) return;
  QTableWidgetItem* item = Grid1->item(row, column);
  // A QTableWidget cell has no item until one is set, so the first character typed creates it. The
  // table owns the item from then on.
  if (!item) Grid1->setItem(row, column, item = new QTableWidgetItem);
  item->setText(txtEntry->text());
}

void Wizard_Links::Grid1_EnterCell() {
  const int row = Grid1->currentRow();
  const int column = Grid1->currentColumn();
  QTableWidgetItem* item = row >= 0 && column >= 0 ? Grid1->item(row, column) : nullptr;
  // setText() raises textChanged at once, inside this call, so the flag needs to be up only around
  // it. A cell without an item clears the entry box.
  entering_ = true;
  txtEntry->setText(item ? item->text() : QString());
  entering_ = false;
}

LinksPageAnswers Wizard_Links::answers() const {
  LinksPageAnswers a;
  a.siteName = txtSiteName->text();
  a.webmasterName = txtWebmasterName->text();
  a.webmasterEmail = txtWebmasterEmail->text();
  for (int r = 0; r < 50; ++r)
    for (int c = 0; c < 3; ++c)
      if (QTableWidgetItem* item = Grid1->item(r, c))
        a.rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = item->text();
  return a;
}

bool Wizard_Links::createSite() {
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  SiteWizardSteps steps = makeSteps();
  // The page is built while the wizard is still on screen, so the bar can move with the rows. The
  // window is hidden only afterwards, before the editor opens.
  const QString page = LinksPageText(answers(), [&steps](int value) { steps.setProgress(value); });
  hide();
  steps.run([&] { return OpenInNewCodeEditor(app_, page); });
  return true;
}
