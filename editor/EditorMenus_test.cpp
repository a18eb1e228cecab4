#include "editor/EditorMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/EditorTesting.h"
#include "editor/OpenTagLog.h"
#include "editor/TagCommands.h"
#include "editor/TagToolbar.h"
#include "editor/UserTags.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Splits "heading_size(2)" into the item and its index.
std::pair<QString, int> splitName(const QString& name) {
  const qsizetype open = name.indexOf(QLatin1Char('('));
  if (open < 0 || !name.endsWith(QLatin1Char(')'))) return {name, -1};
  return {name.left(open), name.mid(open + 1, name.size() - open - 2).toInt()};
}

// What a tag command's default leaves in an empty text.
QString expectedStart(const TagCommand& c) {
  const TagStep& first = c.steps.front();
  if (c.kind == TagCommand::Kind::DocumentStart) return first.text;
  if (first.routine == TagRoutine::Entity) return QLatin1Char('&') + first.text.toLower() + QLatin1Char(';');
  return QLatin1Char('<') + first.text.toUpper() + QLatin1Char('>');
}

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    app.appState.debugMode = true;
    w = app.newEditor();
    w->show();
    QApplication::setActiveWindow(w);
    w->editBox()->setFocus();
  }

  // Every command another window could provide, recorded by the name it is
  // registered under; every hooked window, by its name.
  void registerEverything() {
    auto c = std::make_shared<EditorCommands>();
    QStringList names = w->menus().itemNames();
    names << QStringLiteral("gallery_clipart") << QStringLiteral("all_options");
    for (const QString& name : names) c->commands.insert(name, [this, name](editDlg&) { ran << name; });
    for (const char* window : {"DocDlg", "ButtonDlg", "TableDlg", "FrameSet", "FrameDlg", "DlgForm", "DlgInput",
                               "DlgTextArea", "DlgSelect", "ImageDlg", "VHyperlink"}) {
      const QString name = QLatin1String(window);
      c->tags.windows.insert(name, [this, name](TessarinApp&) { opened << name; });
    }
    c->userToolbar = [this] { return &userBar; };
    w->setCommands(c);
  }

  QAction* item(const char* name) { return w->menus().item(QLatin1String(name)); }

  FreshFolders folders;
  ScriptedUi ui;
  RecordingPrinter printer;
  EditorApp app;
  editDlg* w = nullptr;
  QWidget userBar;
  QStringList ran, opened;
};

TEST_F(Menus, TheBarHoldsTheMenusInOrderAndTheFrameFindsIt) {
  QMenuBar* bar = w->findChild<QMenuBar*>();
  ASSERT_EQ(bar, w->menus().MenuBar());
  QStringList captions;
  for (QAction* a : bar->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "&View", "Fo&rmat", "&Tools", "&Internet", "&Window", "&Help"}));
  EXPECT_TRUE(bar->isHidden());
  // Captions and keys as the user sees them.
  const struct {
    const char* name;
    const char* caption;
    const char* key;
  } rows[] = {{"file_save", "&Save", "Ctrl+S"},
              {"file_open", "&Open...", "Ctrl+O"},
              {"file_close", "&Close", "Ctrl+W"},
              {"sitewarden(1)", "&Macros...", "F7"},
              {"file_exit", "E&xit\tAlt+F4", ""},
              {"edit_replace", "&Replace...", "Shift+F5"},
              {"view_duovell(3)", "Duovell &Document Properties...", "Ctrl+Shift+F6"},
              {"format_strike", "&Strikethrough", "Ctrl+K"},
              {"close_tags", "C&lose Tags", "Ctrl+G"},
              {"heading_size(5)", "&6 (Smallest)", ""},
              {"tag_li", "&List Item", "Ctrl+L"},
              {"char_and", "&&", ""},
              {"gallery_object", "&Object...", "Ctrl+F9"},
              {"form_wizard", "&FormWizard...", "Shift+F2"},
              {"window_arrangeicons", "&Arrange Icons", "Shift+F9"},
              {"tag_meta", "&Meta Tags", ""},
              {"head_stylesheet", "&Style Sheet...", ""}};
  for (const auto& r : rows) {
    QAction* a = item(r.name);
    ASSERT_NE(a, nullptr) << r.name;
    EXPECT_EQ(a->text(), QString::fromUtf8(r.caption)) << r.name;
    EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(r.key))) << r.name;
  }
  // Every row of the command table has its item.
  for (const TagCommand& c : TagCommandTable()) {
    const QString name = c.index < 0 ? c.menuItem : QStringLiteral("%1(%2)").arg(c.menuItem).arg(c.index);
    EXPECT_NE(w->menus().item(name), nullptr) << name.toStdString();
  }
}

