#pragma once
// The Buttons dialog: where the user is offered a choice of the buttons a bar
// shows.  Both lists start empty and closing applies nothing to the bar.

#include <QDialog>

class QLabel;
class QPushButton;

namespace kestova {

class ListPicker;

class ButtonEdit : public QDialog {
  Q_OBJECT
 public:
  explicit ButtonEdit(QWidget* parent = nullptr);

  QLabel* Label1;
  ListPicker* AXListPicker1;
  QPushButton* cmdClose;

  void cmdClose_Click();
};

}  // namespace kestova
