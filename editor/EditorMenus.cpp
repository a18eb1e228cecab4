/*
 * Builds an editor window's menu bar and popups and runs their commands by name. addItem records a
 * name in order_ and, when the window does the work itself, its function in actions_; foreign_
 * maps a name to a command in the set given to setCommands, and windowOf_ names the dialog that an
 * item depends on. A triggered item goes through run(), which asks hasCommand, the same test that
 * enableCommands uses for the enabled states. When a menu opens, its handler brings enabled and
 * checked states up to date from the window. The variable user tags stand outside this scheme and
 * are rebuilt by RefreshUserTags.
 */
#include "editor/EditorMenus.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/CloseTags.h"
#include "editor/CodeDocumentFiles.h"
#include "editor/EditCommands.h"
#include "editor/SelectedTag.h"
#include "editor/TagCommands.h"
#include "editor/editDlg.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentDialogs.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "frame/shared/WindowListMenu.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"

namespace {

// A negative index means an item without one: ("tag_bold", -1) stays "tag_bold", while
// ("user_tag", 2) becomes "user_tag(2)".
QString indexed(const QString& name, int index) { return index < 0 ? name : name + QStringLiteral("(%1)").arg(index); }

// tagHooks() returns a reference, so the empty set it falls back on has to outlive the call; the
// static object does.
const TagHooks& noHooks() {
  static const TagHooks hooks;
  return hooks;
}

}  // namespace

// The window is the parent and so deletes this object. enableCommands has to come last, because it
// walks order_, which the build functions fill. Foreign items stay disabled until setCommands
// supplies their commands.
EditorMenus::EditorMenus(editDlg& window, QMenuBar* bar) : QObject(&window), window_(window), tree_(bar) {
  tree_.bar()->setObjectName(QStringLiteral("MenuBar"));
  buildFile();
  buildEdit();
  buildView();
  buildFormat();
  buildTools();
  buildInternet();
  buildWindowHelp();
  buildPopups();
  enableCommands();
}

// --- building ------------------------------------------------------------------

QMenu* EditorMenus::addMenu(QMenu* parent, const QString& name, const QString& caption) {
  return tree_.addMenu(parent, name, caption);
}

// An empty action leaves the name in order_ but out of actions_, and no trigger is connected; such
// an item is disabled by enableCommands unless its name is also in foreign_. The connection
// captures the name and not the function, so each trigger passes through the check in run().
QAction* EditorMenus::addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut,
                              std::function<void()> action) {
  QAction* a = tree_.addItem(menu, name, caption, shortcut);
  order_ << name;
  if (action) {
    actions_.insert(name, std::move(action));
    connect(a, &QAction::triggered, this, [this, name] { run(name); });
  }
  return a;
}

// Adds an item whose caption and behaviour come from the tag command table; with no matching row
// it adds nothing and returns nullptr. The lambda keeps a pointer to the row, so the table must
// stay in place as long as the menus. It asks for tagHooks() when it runs, and so sees the hooks
// of the latest setCommands.
QAction* EditorMenus::addTagItem(QMenu* menu, const QString& menuItem, int index, const QString& shortcut) {
  const TagCommand* command = FindTagCommand(menuItem, index);
  if (!command) return nullptr;
  const QString name = indexed(menuItem, index);
  QAction* a = addItem(menu, name, command->caption, shortcut,
                       [this, command] { RunTagCommand(window_.app(), tagHooks(), *command); });
  // Ties the item's enabled state to the hook for this window, which hasCommand looks up before
  // actions_.
  if (command->kind == TagCommand::Kind::OpenWindow) windowOf_.insert(name, command->window);
  return a;
}

// Adds an item whose work is done by a command from the set given to setCommands. addItem gets no
// action and so connects nothing; the one connection is made here. An empty command means the
// item's own name, and another name lets two items share a command: tools_clipart runs
// gallery_clipart.
QAction* EditorMenus::addForeign(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut,
                                 const QString& command) {
  QAction* a = addItem(menu, name, caption, shortcut, {});
  foreign_.insert(name, command.isEmpty() ? name : command);
  connect(a, &QAction::triggered, this, [this, name] { run(name); });
  return a;
}