TEST_F(Menus, ItemsOfOtherWindowsWaitForTheirCommand) {
  for (const char* name : {"file_new", "sitewarden(0)", "insert_wizard", "gallery_style", "format_document",
                           "insertImage", "dlg_form", "spell_checker", "window_tile", "help_about"})
    EXPECT_FALSE(item(name)->isEnabled()) << name;
  for (const char* name : {"tag_bold", "file_save", "close_tags", "heading_size(0)", "view_tagtoolbar"})
    EXPECT_TRUE(item(name)->isEnabled()) << name;
  registerEverything();
  for (const char* name : {"file_new", "sitewarden(0)", "format_document", "insertImage", "help_about"})
    EXPECT_TRUE(item(name)->isEnabled()) << name;
  // A third editor's templates stay disabled whatever is registered.
  EXPECT_FALSE(item("import_other")->isEnabled());
  EXPECT_FALSE(item("export_other")->isEnabled());
}

TEST_F(Menus, EveryEnabledItemReachesItsCommand) {
  registerEverything();
  richtext::RichTextBox* box = w->editBox();
  const QString gallery = QDir(platform::programFolder()).filePath(QStringLiteral("objects"));

  // The window's own items, each with what choosing it must do.
  QHash<QString, std::function<void(QAction*)>> own;
  own["file_open"] = [&](QAction* a) {
    ui.expectOpen(std::nullopt);
    a->trigger();
    ASSERT_FALSE(ui.fileRequests().empty());
    EXPECT_TRUE(ui.fileRequests().back().filter.startsWith("All HTML Files|*.htm;*.html;*.ht3|"));
    EXPECT_EQ(ui.fileRequests().back().flags, 6150);
    EXPECT_EQ(ui.fileRequests().back().defaultExt, ".htm");
  };
  own["file_save"] = [&](QAction* a) {
    ui.expectSave(QDir(folders.root()).filePath("saved.htm"));
    a->trigger();
    EXPECT_EQ(w->Caption(), QDir(folders.root()).filePath("saved.htm"));
    EXPECT_EQ(app.mrus.value(0), w->Caption());
    EXPECT_TRUE(QFile::exists(w->Caption()));
  };
  own["file_saveas"] = [&](QAction* a) {
    ui.expectSave(std::nullopt);
    a->trigger();
    EXPECT_EQ(ui.fileRequests().back().defaultExt, ".htm");
  };
  own["file_print"] = [&](QAction* a) {
    ui.expectPrinter(std::nullopt);
    a->trigger();
    EXPECT_EQ(ui.shown().back().kind, "printer");
  };
  own["file_close"] = [&](QAction*) {
    editDlg* other = app.newEditor();
    other->menus().item("file_close")->trigger();
    EXPECT_TRUE(other->isHidden());
    app.active = w;
  };
  own["file_exit"] = [&](QAction* a) {
    a->trigger();
    EXPECT_TRUE(fileBytes(platform::programFolder() + "/Tessarin.log").contains("Tessarin shutdown"));
  };
  own["add_objectgallery"] = [&](QAction* a) {
    box->setText("<HR>");
    box->model().select(0, 4);
    ui.expectInputBox("title", "Rule").expectInputBox("description", "A line").expectMsgBox("successfully added");
    const QByteArray shipped = fileBytes(gallery + "/objects.def");
    a->trigger();
    EXPECT_EQ(fileBytes(gallery + "/Rule.object"), QByteArray("<HR>\r\n"));
    EXPECT_EQ(fileBytes(gallery + "/objects.def"), shipped + QByteArray("Rule.object\r\nRule\r\nA line\r\n"));
  };
  auto editItem = [&](const char* before, int from, int length, const char* after) {
    return [=, &box](QAction* a) {
      box->setText(QLatin1String(before));
      box->model().select(from, length);
      a->trigger();
      EXPECT_EQ(box->Text(), QLatin1String(after)) << a->objectName().toStdString();
    };
  };
  own["edit_cut"] = editItem("abc", 1, 1, "ac");
  own["edit_delete"] = editItem("abc", 0, 2, "c");
  own["edit_copy"] = [&](QAction* a) {
    editItem("abc", 1, 2, "abc")(a);
    EXPECT_EQ(ui.clipboardText(), "bc");
  };
  own["edit_paste"] = [&](QAction* a) {
    ui.setClipboardText("Z");
    editItem("abc", 3, 0, "abcZ")(a);
  };
  own["edit_undo"] = [&](QAction* a) {
    box->setText("abc");
    box->model().select(3, 0);
    box->setSelText("d");
    a->trigger();
    EXPECT_EQ(box->Text(), "abc");
  };
  own["edit_selectall"] = [&](QAction* a) {
    box->setText("abc");
    a->trigger();
    EXPECT_EQ(box->SelLength(), 3);
  };
  own["edit_find"] = [&](QAction* a) {
    ui.expectModal("frmFind", [](QWidget&) {});
    a->trigger();
  };
  own["edit_replace"] = own["edit_find"];
  own["edit_wordwrap"] = [&](QAction* a) {
    const QString before = box->Tag();
    a->trigger();
    EXPECT_NE(box->Tag(), before);
    EXPECT_EQ(a->isChecked(), box->Tag() == "1");
  };
  own["view_refresh"] = [&](QAction* a) {
    box->setText("<b>x");
    a->trigger();
    EXPECT_EQ(colourRuns(box->model()), "T[<b>]K[x]");
  };
  auto toggles = [&](std::function<bool()> shown) {
    return [shown](QAction* a) {
      const bool before = shown();
      a->trigger();
      EXPECT_NE(shown(), before) << a->objectName().toStdString();
    };
  };
  own["view_filetoolbar"] = toggles([&] { return !app.toolbar1.isHidden(); });
  own["view_toolbar_heading"] = toggles([&] { return !app.toolbar2.isHidden(); });
  own["view_toolbar_hyperlinks"] = toggles([&] { return !app.hyperlinks.isHidden(); });
  own["view_tagtoolbar"] = toggles([&] { return w->tagBarVisible(); });
  own["view_usertb"] = toggles([&] { return !userBar.isHidden(); });
  own["edit_seltag"] = [&](QAction* a) {
    box->setText("x <B> y");
    box->setSelStart(4);
    a->trigger();
    EXPECT_EQ(box->SelText(), "<B>");
  };
  own["close_tags"] = [&](QAction* a) {
    box->setText(QString());
    OpenTagLog::append(*w->ListView1(), QStringLiteral("b"));
    a->trigger();
    EXPECT_EQ(box->Text(), "</b>");
  };
  own["format_preservecase"] = [&](QAction* a) {
    box->setText(QString());
    a->trigger();
    EXPECT_TRUE(box->Text().startsWith("<!-- PRESERVE CASE -->"));
  };
  own["actx_editineditor"] = [&](QAction* a) {
    box->setText("<SCRIPT>");
    a->trigger();
    DocumentWindow* script = app.activeDocument();
    ASSERT_NE(script, w);
    ASSERT_NE(script->RichTextBox1(), nullptr);
    EXPECT_EQ(script->RichTextBox1()->Text(), "<SCRIPT>");
    app.active = w;
  };
  own["user_tag(0)"] = [&](QAction* a) {
    ui.expectModal("EditUserTag", [](QWidget&) {});
    a->trigger();
  };
  own["user_tag(1)"] = [&](QAction* a) {
    a->trigger();
    EXPECT_NE(app.frame.findChild<QWidget*>("ViewUserTag"), nullptr);
  };
  own["tb_customize"] = [&](QAction* a) {
    a->trigger();
    EXPECT_EQ(w->ToolbarQuick()->AllowButtonDrag(), 1);
  };
  for (int i = 0; i < 4; ++i)
    own[QStringLiteral("align_item(%1)").arg(i)] = [&, i](QAction* a) {
      a->trigger();
      EXPECT_EQ(w->quickAlign(), i + 1);
    };
  own["tb_buttons"] = [](QAction* a) { a->trigger(); };  // there, and does nothing

  const QHash<QString, QString> windowOf = {{"insertRemote", "VHyperlink"}, {"insertImage", "ImageDlg"},
                                            {"dlg_form", "DlgForm"},        {"dlg_input", "DlgInput"},
                                            {"dlg_select", "DlgSelect"},    {"dlg_textarea", "DlgTextArea"}};
  const QHash<QString, QString> alias = {{"tools_clipart", "gallery_clipart"}, {"net_config", "all_options"}};

  int reached = 0;
  for (const QString& name : w->menus().itemNames()) {
    QAction* a = w->menus().item(name);
    if (!a->isEnabled()) {
      EXPECT_TRUE(name == "import_other" || name == "export_other") << name.toStdString() << " is disabled";
      continue;
    }
    SCOPED_TRACE(name.toStdString());
    ran.clear();
    opened.clear();
    if (own.contains(name)) {
      own[name](a);
      EXPECT_TRUE(ran.isEmpty());
      EXPECT_EQ(ui.pending(), 0);
      ++reached;
      continue;
    }
    const auto [menuItem, index] = splitName(name);
    const TagCommand* tag = FindTagCommand(menuItem, index);
    box->setText(QString());
    a->trigger();
    if (tag && tag->kind == TagCommand::Kind::OpenWindow) {
      EXPECT_EQ(opened, QStringList{tag->window});
    } else if (tag) {
      EXPECT_TRUE(box->Text().startsWith(expectedStart(*tag))) << box->Text().toStdString();
    } else if (windowOf.contains(name)) {
      EXPECT_EQ(opened, QStringList{windowOf.value(name)});
    } else {
      EXPECT_EQ(ran, QStringList{alias.value(name, name)}) << "reaches nothing of its own";
    }
    ++reached;
  }
  EXPECT_GT(reached, 150);
}

