#pragma once
// The tag tips of the code editors: one tip window, loaded on first use and
// reused by every window, and the open-tag log kept as tips are shown.  The
// program keeps one TagTips; the code editor's tag tip hooks call it.

#include <QPointer>
#include <QString>

#include "editor/TipDlg.h"

class TessarinApp;

class TagTips {
 public:
  explicit TagTips(TessarinApp& app);
  ~TagTips();
  TagTips(const TagTips&) = delete;
  TagTips& operator=(const TagTips&) = delete;

  // Shows the window (loading it when needed) with the text for `name`.
  void ShowTagTip(const QString& name);
  // Puts the text for `name` into the label and keeps the active document's
  // open-tag log: a known name is logged (unless it is never logged); any
  // other, a closing tag among them, closes the oldest entry with its name
  // less its first character.
  void ShowTagHelp(const QString& name);
  // Moves the window to the active document's caret.
  void moveToCaret();
  void hide();

  // The window while it is loaded, else nullptr.
  TipDlg* window() const { return tip_.data(); }

 private:
  TessarinApp& app_;
  QPointer<TipDlg> tip_;
};
