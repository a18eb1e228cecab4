#pragma once
// What the style and object galleries share: a list of titles read from the
// gallery's index file, the chosen entry's description beside it, OK and
// Cancel, and the load, OK, cancel and unload events under the gallery's
// own stem.

#include <QStringList>

#include "dialogs/InsertionDialog.h"

class QGroupBox;
class QListWidget;
class QPlainTextEdit;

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

class GalleryIndexDialog : public InsertionDialog {
  Q_OBJECT

 public:
  // Loads it, shows it modally and unloads it.
  void run();

  void Form_Load();
  void List1_Click();
  void cmdOK_Click() override;

  // The entries read, in file order (each visible line carries its number).
  const QList<QStringList>& records() const { return records_; }

  QListWidget* List1;
  QGroupBox* fraDescription;
  QPlainTextEdit* txtDescription;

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


 private:
  GalleryKind kind_;
  QList<QStringList> records_;
};
