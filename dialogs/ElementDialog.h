#pragma once
// The lifecycle every element dialog (and every insertion wizard that writes
// an element at the caret) shares.  A dialog is a row of ElementDialogSpec
// plus its own fields: fill() takes what the load read, check() and build()
// make the element at OK.
//
//   load    place the window; raise <events>_LOAD (or after the copy); write
//           the source (the selection) and CR LF to the selection copy;
//           tokenize it; when the token file exists, read it and fill()
//   OK      check() -> build() -> write the element (the spec's insert mode)
//           -> HI (and LO) -> <events>_OK -> unload
//   Cancel  <events>_CANCEL -> unload (Esc is Cancel)
//   unload  <events>_UNLOAD, once, by OK, Cancel or the close box
//
// The box written into comes from the opener; by default it is the active
// document's editBox.

#include <QDialog>
#include <QPointer>
#include <QVariant>

#include "dialogs/ElementText.h"
#include "dialogs/TokenAttributes.h"
#include "platform/richtext/RichTextBox.h"

class DocumentWindow;
class QPushButton;
class TessarinApp;

struct ElementDialogSpec {
  enum class Placement { Centred, WindowSystem };
  enum class Source { Selection, Document, None };

  QString name;     // the window's system name ("DlgInput"), its objectName
  QString caption;  // "Input"
  QString events;   // the event names' stem ("DL_INPUT", "WZ_TABLE")
  Placement placement = Placement::Centred;
  Source source = Source::Selection;
  bool loadEventAfterCopy = false;  // the load event comes once the copy is written
  AttributeRule attributes;         // how the token file is read
  InsertMode insertMode = InsertMode::Coloured;
  // The paired element whose opening tag alone is written back when it alone
  // is selected; empty when the dialog always writes its whole element.
  QString element;

  // A row with the rest at its defaults.
  static ElementDialogSpec make(const char* name, const char* caption, const char* events, Source source,
                                InsertMode mode, const char* element = "");
};

class ElementDialog : public QDialog {
  Q_OBJECT

 public:
  ElementDialog(TessarinApp& app, ElementDialogSpec spec, richtext::RichTextBox* target = nullptr,
                QWidget* parent = nullptr);
  ~ElementDialog() override;

  // Loads the dialog, shows it modally through the Ui service and unloads it.
  void run();

  void Form_Load();
  void Form_Unload();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Escape: Cancel.
  void reject() override;

  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  const ElementDialogSpec& spec() const { return spec_; }
  // The text the load read (the selection, or the whole document).
  const QString& source() const { return source_; }
  // True when the selection is exactly one opening tag of the spec's element.
  bool openingOnly() const { return openingOnly_; }
  bool unloaded() const { return unloaded_; }

 protected:
  // What OK goes on with.
  struct Built {
    enum class Outcome { Insert, Stay, CloseWithoutInsert };
    Outcome outcome = Outcome::Insert;
    ElementText element;

    static Built stay() { return {Outcome::Stay, {}}; }
    static Built closeWithoutInsert() { return {Outcome::CloseWithoutInsert, {}}; }
  };

  // Before the load event (fill lists that the event's scripts may read).
  virtual void beforeLoadEvent() {}
  // The token file, when it exists after tokenizing the source; reads it
  // and fills by default.
  virtual void loaded(const QString& tokenFile);
  // Fills the fields from the element's attributes (loaded() by default).
  virtual void fill(const TokenAttributes&) {}
  // After the load, whatever was read.
  virtual void afterLoad() {}
  // OK's check: false keeps the dialog open (the dialog said why).
  virtual bool check() { return true; }
  virtual Built build() = 0;
  // Writes the element into the box; what was written.
  virtual QString write(const ElementText& element);
  // The event cells at OK: HI is what was written by default.
  virtual void setCells(const QString& written);

  void setCell(const char* name, const QVariant& value);
  void raise(const char* suffix);

  TessarinApp& app() { return app_; }
  richtext::RichTextBox* target() { return target_; }
  // The document the dialog was opened on, while it is still open.
  DocumentWindow* document();

  // Puts OK and Cancel in a row at the bottom right of `layout`'s owner.
  QLayout* buttonRow();

  void closeEvent(QCloseEvent* event) override;

 private:
  void place();

  TessarinApp& app_;
  ElementDialogSpec spec_;
  DocumentWindow* document_;
  QPointer<richtext::RichTextBox> target_;
  QString source_;
  bool openingOnly_ = false;
  bool unloaded_ = false;
};