void EditorMenus::buildFile() {
  QMenu* file = addMenu(nullptr, QStringLiteral("file_menu"), QStringLiteral("&File"));
  connect(file, &QMenu::aboutToShow, this, &EditorMenus::file_menu_Click);
  // Ctrl+N is the window's own key (a new code document), so the item shows
  // no key of its own.
  addForeign(file, QStringLiteral("file_new"), QStringLiteral("&New..."));
  addItem(file, QStringLiteral("file_open"), QStringLiteral("&Open..."), QStringLiteral("Ctrl+O"),
          [this] { file_open_Click(); });
  addForeign(file, QStringLiteral("file_opensel"), QStringLiteral("Open Se&lected"));
  addItem(file, QStringLiteral("file_close"), QStringLiteral("&Close"), QStringLiteral("Ctrl+W"),
          [this] { window_.file_close(); });
  file->addSeparator();
  addItem(file, QStringLiteral("file_save"), QStringLiteral("&Save"), QStringLiteral("Ctrl+S"),
          [this] { window_.file_save(); });
  addItem(file, QStringLiteral("file_saveas"), QStringLiteral("Save &As..."), {}, [this] { window_.file_saveas(); });
  file->addSeparator();
  addItem(file, QStringLiteral("add_objectgallery"), QStringLiteral("A&dd Selection to Object Gallery..."), {},
          [this] { add_objectgallery_Click(); });
  QMenu* import = addMenu(file, QStringLiteral("import_menu"), QStringLiteral("&Import"));
  addForeign(import, QStringLiteral("import_text"), QStringLiteral("&Text..."));
  addForeign(import, QStringLiteral("import_template"), QStringLiteral("&Tessarin Template..."));
  addForeign(import, QStringLiteral("import_hotdog"), QStringLiteral("&HotDog Template..."));
  // With neither an action nor a foreign command, enableCommands keeps this item disabled too.
  addItem(import, QStringLiteral("import_other"), QStringLiteral("&Other Template..."), {}, {})->setEnabled(false);
  QMenu* exportMenu = addMenu(file, QStringLiteral("export_menu"), QStringLiteral("&Export"));
  addForeign(exportMenu, QStringLiteral("export_text"), QStringLiteral("&Text..."));
  addForeign(exportMenu, QStringLiteral("export_ventrel"), QStringLiteral("&Tessarin Template..."));
  addForeign(exportMenu, QStringLiteral("export_hotdog"), QStringLiteral("&HotDog Template..."));
  addItem(exportMenu, QStringLiteral("export_other"), QStringLiteral("&Other Template..."), {}, {})->setEnabled(false);
  file->addSeparator();
  addForeign(file, QStringLiteral("sitewarden(0)"), QStringLiteral("&Sitewarden..."), QStringLiteral("F4"));
  addForeign(file, QStringLiteral("sitewarden(1)"), QStringLiteral("&Macros..."), QStringLiteral("F7"));
  file->addSeparator();
  addItem(file, QStringLiteral("file_print"), QStringLiteral("&Print..."), QStringLiteral("Ctrl+P"),
          [this] { window_.file_print(); });
  addForeign(file, QStringLiteral("file_test"), QStringLiteral("&Test..."), QStringLiteral("Ctrl+T"));
  file->addSeparator();
  // The text after the tab is shown in the shortcut column but binds no key, as no shortcut is
  // passed.
  addItem(file, QStringLiteral("file_exit"), QStringLiteral("E&xit\tAlt+F4"), {}, [this] { file_exit_Click(); });
  // A hidden separator that can be found in tree_ as "mru(0)". It is not in order_, so
  // enableCommands passes it by.
  QAction* mru0 = file->addSeparator();
  mru0->setObjectName(QStringLiteral("mru(0)"));
  mru0->setVisible(false);
  tree_.remember(QStringLiteral("mru(0)"), mru0);
}

void EditorMenus::buildEdit() {
  QMenu* edit = addMenu(nullptr, QStringLiteral("edit_menu"), QStringLiteral("&Edit"));
  connect(edit, &QMenu::aboutToShow, this, &EditorMenus::edit_menu_Click);
  addItem(edit, QStringLiteral("edit_undo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"),
          [this] { window_.edit_undo(); });
  edit->addSeparator();
  addItem(edit, QStringLiteral("edit_cut"), QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"),
          [this] { window_.edit_cut(); });
  addItem(edit, QStringLiteral("edit_copy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"),
          [this] { window_.edit_copy(); });
  // Paste and Delete only name their keys: bound to the items they would
  // take Ctrl+V and Del away from the text, where Del with nothing selected
  // deletes the next character.
  addItem(edit, QStringLiteral("edit_paste"), QStringLiteral("&Paste\tCtrl+V"), {}, [this] { window_.edit_paste(); });
  addItem(edit, QStringLiteral("edit_delete"), QStringLiteral("&Delete\tDel"), {}, [this] { window_.edit_delete(); });
  edit->addSeparator();
  addItem(edit, QStringLiteral("edit_selectall"), QStringLiteral("&Select All"), QStringLiteral("Ctrl+A"),
          [this] { window_.edit_selectall(); });
  edit->addSeparator();
  addItem(edit, QStringLiteral("edit_find"), QStringLiteral("&Find..."), QStringLiteral("F5"),
          [this] { window_.edit_find(); });
  addItem(edit, QStringLiteral("edit_replace"), QStringLiteral("&Replace..."), QStringLiteral("Shift+F5"),
          [this] { window_.edit_replace(); });
  edit->addSeparator();
  // Qt flips a checkable item before it emits triggered. The handler then sets the check from the
  // flag on the text box, so the flag decides and not the flip.
  addItem(edit, QStringLiteral("edit_wordwrap"), QStringLiteral("&Word Wrap"), {}, [this] {
    edit_wordwrap_Click();
  })->setCheckable(true);
}

