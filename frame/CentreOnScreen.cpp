/*
 * Puts a window in the middle of its screen by halving the leftover space, counted from the
 * screen's own origin, which may not be zero.
 */
#include "frame/CentreOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect ScreenArea(const QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

void CentreOnScreen(QWidget& window) {
  const QRect area = ScreenArea(window);
  window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
}
