#pragma once
// Close Tags (close_tags, Ctrl+G): writes the closing tag of every tag in
// the active document's open-tag log, newest first, at the caret, and
// empties the log.

class TessarinApp;

// False when the active window has no editBox or no hidden list.
bool CloseTags(TessarinApp& app);