void EditorMenus::buildView() {
  QMenu* view = addMenu(nullptr, QStringLiteral("view_menu"), QStringLiteral("&View"));
  connect(view, &QMenu::aboutToShow, this, &EditorMenus::view_menu_Click);
  addForeign(view, QStringLiteral("view_code"), QStringLiteral("&Code"), QStringLiteral("Ctrl+Q"));
  addForeign(view, QStringLiteral("view_preview"), QStringLiteral("&Preview"), QStringLiteral("Ctrl+D"));
  addItem(view, QStringLiteral("view_refresh"), QStringLiteral("&Refresh"), {}, [this] { window_.view_refresh(); });
  view->addSeparator();
  addForeign(view, QStringLiteral("view_thenet"), QStringLiteral("The &Internet"), QStringLiteral("F2"));
  view->addSeparator();
  addForeign(view, QStringLiteral("view_duovell(1)"), QStringLiteral("&Duovell Chat Window"),
             QStringLiteral("Ctrl+F6"));
  addForeign(view, QStringLiteral("view_duovell(2)"), QStringLiteral("Duovell &Protocol Chooser..."),
             QStringLiteral("Shift+F6"));
  addForeign(view, QStringLiteral("view_duovell(3)"), QStringLiteral("Duovell &Document Properties..."),
             QStringLiteral("Ctrl+Shift+F6"));
  view->addSeparator();
  // The lambdas capture app by reference, which binds them to the application object and not to
  // this local name. They stay valid after the function returns, provided the application outlives
  // the menus.
  TessarinApp& app = window_.app();
  addItem(view, QStringLiteral("view_filetoolbar"), QStringLiteral("Fi&le Toolbar"), {}, [this, &app] {
    toggleFrameBar(app.Toolbar1(), QStringLiteral("view_filetoolbar"));
  })->setCheckable(true);
  addItem(view, QStringLiteral("view_toolbar_heading"), QStringLiteral("&Formatting Toolbar"), {}, [this, &app] {
    toggleFrameBar(app.Toolbar2(), QStringLiteral("view_toolbar_heading"));
  })->setCheckable(true);
  addItem(view, QStringLiteral("view_tagtoolbar"), QStringLiteral("&Tag Toolbar"), {}, [this] {
    window_.setTagBarVisible(!window_.tagBarVisible());
    // The check is read back from the window after the change, which also corrects the flip Qt has
    // already made.
    item(QStringLiteral("view_tagtoolbar"))->setChecked(window_.tagBarVisible());
  })->setCheckable(true);
  addItem(view, QStringLiteral("view_toolbar_hyperlinks"), QStringLiteral("H&yperlinks Toolbar"), {}, [this, &app] {
    toggleFrameBar(app.ToolbarHyperlinks(), QStringLiteral("view_toolbar_hyperlinks"));
  })->setCheckable(true);
  addItem(view, QStringLiteral("view_usertb"), QStringLiteral("&User Toolbar"), {}, [this] {
    QAction* a = item(QStringLiteral("view_usertb"));
    // A triggered checkable item has already inverted its check; a call
    // from elsewhere toggles it here.
    if (sender() != a) a->setChecked(!a->isChecked());
    // The user toolbar comes from the command set. Without a set, or when the set offers no
    // toolbar, only the check mark changes.
    QWidget* bar = commands_ && commands_->userToolbar ? commands_->userToolbar() : nullptr;
    if (bar) bar->setVisible(a->isChecked());
  })->setCheckable(true);
}

// Shows a hidden bar and hides a shown one. isHidden tells whether the bar itself was hidden, so a
// bar inside a minimised or not yet shown frame still counts as shown. The check is set outright,
// so the result is the same from a click, where Qt has already flipped it, and from a call by
// name. DoResize follows because the bar may change the room left for the window.
void EditorMenus::toggleFrameBar(QWidget* bar, const QString& itemName) {
  if (!bar) return;
  const bool show = bar->isHidden();
  bar->setVisible(show);
  item(itemName)->setChecked(show);
  window_.DoResize();
}

