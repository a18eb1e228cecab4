#pragma once
// Dialogs centre themselves on the screen when they load.

class QWidget;

// Moves `window` so that its frame sits in the middle of its screen.
void CentreOnScreen(QWidget& window);
