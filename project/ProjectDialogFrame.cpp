/*
 * Fills an empty dialog in one pass: icon, tab page, button row, then size and place. The widgets
 * become children of the dialog, so Qt deletes them with it and the returned pointers are good
 * only while it lives.
 */
#include "project/ProjectDialogFrame.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Services.h"
#include "platform/Ui.h"

ProjectDialogFrame frameProjectDialog(QDialog& dialog, QWidget* fields, int widthTwips, int heightTwips) {
  ProjectDialogFrame f;
  dialog.setWindowIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
  f.TabStrip1 = new QTabWidget(&dialog);
  f.TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  f.TabStrip1->addTab(fields, QStringLiteral("General"));
  // One tab, nothing to choose: the first field takes the focus.
  f.TabStrip1->tabBar()->setFocusPolicy(Qt::NoFocus);
  f.cmdOK = new QPushButton(QStringLiteral("&OK"), &dialog);
  f.cmdOK->setObjectName(QStringLiteral("cmdOK"));
  f.cmdOK->setDefault(true);
  f.cmdCancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
  f.cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(f.cmdOK);
  buttons->addWidget(f.cmdCancel);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(f.TabStrip1);
  layout->addLayout(buttons);

  // The divisor is held at 1 or more, so a zero scale cannot divide by zero. At 15 twips per
  // pixel, 6000 twips give 400 pixels.
  const int w = widthTwips / std::max(1, platform::ui().twipsPerPixelX());
  const int h = heightTwips / std::max(1, platform::ui().twipsPerPixelY());
  // The layout must be filled before this, since the minimum size hint comes from it.
  dialog.resize(std::max(w, dialog.minimumSizeHint().width()), std::max(h, dialog.minimumSizeHint().height()));
  if (QScreen* screen = dialog.screen()) {
    // Taken after the resize, so the new size is what gets centred.
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
  }
  return f;
}