void EditorMenus::buildFormat() {
  QMenu* format = addMenu(nullptr, QStringLiteral("format_menu"), QStringLiteral("Fo&rmat"));
  connect(format, &QMenu::aboutToShow, this, &EditorMenus::format_menu_Click);
  addItem(format, QStringLiteral("edit_seltag"), QStringLiteral("&Edit Selected Tag"), {},
          [this] { edit_seltag(window_.app(), tagHooks()); });
  format->addSeparator();
  // These commands have no index, hence -1; their captions come from the tag command table and
  // their keys from here.
  addTagItem(format, QStringLiteral("tag_bold"), -1, QStringLiteral("Ctrl+B"));
  addTagItem(format, QStringLiteral("tag_italic"), -1, QStringLiteral("Ctrl+I"));
  addTagItem(format, QStringLiteral("tag_underline"), -1, QStringLiteral("Ctrl+U"));
  addTagItem(format, QStringLiteral("format_strike"), -1, QStringLiteral("Ctrl+K"));
  addTagItem(format, QStringLiteral("tag_tt"), -1);
  format->addSeparator();
  addForeign(format, QStringLiteral("insert_wizard"), QStringLiteral("&InsertWizard..."), QStringLiteral("F3"));
  format->addSeparator();
  addForeign(format, QStringLiteral("format_font"), QStringLiteral("&Font..."), QStringLiteral("Ctrl+F"));
  addForeign(format, QStringLiteral("format_embed"), QStringLiteral("Embedded Ob&ject..."), QStringLiteral("Ctrl+E"));
  addForeign(format, QStringLiteral("format_sound"), QStringLiteral("&Sound..."));
  format->addSeparator();

  QMenu* text = addMenu(format, QStringLiteral("format_text"), QStringLiteral("&Text"));
  addItem(text, QStringLiteral("close_tags"), QStringLiteral("C&lose Tags"), QStringLiteral("Ctrl+G"),
          [this] { CloseTags(window_.app()); });
  addForeign(text, QStringLiteral("dump_links"), QStringLiteral("&Dump Links to Text File"));
  addForeign(text, QStringLiteral("strip_tags"), QStringLiteral("&Strip HTML Tags"));
  addItem(text, QStringLiteral("format_preservecase"), QStringLiteral("&Preserve Case"), {},
          [this] { window_.format_preservecase(); });
  addForeign(text, QStringLiteral("format_comment"), QStringLiteral("&Comment"));
  addForeign(text, QStringLiteral("text_opensel"), QStringLiteral("&Open Selected"));
  addForeign(text, QStringLiteral("create_zt97"), QStringLiteral("Created with Marlowen Tessarin 97!"));

  QMenu* gallery = addMenu(format, QStringLiteral("gallery_menu"), QStringLiteral("&Gallery"));
  TessarinApp& app = window_.app();
  addItem(gallery, QStringLiteral("insertRemote"), QStringLiteral("&Hyperlink..."), QStringLiteral("Ctrl+H"),
          [this, &app] { tagHooks().open(QStringLiteral("VHyperlink"), app); });
  // The item also has an entry in actions_, which alone would make it enabled. This entry takes
  // precedence in hasCommand, so the item needs a hook for VHyperlink.
  windowOf_.insert(QStringLiteral("insertRemote"), QStringLiteral("VHyperlink"));
  addItem(gallery, QStringLiteral("insertImage"), QStringLiteral("&Image..."), QStringLiteral("Ctrl+M"),
          [this, &app] { tagHooks().open(QStringLiteral("ImageDlg"), app); });
  windowOf_.insert(QStringLiteral("insertImage"), QStringLiteral("ImageDlg"));
  addForeign(gallery, QStringLiteral("gallery_clipart"), QStringLiteral("&Clipart..."), QStringLiteral("Ctrl+F7"));
  addForeign(gallery, QStringLiteral("gallery_style"), QStringLiteral("&Style..."), QStringLiteral("Ctrl+F8"));
  addForeign(gallery, QStringLiteral("gallery_object"), QStringLiteral("&Object..."), QStringLiteral("Ctrl+F9"));

  buildFormatDocument(format);
  buildFormatLists(format);

  QMenu* actx = addMenu(format, QStringLiteral("activex_menu"), QStringLiteral("&ActiveX"));
  // Takes the rows whose path is exactly ActiveX, in table order.
  for (const TagCommand& c : TagCommandTable())
    if (c.menuPath == QLatin1String("ActiveX")) addTagItem(actx, c.menuItem, c.index);
  actx->addSeparator();
  addItem(actx, QStringLiteral("actx_editineditor"), QStringLiteral("&Edit Script in Script Editor"), {},
          [this] { actx_editineditor_Click(); });

  format->addSeparator();
  QMenu* user = addMenu(format, QStringLiteral("user_tags"), QStringLiteral("&User Tags"));
  // The first two user tags are permanent and get their captions here, so userTags_ must hold at
  // least two entries at this point. RefreshUserTags starts at index 2 and appends its items below
  // the separator that follows.
  for (int i = 0; i < 2; ++i)
    addItem(user, indexed(QStringLiteral("user_tag"), i), userTags_.entries()[static_cast<size_t>(i)].caption, {},
            [this, i] { userTags_.user_tag(i, window_.app(), window_); });
  user->addSeparator();
}

void EditorMenus::buildFormatDocument(QMenu* format) {
  QMenu* document = addMenu(format, QStringLiteral("document_submenu"), QStringLiteral("&Document"));
  addForeign(document, QStringLiteral("document_wizard"), QStringLiteral("Document&Wizard..."));
  document->addSeparator();
  // The table's rows under Document, in its order; the Head and Meta Tags
  // submenus open where their first row stands.
  QMenu* head = nullptr;
  QMenu* meta = nullptr;
  for (const TagCommand& c : TagCommandTable()) {
    if (!c.menuPath.startsWith(QLatin1String("Document"))) continue;
    QMenu* into = document;
    // The prefix matches both levels. A row under Document\Head goes into head; one under
    // Document\Head\Meta Tags makes sure that head exists and then goes into meta inside it; other
    // Document rows stay in the outer menu.
    if (c.menuPath.startsWith(QLatin1String("Document\\Head"))) {
      if (!head) head = addMenu(document, QStringLiteral("head_submenu"), QStringLiteral("&Head"));
      into = head;
      if (c.menuPath == QLatin1String("Document\\Head\\Meta Tags")) {
        if (!meta) meta = addMenu(head, QStringLiteral("tag_meta"), QStringLiteral("&Meta Tags"));
        into = meta;
      }
    }
    addTagItem(into, c.menuItem, c.index);
    // Style Sheet... follows the tag_head row directly. This relies on that row lying under
    // Document\Head, where the branch above has already created head.
    if (c.menuItem == QLatin1String("tag_head"))
      addForeign(head, QStringLiteral("head_stylesheet"), QStringLiteral("&Style Sheet..."));
  }
}

