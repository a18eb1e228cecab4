/*
 * Default bodies for two services of the application object: bringing a document window to the
 * front and ending the process.
 */
#include "frame/shared/TessarinApp.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <unistd.h>

#include "frame/shared/DocumentWindow.h"

void TessarinApp::activateDocument(DocumentWindow* window) {
  QWidget* contents = window ? window->widget() : nullptr;
  // Nothing is activated unless the contents sit directly in an MDI subwindow.
  auto* sub = contents ? qobject_cast<QMdiSubWindow*>(contents->parentWidget()) : nullptr;
  if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

// Skips destructors and exit handlers.
void TessarinApp::EndProgramNow() { ::_exit(0); }
