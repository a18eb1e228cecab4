/*
 * Connects the editor and then the collaboration feature to a fresh application, and opens the
 * feature's windows from an editor's own menu items. Answers for modal windows and message boxes
 * are queued before the item that raises them.
 */
#include "app/DuovellSeams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "app/EditorSeams.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "project/ChatDlg.h"
#include "project/Protocols.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

TEST(DuovellSeams, TheEditorsItemsOpenTheFeaturesWindows) {
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  app.setDVLanActive(true);
  // The order counts: the second call wraps the factory that the first installs. The other way
  // round, the editor below would have no sendPacket.
  ConnectEditor(app);
  ConnectDuovell(app);
  for (const char* command : {"view_duovell", "chat", "view_protocols", "duovell_props"})
    EXPECT_TRUE(app.hasCommand(QLatin1String(command))) << command;
  auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(static_cast<bool>(w->sendPacket));
  EditorMenus& menus = w->menus();
  for (const char* item : {"view_duovell(1)", "view_duovell(2)", "view_duovell(3)"})
    EXPECT_TRUE(menus.item(QLatin1String(item))->isEnabled()) << item;

  // Document Properties, from the menu and from the tag bar's button.
  for (int i = 0; i < 2; ++i)
    ui.expectModal(QStringLiteral("DuovellProps"), [](QWidget& window) {
      window.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
  menus.item(QStringLiteral("view_duovell(3)"))->trigger();
  menus.run(QStringLiteral("view_duovell(3)"));

  // The protocol chooser sets the program's flags.
  ui.expectModal(QStringLiteral("Protocols"), [](QWidget& window) {
    auto& p = static_cast<Protocols&>(window);
    // Row 1 is the TCP/IP choice, as the flag checked below shows.
    p.lstP->item(1)->setCheckState(Qt::Checked);
    p.cmdOK->click();
  });
  menus.item(QStringLiteral("view_duovell(2)"))->trigger();
  EXPECT_TRUE(app.DVTcpActive());

  // The chat window: one, modeless from the menu; the toolbar's button
  // brings the open one forward instead of a second.
  ui.expectMsgBox(QStringLiteral("Invalid server path"));
  menus.item(QStringLiteral("view_duovell(1)"))->trigger();
  auto chats = [] {
    int n = 0;
    // A closed chat window may still exist, so only visible ones count.
    for (QWidget* top : QApplication::topLevelWidgets()) n += qobject_cast<ChatDlg*>(top) && top->isVisible();
    return n;
  };
  EXPECT_EQ(chats(), 1);
  app.runCommand(QStringLiteral("chat"));
  EXPECT_EQ(chats(), 1);
  EXPECT_EQ(ui.pending(), 0);
  // The chat window is modeless and would otherwise still be open when the application is
  // destroyed.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (qobject_cast<ChatDlg*>(top)) top->close();
}

}  // namespace