// Builds the submenus that share one pattern: an optional wizard and, for Form, four dialogs come
// first, then the matching rows of the tag command table.
void EditorMenus::buildFormatLists(QMenu* format) {
  struct Sub {
    const char* name;
    const char* caption;
    const char* path;
  };
  // The order here is the order in the Format menu. The third column must equal a menuPath in the
  // tag command table, or the submenu gets no tag items.
  const Sub subs[] = {
      {"heading_submenu", "&Heading", "Heading"},
      {"font_size_menu", "Font Si&ze", "Font Size"},
      {"style_submenu", "&Style", "Style"},
      {"paragraph_submenu", "&Paragraph", "Paragraph"},
      {"list_submenu", "&List", "List"},
      {"form_submenu", "&Form", "Form"},
      {"format_table", "T&able", "Table"},
      {"format_frame", "Fra&me", "Frame"},
      {"spec_chars", "Special &Characters", "Special Characters"},
  };
  for (const Sub& s : subs) {
    QMenu* m = addMenu(format, QLatin1String(s.name), QLatin1String(s.caption));
    const QString path = QLatin1String(s.path);
    if (path == QLatin1String("List")) {
      addForeign(m, QStringLiteral("list_wizard"), QStringLiteral("&ListWizard..."));
      m->addSeparator();
    } else if (path == QLatin1String("Form")) {
      addForeign(m, QStringLiteral("form_wizard"), QStringLiteral("&FormWizard..."), QStringLiteral("Shift+F2"));
      m->addSeparator();
      const struct {
        const char* name;
        const char* caption;
        const char* window;
      } dialogs[] = {{"dlg_form", "For&m...", "DlgForm"},
                     {"dlg_input", "&Input...", "DlgInput"},
                     {"dlg_select", "&Listbox...", "DlgSelect"},
                     {"dlg_textarea", "&Text Area...", "DlgTextArea"}};
      for (const auto& d : dialogs) {
        // Made a QString of its own so that the lambda can hold a copy; the loop variable is gone
        // by the time the item is used.
        const QString window = QLatin1String(d.window);
        addItem(m, QLatin1String(d.name), QLatin1String(d.caption), {},
                [this, window] { tagHooks().open(window, window_.app()); });
        // Makes dlg_form, for example, enabled only while the hooks contain a DlgForm window.
        windowOf_.insert(QLatin1String(d.name), window);
      }
    } else if (path == QLatin1String("Table")) {
      addForeign(m, QStringLiteral("table_wizard"), QStringLiteral("&TableWizard..."), QStringLiteral("Shift+F3"));
      m->addSeparator();
    } else if (path == QLatin1String("Frame")) {
      addForeign(m, QStringLiteral("frame_wizard"), QStringLiteral("&FrameWizard..."), QStringLiteral("Shift+F4"));
      m->addSeparator();
    }
    // The whole table is scanned for each submenu, and the path has to match in full, unlike the
    // prefix test used for Document. tag_li is the one item here that gets a key.
    for (const TagCommand& c : TagCommandTable())
      if (c.menuPath == path)
        addTagItem(m, c.menuItem, c.index,
                   c.menuItem == QLatin1String("tag_li") ? QStringLiteral("Ctrl+L") : QString());
  }
}

void EditorMenus::buildTools() {
  QMenu* tools = addMenu(nullptr, QStringLiteral("tools_menu"), QStringLiteral("&Tools"));
  // The two checkers' visibility is read from the window once, while the menu is built, so a later
  // change of those flags does not reach the items.
  addForeign(tools, QStringLiteral("spell_checker"), QStringLiteral("&Spell Checker..."))
      ->setVisible(window_.spellCheckerShown);
  addForeign(tools, QStringLiteral("syntax_checker"), QStringLiteral("S&yntax Checker..."))
      ->setVisible(window_.syntaxCheckerShown);
  tools->addSeparator();
  // Runs the same command as Clipart... in the Gallery submenu, and is enabled and disabled along
  // with it.
  addForeign(tools, QStringLiteral("tools_clipart"), QStringLiteral("&Clipart Gallery"), {},
             QStringLiteral("gallery_clipart"));
  addForeign(tools, QStringLiteral("output_viewer"), QStringLiteral("&Preview"));
  addForeign(tools, QStringLiteral("tools_more(0)"), QStringLiteral("&Test Document"));
  addForeign(tools, QStringLiteral("tools_more(1)"), QStringLiteral("&Validate Links"));
  // Hidden and registered by name like "mru(0)" in the File menu.
  QAction* tool0 = tools->addSeparator();
  tool0->setObjectName(QStringLiteral("extratool(0)"));
  tool0->setVisible(false);
  tree_.remember(QStringLiteral("extratool(0)"), tool0);
  tools->addSeparator();
  addForeign(tools, QStringLiteral("tool_manager"), QStringLiteral("Tool &Manager..."));
  addForeign(tools, QStringLiteral("all_options"), QStringLiteral("&Options..."));
}

void EditorMenus::buildInternet() {
  QMenu* net = addMenu(nullptr, QStringLiteral("internet_menu"), QStringLiteral("&Internet"));
  addForeign(net, QStringLiteral("run_winsock"), QStringLiteral("Run &Winsock Program..."));
  addForeign(net, QStringLiteral("run_browser"), QStringLiteral("Run We&b Browser..."));
  addForeign(net, QStringLiteral("run_mail"), QStringLiteral("Run &Mail Program..."));
  addForeign(net, QStringLiteral("run_news"), QStringLiteral("Run &News Program..."));
  addForeign(net, QStringLiteral("run_ftp"), QStringLiteral("Run &FTP Program..."));
  net->addSeparator();
  // Shares all_options with Options... in the Tools menu; the empty shortcut only fills the place
  // before the command name.
  addForeign(net, QStringLiteral("net_config"), QStringLiteral("&Configure..."), {}, QStringLiteral("all_options"));
}

