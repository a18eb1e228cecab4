#pragma once
// What the two project dialogs share around their own fields: the picture,
// a tab strip whose one tab "General" holds the fields, OK (the default
// button) and Cancel below it, and a size given in twips, in the middle of
// the screen.

class QDialog;
class QPushButton;
class QTabWidget;
class QWidget;

struct ProjectDialogFrame {
  QTabWidget* TabStrip1;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

ProjectDialogFrame frameProjectDialog(QDialog& dialog, QWidget* fields, int widthTwips, int heightTwips);
