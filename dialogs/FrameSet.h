#pragma once
// The frame set dialog: columns or rows, and other options written into the
// tag as they stand.  Always written uncoloured.

#include "dialogs/SimpleElements.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class FrameSet : public ElementDialog {
  Q_OBJECT

 public:
  explicit FrameSet(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  FrameSetFields fields() const;
  void showFields(const FrameSetFields& fields);

  QRadioButton* optCols;
  QLineEdit* txtCols;
  QRadioButton* optRows;
  QLineEdit* txtRows;
  QPlainTextEdit* txtOther;

 protected:
  void fill(const TokenAttributes& attributes) override { showFields(FillFrameSet(attributes)); }
  Built build() override { return {Built::Outcome::Insert, BuildFrameSet(fields())}; }

 private:
  void enableBoxes();
};
