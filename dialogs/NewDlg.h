#pragma once
// The new-document dialog "Startup Wizard": what kind of document to start
// (code, style sheet, project, script) and, for a code document, how: with a
// wizard (built-in or external), from a template, from scratch, or by
// opening an existing page.  It is made once and afterwards only hidden, so
// the next showing finds it as it was left; its close box destroys it.

#include <QDialog>
#include <array>
#include <functional>

#include "platform/FileListModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TessarinApp;

class NewDlg : public QDialog {
  Q_OBJECT
 public:
  enum Option { Wizard = 0, Template = 1, Scratch = 2, Open = 3, Instructions = 4 };

  explicit NewDlg(TessarinApp& app, QWidget* parent = nullptr);
  ~NewDlg() override;

  void Form_Load();
  void cmdOk_Click();
  void cmdCancel_Click();
  void cmdOther_Click();
  void UpdateCom();
  void LoadWizardList();
  // Selects an option with its view.
  void selectOption(Option option);
  Option option() const { return option_; }

  // The frame's Open command, the shared open routine, the project program
  // and the built-in wizards (by list position), handed in by the program.
  std::function<void()> openDlg;
  std::function<void(const QString& path)> openDocumentFile;
  std::function<void()> startSitewarden;
  std::function<void(int position)> showWizard;

  QLabel* labelWizard = nullptr;
  QLabel* labelTemplate = nullptr;
  QLabel* labelScratch = nullptr;
  QLabel* labelOpen = nullptr;
  QLabel* labelHelp = nullptr;
  QListWidget* listWizards = nullptr;
  QListWidget* fileTemplates = nullptr;
  QListWidget* fileOpen = nullptr;
  QPushButton* cmdOther = nullptr;
  QLabel* lblOpenOther = nullptr;
  std::array<QRadioButton*, 5> opt{};  // opt1Wizard ... opt5Instructions
  QComboBox* comType = nullptr;
  QCheckBox* chkShowStart = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void showView(Option option);
  void codeDocument();
  static QString selected(const QListWidget* list);

  TessarinApp& app_;
  Option option_ = Wizard;
  platform::FileListModel templates_;
  platform::FileListModel pages_;
};
