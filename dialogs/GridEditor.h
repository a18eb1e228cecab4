#pragma once
// A grid of text cells edited through a text box beside it, as the document
// wizard's links grid and the table wizard's grid are.  Row 0 is the fixed
// heading row (shown as the column headings); rows from 1 hold the cells, and
// only they can be current.  The box takes the current cell's text whenever
// the current cell changes, and every change of the box goes into the
// current cell at once.

#include <QObject>
#include <QString>

class QLineEdit;
class QTableWidget;

class GridEditor : public QObject {
  Q_OBJECT

 public:
  // `rows` counts row 0.  The grid and the box belong to the caller.
  GridEditor(QTableWidget* grid, QLineEdit* editor, int columns, int rows);

  int Rows() const;
  int Cols() const;
  int Row() const;  // the current row, from 1
  int Col() const;
  void setCurrent(int row, int col);
  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  // In twips.
  void setColWidth(int col, int twips);

  void addRow();
  void addColumn();
  // Each false, changing nothing, when the grid would lose its last data row
  // or its last column.
  bool removeRow(int row);
  bool removeLastColumn();

  // Sets the box's text without writing it into the current cell.
  void setEditorTextOnly(const QString& text);

  // The box also takes the focus when the current cell changes (the links
  // grid), not only on a click (the table grid).
  bool focusOnChange = false;

 private:
  void takeCell();
  void editorChanged(const QString& text);

  QTableWidget* grid_;
  QLineEdit* editor_;
  bool quiet_ = false;
};
