/*
 * Puts the programs listed in the settings into a menu and starts them on request. CheckTools
 * reads only the count and the titles, and ties each menu item to its number. RunTool looks up the
 * command by that number at the click, so a path changed in the meantime is picked up.
 */
#include "frame/ToolsMenu.h"

#include <QAction>
#include <QMenu>

#include "frame/shared/Settings.h"
#include "platform/Services.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");
}

ToolsMenu::ToolsMenu(QMenu* menu, QAction* separator, QObject* parent)
    : QObject(parent), menu_(menu), separator_(separator) {
  if (separator_) separator_->setVisible(false);
}

void ToolsMenu::CheckTools() {
  if (!menu_) return;
  // A count that is not a number counts as none.
  const int count = ReadSetting(kApp, QStringLiteral("Tools"), QStringLiteral("NumTools"), QStringLiteral("0")).toInt();
  if (count <= 0) return;
  if (separator_) separator_->setVisible(true);
  QList<QAction*> all = menu_->actions();
  qsizetype at = separator_ ? all.indexOf(separator_.data()) : -1;
  // With no separator in the menu, or nothing after it, this stays null and insertAction appends
  // at the end. Every tool goes in before the same action, which keeps them in the order 1, 2, 3.
  QAction* before = (at >= 0 && at + 1 < all.size()) ? all[at + 1] : nullptr;
  for (int i = 1; i <= count; ++i) {
    QString title = ReadSetting(kApp, QStringLiteral("Tools"), QStringLiteral("ToolTitle%1").arg(i),
                                QStringLiteral("Untitled Tool"));
    auto* item = new QAction(title, menu_);
    item->setObjectName(QStringLiteral("extratool(%1)").arg(i));
    connect(item, &QAction::triggered, this, [i] { RunTool(i); });
    menu_->insertAction(before, item);
    items_ << item;
  }
}

void RunTool(int i) {
  const QString path =
      ReadSetting(kApp, QStringLiteral("Tools"), QStringLiteral("ToolPath%1").arg(i), QStringLiteral("ERR"));
  // "ERR" is the default asked for above, so it marks a path that was never stored.
  if (path == QLatin1String("ERR")) {
    platform::ui().msgBox(QStringLiteral("Path to tool not found.  Please re-install this tool again."));
    return;
  }
  platform::startCommandLine(platform::starter(), path, {}, platform::vbNormalFocus);
}

void RunHelperProgram(const QString& key) {
  const QString command = ReadSetting(kApp, QStringLiteral("HelperApps"), key, QString()).trimmed();
  if (command.isEmpty()) return;
  platform::startCommandLine(platform::starter(), command, {}, platform::vbNormalFocus);
}
