#pragma once
// The Options dialog: the program's lasting preferences on seven tabs.  It
// reads every setting of its table when it loads and writes every one on OK;
// Cancel writes nothing (a start-up template chosen with its Choose... button
// is stored at once).  The collaboration password is kept protected, never
// in the clear.

#include <QDialog>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TessarinApp;

class OptionsDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kPasswordFailed = "The password could not be stored protected.";

  explicit OptionsDlg(TessarinApp& app, QWidget* parent = nullptr);
  ~OptionsDlg() override;

  // Shows the Choose Wizard dialog; its Choose... button stays disabled
  // while this is unset.  Set before Form_Load.
  std::function<void()> chooseWizard;
  // Shows the thanks screen modally.
  std::function<void()> showThanks;

  // Event handlers, public so that tests act as the user would.
  void Form_Load();
  void cmdOk_Click();
  void cmdCancel_Click();
  // Raises the unload event once, however the dialog goes.
  void Form_Unload();
  // A program chooser "..." of the General tab or the validator's.
  void chooseProgram(QLineEdit* box);
  void cmdChooseTemplate_Click();
  void cmdChooseWizard_Click();
  void cmdLiveChooseServer_Click();
  void chooseColour(QWidget* swatch);
  void txtRefresh_Change();
  void lblDefURL_Click();
  // Keeps the enabled controls in step with the boxes that govern them.
  void applyEnablingRules();

  bool isUnloaded() const { return unloaded_; }

  // Any control by its name.
  template <class T>
  T* control(const char* name) const {
    return findChild<T*>(QLatin1String(name));
  }

  QTabWidget* SSTab1 = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void connectControls();
  void loadPassword();
  // False when the password could not be stored protected (the old value stays).
  bool storePassword();
  void checkServer();

  TessarinApp& app_;
  bool unloaded_ = false;
};

// Opens the dialog modally, as the menus and toolbar buttons do.
void ShowOptionsDlg(TessarinApp& app, std::function<void()> chooseWizard = {});
