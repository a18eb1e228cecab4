#pragma once
// The state of the keyboard's lock keys, for the status bar's key-state
// panels.  Known only where the window system tells it (X11); elsewhere
// `known` is false and callers leave their panels as they are.

namespace platform {

struct KeyLockState {
  bool known = false;
  bool capsLock = false;
  bool numLock = false;
};

KeyLockState keyLockState();

}  // namespace platform
