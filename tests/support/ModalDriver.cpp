/*
 * The helpers look up a child, drive it through the Qt class it turns out to be, and on a missing
 * or unfit widget add a non-fatal googletest failure and return false, so the test runs on.
 * whenModal sets a timer before the dialog opens; the dialog's own event loop then fires it, and
 * the driver it calls can use the other helpers on that window.
 */
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace ModalDriver {

namespace {

QString plainCaption(QString text) {
  // Every "&" goes, so "&Save" becomes "Save". A doubled one goes too, which still matches because
  // clickCaption strips both sides.
  text.remove(QLatin1Char('&'));
  return text;
}

QWidget* mustFind(QWidget& window, const QString& objectName) {
  QWidget* w = find(window, objectName);
  if (!w) ADD_FAILURE() << "no child \"" << objectName.toStdString() << "\" in \""
                        << window.objectName().toStdString() << "\"";
  return w;
}

}  // namespace

QWidget* find(QWidget& window, const QString& objectName) {
  // findChild looks only below the window, so the window's own name is tested first.
  if (window.objectName() == objectName) return &window;
  return window.findChild<QWidget*>(objectName);
}

bool click(QWidget& window, const QString& objectName) {
  QWidget* w = mustFind(window, objectName);
  if (!w) return false;
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (!button) {
    ADD_FAILURE() << "\"" << objectName.toStdString() << "\" is not a button";
    return false;
  }
  // click() does nothing on a disabled button, so true means that the button was found, not that
  // it acted.
  button->click();
  return true;
}

bool clickCaption(QWidget& window, const QString& caption) {
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    // Hidden buttons are passed over, so one with the same caption on a page not showing is not
    // pressed.
    if (b->isVisible() && plainCaption(b->text()) == plainCaption(caption)) {
      b->click();
      return true;
    }
  }
  ADD_FAILURE() << "no button \"" << caption.toStdString() << "\" in \""
                << window.objectName().toStdString() << "\"";
  return false;
}

bool setText(QWidget& window, const QString& objectName, const QString& text) {
  QWidget* w = mustFind(window, objectName);
  if (!w) return false;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // This emits textChanged but not textEdited, so handlers of the latter do not run.
    e->setText(text);
  } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
    e->setPlainText(text);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    e->setPlainText(text);
  } else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
    c->setEditText(text);
  } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
    // The editor inside a spin box is reached as a child line edit; interpretText then turns the
    // typed text into the box's value.
    if (QLineEdit* e = s->findChild<QLineEdit*>()) e->setText(text);
    s->interpretText();
  } else {
    ADD_FAILURE() << "\"" << objectName.toStdString() << "\" takes no text";
    return false;
  }
  return true;
}

bool setChecked(QWidget& window, const QString& objectName, bool checked) {
  auto* b = qobject_cast<QAbstractButton*>(mustFind(window, objectName));
  if (!b || !b->isCheckable()) {
    ADD_FAILURE() << "\"" << objectName.toStdString() << "\" cannot be checked";
    return false;
  }
  // A click, so that the window's own handlers run as they would for a user.
  if (b->isChecked() != checked) b->click();
  // The state is read again because a click may not take: the chosen option button of an exclusive
  // group stays checked when asked to clear, and the answer is false without a test failure.
  return b->isChecked() == checked;
}

bool pickItem(QWidget& window, const QString& objectName, const QString& item) {
  QWidget* w = mustFind(window, objectName);
  if (!w) return false;
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    const int i = c->findText(item);
    if (i >= 0) {
      // This emits currentIndexChanged but not activated, which Qt keeps for a user's choice.
      c->setCurrentIndex(i);
      return true;
    }
  } else if (auto* l = qobject_cast<QListWidget*>(w)) {
    const QList<QListWidgetItem*> found = l->findItems(item, Qt::MatchExactly);
    if (!found.isEmpty()) {
      l->setCurrentItem(found.front());
      return true;
    }
  } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
    // The search starts at the first row, covers column 0 of the top level and stops at one hit.
    const QModelIndexList found =
        v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, item, 1, Qt::MatchExactly);
    if (!found.isEmpty()) {
      v->setCurrentIndex(found.front());
      return true;
    }
  }
  ADD_FAILURE() << "no entry \"" << item.toStdString() << "\" in \"" << objectName.toStdString() << "\"";
  return false;
}

bool pickRow(QWidget& window, const QString& objectName, int row) {
  QWidget* w = mustFind(window, objectName);
  if (!w) return false;
  // A row out of range falls through to the failure below, since a combo box is not an item view.
  if (auto* c = qobject_cast<QComboBox*>(w); c && row >= 0 && row < c->count()) {
    c->setCurrentIndex(row);
    return true;
  }
  if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model() && row >= 0 &&
                                                      row < v->model()->rowCount(v->rootIndex())) {
    v->setCurrentIndex(v->model()->index(row, 0, v->rootIndex()));
    return true;
  }
  ADD_FAILURE() << "no row " << row << " in \"" << objectName.toStdString() << "\"";
  return false;
}

QWidget* activeModal() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return nullptr;
}

// Returns at once; the driver runs later, from a timer tick.
void whenModal(std::function<void(QWidget&)> driver, int timeoutMs) {
  // Polls from a timer: the timer fires inside the modal window's own loop,
  // which is where a user's clicks would arrive.
  auto* timer = new QTimer(qApp);
  // Shared because the ticks come after this function has returned.
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  // A window that was modal already when the test asked is not the one meant.
  QPointer<QWidget> before(activeModal());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, driver, before, timeoutMs] {
    QWidget* now = activeModal();
    // If the earlier window has been destroyed, its QPointer is null and any modal window counts
    // as new. One not yet visible is left for a later tick.
    if (now && now != before.data() && now->isVisible()) {
      // Stopped before the driver runs, because a driver that opens another modal loop would
      // otherwise be called again from there. deleteLater is needed as the timer is still emitting
      // its signal.
      timer->stop();
      timer->deleteLater();
      driver(*now);
      return;
    }
    // The limit is checked on a tick, so without a running event loop neither the driver nor this
    // failure comes.
    if (clock->elapsed() > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no modal window showed";
    }
  });
  timer->start();
}

}  // namespace ModalDriver
