#pragma once
// The frame dialog: the frame's source (required), name, margins, scrolling,
// border and resizing.  The frame is written through the tag insertion
// routines.

#include "dialogs/SimpleElements.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class FrameDlg : public ElementDialog {
  Q_OBJECT

 public:
  explicit FrameDlg(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  FrameFields fields() const;
  void showFields(const FrameFields& fields);
  void cmdBrowse_Click();

  QLineEdit* txtSource;
  QPushButton* cmdBrowse;
  QLineEdit* txtName;
  QComboBox* cboMarginWidth;
  QComboBox* cboMarginHeight;
  QComboBox* cboScrolling;
  QCheckBox* chkBorder;
  QCheckBox* chkResize;

 protected:
  void fill(const TokenAttributes& attributes) override { showFields(FillFrame(attributes)); }
  bool check() override;
  Built build() override { return {Built::Outcome::Insert, BuildFrame(fields())}; }
};
