#pragma once
// Step 2: the e-mail address and what the buyer wants to hear of.

#include "utilities/Order/StepDialog.h"

class QCheckBox;
class QLineEdit;

class Step2 : public StepDialog {
  Q_OBJECT
 public:
  explicit Step2(OrderRecord& record, QWidget* parent = nullptr);
  void Form_Load() override;

  QLineEdit* txtEmail = nullptr;
  QCheckBox* chkUpdate = nullptr;
  QCheckBox* chkPUp = nullptr;

 protected:
  bool store() override;
};
