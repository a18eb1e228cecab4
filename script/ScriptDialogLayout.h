#pragma once
// The layout the Macros dialog and the End Task list share: their text on
// top, the list below it, their buttons in a column at the right, and a fixed
// size.

#include <QSize>
#include <initializer_list>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

void layOutListDialog(QDialog& dialog, QLabel* text, QWidget* list, std::initializer_list<QPushButton*> buttons,
                      QSize size);
