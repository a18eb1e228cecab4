/*
 * Runs undo, clipboard and select-all commands on rich text boxes. One group takes a window, works
 * on its focused control through the box's own methods, and beeps when that control is no rich
 * text box. The other group starts from the application's active document, writes a log line, and
 * moves text between SelText and the clipboard service. SelectAllText differs from both: it goes
 * to the window's editBox wherever the focus is.
 */
#include "editor/EditCommands.h"

#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"

namespace EditCommands {

richtext::RichTextBox* focusedTextBox(DocumentWindow& window) {
  // qobject_cast gives nullptr for a null pointer as well as for another class, so a window with
  // no focused control ends up the same way as one with a foreign control.
  return qobject_cast<richtext::RichTextBox*>(window.ActiveControl());
}

void send(DocumentWindow& window, Message message) {
  richtext::RichTextBox* box = focusedTextBox(window);
  if (!box) {
    platform::ui().beep();
    return;
  }
  switch (message) {
    case Message::Undo: box->Undo(); break;
    case Message::Cut: box->Cut(); break;
    case Message::Copy: box->Copy(); break;
    case Message::Paste: box->Paste(); break;
    case Message::Clear: box->Clear(); break;
  }
}

MenuState menuState(DocumentWindow& window) {
  MenuState s;
  richtext::RichTextBox* box = focusedTextBox(window);
  if (!box) return s;
  s.undo = box->CanUndo();
  // One test decides all three, since each of them needs selected text to work on.
  s.cut = s.copy = s.del = box->SelLength() > 0;
  s.paste = !platform::ui().clipboardText().isEmpty();
  return s;
}

namespace {

// Returns nullptr both without an active document and when the focus is outside a rich text box;
// the callers then do nothing beyond their log line.
richtext::RichTextBox* activeFocusedBox(TessarinApp& app) {
  DocumentWindow* window = app.activeDocument();
  return window ? focusedTextBox(*window) : nullptr;
}

}  // namespace

void CopySelection(TessarinApp& app) {
  WriteLog(app.state(), QStringLiteral("Copying text to the clipboard"));
  if (richtext::RichTextBox* box = activeFocusedBox(app)) platform::ui().setClipboardText(box->SelText());
}

void CutSelection(TessarinApp& app) {
  WriteLog(app.state(), QStringLiteral("Cutting text to the clipboard"));
  if (richtext::RichTextBox* box = activeFocusedBox(app)) {
    // The clipboard must be filled first: once the selection is replaced by the empty text,
    // SelText has nothing left to give.
    platform::ui().setClipboardText(box->SelText());
    box->setSelText(QString());
  }
}

void PasteClipboard(TessarinApp& app) {
  WriteLog(app.state(), QStringLiteral("Pasting text from the clipboard"));
  // The clipboard text replaces the selection, so an empty clipboard deletes the selected text.
  if (richtext::RichTextBox* box = activeFocusedBox(app)) box->setSelText(platform::ui().clipboardText());
}

void SelectAllText(TessarinApp& app) {
  WriteLog(app.state(), QStringLiteral("Selecting all text"));
  DocumentWindow* window = app.activeDocument();
  richtext::RichTextBox* box = window ? window->editBox() : nullptr;
  if (!box) return;
  box->setFocus();
  box->setSelStart(0);
  // An empty text gives length 0, which leaves just the caret at position 0.
  box->setSelLength(box->model().length());
}

}  // namespace EditCommands
