#pragma once
// "Please Wait...": the window the syntax checker shows while it checks.  A
// check hides it and does not unload it, so its load (the animation, the
// DL_SYNTAX_LOAD event) runs only when it is shown while not loaded.  Its
// Cancel ends a wait for an outside validator.

#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
class TessarinApp;

class SyntaxCheckerWait : public QWidget {
  Q_OBJECT
 public:
  explicit SyntaxCheckerWait(TessarinApp& app, QWidget* parent = nullptr);

  // Shows the window, loading it first when it is not loaded.
  void showWaiting();
  // Centres the window, (re)starts the animation, shows it and lets pending
  // events run.
  void Form_Load();
  void cmdCancel_Click() { cancelled_ = true; }

  bool loaded() const { return loaded_; }
  bool cancelled() const { return cancelled_; }
  void clearCancel() { cancelled_ = false; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QMovie* clip() const { return clip_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TessarinApp& app_;
  QLabel* animation_;
  QPushButton* cmdCancel_;
  QMovie* clip_ = nullptr;
  bool loaded_ = false;
  bool cancelled_ = false;
};
