#pragma once
// The Find dialog: looks for folders and items whose checked fields equal
// the search text (letter case aside, whole texts) and shows each hit in the
// main window.  Each Find goes on from the last hit; when nothing more is
// found it says so and the next Find starts over.  It stays above the other
// windows and is not modal.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class frmMain;

class frmFind : public QDialog {
  Q_OBJECT
 public:
  explicit frmFind(frmMain& window);

  void cmdFind_Click();
  void cmdNewSearch_Click();
  // Checks row `row` (0 Folder Names ... 8 Item Notes).
  void setLookIn(int row, bool checked);
  // Where the next Find starts: a folder and an item number, from 1.
  int resumeFolder() const { return folder_; }
  int resumeItem() const { return item_; }

  QLineEdit* txtFind = nullptr;
  QListWidget* lstLookin = nullptr;
  QPushButton* cmdFind = nullptr;
  QPushButton* cmdNewSearch = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  bool checked(int row) const;
  void showHit(int folder, int item);

  frmMain& w_;
  int folder_ = 1;
  int item_ = 1;
};
