#pragma once
// The item list of the main window: the items of one folder, row j being
// item j, in one of four views (large icons, small icons, list, details)
// over one model, so that a change of view keeps rows and selection.  Rows
// are dragged out by their position; files dropped from the desktop and
// label edits are passed on as signals.  Rows count from 1.

#include <QStackedWidget>
#include <QStringList>

class QAbstractItemView;
class QListView;
class QStandardItemModel;
class QTreeView;

class ItemList : public QStackedWidget {
  Q_OBJECT
 public:
  // What a dragged row carries: its position in the list.
  static const QString kRowMime;

  explicit ItemList(QWidget* parent = nullptr);

  void clear();
  // Appends a row: its label, its icon (1 to 8), and the columns
  // Filename, Type, Created, Modified, Version and Comments.
  void addRow(const QString& label, int icon, const QStringList& columns);
  void removeRow(int row);
  int rowCount() const;
  int selectedRow() const;  // 0 when none
  void setSelectedRow(int row);
  QString label(int row) const;
  void setLabel(int row, const QString& text);
  // Column 1 (Filename) to 6 (Comments).
  QString column(int row, int column) const;
  void setColumn(int row, int column, const QString& text);
  int iconNumber(int row) const;
  void setIcon(int row, int icon);
  // A cut row shows dimmed until the list is filled again.
  void setGhosted(int row, bool ghosted);
  bool ghosted(int row) const;

  // 0 large icons, 1 small icons, 2 list, 3 details.
  void setView(int view);
  int view() const { return view_; }
  void setHeadersHidden(bool hidden);
  bool headersHidden() const;
  void ensureVisible(int row);
  // Starts editing the selected row's label.
  void editSelectedLabel();

  QAbstractItemView* currentView() const;
  QListView* iconView() const { return icons_; }
  QTreeView* detailsView() const { return details_; }

 signals:
  void labelEdited(int row, const QString& text);
  void rowActivated(int row);
  void filesDropped(const QStringList& files);
  void contextMenuRequested(const QPoint& globalPos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStandardItemModel* model_;
  QListView* icons_;
  QTreeView* details_;
  int view_ = 3;
  bool filling_ = false;
};
