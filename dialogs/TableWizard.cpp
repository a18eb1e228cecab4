/*
 * Lets the user fill in a grid of cells and turns it into the text of a table for the document.
 * The grid and the caption label hold the answers until the end: the buttons change them in place,
 * and build() reads both back and passes them to BuildWizardTable. Row 0 of the grid holds the
 * column captions and becomes the heading row. Adding, removing and current-cell work goes through
 * the GridEditor, which ties the grid to the one-line cell editor below it.
 */
#include "dialogs/TableWizard.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "dialogs/GridEditor.h"
#include "dialogs/TableBuilder.h"
#include "frame/DocumentCommands.h"
#include "platform/Services.h"

using namespace DialogWidgets;

namespace {

constexpr int kStartColumns = 5;
constexpr int kStartRows = 5;

}  // namespace

TableWizard::TableWizard(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app,
                    ElementDialogSpec::make("TableWizard", "TableWizard", "WZ_TABLE", ElementDialogSpec::Source::None,
                                            InsertMode::Coloured),
                    target) {
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);

  auto* welcome = new QLabel(
      QStringLiteral("Welcome to the TableWizard!  Use the Add, Remove, and Clear buttons to add and remove cells.  If "
                     "you wish, you may enter text for the cells now.  If you need more help, press F1 now."),
      this);
  welcome->setWordWrap(true);
  // This label is the only place the table's caption is kept. Left unedited, "New Table" itself
  // goes into the finished table.
  lblCaption = new QLabel(QStringLiteral("New Table"), this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setAlignment(Qt::AlignCenter);
  QFont bold = lblCaption->font();
  bold.setBold(true);
  lblCaption->setFont(bold);

  Grid1 = new QTableWidget(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setMinimumSize(330, 200);
  txtCurcell = lineEdit(this, "txtCurcell");
  // Takes both widgets, so it comes after their creation. The width loop follows because
  // QTableWidget ignores a width for a column it does not have yet; it covers the starting columns
  // only.
  grid = new GridEditor(Grid1, txtCurcell, kStartColumns, kStartRows);
  for (int c = 0; c < kStartColumns; ++c) Grid1->setColumnWidth(c, 64);

  // OK and Cancel come from the base dialog, so here they are only renamed and relabelled, and no
  // click is connected for them below.
  cmdOK->setObjectName(QStringLiteral("cmdOk"));
  cmdOK->setText(QStringLiteral("&OK"));
  cmdCancel->setText(QStringLiteral("&Cancel"));
  cmdHelp = button(this, "cmdHelp", QStringLiteral("&Help"));
  cmdAddC = button(this, "cmdAddC", QStringLiteral("Add &Column"));
  cmdAddR = button(this, "cmdAddR", QStringLiteral("Add &Row"));
  cmdRemoveC = button(this, "cmdRemoveC", QStringLiteral("Remove C&olumn"));
  cmdRemoveR = button(this, "cmdRemoveR", QStringLiteral("Remove Ro&w"));
  cmdEditTitle = button(this, "cmdEditTitle", QStringLiteral("&Edit Title"));
  cmdEditCol = button(this, "cmdEditCol", QStringLiteral("Edit Colum&n"));
  cmdX = button(this, "cmdX", QStringLiteral("X"));
  cmdO = button(this, "cmdO", QStringLiteral("O"));
  for (QPushButton* b : {cmdX, cmdO}) b->setFixedWidth(28);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  connect(cmdAddC, &QPushButton::clicked, this, [this] { cmdAddC_Click(); });
  connect(cmdAddR, &QPushButton::clicked, this, [this] { cmdAddR_Click(); });
  connect(cmdRemoveC, &QPushButton::clicked, this, [this] { cmdRemoveC_Click(); });
  connect(cmdRemoveR, &QPushButton::clicked, this, [this] { cmdRemoveR_Click(); });
  connect(cmdEditTitle, &QPushButton::clicked, this, [this] { cmdEditTitle_Click(); });
  connect(cmdEditCol, &QPushButton::clicked, this, [this] { cmdEditCol_Click(); });
  connect(cmdX, &QPushButton::clicked, this, [this] { cmdX_Click(); });
  connect(cmdO, &QPushButton::clicked, this, [this] { cmdO_Click(); });

  auto* right = new QVBoxLayout;
  for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp}) right->addWidget(b);
  right->addSpacing(12);
  for (QPushButton* b : {cmdAddC, cmdAddR, cmdRemoveC, cmdRemoveR, cmdEditTitle, cmdEditCol}) right->addWidget(b);
  right->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(cmdX);
  bottom->addWidget(cmdO);
  bottom->addWidget(txtCurcell);
  auto* left = new QVBoxLayout;
  left->addWidget(welcome);
  left->addWidget(lblCaption);
  left->addWidget(Grid1, 1);
  left->addLayout(bottom);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);
  setMinimumSize(459, 397);
  // Tab goes from the grid to the cell editor, where the typing is done.
  Grid1->setTabKeyNavigation(false);
  setTabOrder(Grid1, txtCurcell);
}

