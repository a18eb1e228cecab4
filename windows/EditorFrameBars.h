#pragma once
// What the style sheet and script editors do to the frame around them, and
// share with each other: the file toolbar's Save and Print buttons, the
// format and hyperlink bars, the close question, the module-wide shift
// flags, and the keys a window sees before its controls.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class DocumentWindow;
class QWidget;
class TessarinApp;
struct AppState;
struct WindowCommands;
namespace platform {
struct PrintChoice;
}
namespace richtext {
class RichTextBox;
}

namespace EditorFrameBars {

// Hands a loaded window to the frame, which shows it and lists it.
void AddToFrame(TessarinApp& app, DocumentWindow* window);

// What a New for either editor does: a window with the program's commands,
// loaded and handed to the frame.
template <class Window>
Window* CreateLoaded(TessarinApp& app, std::shared_ptr<const WindowCommands> commands) {
  auto* window = new Window(app);
  window->setCommands(std::move(commands));
  window->Form_Load();
  AddToFrame(app, window);
  return window;
}

// Enables or disables the file toolbar's "save" and "print" buttons and
// redraws it fast.
void SetSavePrintButtons(TessarinApp& app, bool enabled);
// Hides the frame's format toolbar and hyperlink bar.
void HideFormatBars(TessarinApp& app);

// "The text in [caption] has changed." ... as a Yes/No/Cancel box titled with
// the frame's caption; the answer.
int AskSaveChanges(TessarinApp& app, const QString& caption);

// The close question of a window holding `caption`: true keeps the window.
// An unchanged window and a No close it, Cancel keeps it, and a Yes runs
// `save`, which answers true when the save was cancelled or failed.
bool QueryUnload(TessarinApp& app, bool dirty, const QString& caption, const std::function<bool()>& save);

// Every close of a window comes here: one already unloaded goes at once;
// else `queryUnload` may keep it, or `unload` runs.  False when it stays.
bool RequestClose(bool unloaded, const std::function<bool()>& queryUnload, const std::function<void()>& unload);

// Ctrl+N, seen before the window's controls: swallows it and answers true,
// for the window to open a new document of its own kind.
bool TakeCtrlN(const AppState& state, int& keyAscii);

// The printer dialog, opened on `initial`, then as many copies as it asks
// for of `box`'s selection, each a print job named `job` under the
// program's name.  A cancelled dialog or a failed job prints nothing more.
void PrintCopies(richtext::RichTextBox& box, const QString& job, const platform::PrintChoice& initial);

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