void EditorMenus::buildWindowHelp() {
  QMenu* window = addMenu(nullptr, QStringLiteral("window_menu"), QStringLiteral("&Window"));
  addForeign(window, QStringLiteral("window_cascade"), QStringLiteral("&Cascade"), QStringLiteral("Shift+F7"));
  addForeign(window, QStringLiteral("window_tile"), QStringLiteral("&Tile"), QStringLiteral("Shift+F8"));
  addForeign(window, QStringLiteral("window_arrangeicons"), QStringLiteral("&Arrange Icons"),
             QStringLiteral("Shift+F9"));
  // The open windows are listed when the menu opens, so they are not added here.
  connect(window, &QMenu::aboutToShow, this, &EditorMenus::window_menu_Click);

  QMenu* help = addMenu(nullptr, QStringLiteral("help_menu"), QStringLiteral("&Help"));
  addForeign(help, QStringLiteral("help_contents"), QStringLiteral("&Help Topics"), QStringLiteral("F1"));
  addForeign(help, QStringLiteral("help_tip"), QStringLiteral("&Tip of the Day"));
  help->addSeparator();
  QMenu* web = addMenu(help, QStringLiteral("onweb_menu"), QStringLiteral("&On the Web"));
  const char* captions[] = {"&Tessarin 97 Home Page", "&Support Online", "Web &Resources"};
  // Gives onweb_item(0) to onweb_item(2), and each needs a command under its own indexed name.
  for (int i = 0; i < 3; ++i) addForeign(web, indexed(QStringLiteral("onweb_item"), i), QLatin1String(captions[i]));
  web->addSeparator();
  addForeign(web, QStringLiteral("onweb_mar"), QStringLiteral("&Marlowen Software"));
  help->addSeparator();
  addForeign(help, QStringLiteral("help_about"), QStringLiteral("&About..."));
}

void EditorMenus::buildPopups() {
  // This popup has the window as its parent and hangs in no menu, so it has to be registered by
  // hand to be found by name.
  auto* pop = new QMenu(&window_);
  pop->setObjectName(QStringLiteral("tb_pop"));
  tree_.rememberMenu(QStringLiteral("tb_pop"), pop);
  QAction* custom = addItem(pop, QStringLiteral("tb_customize"), QStringLiteral("&Customize..."), {},
                            [this] { tb_customize_Click(); });
  custom->setCheckable(true);
  pop->setDefaultAction(custom);
  addItem(pop, QStringLiteral("tb_buttons"), QStringLiteral("&Buttons..."), {}, {});
  pop->addSeparator();
  QMenu* align = addMenu(pop, QStringLiteral("align_menu"), QStringLiteral("&Align"));
  connect(align, &QMenu::aboutToShow, this, &EditorMenus::align_menu_Click);
  const char* sides[] = {"&Top", "&Bottom", "&Left", "&Right"};
  // align_item(0) to align_item(3) stand for Top, Bottom, Left and Right. The window's own value
  // is one higher, so the order of sides must not change by itself.
  for (int i = 0; i < 4; ++i)
    addItem(align, indexed(QStringLiteral("align_item"), i), QLatin1String(sides[i]), {}, [this, i] {
      align_item_Click(i);
    })->setCheckable(true);
}

// --- commands ------------------------------------------------------------------

void EditorMenus::setCommands(std::shared_ptr<const EditorCommands> commands) {
  // The shared pointer keeps the set alive while the menus use it. Enabled states are worked out
  // anew at once, because hasCommand reads from the set; a null pointer turns the foreign and
  // dialog items off.
  commands_ = std::move(commands);
  enableCommands();
}

// Callers need no null test, as without commands they get an empty set. The reference points into
// commands_, so it should be fetched again for each use and not kept across setCommands.
const TagHooks& EditorMenus::tagHooks() const { return commands_ ? commands_->tags : noHooks(); }

// Tells whether a name can be run now. windowOf_ is asked first because its names are in actions_
// as well: insertImage has an action, yet the answer is false while the hooks lack ImageDlg. An
// empty function stored under a name counts as no command. Selection and focus play no part here.
bool EditorMenus::hasCommand(const QString& name) const {
  if (const auto w = windowOf_.constFind(name); w != windowOf_.constEnd())
    return tagHooks().windows.contains(*w) && tagHooks().windows.value(*w);
  if (actions_.contains(name)) return true;
  if (const auto f = foreign_.constFind(name); f != foreign_.constEnd())
    return commands_ && commands_->commands.contains(*f) && commands_->commands.value(*f);
  return false;
}

void EditorMenus::enableCommands() {
  // A name that tree_ no longer knows is skipped. The user tags from index 2 on are not in order_
  // and stay enabled.
  for (const QString& name : order_)
    if (QAction* a = tree_.item(name)) a->setEnabled(hasCommand(name));
  // Buttons... is there and does nothing.
  if (QAction* a = item(QStringLiteral("tb_buttons"))) a->setEnabled(true);
}

// Returns false when the name is not foreign, no set is given, or the command is absent or empty.
// The command receives this window, so one shared set can serve several windows.
bool EditorMenus::runForeign(const QString& name) {
  const auto f = foreign_.constFind(name);
  if (f == foreign_.constEnd() || !commands_) return false;
  const auto command = commands_->commands.constFind(*f);
  if (command == commands_->commands.constEnd() || !*command) return false;
  (*command)(window_);
  return true;
}