void TableWizard::showFor(TessarinApp& app) {
  // The dialog lives on the stack and is destroyed as soon as run() returns.
  TableWizard dialog(app);
  dialog.run();
}

void TableWizard::afterLoad() {
  // Row 1 is the first row below the captions, so entry starts in a body cell and not in a
  // heading.
  grid->setCurrent(1, 0);
  Grid1->setFocus();
}

void TableWizard::cmdAddC_Click() { grid->addColumn(); }
void TableWizard::cmdAddR_Click() { grid->addRow(); }

// Columns go from the right-hand end wherever the current cell is, while cmdRemoveR_Click takes
// out the current row. Both beep when the grid refuses.
void TableWizard::cmdRemoveC_Click() {
  if (!grid->removeLastColumn()) platform::ui().beep();
}

void TableWizard::cmdRemoveR_Click() {
  if (!grid->removeRow(grid->Row())) platform::ui().beep();
}

void TableWizard::cmdEditTitle_Click() {
  const QString caption =
      platform::ui().inputBox(QStringLiteral("Enter new caption for table."), QStringLiteral("Edit Title"));
  // An empty answer keeps the old caption, so the title cannot be blanked here.
  if (!caption.isEmpty()) lblCaption->setText(caption);
}

void TableWizard::cmdEditCol_Click() {
  const QString caption =
      platform::ui().inputBox(QStringLiteral("Enter a new caption for this column."), QStringLiteral("Edit Caption"));
  // The caption goes to row 0 of the current cell's column, whichever row is current: from row 3,
  // column 2 it is written to row 0, column 2.
  if (!caption.isEmpty()) grid->setTextMatrix(0, grid->Col(), caption);
}

void TableWizard::cmdHelp_Click() { ShowHelpContents(app()); }

void TableWizard::cmdX_Click() {
  txtCurcell->clear();
  Grid1->setFocus();
}

void TableWizard::cmdO_Click() {
  // Written before the editor is emptied, since the editor's text is the source.
  grid->setTextMatrix(grid->Row(), grid->Col(), txtCurcell->text());
  Grid1->setFocus();
  // The cell keeps what was just written into it.
  grid->setEditorTextOnly({});
}

QList<QStringList> TableWizard::cells() const {
  QList<QStringList> out;
  // Starts at row 0 because BuildWizardTable expects the captions first. With Rows() at 5, r runs
  // from 0 to 4, giving one heading row and four rows of cells. Each list gets Cols() entries,
  // which keeps the rows equally long as that function requires.
  for (int r = 0; r < grid->Rows(); ++r) {
    QStringList row;
    for (int c = 0; c < grid->Cols(); ++c) row << grid->TextMatrix(r, c);
    out << row;
  }
  return out;
}

ElementDialog::Built TableWizard::build() {
  return {Built::Outcome::Insert, {BuildWizardTable(lblCaption->text(), cells()), {}, {}}};
}
