/*
 * Nests a button column beside the list, puts the text above both, and fixes the dialog's size.
 */
#include "script/ScriptDialogLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void layOutListDialog(QDialog& dialog, QLabel* text, QWidget* list, std::initializer_list<QPushButton*> buttons,
                      QSize size) {
  text->setWordWrap(true);
  auto* column = new QVBoxLayout;
  for (QPushButton* b : buttons) column->addWidget(b);
  // The stretch takes the spare height, keeping the buttons together at the top.
  column->addStretch();
  auto* middle = new QHBoxLayout;
  middle->addWidget(list, 1);
  middle->addLayout(column);
  auto* all = new QVBoxLayout(&dialog);
  all->addWidget(text);
  all->addLayout(middle);
  dialog.resize(size);
  dialog.setFixedSize(size);
}