// Returns whether something was run. It tests hasCommand and not the item's enabled state, so a
// state set when a menu opened does not hold back a call by name; handlers that need a selection
// have to check for it themselves.
bool EditorMenus::run(const QString& name) {
  if (!hasCommand(name)) return false;
  if (const auto a = actions_.constFind(name); a != actions_.constEnd()) {
    (*a)();
    return true;
  }
  return runForeign(name);
}

// Replaces the user tag items from index 2 on and leaves the two permanent ones alone.
void EditorMenus::RefreshUserTags() {
  QMenu* user = menu(QStringLiteral("user_tags"));
  for (QAction* a : userTagItems_) {
    // The name is dropped from tree_ first, so that no lookup can reach an item about to be
    // deleted. deleteLater keeps the object alive until control is back in the event loop, which
    // lets a signal it is still sending finish.
    tree_.forget(a->objectName());
    user->removeAction(a);
    a->deleteLater();
  }
  userTagItems_.clear();
  userTags_.RefreshUserTags();
  const auto& entries = userTags_.entries();
  // Five entries give user_tag(2), user_tag(3) and user_tag(4); two entries give none. Each
  // connection holds an index and not the tag, so the items must be rebuilt whenever the entries
  // change.
  for (int i = 2; i < static_cast<int>(entries.size()); ++i) {
    QAction* a = user->addAction(entries[static_cast<size_t>(i)].caption);
    const QString name = indexed(QStringLiteral("user_tag"), i);
    a->setObjectName(name);
    tree_.remember(name, a);
    connect(a, &QAction::triggered, this, [this, i] { userTags_.user_tag(i, window_.app(), window_); });
    userTagItems_ << a;
  }
}

// --- menu-open handlers ------------------------------------------------------------

void EditorMenus::file_menu_Click() {
  const bool selection = window_.editBox()->SelLength() > 0;
  // Needs both a selection and a command: the selection alone would enable an item that has
  // nothing to run. The gallery item below has its own action, so for it the selection is enough.
  item(QStringLiteral("file_opensel"))->setEnabled(selection && hasCommand(QStringLiteral("file_opensel")));
  item(QStringLiteral("add_objectgallery"))->setEnabled(selection);
}

void EditorMenus::edit_menu_Click() {
  // These five states follow the focused control, so they are all off when it is no rich text box.
  // The word wrap check below is read from editBox whatever has the focus.
  const EditCommands::MenuState state = EditCommands::menuState(window_);
  item(QStringLiteral("edit_undo"))->setEnabled(state.undo);
  item(QStringLiteral("edit_cut"))->setEnabled(state.cut);
  item(QStringLiteral("edit_copy"))->setEnabled(state.copy);
  item(QStringLiteral("edit_paste"))->setEnabled(state.paste);
  item(QStringLiteral("edit_delete"))->setEnabled(state.del);
  item(QStringLiteral("edit_wordwrap"))->setChecked(window_.editBox()->Tag() == QLatin1String("1"));
}

void EditorMenus::view_menu_Click() {
  TessarinApp& app = window_.app();
  // Uses isHidden as toggleFrameBar does, so the check agrees with what the next toggle will do. A
  // null bar counts as not shown.
  auto shown = [](QWidget* w) { return w && !w->isHidden(); };
  item(QStringLiteral("view_filetoolbar"))->setChecked(shown(app.Toolbar1()));
  item(QStringLiteral("view_toolbar_heading"))->setChecked(shown(app.Toolbar2()));
  item(QStringLiteral("view_tagtoolbar"))->setChecked(window_.tagBarVisible());
  item(QStringLiteral("view_toolbar_hyperlinks"))->setChecked(shown(app.ToolbarHyperlinks()));
  item(QStringLiteral("view_usertb"))
      ->setChecked(shown(commands_ && commands_->userToolbar ? commands_->userToolbar() : nullptr));
}

void EditorMenus::format_menu_Click() {
  // Done when Format opens, which is before its User Tags submenu can be opened.
  window_.RefreshUserTags();
  const bool selection = window_.editBox()->SelLength() > 0;
  item(QStringLiteral("text_opensel"))->setEnabled(selection && hasCommand(QStringLiteral("text_opensel")));
  // Depends on where the caret stands and not on a selection.
  item(QStringLiteral("edit_seltag"))->setEnabled(SelectedTag::isCaretInTag(*window_.editBox()));
}

void EditorMenus::window_menu_Click() {
  ListOpenWindows(*menu(QStringLiteral("window_menu")), windowItems_, window_.app());
}

void EditorMenus::align_menu_Click() {
  // quickAlign counts from 1, the items from 0: a value of 3 checks align_item(2), Left, and
  // clears the others. A value of 0 checks none.
  for (int i = 0; i < 4; ++i) item(indexed(QStringLiteral("align_item"), i))->setChecked(window_.quickAlign() - 1 == i);
}

// --- the window's own items ---------------------------------------------------------

