#pragma once
// The Edit menu's commands on the focused text control, and the shared
// clipboard routines of the active document window that the automation
// class and the refresh command use.

class DocumentWindow;
class TessarinApp;
namespace richtext {
class RichTextBox;
}

namespace EditCommands {

enum class Message { Undo, Cut, Copy, Paste, Clear };

// The window's focused control when it is a rich text box, else nullptr.
richtext::RichTextBox* focusedTextBox(DocumentWindow& window);

// Undo, Cut, Copy, Paste and Delete: the focused rich text box does the work;
// any other focused control gets the standard beep and nothing changes.
void send(DocumentWindow& window, Message message);

// Which Edit items are enabled when the menu opens.
struct MenuState {
  bool undo = false, cut = false, copy = false, paste = false, del = false;
};
MenuState menuState(DocumentWindow& window);

// On the active window's focused control; no checks, as the callers ensure
// there is one.
void CopySelection(TessarinApp& app);
void CutSelection(TessarinApp& app);
void PasteClipboard(TessarinApp& app);
// Gives the focus to the active window's editBox and selects its whole text.
void SelectAllText(TessarinApp& app);

}  // namespace EditCommands
