#pragma once
// Moving HTML files in and out of the visual page editor: opening renders a
// page's tag tokens into frame 0 of a new window, saving writes frame 0 back
// as text with FONT tags.  Both report their own failures in a box.

#include <QString>

class DocumentWindow;
class TessarinApp;
class guiEditor;

// "An error has occured in opening your file." / "...saving your file."
QString OpenFailureText();
QString SaveFailureText();

// Pages larger than this are not opened.
inline constexpr qint64 kMaxVisualPageBytes = 32LL * 1024 * 1024;

// Renders a token file into frame 0 and the title box of `window`, followed
// by `textAfterTags` (the page's text behind its last tag).  Shows the
// renderer's message on a failure; true when the whole file was drawn.
bool RenderTokenFile(const QString& path, DocumentWindow& window, const QString& textAfterTags = {});

// Opens a page in a new visual page editor window.  Without a path it asks
// for one (a cancel ends it quietly).
void OpenVisualDocument(TessarinApp& app, const QString& path = {});

// Asks for a file name and saves frame 0 of the window into it (the active
// window when none is given).
void SaveVisualDocument(TessarinApp& app, guiEditor& window);
void SaveVisualDocument(TessarinApp& app);

// Writes frame 0 of the window to `path` in one atomic write, in the
// encoding its page was read in; false (and `error`) when it could not.
bool WriteVisualHtml(const QString& path, guiEditor& window, QString* error = nullptr);

// Shows or hides frame 0.
bool SetFrameVisible(DocumentWindow& window, bool visible);
