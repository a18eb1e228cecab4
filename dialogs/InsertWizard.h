#pragma once
// The insert wizard: a tag browser over the tag database "Insert.db" of the
// program folder, above every other window while it is open.  It pages
// through the records and writes the tag of the one shown at the caret of
// the active code editor, as often as the user likes.

#include <QDialog>
#include <memory>
#include <optional>

#include "dialogs/InsertWizardTable.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TessarinApp;

class InsertWizard : public QDialog {
  Q_OBJECT

 public:
  explicit InsertWizard(TessarinApp& app, QWidget* parent = nullptr);
  ~InsertWizard() override;

  // Shows it without waiting; an open one is brought forward.  The window
  // deletes itself when it closes.
  static InsertWizard* showFor(TessarinApp& app, InsertWizard* open);

  // "Insert.db" in the program folder.
  static QString databasePath();

  // Loads from `path` (the program's database by default).
  void Form_Load(const QString& path = databasePath());
  void cmdInsert_Click();
  void cmdHelp_Click();
  void cmdCancel_Click();
  void reject() override;  // Esc: Close

  // The data control's arrows.
  void MoveFirst();
  void MovePrevious();
  void MoveNext();
  void MoveLast();
  const std::optional<InsertWizardRecord>& record() const { return record_; }

  QLineEdit* txtDataName;
  QPlainTextEdit* txtDataDescription;
  QLineEdit* txtDataTag;
  QWidget* datInsertWizard;
  QToolButton* cmdFirst;
  QToolButton* cmdPrevious;
  QToolButton* cmdNext;
  QToolButton* cmdLast;
  QPushButton* cmdHelp;
  QPushButton* cmdInsert;
  QPushButton* cmdCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showRecord(const std::optional<InsertWizardRecord>& record);

  TessarinApp& app_;
  InsertWizardTable table_;
  std::optional<InsertWizardRecord> record_;
  bool unloaded_ = false;
};
