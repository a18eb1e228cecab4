#pragma once
// User Toolbar Properties: edits one button of the frame's user toolbar (its
// tool tip, picture and script), the one the user right-clicked.  OK stores
// the three and has the toolbar rebuilt.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TessarinApp;

class UserTBProps : public QDialog {
  Q_OBJECT
 public:
  // `clickBtn`: the button, 1 to 24.
  UserTBProps(TessarinApp& app, int clickBtn, QWidget* parent = nullptr);
  ~UserTBProps() override;

  // Rebuilds the user toolbar from its settings (the frame's InitUserTB).
  std::function<void()> InitUserTB;
  // Has the Script Wizard write a script; its button stays disabled while
  // this is unset.  Set before Form_Load.
  std::function<std::optional<QString>(QWidget* owner)> runScriptWizard;

  void Form_Load();
  void GetButton();
  void SaveButton();
  void cmdPic_Click();
  void cmdImport_Click();
  void cmdScriptWizard_Click();
  void cmdClose_Click();
  void cmdCancel_Click();
  // Raises the unload event once, however the dialog goes.
  void Form_Unload();

  int ClickBtn = 0;
  QLineEdit* txtName = nullptr;
  QLineEdit* txtPic = nullptr;
  QPlainTextEdit* txtScript = nullptr;
  QPushButton* cmdPic = nullptr;
  QPushButton* cmdImport = nullptr;
  QPushButton* cmdScriptWizard = nullptr;
  QPushButton* cmdClose = nullptr;
  QPushButton* cmdCancel = nullptr;

  // The script box's text with CR LF line breaks, as it is stored.
  QString scriptText() const;

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TessarinApp& app_;
  bool unloaded_ = false;
};

// Opens the dialog modally for user-toolbar button `clickBtn`.
void ShowUserTBProps(TessarinApp& app, int clickBtn, std::function<void()> initUserTB,
                     std::function<std::optional<QString>(QWidget*)> runScriptWizard = {});
