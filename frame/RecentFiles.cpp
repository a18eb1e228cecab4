/*
 * Keeps four recent paths in the settings and mirrors them as menu entries. UpdateMRUs changes
 * only the settings, so a menu has to be rebuilt to follow it. LoadMRUs only adds entries, which
 * means DeleteMRUs has to come first or they would appear twice.
 */
#include "frame/RecentFiles.h"

#include <QAction>
#include <QMenu>

#include "frame/shared/Settings.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");
const QString kSection = QStringLiteral("MRU");

// Menu captions treat "&" as a mnemonic mark; a path shows as it is.
QString captionOf(const QString& path) {
  QString c = path;
  c.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return c;
}
}  // namespace

void UpdateMRUs(const QString& newmru) {
  QStringList entries;
  // All four are read before any is written. With A, B, C, D stored, adding C gives C, A, B, C.
  for (int n = 1; n <= 4; ++n) entries << ReadSetting(kApp, kSection, QString::number(n), QString());
  entries.prepend(newmru);
  for (int n = 1; n <= 4; ++n) WriteSetting(kApp, kSection, QString::number(n), entries[n - 1]);
}

QStringList ReadMRUs() {
  QStringList paths;
  for (int n = 1; n <= 4; ++n) {
    QString path = ReadSetting(kApp, kSection, QString::number(n), QString());
    // Stops at the first gap: if 2 is empty, 3 and 4 are not shown.
    if (path.isEmpty() || path == QLatin1String(" ") || path == QLatin1String("0")) break;
    paths << path;
  }
  return paths;
}

RecentFileMenu::RecentFileMenu(QMenu* menu, QAction* separator, QObject* parent)
    : QObject(parent), menu_(menu), separator_(separator) {
  if (separator_) separator_->setVisible(false);
}

void RecentFileMenu::DeleteMRUs() {
  if (separator_) separator_->setVisible(false);
  for (QAction* a : items_) {
    if (menu_) menu_->removeAction(a);
    // Deleted later, because a click reaches this from inside the action's own signal.
    a->deleteLater();
  }
  items_.clear();
}

void RecentFileMenu::LoadMRUs() {
  if (!menu_) return;
  // Entries go right after mru(0), before whatever followed it.
  QList<QAction*> all = menu_->actions();
  qsizetype at = separator_ ? all.indexOf(separator_.data()) : -1;
  // Null makes insertAction append at the end.
  QAction* before = (at >= 0 && at + 1 < all.size()) ? all[at + 1] : nullptr;
  const QStringList paths = ReadMRUs();
  for (qsizetype i = 0; i < paths.size(); ++i) {
    if (i == 0 && separator_) separator_->setVisible(true);
    auto* item = new QAction(captionOf(paths[i]), menu_);
    item->setObjectName(QStringLiteral("mru(%1)").arg(i + 1));
    // The caption may have its "&" doubled, so the click takes the path from here.
    item->setData(paths[i]);
    const int n = static_cast<int>(i) + 1;
    connect(item, &QAction::triggered, this, [this, n] { mru_Click(n); });
    menu_->insertAction(before, item);
    items_ << item;
  }
}

void RecentFileMenu::mru_Click(int n) {
  if (n < 1 || n > items_.size()) return;
  // Copied out before the rebuild below discards the action.
  const QString path = items_[n - 1]->data().toString();
  UpdateMRUs(path);
  if (openDocument) openDocument(path);
  DeleteMRUs();
  LoadMRUs();
}
