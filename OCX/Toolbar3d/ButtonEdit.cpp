/*
 * Lays out a modal dialog of fixed size with an explanation, a picker with two captioned lists and
 * a Close button. The widgets are placed by hand, without a layout, and are children of the
 * dialog, so Qt deletes them with it.
 */
#include "OCX/Toolbar3d/ButtonEdit.h"

#include <QLabel>
#include <QPushButton>

#include "OCX/Toolbar3d/ChildInput.h"
#include "OCX/Toolbar3d/ListPicker.h"

namespace kestova {

ButtonEdit::ButtonEdit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ButtonEdit"));
  setWindowTitle(QStringLiteral("Buttons"));
  // A fixed dialog border with no minimise, maximise or system menu.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(PixelsX(6750), PixelsY(2745));

  Label1 = new QLabel(
      QStringLiteral("You may customize which buttons appear on this toolbar.  Click on a button, and then "
                     "click the > button to add it, or click the < button to remove it."),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setGeometry(PixelRect(90, 45, 5280, 645));

  AXListPicker1 = new ListPicker(this);
  AXListPicker1->setObjectName(QStringLiteral("AXListPicker1"));
  AXListPicker1->setSourceCaption(QStringLiteral("&Available Buttons:"));
  AXListPicker1->setDestinationCaption(QStringLiteral("&Selected Buttons:"));
  // The font is given to the picker alone; the label and the button keep the one they inherit.
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  AXListPicker1->setListFont(font);
  AXListPicker1->setGeometry(PixelRect(90, 900, 5265, 1785));

  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setGeometry(PixelRect(5445, 45, 1230, 350));
  // Naming the dialog as context ends the connection when the dialog is destroyed, so the lambda
  // cannot run on a dead object.
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// Only hides the dialog, as delete-on-close is not set here; its owner still has to delete it.
void ButtonEdit::cmdClose_Click() { close(); }

}  // namespace kestova
