#pragma once
// The lifecycle the modal wizards and galleries of this folder share that
// are not element dialogs (the form and script wizards, the galleries): OK
// and Cancel under their system names, the events under one stem, Cancel
// and Esc raising <stem>_CANCEL, and <stem>_UNLOAD once on every way out
// (the close box included).

#include <QDialog>

class QLayout;
class QPushButton;
class TessarinApp;

class InsertionDialog : public QDialog {
  Q_OBJECT

 public:
  void Form_Unload();
  virtual void cmdOK_Click() = 0;
  void cmdCancel_Click();
  void reject() override;  // Esc: Cancel
  bool unloaded() const { return unloaded_; }

  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  // `name` is the window's system name, `events` the events' stem.
  InsertionDialog(TessarinApp& app, const char* name, const char* caption, const char* events, QWidget* parent,
                  Qt::WindowFlags flags);

  TessarinApp& app() { return app_; }
  void fire(const char* suffix);
  // OK and Cancel at the right of a row.
  QLayout* buttonRow();
  void closeEvent(QCloseEvent* event) override;

 private:
  TessarinApp& app_;
  QString events_;
  bool unloaded_ = false;
};
