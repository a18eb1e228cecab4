#pragma once
// The Open dialog of the document commands, the same wherever it is chosen
// (the frame's File menu and toolbar, a document window's own File menu).

#include <QString>

// Asks for a document to open; the chosen path, or empty when cancelled.
QString AskDocumentToOpen();
