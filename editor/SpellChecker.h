#pragma once
// The spell checker window: compares every word of one code document with
// the spelling dictionary and walks the user through the words it does not
// know.  It is bound to the document it checked and unloads when that
// document closes.  Words added are appended to the dictionary; when the
// window unloads after an Add it starts the dictionary sorter.

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "editor/SpellDictionary.h"
#include "platform/ProgramStarter.h"

class QLabel;
class SpellChecker;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class QTimer;
class TessarinApp;
class editDlg;

// Tools > Spell Checker on `document`: a visible checker comes forward; a
// hidden one (it finished) is unloaded and the document is checked anew.
// `current` is the program's one checker.
void RunSpellChecker(TessarinApp& app, editDlg& document, QPointer<SpellChecker>& current,
                     const std::function<QString()>& findSorter = {});

class SpellChecker : public QWidget {
  Q_OBJECT

 public:
  SpellChecker(TessarinApp& app, editDlg& document, QWidget* parent = nullptr);
  ~SpellChecker() override;

  // Loads the window: reads the dictionary and checks the document; false
  // when there was nothing to walk (no errors, or the dictionary could not
  // be read), in which case the window is hidden.
  bool Form_Load();
  // The unload steps (sorter, events, status); the window then goes.
  void Form_Unload();

  // Buttons.
  void cmdIgnore_Click();
  void cmdIgnoreAll_Click();
  void cmdChange_Click();
  void cmdChangeAll_Click();
  void cmdAdd_Click();
  void cmdClose_Click();
  // A selection in the suggestion list fills Change To.
  void lstChangeTo_Click(int row);

  // Where the dictionary sorter is installed (empty: it is not); tests
  // replace the lookup.
  std::function<QString()> findSorter = [] { return platform::installedProgram(QStringLiteral("Wordrake.exe")); };

  editDlg* document() const { return document_; }
  QLabel* lblNotIn() const { return lblNotIn_; }
  QLineEdit* txtChangeTo() const { return txtChangeTo_; }
  QListView* lstChangeTo() const { return lstChangeTo_; }
  const QStringList& wrongWords() const { return wrong_; }
  int currentError() const { return current_; }
  bool unloaded() const { return unloaded_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void present();
  void advance();
  void finished(bool hide);
  // The text the words come from, with tags removed when the setting says so.
  std::optional<QString> textToCheck();
  // The next match of `word` at or after `from`, outside tags when tags are
  // removed; -1 when there is none.
  int findWord(const QString& word, int from) const;
  QString dictionaryPath() const;

  TessarinApp& app_;
  QPointer<editDlg> document_;
  std::optional<SpellDictionary> dictionary_;
  QStringList wrong_;
  QSet<QString> ignored_;
  int current_ = 1;
  int searchPos_ = 0;        // 0-based, where the next search starts
  int matchStart_ = -1;      // the word presented, when it was found
  int matchLength_ = 0;
  bool tagsRemoved_ = false;
  bool dictionaryChanged_ = false;
  bool unloaded_ = false;

  QLabel* lblNotIn_;
  QLineEdit* txtChangeTo_;
  QListView* lstChangeTo_;
  QStringListModel* suggestions_;
  QTimer* listUpdate_;
  int listRow_ = -1;
  QPushButton* cmdIgnore_;
  QPushButton* cmdIgnoreAll_;
  QPushButton* cmdChange_;
  QPushButton* cmdChangeAll_;
  QPushButton* cmdAdd_;
  QPushButton* cmdClose_;
};
