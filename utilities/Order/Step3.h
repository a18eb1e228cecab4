#pragma once
// Step 3: the number of copies and what they cost.

#include "utilities/Order/StepDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class Step3 : public StepDialog {
  Q_OBJECT
 public:
  explicit Step3(OrderRecord& record, QWidget* parent = nullptr);
  void Form_Load() override;
  void txtNum_Change();

  QLineEdit* txtNum = nullptr;
  QLabel* lblTotal = nullptr;
  QCheckBox* chkSpecial = nullptr;

 protected:
  bool store() override;
};
