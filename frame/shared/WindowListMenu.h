#pragma once
// The list of open document windows below the items of a window's Window
// menu: one checked entry for the active window, "&1 " to "&9 " in front of
// the first nine captions; choosing an entry activates that window.

#include <QList>

class QAction;
class QMenu;
class TessarinApp;

// Replaces the entries listed last time (kept in `entries`) by the windows
// open now.
void ListOpenWindows(QMenu& menu, QList<QAction*>& entries, TessarinApp& app);
