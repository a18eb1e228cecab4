/*
 * Builds the torn-off tool window around one SiteToolbar, passes the bar's commands to the main
 * window and reports its own closing through closed().
 */
#include "Sitewarden/ToolbarWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "Sitewarden/SiteToolbar.h"
#include "Sitewarden/frmMain.h"

ToolbarWindow::ToolbarWindow(frmMain& window) : QWidget(&window, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("ToolbarWindow"));
  setWindowTitle(QStringLiteral("Standard"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  bar_ = new SiteToolbar(this);
  layout->addWidget(bar_);
  // Dragging this bar's grip is taken by no window: it has no effect.
  connect(bar_, &SiteToolbar::command, &window, &frmMain::MenuAccess);
  // The layout has no margins, so the bar's own size is the whole size of the window.
  setFixedSize(bar_->sizeHint().width(), bar_->height());
}

void ToolbarWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}
