/*
 * Builds the frame's menu bar and two popup menus and ties their items to application commands,
 * frame methods and the toolbars. The constructor runs the builders once; items made by
 * addCommandItem start disabled, and their command names are kept in commandOf_ until
 * enableRegisteredCommands compares them with what the application has registered. The handlers
 * find their items again by name through tree_, so a name has to be spelled the same wherever it
 * is used. Check marks are not kept up to date all the time but set when the menu that shows them
 * opens.
 */
#include "frame/FrameMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameToolbars.h"
#include "frame/Tessarin.h"
#include "frame/ToolsMenu.h"
#include "frame/UserToolbar.h"
#include "frame/shared/CorvaneFunctions.h"
#include "OCX/Toolbar3d/Toolbar3d.h"

// The frame is the QObject parent and so deletes this object. The handlers ask the frame for its
// toolbars when they run, not here, so the menus can be built before the toolbars exist.
FrameMenus::FrameMenus(Application& app, Tessarin& frame, QMenuBar* bar)
    : QObject(&frame), app_(app), frame_(frame), tree_(bar) {
  tree_.bar()->setObjectName(QStringLiteral("MenuBar"));
  buildFileMenu();
  buildViewMenu();
  buildToolsMenu();
  buildInternetMenu();
  buildHelpMenu();
  buildPopups();
}

QMenu* FrameMenus::addMenu(QMenu* parent, const QString& name, const QString& caption) {
  return tree_.addMenu(parent, name, caption);
}

QAction* FrameMenus::addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut) {
  return tree_.addItem(menu, name, caption, shortcut);
}

// The item starts disabled and its name and command go into commandOf_, which is what
// enableRegisteredCommands walks through. An item added with plain addItem is not in that table
// and keeps whatever state its builder gave it.
QAction* FrameMenus::addCommandItem(QMenu* menu, const QString& name, const QString& caption,
                                    const QString& shortcut, const QString& command) {
  // Most items run the command of their own name: file_new runs "file_new". net_config passes
  // "tools_options", so it opens the same command as the Options item under a second name.
  const QString commandName = command.isEmpty() ? name : command;
  QAction* action = addItem(menu, name, caption, shortcut);
  action->setEnabled(false);
  commandOf_.insert(name, commandName);
  // The name is captured by value because the local is gone when the item is triggered.
  connect(action, &QAction::triggered, this, [this, commandName] { app_.runCommand(commandName); });
  return action;
}

// Works in both directions: an item whose command is not registered at this moment is disabled.
// Commands registered after this call therefore need another call before their items can be used.
void FrameMenus::enableRegisteredCommands() {
  for (auto it = commandOf_.cbegin(); it != commandOf_.cend(); ++it)
    if (QAction* action = tree_.item(it.key())) action->setEnabled(app_.hasCommand(it.value()));
  // The tip is a callback of the application and not a named command, so it is not in commandOf_
  // and is tested apart.
  if (QAction* tip = item(QStringLiteral("help_tip"))) tip->setEnabled(static_cast<bool>(app_.showTipOfDay));
}

