#pragma once
// The visual page editor's Properties palette: a topmost tool window with
// the tabs Page, Frame, Form and Table, whose fields show their first values.
// Nothing reads, applies or stores them.  One instance, loaded on first use
// and gone when its own close box closes it.

#include <QWidget>

class QStackedWidget;
class QTabBar;
class TessarinApp;

class PropertiesDlg : public QWidget {
  Q_OBJECT

 public:
  explicit PropertiesDlg(QWidget* parent = nullptr);

  // The loaded instance, or a new one, a tool window of the frame.
  static PropertiesDlg& instance(TessarinApp& app);

  QTabBar* TabStrip1() const { return tabStrip_; }
  // The page of a tab, 0 to 3.
  QWidget* picTab(int index) const;
  QWidget* shownPage() const;

  void Form_Load();
  void TabStrip1_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QTabBar* tabStrip_;
  QStackedWidget* pages_;
};