TEST_F(Menus, UserTagsAreListedWhenTheFormatMenuOpensAndInsertedUnchanged) {
  UserTags::write(
      {{QStringLiteral("Sig"), QStringLiteral("<I>me</i>")}, {QStringLiteral("Rule"), QStringLiteral("<hr>")}});
  w->menus().menu("format_menu")->aboutToShow();
  QStringList captions;
  for (QAction* a : w->menus().menu("user_tags")->actions())
    if (!a->isSeparator()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"&Edit...", "&View...", "Sig", "Rule"}));
  w->editBox()->setText(QStringLiteral("ab"));
  w->editBox()->setSelStart(1);
  item("user_tag(2)")->trigger();
  EXPECT_EQ(w->editBox()->Text(), QStringLiteral("a<I>me</i>b"));
  // Opening the menu again lists what the settings hold now, once.
  UserTags::write({{QStringLiteral("Rule"), QStringLiteral("<hr>")}});
  w->menus().menu("format_menu")->aboutToShow();
  EXPECT_EQ(w->menus().menu("user_tags")->actions().size(), 4);
  EXPECT_EQ(item("user_tag(2)")->text(), QStringLiteral("Rule"));
  EXPECT_EQ(item("user_tag(3)"), nullptr);
}

TEST_F(Menus, MenuOpenHandlersFollowTheSelectionAndTheCaret) {
  registerEverything();
  richtext::RichTextBox* box = w->editBox();
  box->setText(QStringLiteral("a <P> b"));
  box->setSelStart(0);
  w->menus().file_menu_Click();
  w->menus().format_menu_Click();
  EXPECT_FALSE(item("file_opensel")->isEnabled());
  EXPECT_FALSE(item("add_objectgallery")->isEnabled());
  EXPECT_FALSE(item("text_opensel")->isEnabled());
  EXPECT_FALSE(item("edit_seltag")->isEnabled());
  box->model().select(4, 2);  // "> ": the caret stands inside the tag
  w->menus().file_menu_Click();
  w->menus().format_menu_Click();
  EXPECT_TRUE(item("file_opensel")->isEnabled());
  EXPECT_TRUE(item("add_objectgallery")->isEnabled());
  EXPECT_TRUE(item("text_opensel")->isEnabled());
  EXPECT_TRUE(item("edit_seltag")->isEnabled());
  w->menus().edit_menu_Click();
  EXPECT_TRUE(item("edit_cut")->isEnabled());
  box->setSelLength(0);
  w->menus().edit_menu_Click();
  EXPECT_FALSE(item("edit_cut")->isEnabled());
  // The Window menu lists the open windows, the active one checked.
  editDlg* second = app.newEditor();
  second->setCaption(QStringLiteral("two.htm"));
  w->menus().window_menu_Click();
  w->menus().window_menu_Click();
  QStringList listed;
  for (QAction* a : w->menus().menu("window_menu")->actions())
    if (a->isCheckable()) listed << a->text() + (a->isChecked() ? "*" : "");
  EXPECT_EQ(listed, (QStringList{"&1 Untitled", "&2 two.htm*"}));
  app.active = w;
  w->setQuickAlign(3);
  w->menus().align_menu_Click();
  EXPECT_TRUE(item("align_item(2)")->isChecked());
  EXPECT_FALSE(item("align_item(0)")->isChecked());
}

