/*
 * Carries out what the editor windows share: toolbar changes, the close question, printing and
 * early handling of keys. A close goes through RequestClose, which asks the window's queryUnload
 * and runs unload only if that does not keep the window. A key press goes through KeyPreview's
 * keyDown and then keyPress, until one of them sets its value to 0. Shift state is kept in the
 * caller's AppState.
 */
#include "windows/EditorFrameBars.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "frame/shared/AppState.h"
#include "frame/shared/TessarinApp.h"
#include "platform/KeyCodes.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"

namespace EditorFrameBars {

void AddToFrame(TessarinApp& app, DocumentWindow* window) { app.addDocument(window); }

void SetSavePrintButtons(TessarinApp& app, bool enabled) {
  kestova::Toolbar3d* file = app.Toolbar1();
  if (!file) return;
  for (const char* key : {"save", "print"}) {
    qint16 index = 0, type = 0;
    // A result of 0 means that the key was found and index is filled in; a toolbar without that
    // button is left as it is.
    if (file->IndexFromKey(QLatin1String(key), index, type) == 0)
      if (auto button = file->Buttons().Item(index)) button->setEnabled(enabled);
  }
  file->Display(QStringLiteral("fast"));
}

void HideFormatBars(TessarinApp& app) {
  if (QWidget* format = app.Toolbar2()) format->hide();
  if (QWidget* hyper = app.ToolbarHyperlinks()) hyper->hide();
}

int AskSaveChanges(TessarinApp& app, const QString& caption) {
  const QString title = app.frameWindow() ? app.frameWindow()->windowTitle() : QString();
  return platform::ui().msgBox(
      QStringLiteral("The text in [") + caption + QStringLiteral("] has changed.\n\rDo you want to save the changes?"),
      platform::vbYesNoCancel + platform::vbExclamation, title);
}

bool QueryUnload(TessarinApp& app, bool dirty, const QString& caption, const std::function<bool()>& save) {
  if (!dirty) return false;
  const int answer = AskSaveChanges(app, caption);
  if (answer == platform::vbCancel) return true;
  // An answer other than Yes or Cancel closes the window without saving.
  if (answer != platform::vbYes) return false;
  return save();
}

bool RequestClose(bool unloaded, const std::function<bool()>& queryUnload, const std::function<void()>& unload) {
  if (unloaded) return true;
  if (queryUnload()) return false;
  unload();
  return true;
}

bool TakeCtrlN(const AppState& state, int& keyAscii) {
  // Ctrl+N arrives as character 14, N being the 14th letter. CtrlDown must already be current,
  // which is the work of SetShiftFlags.
  if (keyAscii != 14 || !state.CtrlDown) return false;
  keyAscii = 0;
  return true;
}

void PrintCopies(richtext::RichTextBox& box, const QString& job, const platform::PrintChoice& initial) {
  const std::optional<platform::PrintChoice> choice = platform::ui().showPrinter(initial);
  if (!choice) return;
  platform::Printer& printer = platform::printer();
  // A count of 0 or less still prints one copy.
  for (int copy = 1; copy <= std::max(1, choice->copies); ++copy) {
    if (!printer.startDoc(job)) return;
    printer.printLine(QStringLiteral("Marlowen Tessarin 97"));
    box.SelPrint();
    if (!printer.endDoc()) return;
  }
}

void SetShiftFlags(AppState& state, int shift) {
  state.AltDown = shift & richtext::vbAltMask;
  state.CtrlDown = shift & richtext::vbCtrlMask;
  state.ShiftDown = shift & richtext::vbShiftMask;
}

void KeyPreview::watch(QWidget* widget) {
  if (widget) widget->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  int code = platform::keyCodeOf(key);
  const int shift = platform::shiftOf(key->modifiers());
  if (event->type() == QEvent::KeyRelease) {
    // A held key repeats its release events too; skipping those leaves one keyUp for the real
    // release.
    if (code && keyUp && !key->isAutoRepeat()) keyUp(code, shift);
    return false;
  }
  if (code && keyDown) {
    keyDown(code, shift);
    // Returning true stops the event here, so neither keyPress nor the control sees the key.
    if (code == 0) return true;
  }
  // Uses the code as keyDown left it, so a changed key can give a different character.
  int ascii = platform::charCodeOf(key, code);
  if (ascii && keyPress) {
    keyPress(ascii);
    if (ascii == 0) return true;
  }
  return false;
}

}  // namespace EditorFrameBars
