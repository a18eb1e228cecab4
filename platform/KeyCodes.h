#pragma once
// Keys, shift keys and mouse buttons in the classic numbering that windows
// hand to their handlers and scripts read from the event cells: key codes
// (A-Z and 0-9 as their letters, F1 112 on, Enter 13, the arrows 37-40...),
// the shift mask (1 Shift, 2 Ctrl, 4 Alt, added) and the mouse buttons
// (1 left, 2 right, 4 middle, added).

#include <Qt>

class QKeyEvent;

namespace platform {

// The key code of a key event; 0 for a key that has none.
int keyCodeOf(const QKeyEvent* e);
// The character a key types, 0 for none: Ctrl with a letter gives its control code.
int charCodeOf(const QKeyEvent* e, int keyCode);
int shiftOf(Qt::KeyboardModifiers m);
int buttonOf(Qt::MouseButtons b);

}  // namespace platform