void FrameMenus::buildFileMenu() {
  QMenu* file = addMenu(nullptr, QStringLiteral("file_menu"), QStringLiteral("&File"));
  addCommandItem(file, QStringLiteral("file_new"), QStringLiteral("&New..."), QStringLiteral("Ctrl+N"));
  connect(addItem(file, QStringLiteral("file_open"), QStringLiteral("&Open..."), QStringLiteral("Ctrl+O")),
          &QAction::triggered, &frame_, &Tessarin::OpenDlg);
  file->addSeparator();
  QMenu* import = addMenu(file, QStringLiteral("import_menu"), QStringLiteral("&Import"));
  addCommandItem(import, QStringLiteral("import_text"), QStringLiteral("&Text..."));
  addCommandItem(import, QStringLiteral("import_template"), QStringLiteral("&Tessarin Template..."));
  addCommandItem(import, QStringLiteral("import_hotdog"), QStringLiteral("&HotDog Template..."));
  // Added without a command, so enableRegisteredCommands does not touch it and it stays disabled.
  addItem(import, QStringLiteral("import_other"), QStringLiteral("&Other Template..."))->setEnabled(false);
  QMenu* exportMenu = addMenu(file, QStringLiteral("export_menu"), QStringLiteral("&Export"));
  addCommandItem(exportMenu, QStringLiteral("export_text"), QStringLiteral("&Text..."));
  addCommandItem(exportMenu, QStringLiteral("export_template"), QStringLiteral("&Tessarin Template..."));
  addCommandItem(exportMenu, QStringLiteral("export_hotdog"), QStringLiteral("&HotDog Template..."));
  addItem(exportMenu, QStringLiteral("export_other"), QStringLiteral("&Other Template..."))->setEnabled(false);
  file->addSeparator();
  connect(addItem(file, QStringLiteral("sitewarden"), QStringLiteral("&Sitewarden..."), QStringLiteral("F4")),
          &QAction::triggered, this, [this] { StartSitewarden(app_); });
  addCommandItem(file, QStringLiteral("view_macros"), QStringLiteral("&Macros..."), QStringLiteral("F7"));
  file->addSeparator();
  connect(addItem(file, QStringLiteral("file_exit"), QStringLiteral("E&xit")), &QAction::triggered, this,
          &FrameMenus::file_exit_Click);
  // A separator does not pass through addItem, so it is named and remembered by hand. That lets
  // item("mru(0)") find this place in the menu.
  QAction* mru0 = file->addSeparator();
  mru0->setObjectName(QStringLiteral("mru(0)"));
  tree_.remember(QStringLiteral("mru(0)"), mru0);
}

void FrameMenus::buildViewMenu() {
  QMenu* view = addMenu(nullptr, QStringLiteral("view_menu"), QStringLiteral("&View"));
  // Bars are also shown and hidden outside this menu, for instance by customize mode, so the marks
  // are read afresh at each opening.
  connect(view, &QMenu::aboutToShow, this, &FrameMenus::view_menu_Click);
  addCommandItem(view, QStringLiteral("view_thenet"), QStringLiteral("The &Internet"), QStringLiteral("F2"));
  view->addSeparator();
  addCommandItem(view, QStringLiteral("view_duovell"), QStringLiteral("&Duovell Chat Window"),
                 QStringLiteral("Ctrl+F6"));
  addCommandItem(view, QStringLiteral("view_protocols"), QStringLiteral("Duovell &Protocol Chooser"),
                 QStringLiteral("Shift+F6"));
  view->addSeparator();
  QAction* fileBar = addItem(view, QStringLiteral("view_filetoolbar"), QStringLiteral("&File Toolbar"));
  fileBar->setCheckable(true);
  connect(fileBar, &QAction::triggered, this, &FrameMenus::view_filetoolbar_Click);
  QAction* userBar = addItem(view, QStringLiteral("view_usertb"), QStringLiteral("&User Toolbar"));
  userBar->setCheckable(true);
  connect(userBar, &QAction::triggered, this, &FrameMenus::view_usertb_Click);
  view->addSeparator();
  QAction* customs = addItem(view, QStringLiteral("tb_customs"), QStringLiteral("&Toolbar Customize Mode"));
  customs->setCheckable(true);
  connect(customs, &QAction::triggered, this, [this] { frame_.toolbars().tb_customs_Click(); });
}

void FrameMenus::buildToolsMenu() {
  QMenu* tools = addMenu(nullptr, QStringLiteral("tools_menu"), QStringLiteral("&Tools"));
  addCommandItem(tools, QStringLiteral("tool_manager"), QStringLiteral("Tool &Manager..."));
  QAction* tool0 = tools->addSeparator();
  tool0->setObjectName(QStringLiteral("extratool(0)"));
  tree_.remember(QStringLiteral("extratool(0)"), tool0);
  tools->addSeparator();
  addCommandItem(tools, QStringLiteral("tools_options"), QStringLiteral("&Options..."));
}

