#pragma once
// What the style sheet and script editors do to the frame around them, and
// share with each other: the file toolbar's Save and Print buttons, the
// format and hyperlink bars, the close question, the module-wide shift
// flags, and the keys a window sees before its controls.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class TessarinApp;
struct AppState;

namespace EditorFrameBars {

// Enables or disables the file toolbar's "save" and "print" buttons and
// redraws it fast.
void SetSavePrintButtons(TessarinApp& app, bool enabled);
// Hides the frame's format toolbar and hyperlink bar.
void HideFormatBars(TessarinApp& app);

// "The text in [caption] has changed." ... as a Yes/No/Cancel box titled with
// the frame's caption; the answer.
int AskSaveChanges(TessarinApp& app, const QString& caption);

// AltDown, CtrlDown and ShiftDown from a key event's shift mask.
void SetShiftFlags(AppState& state, int shift);

// The window's key handlers, run before the key reaches the control that
// has the focus.  A handler that sets the code (or character) to 0 swallows
// the key.
struct KeyPreview : QObject {
  std::function<void(int& keyCode, int shift)> keyDown;
  std::function<void(int& keyCode, int shift)> keyUp;
  std::function<void(int& keyAscii)> keyPress;
  // Watches `widget` (and, through it, nothing else: call for each control).
  void watch(QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace EditorFrameBars
