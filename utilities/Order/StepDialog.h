#pragma once
// What the order's step dialogs share: they show the order's stored values
// when they load, OK copies the boxes back (and marks the step done), Cancel
// and Esc change nothing.

#include <QDialog>

#include "utilities/Order/OrderRecord.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

class StepDialog : public QDialog {
  Q_OBJECT
 public:
  StepDialog(OrderRecord& record, const QString& name, const QString& caption, bool enterIsOk,
             QWidget* parent = nullptr);

  virtual void Form_Load() = 0;
  void cmdOK_Click();
  void cmdCancel_Click();
  void reject() override { cmdCancel_Click(); }

  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  // Copies the boxes into the record; false keeps the dialog open.
  virtual bool store() = 0;
  QVBoxLayout* body() const { return body_; }
  QLabel* text(const QString& caption);
  // A box of several lines named `name`, `height` pixels high, added to the
  // body; Tab goes on to the next box rather than into the text.
  QPlainTextEdit* lines(const char* name, int height);
  // The boxes first, then OK and Cancel, the first box holding the focus.
  void fieldsFirst(QWidget* first, QWidget* last);
  void showEvent(QShowEvent* event) override;

  OrderRecord& record_;

 private:
  QVBoxLayout* body_ = nullptr;
};
