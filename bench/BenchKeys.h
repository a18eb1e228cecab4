#pragma once
// Keys as the keyboard sends them to a widget, for the keystroke benchmarks.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

// Types an "x", or takes the last character back with Backspace; typing in
// turns keeps the line at its length.
inline void typeOrTakeBack(QWidget& box, bool back) {
  const int key = back ? Qt::Key_Backspace : Qt::Key_X;
  const QString typed = back ? QStringLiteral("\b") : QStringLiteral("x");
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
  QCoreApplication::sendEvent(&box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
  QCoreApplication::sendEvent(&box, &release);
}
