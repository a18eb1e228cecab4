/*
 * Declares the dialog that loads the buyer's contact details from an OrderRecord through
 * Form_Load() and writes them back through store() when OK is clicked.
 */
#pragma once
// Step 1: the buyer's name and address.

#include "utilities/Order/StepDialog.h"

class QLineEdit;
class QPlainTextEdit;

class Step1 : public StepDialog {
  Q_OBJECT
 public:
  explicit Step1(OrderRecord& record, QWidget* parent = nullptr);
  void Form_Load() override;

  QLineEdit* txtName = nullptr;
  QLineEdit* txtTitle = nullptr;
  QLineEdit* txtCompany = nullptr;
  QPlainTextEdit* txtAddress = nullptr;
  QLineEdit* txtPhone = nullptr;
  QLineEdit* txtWorkPhone = nullptr;

 protected:
  bool store() override;
};
