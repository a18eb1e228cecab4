#pragma once
// The toolbar torn off the main window: the same twelve buttons in a small
// window above all others.  Its buttons run the main window's commands;
// closing it docks the bar again.

#include <QWidget>

class SiteToolbar;
class frmMain;

class ToolbarWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ToolbarWindow(frmMain& window);

  SiteToolbar* bar() const { return bar_; }

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SiteToolbar* bar_;
};