void EditorMenus::edit_wordwrap_Click() {
  richtext::RichTextBox* box = window_.editBox();
  // The flag is the box's Tag: "0" turns wrapping on and stores "1", and another value, an empty
  // one included, turns it off and stores "0". It has to be stored before DoResize, which reads
  // it.
  const bool wrap = box->Tag() == QLatin1String("0");
  box->setTag(wrap ? QStringLiteral("1") : QStringLiteral("0"));
  item(QStringLiteral("edit_wordwrap"))->setChecked(wrap);
  // The layout sets the right margin from the flag: the text's width less
  // 150 twips when wrapping, 32767 twips otherwise.
  window_.DoResize();
}

void EditorMenus::tb_customize_Click() {
  kestova::Toolbar3d* bar = window_.ToolbarQuick();
  QAction* a = item(QStringLiteral("tb_customize"));
  // Follows the user toolbar's rule: a click has already flipped the check, a call by name has
  // not. Either way the check then holds the wanted state.
  if (sender() != a) a->setChecked(!a->isChecked());
  bar->setAllowButtonDrag(a->isChecked() ? 1 : 0);
  bar->Display(QStringLiteral("fast"));
}

void EditorMenus::align_item_Click(int index) {
  // Turns the item's index into the value that align_menu_Click reads back: Left is index 2 and is
  // stored as 3.
  window_.setQuickAlign(index + 1);
  window_.DoResize();
  window_.ToolbarQuick()->Display();
  // The layout is run again because the toolbar has been displayed anew since the first pass.
  window_.DoResize();
}

void EditorMenus::file_open_Click() {
  const QString name = AskDocumentToOpen();
  // An empty name means that no file was chosen, and the list of recent files stays as it was.
  if (name.isEmpty()) return;
  window_.UpdateMRUs(name);
  OpenDocumentFile(window_.app(), name);
  window_.DeleteMRUs();
  window_.LoadMRUs();
}

void EditorMenus::file_exit_Click() {
  WriteLog(window_.app().state(), QStringLiteral("Tessarin shutdown"));
  // Ends through the frame's close event, as closing the frame by hand does, and does not quit the
  // application directly.
  if (QWidget* frame = window_.app().frameWindow()) frame->close();
}

void EditorMenus::add_objectgallery_Click() {
  richtext::RichTextBox* box = window_.editBox();
  // Tested again although file_menu_Click disables the item without a selection, because run() can
  // get here by name with the menu unopened.
  if (box->SelLength() <= 0) {
    platform::ui().msgBox(
        QStringLiteral("You must select some text before you can add the selection to the Object Gallery."));
    return;
  }
  const QString title =
      platform::ui().inputBox(QStringLiteral("Please enter a title for your item."), QStringLiteral("Title"));
  // An empty title ends the command quietly, as an empty description does further down; up to then
  // nothing has been written.
  if (title.isEmpty()) return;
  const QString description = platform::ui().inputBox(QStringLiteral("Please enter a brief description of your item."),
                                                      QStringLiteral("Description"));
  if (description.isEmpty()) return;
  const QString fileName = title + QStringLiteral(".object");
  // The title names a file in the gallery's own folder and nowhere else.
  const bool bareName = !title.contains(QLatin1Char('/')) && !title.contains(QLatin1Char('\\')) &&
                        title != QLatin1String(".") && title != QLatin1String("..") && !title.contains(QChar(0));
  const QString folder = QDir(platform::programFolder()).filePath(QStringLiteral("objects"));
  // A title that is no bare name skips the folder and both writes and goes straight to the error
  // message. "Logo" passes and names Logo.object, while "a/b" fails.
  bool ok = bareName && QDir().mkpath(folder);
  if (ok) ok = platform::writeTextFile(QDir(folder).filePath(fileName), box->SelText() + QStringLiteral("\r\n"));
  // The index is extended only after the object's own file has been written, so a failed write
  // leaves no entry for it. Each entry takes three lines: file name, title and description, for
  // example Logo.object, Logo and the text entered.
  if (ok)
    ok = platform::appendTextFile(
        QDir(folder).filePath(QStringLiteral("objects.def")),
        fileName + QStringLiteral("\r\n") + title + QStringLiteral("\r\n") + description + QStringLiteral("\r\n"));
  platform::ui().msgBox(ok ? QStringLiteral("Your object has been successfully added to the Object Gallery.")
                           : QStringLiteral("An error occured while adding to the object gallery."));
}

// Opens this document's text in a new script window and gives that window this document's id.
void EditorMenus::actx_editineditor_Click() {
  TessarinApp& app = window_.app();
  // The formatted text and the id are taken before the new window is created, and both are handed
  // to it below.
  const QString rtf = window_.editBox()->TextRTF();
  const QString pid = window_.Tag();
  HiddenList& mirror = app.documentMirror();
  // The row is emptied in two columns but kept, since the script window goes on under the same id.
  if (HiddenList::Item* row = mirror.item(mirror.find(pid))) {
    row->setSubItem(2, QString());
    row->setSubItem(3, QString());
  }
  DocumentWindow* script = app.NewScriptDocument();
  if (!script) return;
  if (richtext::RichTextBox* box = script->RichTextBox1()) box->setTextRTF(rtf);
  // The new window's own row is no longer needed once it takes over pid. This must happen before
  // setTag, while Tag() still gives the window's first id: with pid "7" and a script window tagged
  // "9", row "9" is removed and the window then becomes "7". find gives 0 when there is no such
  // row.
  if (int own = mirror.find(script->Tag())) mirror.remove(own);
  script->setTag(pid);
}
