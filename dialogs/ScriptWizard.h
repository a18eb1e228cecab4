#pragma once
// The script wizard: writes a short script for a user toolbar button from a
// few answers, or takes the one a wizard script of the user's choice leaves
// in "~script.tmp".  It lives for one modal showing.

#include <optional>

#include "dialogs/InsertionDialog.h"
#include "dialogs/ScriptBuilder.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QStackedLayout;

class ScriptWizard : public InsertionDialog {
  Q_OBJECT

 public:
  explicit ScriptWizard(TessarinApp& app, QWidget* parent = nullptr);

  // Shows it modally over `owner`: the script written, or nothing when it was
  // cancelled.
  static std::optional<QString> run(TessarinApp& app, QWidget* owner = nullptr);

  // "~script.tmp" in the program folder.
  static QString scriptFilePath();

  void Form_Load();
  void optDo_Click(int index);
  void cmdOK_Click() override;

  ScriptAnswers answers() const;
  const std::optional<QString>& result() const { return result_; }

  QRadioButton* optDo[4];
  QGroupBox* fraDo[3];
  QLineEdit* txtTag;
  QLineEdit* txtPrompt;
  QLineEdit* txtBefore;
  QLineEdit* txtAfter;
  QRadioButton* optSort[2];

 private:
  void userDefined();
  void finish(const QString& script, const char* event);

  QWidget* frames_;
  QStackedLayout* stack_;
  std::optional<QString> result_;
};
