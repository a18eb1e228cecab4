#pragma once
// What the folder's, the item's and the project's properties have alike: a
// fixed border, their pages as tabs above OK and Cancel, and OK keeping what
// the pages hold.

#include <QDialog>

class QPushButton;
class QTabWidget;
class frmMain;

class PropertiesDialog : public QDialog {
  Q_OBJECT
 public:
  // Keeps what the pages hold and closes, or says why not and stays open.
  virtual void cmdOK_Click() = 0;

  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  // Named `name` and titled `title`, over the main window; the pages go into
  // pages().
  PropertiesDialog(frmMain& window, const QString& name, const QString& title);

  QTabWidget* pages() const { return pages_; }
  // Puts the pages above OK and Cancel, once they are built.
  void placePages();

  frmMain& w_;

 private:
  QTabWidget* pages_;
};
