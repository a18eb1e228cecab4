#pragma once
// The frame wizard: the frame definition files of the program folder's
// "Frame" folder, listed with their descriptions; OK writes the chosen one's
// HTML at the caret.

#include "dialogs/DefinitionFile.h"
#include "dialogs/ElementDialog.h"

class QTreeWidget;

class FrameWizard : public ElementDialog {
  Q_OBJECT

 public:
  explicit FrameWizard(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  // "Frame" in the program folder.
  static QString folder();

  QTreeWidget* lstFrames;

 protected:
  void beforeLoadEvent() override;
  Built build() override;
};
