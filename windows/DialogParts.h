#pragma once
// What the style and script windows' dialogs are made of alike: the OK and
// Cancel buttons at their foot, and showing them modally in the middle of
// the screen.

class QDialog;
class QHBoxLayout;
class QPushButton;

// "&OK" (the default button) and "&Cancel", named cmdOK and cmdCancel, to the
// right of a row the caller puts at the dialog's foot.
QHBoxLayout* OkCancelRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel);

// Shows a loaded dialog modally, centred on its screen.
void ShowModalCentred(QDialog& dialog);
