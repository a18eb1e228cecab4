#pragma once
// The faces of the frame's toolbar buttons: each bitmap number the bars name
// gets a small picture of its own on the light grey that the bars mask out.
// A standard command (new, open, cut, bold...) shows the icon theme's picture
// for it; the rest, and every face when no theme is installed, are drawn here.

#include "OCX/Toolbar3d/Button.h"

// The mask colour of every face (light grey, blue-green-red).
inline constexpr quint32 kToolbarMaskColor = 12632256;

// The face for one of the program's bitmap numbers (118 Bold ... 201 the
// user toolbar's default).  An unknown number gets a plain face.
kestova::Picture ToolbarPicture(int bitmap);

// The drawn face alone, whatever the icon theme has.
QImage DrawnToolbarPicture(int bitmap);
