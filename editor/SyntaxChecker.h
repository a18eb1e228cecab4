#pragma once
// The syntax checker command: checks the active code document with the
// built-in rules or with the outside validator the settings name, shows the
// wait window while it works and lists what it found in the results window.
// One lives as long as the program; it keeps the two windows.

#include <QPointer>
#include <QString>

#include "editor/SyntaxRules.h"
#include "platform/ProgramStarter.h"

class SyntaxCheckerResults;
class SyntaxCheckerWait;
class TessarinApp;
class editDlg;

class SyntaxChecker {
 public:
  explicit SyntaxChecker(TessarinApp& app);
  ~SyntaxChecker();
  SyntaxChecker(const SyntaxChecker&) = delete;
  SyntaxChecker& operator=(const SyntaxChecker&) = delete;

  void check(editDlg& window);

  // Fills the results list from an outside validator's result file.
  void ProcessHTMLVal(const QString& resultPath);
  // Appends a message to "zt32syn.log"; one check writes its messages once.
  static void LogErr(const QStringList& messages);

  // How long a validator may run, and how much of its output is kept.
  int timeoutMs = 60000;
  qint64 outputLimit = 4 * 1024 * 1024;

  SyntaxCheckerWait* waitWindow();
  SyntaxCheckerResults* resultsWindow();  // made on first use, not shown
  bool hasResultsWindow() const { return !results_.isNull(); }

 private:
  void builtIn(editDlg& window);
  void outside(editDlg& window, const QString& command);
  void showResults();
  void fail(const QString& message);
  platform::BoundedRun bounds();

  TessarinApp& app_;
  QPointer<SyntaxCheckerWait> wait_;
  QPointer<SyntaxCheckerResults> results_;
};

// "~zt32data.val", "zt32syn.log": the checker's files in the program folder.
QString ValidatorResultPath();
QString SyntaxLogPath();
