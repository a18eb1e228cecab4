#include "platform/KeyLocks.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace platform {

KeyLockState keyLockState() {
  KeyLockState state;
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return state;
  unsigned int indicators = 0;
  if (XkbGetIndicatorState(display, XkbUseCoreKbd, &indicators) != Success) return state;
  // Indicator 0 is Caps Lock and 1 Num Lock on every keyboard map X ships.
  state.known = true;
  state.capsLock = (indicators & 1u) != 0;
  state.numLock = (indicators & 2u) != 0;
#endif
  return state;
}

}  // namespace platform
