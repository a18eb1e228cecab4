#pragma once
// The style sheet editor's rule list as the user sees it: two columns,
// "Element" (the selector, which the user renames in place) and "Properties"
// (the declarations), one row per row of the hidden rule list it follows.

#include <QTreeWidget>
#include <functional>

class HiddenList;

class RuleListView : public QTreeWidget {
  Q_OBJECT
 public:
  RuleListView(HiddenList& rules, QWidget* parent = nullptr);
  ~RuleListView() override;

  // The selected row, counted from 1; 0 when none is.
  int selectedRow() const;
  void selectRow(int row);
  // Shows again a row changed through the list's item() (the rule editor).
  void refreshRow(int row);

  // Told when the user has renamed a selector.
  std::function<void(int row)> renamed;

 private:
  void follow(int change, int index);
  void fill(QTreeWidgetItem* item, int row);

  HiddenList& rules_;
  bool filling_ = false;
};
