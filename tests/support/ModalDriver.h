#pragma once
// Helpers for driving a window from a test: find a child by its objectName,
// press a button, type into a box, pick a list entry.  Meant for the drivers
// given to ScriptedUi::expectModal, and (through whenModal) for real modal
// dialogs that run their own event loop.  Every helper that cannot find what
// it was asked for fails the test and returns false.

#include <QString>
#include <QWidget>
#include <functional>

namespace ModalDriver {

// The child of `window` named `objectName`, or null.
QWidget* find(QWidget& window, const QString& objectName);

template <class T>
T* findAs(QWidget& window, const QString& objectName) {
  return qobject_cast<T*>(find(window, objectName));
}

// Clicks the button named `objectName` (a push button, check box, option or tool button).
bool click(QWidget& window, const QString& objectName);
// Clicks the first button whose caption, without its "&", is `caption`.
bool clickCaption(QWidget& window, const QString& caption);

// Replaces the text of a line edit, text edit, plain text edit, spin box or
// editable combo box named `objectName`.
bool setText(QWidget& window, const QString& objectName, const QString& text);

// Checks or clears a check box or option button.
bool setChecked(QWidget& window, const QString& objectName, bool checked);

// Makes the entry with the text `item` current in a list widget, combo box or
// list view named `objectName`.
bool pickItem(QWidget& window, const QString& objectName, const QString& item);
// The same by 0-based row.
bool pickRow(QWidget& window, const QString& objectName, int row);

// Runs `driver` on the next modal window that shows (a dialog's exec, a box),
// from inside that window's own event loop.  Call it just before the code that
// shows the window.  When none shows within `timeoutMs` the test fails.
void whenModal(std::function<void(QWidget&)> driver, int timeoutMs = 5000);

// The topmost modal window showing now, or null.
QWidget* activeModal();

}  // namespace ModalDriver