void FrameMenus::buildInternetMenu() {
  QMenu* net = addMenu(nullptr, QStringLiteral("internet_menu"), QStringLiteral("&Internet"));
  const struct {
    const char* name;
    const char* caption;
    const char* setting;
  } programs[] = {
      {"run_winsock", "Run &Winsock Program...", "WinSockProg"},
      {"run_browser", "Run We&b Browser...", "WebBrowser"},
      {"run_mail", "Run &Mail Program...", "MailProg"},
      {"run_news", "Run &News Program...", "NewsProg"},
      {"run_ftp", "Run &FTP Program...", "FTPProgram"},
  };
  for (const auto& p : programs) {
    const QString key = QString::fromLatin1(p.setting);
    // The setting name is copied into the lambda, which outlives the loop variable.
    connect(addItem(net, QString::fromLatin1(p.name), QString::fromLatin1(p.caption)), &QAction::triggered, this,
            [key] { RunHelperProgram(key); });
  }
  net->addSeparator();
  addCommandItem(net, QStringLiteral("net_config"), QStringLiteral("&Configure..."), {},
                 QStringLiteral("tools_options"));
}

void FrameMenus::buildHelpMenu() {
  QMenu* help = addMenu(nullptr, QStringLiteral("help_menu"), QStringLiteral("&Help"));
  connect(addItem(help, QStringLiteral("help_contents"), QStringLiteral("&Help Topics"), QStringLiteral("F1")),
          &QAction::triggered, this, [this] { ShowHelpContents(app_); });
  QAction* tip = addItem(help, QStringLiteral("help_tip"), QStringLiteral("&Tip of the Day"));
  tip->setEnabled(false);
  // The callback is tested again at the click, since the enabled state only tells what was set
  // when enableRegisteredCommands last ran.
  connect(tip, &QAction::triggered, this, [this] {
    if (app_.showTipOfDay) app_.showTipOfDay(app_);
  });
  help->addSeparator();
  QMenu* web = addMenu(help, QStringLiteral("on_the_web"), QStringLiteral("&On the Web"));
  const char* captions[] = {"&Tessarin 97 Home Page", "&Support Online", "Web &Resources"};
  // The position in captions becomes part of the name, and webAddress looks that name up:
  // "&Support Online" is i = 1, "onweb_item(1)". Reordering the captions means reordering the
  // addresses too.
  for (int i = 0; i < 3; ++i) {
    QAction* a = addItem(web, QStringLiteral("onweb_item(%1)").arg(i), QString::fromLatin1(captions[i]));
    connect(a, &QAction::triggered, this, [this, i] { onweb_item_Click(i); });
  }
  web->addSeparator();
  connect(addItem(web, QStringLiteral("onweb_mar"), QStringLiteral("&Marlowen Software")), &QAction::triggered, this,
          &FrameMenus::onweb_mar_Click);
  help->addSeparator();
  connect(addItem(help, QStringLiteral("help_about"), QStringLiteral("&About...")), &QAction::triggered, this,
          [this] { ShowAboutBox(app_); });
}

