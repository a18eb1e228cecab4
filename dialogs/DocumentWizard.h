#pragma once
// The document wizard: a small tool window above every other that builds the
// parts of a page one at a time and writes each at the caret of whichever
// code editor is active when it is built.  It stays open while the user
// works; Close destroys it.

#include <QDialog>

#include "dialogs/DocumentParts.h"

class GridEditor;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class TessarinApp;

class DocumentWizard : public QDialog {
  Q_OBJECT

 public:
  explicit DocumentWizard(TessarinApp& app, QWidget* parent = nullptr);

  // Shows it without waiting; an open one is brought forward.  The window
  // deletes itself when it closes.
  static DocumentWizard* showFor(TessarinApp& app, DocumentWizard* open);

  void Form_Load();
  void cmdNext_Click();
  void cmdBack_Click();
  void cmdClose_Click();
  void cmdImport_Click();
  void reject() override;  // Esc: Close

  DocumentParts::TitleFields titleFields() const;
  int sectionRating() const;  // 1 to 5
  QList<DocumentParts::LinkRow> linkRows() const;
  DocumentParts::FooterFields footerFields() const;
  const DocumentParts::Place& place() const { return place_; }

  QStackedWidget* panels;
  QPushButton* cmdClose;
  QPushButton* cmdBack;
  QPushButton* cmdNext;
  QRadioButton* optKind[5];
  QLineEdit* txtTitle;
  QLineEdit* txtHeading;
  QCheckBox* chkTitleBigfont;
  QCheckBox* chkTitleCentered;
  QCheckBox* chkTitleBold;
  QCheckBox* chkTitleItalic;
  QCheckBox* chkTitleUnderline;
  QRadioButton* optTitleNoeffect;
  QRadioButton* optTitleBlink;
  QRadioButton* optTitleMarquee;
  QLineEdit* txtSectionTitle;
  QRadioButton* optSectRating[5];
  QPushButton* cmdImport;
  QPlainTextEdit* txtBodyText;
  QLineEdit* txtGrid;
  QTableWidget* Grid1;
  GridEditor* grid;
  QCheckBox* chkFootCopyright;
  QPlainTextEdit* txtFootCopy;
  QCheckBox* chkFootEmail;
  QLineEdit* txtFootEmail;
  QCheckBox* chkFootOther;
  QPlainTextEdit* txtFootOther;
  QCheckBox* chkFootHR;
  QCheckBox* chkFootCenter;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* choicePanel();
  QWidget* titlePanel1();
  QWidget* titlePanel2();
  QWidget* sectionPanel();
  QWidget* bodyPanel();
  QWidget* linksPanel();
  QWidget* footerPanel();
  void showPlace();
  void writePart(int part);

  TessarinApp& app_;
  DocumentParts::Place place_;
  bool unloaded_ = false;
};