TEST_F(Menus, ObjectGalleryRefusesWhatItCannotStore) {
  richtext::RichTextBox* box = w->editBox();
  box->setText(QStringLiteral("<HR>"));
  ui.expectMsgBox("You must select some text");
  w->menus().add_objectgallery_Click();
  box->model().select(0, 4);
  // An empty answer stops without a word.
  ui.expectInputBox("title", QString());
  w->menus().add_objectgallery_Click();
  // A title that names another folder is refused, and nothing is written.
  const QString index = QDir(platform::programFolder()).filePath("objects/objects.def");
  const QByteArray shipped = fileBytes(index);
  ui.expectInputBox("title", "../../escape").expectInputBox("description", "x").expectMsgBox("An error occured");
  w->menus().add_objectgallery_Click();
  EXPECT_FALSE(QFile::exists(QDir(platform::programFolder()).filePath("escape.object")));
  EXPECT_EQ(fileBytes(index), shipped);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Menus, SaveOnATitledDocumentPutsItFirstInTheRecentFiles) {
  const QString path = QDir(folders.root()).filePath("page.htm");
  w->setCaption(path);
  w->editBox()->setText(QStringLiteral("<P>"));
  int rebuilt = 0;
  w->rebuildMRUs = [&](bool load) { rebuilt += load ? 10 : 1; };
  item("file_save")->trigger();
  EXPECT_EQ(app.mrus, QStringList{path});
  EXPECT_EQ(fileBytes(path), QByteArray("<P>"));
  EXPECT_EQ(rebuilt, 11);
  EXPECT_FALSE(w->boolDirty());
}

