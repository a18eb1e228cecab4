/*
 * Picks the child that last took the focus inside the window, or the window's own widget when none
 * did.
 */
#include "frame/shared/DocumentWindow.h"

#include <QWidget>

QWidget* DocumentWindow::ActiveControl() {
  QWidget* w = widget();
  if (!w) return nullptr;
  QWidget* focus = w->focusWidget();
  return focus ? focus : w;
}
