#pragma once
// The optional comments: where the buyer heard of the suite and what they think.

#include "utilities/Order/StepDialog.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class Comments : public StepDialog {
  Q_OBJECT
 public:
  explicit Comments(OrderRecord& record, QWidget* parent = nullptr);
  void Form_Load() override;

  QComboBox* comHear = nullptr;
  QPlainTextEdit* txtFav = nullptr;
  QPlainTextEdit* txtLeast = nullptr;
  QPlainTextEdit* txtComments = nullptr;
  QCheckBox* chkRecommend = nullptr;
  QCheckBox* chkQuote = nullptr;

 protected:
  bool store() override;
};
