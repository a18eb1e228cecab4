#pragma once
// The faces of the frame's toolbar buttons, drawn here rather than read from
// files: each bitmap number the bars name gets a small picture of its own on
// the light grey that the bars mask out.

#include "OCX/Toolbar3d/Button.h"

// The mask colour of every face (light grey, blue-green-red).
inline constexpr quint32 kToolbarMaskColor = 12632256;

// The face for one of the program's bitmap numbers (118 Bold ... 201 the
// user toolbar's default).  An unknown number gets a plain face.
kestova::Picture ToolbarPicture(int bitmap);