// --- the tag toolbar ------------------------------------------------------------

TEST_F(Menus, TagBarHoldsItsThirteenEntries) {
  kestova::Toolbar3d* bar = w->ToolbarQuick();
  const QStringList keys = {"duoved", "test", "sep", "doc",  "head",  "font", "style",
                            "para",   "list", "gal", "form", "table", "frame"};
  ASSERT_EQ(bar->Buttons().Count(), keys.size());
  for (int i = 1; i <= bar->Buttons().Count(); ++i) {
    QString key;
    qint16 type = 0;
    bar->KeyFromIndex(static_cast<qint16>(i), key, type);
    EXPECT_EQ(key, keys[i - 1]);
    EXPECT_EQ(type, key == "sep" ? 1 : 0);
    auto entry = bar->Buttons().Item(i);
    EXPECT_TRUE(entry->UseMask);
    EXPECT_EQ(entry->MaskColor, i == 2 ? 12632256u : 0xFFFF00u) << i;
  }
  EXPECT_EQ(bar->Buttons().Item(1)->Caption(), QStringLiteral("Duovell Document Properties"));
  EXPECT_EQ(bar->Buttons().Item(13)->Caption(), QStringLiteral("Frame Tags"));
}

TEST_F(Menus, TagBarButtonsReachTheirCommandsAndSubmenus) {
  registerEverything();
  TagToolbar& tags = w->tagBar();
  std::vector<QMenu*> popped;
  QPoint where;
  tags.popup = [&](QMenu* m, const QPoint& at) {
    popped.push_back(m);
    where = at;
  };
  tags.ButtonClick("duoved");
  tags.ButtonClick("test");
  EXPECT_EQ(ran, (QStringList{"view_duovell(3)", "file_test"}));
  const QHash<QString, QString> drops = {{"doc", "document_submenu"},   {"head", "heading_submenu"},
                                         {"font", "font_size_menu"},    {"style", "style_submenu"},
                                         {"para", "paragraph_submenu"}, {"list", "list_submenu"},
                                         {"gal", "gallery_menu"},       {"form", "form_submenu"},
                                         {"table", "format_table"},     {"frame", "format_frame"}};
  for (auto it = drops.cbegin(); it != drops.cend(); ++it) {
    popped.clear();
    tags.ButtonMouseDown(it.key(), 1);
    ASSERT_EQ(popped.size(), 1u) << it.key().toStdString();
    EXPECT_EQ(popped[0], w->menus().menu(it.value()));
    // Below the bar.
    EXPECT_EQ(w->mapFromGlobal(where).y(), w->ToolbarQuick()->geometry().bottom() + 1);
  }
  // The two plain buttons drop nothing; the right button opens the bar's menu.
  popped.clear();
  tags.ButtonMouseDown("test", 1);
  EXPECT_TRUE(popped.empty());
  w->ToolbarQuick()->setAllowButtonDrag(1);
  tags.ButtonMouseDown("doc", 2);
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0], w->menus().tb_pop());
  EXPECT_TRUE(item("tb_customize")->isChecked());
  // Through the dropped submenu, a tag reaches the text.
  w->editBox()->setText(QString());
  w->menus().menu("heading_submenu")->actions().front()->trigger();
  EXPECT_TRUE(w->editBox()->Text().startsWith("<H1>"));
}

TEST_F(Menus, DroppedButtonsSwapAndTheOrderOutlivesTheWindow) {
  w->tagBar().ButtonDrop("doc", "frame");
  w->tagBar().ButtonDrop("doc", "nothing");
  QString key;
  qint16 type = 0;
  w->ToolbarQuick()->KeyFromIndex(4, key, type);
  EXPECT_EQ(key, "frame");
  ASSERT_TRUE(app.close(w));
  editDlg* next = app.newEditor();
  next->ToolbarQuick()->KeyFromIndex(4, key, type);
  EXPECT_EQ(key, "frame");
  next->ToolbarQuick()->KeyFromIndex(13, key, type);
  EXPECT_EQ(key, "doc");
}

}  // namespace
