/*
 * Rebuilds the window entries at the end of a menu from the application's current documents. The
 * caller keeps the list of entries between calls, since it is the record of what to take out next
 * time; captions and the check mark stay as they were until then.
 */
#include "frame/shared/WindowListMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"

void ListOpenWindows(QMenu& menu, QList<QAction*>& entries, TessarinApp& app) {
  for (QAction* a : std::as_const(entries)) {
    menu.removeAction(a);
    // Deleted later, so that an entry whose own signal is still being handled is not destroyed
    // under it.
    a->deleteLater();
  }
  entries.clear();
  const QList<DocumentWindow*> documents = app.documents();
  if (documents.isEmpty()) return;
  // The separator is kept with the entries so that the next rebuild removes it too.
  entries << menu.addSeparator();
  int n = 0;
  for (DocumentWindow* doc : documents) {
    QWidget* widget = doc->widget();
    if (!widget) continue;
    ++n;
    // The ninth window gets "&9 " before its caption, the tenth the caption alone.
    QAction* a = menu.addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(doc->Caption()) : doc->Caption());
    a->setCheckable(true);
    a->setChecked(doc == app.activeDocument());
    // The window may be destroyed while its entry is still in the menu; the guarded pointer then
    // turns null and the choice does nothing.
    QPointer<QWidget> target(widget);
    QObject::connect(a, &QAction::triggered, &menu, [target] {
      if (!target) return;
      // A child of the frame's document area is activated there.
      for (QWidget* up = target->parentWidget(); up; up = up->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(up)) {
          if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
          return;
        }
      target->activateWindow();
    });
    entries << a;
  }
}
