/*
 * Ties a table widget to a text box so that the box edits the current cell. Cell changes flow to
 * the box through takeCell, and typing flows back through editorChanged; `quiet_` keeps the first
 * path from setting off the second. Row numbers in the public methods count the heading as row 0,
 * so data row r is the widget's row r - 1.
 */
#include "dialogs/GridEditor.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/Services.h"

namespace {

QTableWidgetItem* cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Without the editable flag a cell cannot be changed in place, which leaves the box as the way
  // to type into it.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

GridEditor::GridEditor(QTableWidget* grid, QLineEdit* editor, int columns, int rows)
    : QObject(grid), grid_(grid), editor_(editor) {
  grid_->setColumnCount(columns);
  grid_->setRowCount(rows - 1);
  for (int c = 0; c < columns; ++c) grid_->setHorizontalHeaderItem(c, cell({}));
  // The widget starts without items, and setTextMatrix skips a cell that has none, so every cell
  // gets one here and in addRow and addColumn.
  for (int r = 0; r < rows - 1; ++r)
    for (int c = 0; c < columns; ++c) grid_->setItem(r, c, cell({}));
  grid_->verticalHeader()->setVisible(false);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
  grid_->horizontalHeader()->setSectionsClickable(false);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Done before the signals are connected, so the box keeps its text until a cell is taken.
  grid_->setCurrentCell(0, 0);
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
    // The widget reports -1 when no cell is current.
    if (row < 0 || col < 0) return;
    takeCell();
    if (focusOnChange) editor_->setFocus();
  });
  // A click on the cell that is already current changes no cell, so the click needs its own
  // handler to bring the focus to the box.
  connect(grid_, &QTableWidget::cellClicked, this, [this] {
    takeCell();
    editor_->setFocus();
  });
  connect(editor_, &QLineEdit::textChanged, this, &GridEditor::editorChanged);
}

int GridEditor::Rows() const { return grid_->rowCount() + 1; }
int GridEditor::Cols() const { return grid_->columnCount(); }
// Gives 0 when no cell is current, which editorChanged takes as nowhere to write.
int GridEditor::Row() const { return grid_->currentRow() + 1; }
int GridEditor::Col() const { return grid_->currentColumn(); }

void GridEditor::setCurrent(int row, int col) {
  if (row < 1 || row >= Rows() || col < 0 || col >= Cols()) return;
  grid_->setCurrentCell(row - 1, col);
  // Needed when the cell was already current, since the change signal does not come then.
  takeCell();
}

QString GridEditor::TextMatrix(int row, int col) const {
  const QTableWidgetItem* item = row == 0 ? grid_->horizontalHeaderItem(col) : grid_->item(row - 1, col);
  return item ? item->text() : QString();
}

void GridEditor::setTextMatrix(int row, int col, const QString& text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
  QTableWidgetItem* item = row == 0 ? grid_->horizontalHeaderItem(col) : grid_->item(row - 1, col);
  if (item) item->setText(text);
}

void GridEditor::setColWidth(int col, int twips) {
  const int tpp = platform::ui().twipsPerPixelX();
  // At 15 twips per pixel, 1500 twips make 100 pixels; 15 also serves when the reported value is
  // not positive.
  grid_->setColumnWidth(col, twips / (tpp > 0 ? tpp : 15));
}

void GridEditor::addRow() {
  const int r = grid_->rowCount();
  grid_->insertRow(r);
  for (int c = 0; c < Cols(); ++c) grid_->setItem(r, c, cell({}));
}

void GridEditor::addColumn() {
  const int c = grid_->columnCount();
  grid_->insertColumn(c);
  grid_->setHorizontalHeaderItem(c, cell({}));
  for (int r = 0; r < grid_->rowCount(); ++r) grid_->setItem(r, c, cell({}));
}

bool GridEditor::removeRow(int row) {
  if (row < 1 || row >= Rows() || grid_->rowCount() <= 1) return false;
  grid_->removeRow(row - 1);
  // The current cell may now be another one, or hold other text, so the box is read afresh.
  takeCell();
  return true;
}

bool GridEditor::removeLastColumn() {
  if (grid_->columnCount() <= 1) return false;
  grid_->removeColumn(grid_->columnCount() - 1);
  takeCell();
  return true;
}

void GridEditor::setEditorTextOnly(const QString& text) {
  // setText raises textChanged at once, and without the flag the text would be written into the
  // current cell.
  quiet_ = true;
  editor_->setText(text);
  quiet_ = false;
}

void GridEditor::takeCell() { setEditorTextOnly(TextMatrix(Row(), Col())); }

void GridEditor::editorChanged(const QString& text) {
  if (quiet_ || Row() < 1 || Col() < 0) return;
  setTextMatrix(Row(), Col(), text);
}