void FrameMenus::buildPopups() {
  // The popups hang on the frame and not on the menu bar, so they are remembered explicitly for
  // button_pop() and tb_pop() to find them.
  auto* buttonPop = new QMenu(&frame_);
  buttonPop->setObjectName(QStringLiteral("button_pop"));
  tree_.rememberMenu(QStringLiteral("button_pop"), buttonPop);
  // The state set by enableRegisteredCommands does not last for this item: the toolbars'
  // showButtonMenu callback sets it again before each popup, as it also depends on whether a
  // button was hit.
  addCommandItem(buttonPop, QStringLiteral("edit_button"), QStringLiteral("&Edit Button"));
  buttonPop->addSeparator();
  connect(addItem(buttonPop, QStringLiteral("add_btn"), QStringLiteral("&Add Button")), &QAction::triggered, this,
          [this] { frame_.ToolbarUser()->AddButton(); });
  connect(addItem(buttonPop, QStringLiteral("rem_btn"), QStringLiteral("&Remove Button...")), &QAction::triggered,
          this, [this] { frame_.ToolbarUser()->RemoveButton(); });

  auto* tbPop = new QMenu(&frame_);
  tbPop->setObjectName(QStringLiteral("tb_pop"));
  tree_.rememberMenu(QStringLiteral("tb_pop"), tbPop);
  QAction* custom = addItem(tbPop, QStringLiteral("tb_custom"), QStringLiteral("&Customize..."));
  custom->setCheckable(true);
  tbPop->setDefaultAction(custom);
  connect(custom, &QAction::triggered, this, [this] { frame_.toolbars().tb_custom_Click(); });
  addItem(tbPop, QStringLiteral("tb_buttons"), QStringLiteral("&Buttons..."));
  tbPop->addSeparator();
  QMenu* align = addMenu(tbPop, QStringLiteral("align_menu"), QStringLiteral("&Align"));
  connect(align, &QMenu::aboutToShow, this, [this] { frame_.toolbars().align_menu_Click(); });
  const char* sides[] = {"&Top", "&Bottom", "&Left", "&Right"};
  // The order of the sides is fixed by the alignment values, which are the index plus one: "&Left"
  // is i = 2 and gives alignment 3. Qt inverts the check of the clicked item alone;
  // align_menu_Click puts all four right at the next opening.
  for (int i = 0; i < 4; ++i) {
    QAction* a = addItem(align, QStringLiteral("align_item(%1)").arg(i), QString::fromLatin1(sides[i]));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, i] { frame_.toolbars().align_item_Click(i); });
  }
}

// isHidden tells whether the bar itself was hidden, while isVisible would also be false whenever
// the frame is not on screen. The items are used without a null test, so buildViewMenu must have
// created these names.
void FrameMenus::view_menu_Click() {
  item(QStringLiteral("view_filetoolbar"))->setChecked(!frame_.Toolbar1()->isHidden());
  item(QStringLiteral("view_usertb"))->setChecked(!frame_.ToolbarUser()->isHidden());
  item(QStringLiteral("tb_customs"))->setChecked(frame_.toolbars().CustomizeMode);
}

// The new state is taken from the bar and then written to the item, so the result does not depend
// on the check Qt has just inverted, and a direct call toggles the bar as well. view_usertb_Click
// differs: called without a trigger, it just applies the current check again.
void FrameMenus::view_filetoolbar_Click() {
  const bool show = frame_.Toolbar1()->isHidden();
  frame_.Toolbar1()->setVisible(show);
  item(QStringLiteral("view_filetoolbar"))->setChecked(show);
}

void FrameMenus::view_usertb_Click() {
  // A triggered checkable item has already inverted its check.
  frame_.ToolbarUser()->setVisible(item(QStringLiteral("view_usertb"))->isChecked());
}

void FrameMenus::file_exit_Click() {
  WriteLog(app_.state(), QStringLiteral("Tessarin shut down"));
  frame_.close();
}

// The table is built at the first call and then reused. A name that is not in it gives an empty
// string.
QString FrameMenus::webAddress(const QString& itemName) {
  static const QHash<QString, QString> addresses = {
      {QStringLiteral("onweb_item(0)"), QStringLiteral("http://www.marlowen.example/tessarin/")},
      {QStringLiteral("onweb_item(1)"), QStringLiteral("http://www.marlowen.example/tessarin/support/")},
      {QStringLiteral("onweb_item(2)"), QStringLiteral("http://www.marlowen.example/tessarin/resources/")},
      {QStringLiteral("onweb_mar"), QStringLiteral("http://www.marlowen.example/")},
  };
  return addresses.value(itemName);
}

void FrameMenus::onweb_item_Click(int index) {
  PreviewInBrowser(app_, webAddress(QStringLiteral("onweb_item(%1)").arg(index)));
}

void FrameMenus::onweb_mar_Click() { PreviewInBrowser(app_, webAddress(QStringLiteral("onweb_mar"))); }
