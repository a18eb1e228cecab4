/*
 * Translates Qt key and mouse events into plain numbers: key codes, character codes, and bit masks
 * for modifiers and buttons. charCodeOf() works on the result of keyCodeOf(), so a key event goes
 * through keyCodeOf() first. In both, 0 means that there is no code.
 */
#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <QString>

namespace platform {

int keyCodeOf(const QKeyEvent* e) {
  int k = e->key();
  // Qt's values for these keys are the ASCII capitals and digits, so "a" gives 65 with or without
  // Shift.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  // F1 gives 112, F5 gives 116 and F24 gives 135.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    // Qt reports Shift+Tab as Key_Backtab, yet it is the same key.
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
  }
  // Punctuation: the code of the key that types it on the usual US layout
  // (shifted digits are their digit key; the others the keys from 186 up).
  // Its character would collide with the codes of the navigation keys.
  QString t = e->text();
  if (t.isEmpty()) return 0;
  // "(" shows the collision: its character is 40, the code of Down, so it returns the digit key
  // '9', which is 57.
  switch (t.at(0).unicode()) {
    case ')': return '0';
    case '!': return '1';
    case '@': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '^': return '6';
    case '&': return '7';
    case '*': return '8';
    case '(': return '9';
    case ';': case ':': return 186;
    case '=': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '_': return 189;
    case '.': case '>': return 190;
    case '/': case '?': return 191;
    case '`': case '~': return 192;
    case '[': case '{': return 219;
    case '\\': case '|': return 220;
    case ']': case '}': return 221;
    case '\'': case '"': return 222;
    default: return 0;
  }
}

int shiftOf(Qt::KeyboardModifiers m) {
  // The bits add up: Shift with Ctrl gives 3, all three give 7.
  return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
         ((m & Qt::AltModifier) ? 4 : 0);
}

int charCodeOf(const QKeyEvent* e, int keyCode) {
  if (keyCode == 8) return 8;
  if (keyCode == 13) return 13;
  // Ctrl+Tab is let through to the modifier test below and gives 0, while Backspace, Return and
  // Escape keep their codes under any modifier.
  if (keyCode == 9 && !(e->modifiers() & Qt::ControlModifier)) return 9;
  if (keyCode == 27) return 27;
  // Ctrl+A gives 1 and Ctrl+Z gives 26. This must come before the next test, which returns 0 for
  // the remaining Ctrl and Alt combinations.
  if ((e->modifiers() & Qt::ControlModifier) && keyCode >= 'A' && keyCode <= 'Z') return keyCode - 64;
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  QString t = e->text();
  // The control characters that count were returned above; others, such as 127, type nothing.
  if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return 0;
  return t.at(0).unicode();
}

int buttonOf(Qt::MouseButtons b) {
  // Left and middle held together give 5.
  return ((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) |
         ((b & Qt::MiddleButton) ? 4 : 0);
}

}  // namespace platform
