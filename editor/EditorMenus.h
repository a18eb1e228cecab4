#pragma once
// The code editor's menu bar and its pop-ups: the Format submenus (which the
// tag toolbar drops) and the tag toolbar's own menu.  Every item carries its
// name as its objectName ("file_save", "heading_size(2)").  The tag commands
// run through the command table; the window's own items run the window's
// handlers; items whose command lives in another window are enabled only
// once the program registered that command (EditorCommands), and otherwise
// stay disabled with their captions and keys.

#include <QHash>
#include <QObject>

#include "frame/shared/MenuTree.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "editor/TagHooks.h"
#include "editor/UserTags.h"

class QAction;
class QMenu;
class QMenuBar;
class editDlg;

// What the program plugs into every code editor's menus: the openers of the
// tag commands' windows and the commands of other windows by item name
// ("file_new", "sitewarden(0)", "window_cascade", "view_usertb"...).
struct EditorCommands {
  TagHooks tags;
  QHash<QString, std::function<void(editDlg&)>> commands;
  // The frame's user toolbar, which View > User Toolbar shows and hides.
  std::function<QWidget*()> userToolbar;
};

class EditorMenus : public QObject {
  Q_OBJECT
 public:
  EditorMenus(editDlg& window, QMenuBar* bar);

  QMenuBar* MenuBar() const { return tree_.bar(); }
  // An item (or a submenu's own action) by name; nullptr when there is none.
  QAction* item(const QString& name) const { return tree_.item(name); }
  QMenu* menu(const QString& name) const { return tree_.menu(name); }
  // Every item name, in the order built (submenus and separators left out).
  const QStringList& itemNames() const { return order_; }

  // Takes the program's commands and enables what they make available.
  void setCommands(std::shared_ptr<const EditorCommands> commands);
  const TagHooks& tagHooks() const;
  // Runs an item's command as choosing it does; false when it has none.
  bool run(const QString& name);
  // Whether the item has a command at all (independent of the menu-open
  // handlers' enabling by selection and clipboard).
  bool hasCommand(const QString& name) const;

  // The user tag entries of Format > User Tags, rebuilt from the settings.
  void RefreshUserTags();
  const UserTagMenu& userTags() const { return userTags_; }

  // Menu-open handlers.
  void file_menu_Click();
  void edit_menu_Click();
  void view_menu_Click();
  void format_menu_Click();
  void align_menu_Click();
  // The Window menu lists the open document windows below its items.
  void window_menu_Click();

  // The window's own items that the menus and the tag bar share.
  void edit_wordwrap_Click();
  void tb_customize_Click();
  void align_item_Click(int index);
  void add_objectgallery_Click();
  void actx_editineditor_Click();
  void file_open_Click();
  void file_exit_Click();

  // mru(0) and extratool(0): where the frame's routines put their entries.
  QAction* mruSeparator() const { return item(QStringLiteral("mru(0)")); }
  QAction* toolSeparator() const { return item(QStringLiteral("extratool(0)")); }
  QMenu* tb_pop() const { return menu(QStringLiteral("tb_pop")); }

 private:
  QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption);
  QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut,
                   std::function<void()> action);
  QAction* addTagItem(QMenu* menu, const QString& menuItem, int index, const QString& shortcut = {});
  // An item of another window's command; disabled until it is registered.
  QAction* addForeign(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {},
                      const QString& command = {});
  void buildFile();
  void buildEdit();
  void buildView();
  void buildFormat();
  void buildFormatDocument(QMenu* format);
  void buildFormatLists(QMenu* format);
  void buildTools();
  void buildInternet();
  void buildWindowHelp();
  void buildPopups();
  void enableCommands();
  bool runForeign(const QString& name);
  void toggleFrameBar(QWidget* bar, const QString& itemName);

  editDlg& window_;
  MenuTree tree_;
  QHash<QString, std::function<void()>> actions_;
  QStringList order_;
  QHash<QString, QString> foreign_;   // item -> the registered command it waits for
  QHash<QString, QString> windowOf_;  // item -> the hooked window its tag command opens
  std::shared_ptr<const EditorCommands> commands_;
  UserTagMenu userTags_;
  QList<QAction*> userTagItems_;
  QList<QAction*> windowItems_;
};
