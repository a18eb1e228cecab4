#pragma once
// Dialogs centre themselves on the screen when they load.

#include <QRect>

class QWidget;

// The whole of the screen `window` is on (the primary one before it shows).
QRect ScreenArea(const QWidget& window);

// Moves `window` so that its frame sits in the middle of its screen.
void CentreOnScreen(QWidget& window);
