#pragma once
// "Update Document": the small window the long document passes show while
// they run.  Its Cancel sets the refresh cancel flag; the running pass sees
// it at its next test and stops.  The flag is cleared by the pass that
// starts next, never here.

#include <QDialog>

class QLabel;
class QMovie;
class QPushButton;
struct AppState;

class ProgressWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ProgressWindow(AppState& state, QWidget* parent = nullptr);
  ~ProgressWindow() override;

  void Form_Load();
  void cmdCancel_Click();

  QLabel* Animation1 = nullptr;
  QLabel* lblMessage = nullptr;
  QPushButton* cmdCancel = nullptr;
  // Null when "Update.tva" could not be opened.
  QMovie* clip() const { return clip_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  AppState& state_;
  QMovie* clip_ = nullptr;
};
