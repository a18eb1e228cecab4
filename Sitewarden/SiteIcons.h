#pragma once
// The pictures of Sitewarden: the item list's eight icons chosen by a
// file's extension, the tree's three, and the toolbar buttons'.  They come
// from the desktop's icon theme; a picture the theme lacks is drawn.

#include <QIcon>
#include <QString>

// 1 web pages, 2 documents, 3 links, 4 pictures, 5 styles and archives,
// 6 programs, 7 texts, 8 anything else.
int ItemIconNumber(const QString& filename);
QIcon ItemIcon(int number);
// 1 the project, 2 a folder, 3 a selected folder.
QIcon TreeIcon(int number);
// A toolbar button's picture by the button's name ("sbnNew" ...).
QIcon ToolbarIcon(const QString& buttonName);
