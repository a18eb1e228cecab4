#pragma once
// The Tip of the Day: one line of the tips file, shown at start-up and from
// the Help menus, cycling through the file with a counter kept in the
// settings.  The window is created for one showing and destroyed when it
// closes; ShowTipOfDay does all of that.

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class TessarinApp;

class TipOfDay : public QDialog {
  Q_OBJECT
 public:
  // Tips shown in turn are lines 1 to kLastTip of the file; the counter goes
  // back to 1 after the last one, so further lines are never shown.
  static constexpr int kLastTip = 29;
  static constexpr const char* kTipsFile = "zt32data.tip";

  explicit TipOfDay(TessarinApp& app, QWidget* parent = nullptr);
  ~TipOfDay() override;

  // Run when the hidden picture over the logo's corner is clicked (the thanks
  // screen's switch lives with whoever builds that screen).
  std::function<void()> Image2Click;

  // Event handlers, public so that tests can raise them as the user would.
  void Form_Load();
  void cmdNext_Click();
  void cmdClose_Click();
  void Image2_Click();
  // Stores the check box and raises the unload event.  Runs once, however the
  // window closes (Close, Esc, the title bar, or the caller dropping it).
  void Form_Unload();
  bool isUnloaded() const { return unloaded_; }

  QLabel* lblTip = nullptr;
  QCheckBox* chkShow = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdClose = nullptr;
  QLabel* Image2 = nullptr;

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the next tip and advances the counter; false (and nothing changed)
  // when the tips file is missing or too short.
  bool ShowNextTip(const char* eventName);

  TessarinApp& app_;
  bool unloaded_ = false;
};

// Creates the Tip of the Day, loads it, shows it modally through the Ui
// service and destroys it when it closes.  `image2Click` becomes the window's
// Image2Click.
void ShowTipOfDay(TessarinApp& app, std::function<void()> image2Click = {});
