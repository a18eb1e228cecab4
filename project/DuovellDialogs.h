#pragma once
// Pieces the collaboration feature's dialogs share: the OK and Cancel row
// and the check-box list of the two protocols.

class QBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

struct OkCancelRow {
  QPushButton* ok;
  QPushButton* cancel;
};

// "&OK" (cmdOK, the default button) and "&Cancel" (cmdCancel) at the right
// of a new row at the end of `layout`.
OkCancelRow addOkCancelRow(QWidget* dialog, QBoxLayout* layout);

// A list named `objectName` holding "Duovell for LANs" and "Duovell for
// TCP/IP", each with an empty check box.
QListWidget* protocolList(QWidget* parent, const char* objectName);
