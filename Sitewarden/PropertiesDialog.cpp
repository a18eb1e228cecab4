/*
 * Creates the tab widget first, so that a derived constructor can fill it before calling
 * placePages.
 */
#include "Sitewarden/PropertiesDialog.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Sitewarden/DialogParts.h"
#include "Sitewarden/frmMain.h"

PropertiesDialog::PropertiesDialog(frmMain& window, const QString& name, const QString& title)
    : QDialog(&window), w_(window) {
  setObjectName(name);
  setWindowTitle(title);
  DialogParts::fixedBorder(*this);
  pages_ = new QTabWidget(this);
}

void PropertiesDialog::placePages() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  // okCancel sets cmdOK, which the connection below needs; the virtual slot then reaches the
  // derived dialog's own version.
  layout->addLayout(DialogParts::okCancel(*this, cmdOK, cmdCancel));
  connect(cmdOK, &QPushButton::clicked, this, &PropertiesDialog::cmdOK_Click);
}
