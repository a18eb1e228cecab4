#pragma once
// What the style and object galleries share: a list of titles read from the
// gallery's index file, the chosen entry's description beside it, OK and
// Cancel, and the load, OK, cancel and unload events under the gallery's
// own stem.

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TessarinApp;

// What one gallery is.
struct GalleryKind {
  const char* name;      // "StyleGallery"
  const char* caption;   // "Style Gallery"
  const char* events;    // "GAL_STYLE"
  const char* folder;    // "styles", in the program folder
  const char* index;     // "styles.def"
  int lines;             // a record's lines
  const char* notFound;  // the missing index's message
  const char* damaged;   // a damaged index's message
  const char* welcome;
};

class GalleryIndexDialog : public QDialog {
  Q_OBJECT

 public:
  // Loads it, shows it modally and unloads it.
  void run();

  void Form_Load();
  void Form_Unload();
  void List1_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void reject() override;  // Esc: Cancel

  // The entries read, in file order (each visible line carries its number).
  const QList<QStringList>& records() const { return records_; }
  bool unloaded() const { return unloaded_; }

  QListWidget* List1;
  QGroupBox* fraDescription;
  QPlainTextEdit* txtDescription;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  GalleryIndexDialog(TessarinApp& app, const GalleryKind& kind, QWidget* parent);

  // The gallery's folder in the program folder.
  QString folder() const;
  // Shows an entry (the description; the style gallery also its picture).
  virtual void showEntry(const QStringList& record);
  // OK on an entry: true when it is done (the OK event and the unload
  // follow), false to stay open.
  virtual bool apply(const QStringList& record) = 0;
  // Puts `side` (the description frame and whatever else) at the right.
  void arrange(QWidget* side);

  TessarinApp& app() { return app_; }
  void fire(const char* suffix);

  void closeEvent(QCloseEvent* event) override;

 private:
  TessarinApp& app_;
  GalleryKind kind_;
  QList<QStringList> records_;
  bool unloaded_ = false;
};
