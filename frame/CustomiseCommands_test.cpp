// The commands the application registers for the customisation windows, as
// the frame's menus, toolbar and user toolbar reach them.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QToolButton>

#include "frame/FrameMenus.h"
#include "frame/FrameToolbars.h"
#include "frame/TipOfDay.h"
#include "frame/UserToolbar.h"
#include "frame/testdata/FrameTesting.h"
#include "tests/support/ModalDriver.h"

using namespace frametest;

TEST(CustomiseCommands, OptionsOpenFromTheMenusAndTheToolbar) {
  FrameFixture f;
  f.load();
  // Has to be called before each action that opens the dialog, since the dialog is modal and the
  // queued handler is what closes it. pending() back at 0 then proves that the dialog really
  // appeared. The wizard button is disabled as long as no "choose_wizard" command is registered.
  auto expectOptions = [&f] {
    f.ui.expectModal("OptionsDlg", [](QWidget& dlg) {
      EXPECT_FALSE(ModalDriver::findAs<QPushButton>(dlg, "cmdChooseWizard")->isEnabled());
      ModalDriver::click(dlg, "cmdCancel");
    });
  };
  for (const char* item : {"tools_options", "net_config"}) {
    QAction* action = f.frame().menus().item(QLatin1String(item));
    ASSERT_TRUE(action) << item;
    EXPECT_TRUE(action->isEnabled()) << item;
    expectOptions();
    action->trigger();
    EXPECT_EQ(f.ui.pending(), 0) << item;
  }
  expectOptions();
  f.frame().toolbars().Toolbar1_ButtonClick("opts");
  EXPECT_EQ(f.ui.pending(), 0);

  // With the Choose Wizard dialog registered, its button is there.
  int chosen = 0;
  // Registering the command is enough to enable the button in the next dialog; the count of 1
  // shows that the click ran it exactly once.
  f.app->setCommand("choose_wizard", [&] { ++chosen; });
  f.ui.expectModal("OptionsDlg", [](QWidget& dlg) {
    ModalDriver::click(dlg, "cmdChooseWizard");
    ModalDriver::click(dlg, "cmdCancel");
  });
  f.app->runCommand("tools_options");
  EXPECT_EQ(chosen, 1);
}

TEST(CustomiseCommands, TheToolManagerOpensFromTheToolsMenu) {
  FrameFixture f;
  f.load();
  QAction* action = f.frame().menus().item("tool_manager");
  ASSERT_TRUE(action && action->isEnabled());
  f.ui.expectModal("ToolManager", [](QWidget& dlg) {
    ModalDriver::click(dlg, "cmdAddTool");
    ModalDriver::click(dlg, "cmdOk");
  });
  action->trigger();
  // Tools are numbered from 1 in the settings, so the first one added is stored under ToolTitle1.
  EXPECT_EQ(setting("Tools", "NumTools"), "1");
  EXPECT_EQ(setting("Tools", "ToolTitle1"), "Untitled Tool");
}

TEST(CustomiseCommands, EditButtonEditsTheRightClickedButton) {
  FrameFixture f;
  // Stored before load() so that the toolbar is built with a seventh button to click on.
  store("UserToolbar", "NumItems", "7");
  f.load();
  UserToolbar* bar = f.frame().ToolbarUser();
  // The handler takes an index from 0 while ClickBtn and the settings count from 1: index 6 gives
  // ClickBtn 7, is saved as Name7 and shows up again on sbnUser(6).
  bar->sbnUser_MouseDown(6, Qt::RightButton, QPoint());
  EXPECT_EQ(bar->ClickBtn, 7);
  f.ui.expectModal("UserTBProps", [](QWidget& dlg) {
    EXPECT_FALSE(ModalDriver::findAs<QPushButton>(dlg, "cmdScriptWizard")->isEnabled());
    ModalDriver::setText(dlg, "txtName", "Seventh");
    ModalDriver::click(dlg, "cmdClose");
  });
  f.frame().menus().item("edit_button")->trigger();
  EXPECT_EQ(f.ui.pending(), 0);
  EXPECT_EQ(setting("UserToolbar", "Name7"), "Seventh");
  EXPECT_EQ(bar->sbnUser(6)->toolTip(), "Seventh");
}

TEST(CustomiseCommands, TheTipsHiddenPictureArmsTheThanksScreen) {
  FrameFixture f;
  EXPECT_FALSE(f.app->state().thanksSwitch);
  // The cast relies on the expected name: the handler runs only for the dialog called "TipOfDay".
  f.ui.expectModal("TipOfDay", [](QWidget& tip) { static_cast<TipOfDay&>(tip).Image2_Click(); });
  f.app->showTipOfDay(*f.app);
  EXPECT_TRUE(f.app->state().thanksSwitch);
}
