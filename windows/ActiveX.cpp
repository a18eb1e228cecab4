/*
 * Runs one script document window: a rich text box that fills the widget, its menus, and two
 * one-second timers. An edit reaches RichTextBox1_Change, which marks the document dirty, writes
 * the text into the application's document mirror under this window's tag, and raises a script
 * event; Timer2 brings the mirror's contents back into the box, so views with the same tag follow
 * each other. Form_Load draws the tag, adds the mirror row and starts the timers, and Form_Unload
 * undoes this once. A close request passes through Form_QueryUnload first, which can keep the
 * window open while work is unsaved.
 */
#include "windows/ActiveX.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/CodeDocumentFiles.h"
#include "editor/EditCommands.h"
#include "editor/SnapshotText.h"
#include "editor/frmFind.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "windows/EditorFrameBars.h"
#include "windows/ImportDlg.h"
#include "windows/InsertProc.h"
#include "windows/WindowMenus.h"

namespace {

// The application name the settings mirror files our values under.
const QString kApp = QStringLiteral("Tessarin97");
const QString kUntitled = QStringLiteral("Untitled");

QString setting(const char* section, const char* key, const char* def) {
  return ReadSetting(QString(), QLatin1String(section), QLatin1String(key), QLatin1String(def));
}

void fire(TessarinApp& app, const char* event) { FireScriptEvent(app.script(), QLatin1String(event)); }

}  // namespace

// The window's own key handlers, which see every key before the text does.
class ActiveX::WindowKeys : public richtext::RichTextBoxEvents {
 public:
  // The key codes are passed by reference from end to end, so a value that a Form_ handler writes
  // back reaches the text box's caller.
  explicit WindowKeys(ActiveX& w) : w_(w) {}
  void KeyDown(int& keyCode, int shift) override { w_.Form_KeyDown(keyCode, shift); }
  void KeyUp(int& keyCode, int shift) override { w_.Form_KeyUp(keyCode, shift); }
  void KeyPress(int& keyAscii) override { w_.Form_KeyPress(keyAscii); }

 private:
  ActiveX& w_;
};

ActiveX::ActiveX(TessarinApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("ActiveX"));
  setWindowTitle(caption_);
  box_ = new richtext::RichTextBox(this);
  box_->setObjectName(QStringLiteral("RichTextBox1"));
  keys_ = std::make_unique<WindowKeys>(*this);
  // The box gets two listeners: the preview object leads to the Form_ key handlers, while the
  // window itself receives the text box's own events. That is why Form_KeyPress and KeyPress are
  // separate methods.
  box_->setKeyPreview(keys_.get());
  box_->setEvents(this);
  setFocusProxy(box_);
  // Makes a stopped timer owned by the window. Starting waits for Form_Load, because the ticks
  // need the tag and mirror row that are created there.
  auto timer = [this](const char* name, void (ActiveX::*tick)()) {
    auto* t = new QTimer(this);
    t->setObjectName(QLatin1String(name));
    t->setInterval(1000);
    connect(t, &QTimer::timeout, this, tick);
    return t;
  };
  timer2_ = timer("Timer2", &ActiveX::Timer2_Timer);
  tmrDuovell_ = timer("tmrDuovell", &ActiveX::tmrDuovell_Timer);
  // Must exist before buildMenus, which adds every menu through it.
  menus_ = new WindowMenus(*this);
  buildMenus();
}

ActiveX::~ActiveX() {
  // The box is a child widget, so the QWidget base destroys it after this class's own members,
  // keys_ included, are gone. Clearing both listeners keeps it from calling into them during that
  // time.
  box_->setKeyPreview(nullptr);
  box_->setEvents(nullptr);
}

ActiveX* ActiveX::create(TessarinApp& app, std::shared_ptr<const WindowCommands> commands) {
  return EditorFrameBars::CreateLoaded<ActiveX>(app, std::move(commands));
}

void ActiveX::setCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(caption);
}

QMenuBar* ActiveX::MenuBar() const { return menus_->bar(); }

void ActiveX::setCommands(std::shared_ptr<const WindowCommands> commands) {
  menus_->setCommands(std::move(commands), QStringLiteral("file_menu"), QStringLiteral("tool_menu"));
}

// --- menus ----------------------------------------------------------------------------

void ActiveX::buildMenus() {
  // The names given here are also lookup keys: edit_menu_Click, view_menu_Click and Form_Load
  // fetch items by the same strings, so a renamed item must be renamed there too.
  WindowMenus& m = *menus_;
  using EditCommands::Message;
  QMenu* file = m.addMenu(nullptr, "file_menu", "&File");
  m.addCommand(file, "file_new", "&New...");
  m.add(file, "file_open", "&Open...", "Ctrl+O", [this] { file_open_Click(); });
  m.add(file, "file_close", "&Close", "Ctrl+W", [this] { file_close_Click(); });
  file->addSeparator();
  m.add(file, "file_save", "&Save", "Ctrl+S", [this] { file_save_Click(); });
  m.add(file, "file_saveas", "Save &As...", "", [this] { file_saveas_Click(); });
  file->addSeparator();
  m.addImportExport(file, true);
  file->addSeparator();
  m.add(file, "file_print", "&Print...", "Ctrl+P", [this] { file_print_Click(); });
  m.add(file, "file_text", "&Test...", "Ctrl+T", [this] { file_text_Click(); });
  file->addSeparator();
  m.add(file, "file_exit", "E&xit", "", [this] { file_exit_Click(); });
  m.addSeparator(file, "mru(0)");

  QMenu* edit = m.addMenu(nullptr, "edit_menu", "&Edit");
  // The enabled states are worked out each time the menu opens, not whenever the selection or the
  // text changes.
  connect(edit, &QMenu::aboutToShow, this, &ActiveX::edit_menu_Click);
  m.add(edit, "edit_undo", "&Undo", "Ctrl+Z", [this] { EditCommands::send(*this, Message::Undo); });
  edit->addSeparator();
  m.add(edit, "edit_cut", "Cu&t", "Ctrl+X", [this] { EditCommands::send(*this, Message::Cut); });
  m.add(edit, "edit_copy", "&Copy", "Ctrl+C", [this] { EditCommands::send(*this, Message::Copy); });
  // No shortcut is bound here; Form_Load later adds Ctrl+V to the label as text only.
  m.add(edit, "edit_paste", "&Paste", "", [this] { EditCommands::send(*this, Message::Paste); });
  // Delete only names its key: bound to the item it would take Del away from
  // the text, where Del with nothing selected deletes the next character.
  m.add(edit, "edit_clear", "&Delete\tDel", "", [this] { EditCommands::send(*this, Message::Clear); });
  edit->addSeparator();
  m.add(edit, "edit_selectall", "&Select All", "Ctrl+A", [this] { edit_selectall_Click(); });
  edit->addSeparator();
  // Find and Replace open the same form; the flag is true for Replace.
  m.add(edit, "find_item", "&Find...", "F5", [this] { frmFind::showFor(app_, false); });
  m.add(edit, "edit_replace", "&Replace...", "Shift+F5", [this] { frmFind::showFor(app_, true); });

  QMenu* view = m.addMenu(nullptr, "view_menu", "&View");
  connect(view, &QMenu::aboutToShow, this, &ActiveX::view_menu_Click);
  m.add(view, "view_code", "&Code", "Ctrl+Q", [this] { view_code_Click(); });
  m.add(view, "view_script", "&Script", "Ctrl+R", [this] { view_script_Click(); });
  view->addSeparator();
  m.addCommand(view, "duovell_chat", "&Duovell Chat Window...", "Ctrl+F6");
  m.addCommand(view, "duovell_protocol", "Duovell &Protocol Chooser...", "Shift+F6");
  m.addCommand(view, "duovell_docprops", "Duovell &Document Properties...", "Ctrl+Shift+F6");
  view->addSeparator();
  m.add(view, "view_filetoolbar", "&File Toolbar")->setCheckable(true);
  m.add(view, "view_usertb", "&User Toolbar", "", [this] { view_usertb_Click(); })->setCheckable(true);

  QMenu* script = m.addMenu(nullptr, "script_menu", "&Script");
  m.add(script, "edit_insertproc", "&Insert Procedure...", "Ctrl+I", [this] { InsertProc::showFor(app_); });
  m.add(script, "edit_checkscript", "&Check Script for Errors...", "", [this] { edit_checkscript_Click(); });
  m.add(script, "edit_importinto", "&Import Into...", "", [this] { ImportDlg::showFor(app_); });

  m.addToolsMenu("tool_manager", "Tool &Manager...");
  m.addWindowMenu("win_cascade", "win_tile", "win_arricons", app_);
  m.addHelpMenu("tip_day");
}

void ActiveX::edit_menu_Click() {
  const EditCommands::MenuState state = EditCommands::menuState(*this);
  menus_->item(QStringLiteral("edit_undo"))->setEnabled(state.undo);
  menus_->item(QStringLiteral("edit_cut"))->setEnabled(state.cut);
  menus_->item(QStringLiteral("edit_copy"))->setEnabled(state.copy);
  menus_->item(QStringLiteral("edit_paste"))->setEnabled(state.paste);
  menus_->item(QStringLiteral("edit_clear"))->setEnabled(state.del);
}

void ActiveX::edit_selectall_Click() {
  box_->setFocus();
  box_->model().select(0, box_->model().length());
}

void ActiveX::view_menu_Click() {
  // isHidden is used rather than isVisible because a bar inside a hidden parent is not visible
  // although nobody hid the bar itself. A missing bar counts as not shown.
  auto shown = [](QWidget* w) { return w && !w->isHidden(); };
  menus_->item(QStringLiteral("view_usertb"))->setChecked(shown(menus_->userToolbar()));
  menus_->item(QStringLiteral("view_filetoolbar"))->setChecked(shown(app_.Toolbar1()));
}

void ActiveX::view_usertb_Click() {
  // The item has flipped its own check mark; the bar follows it.
  if (QWidget* user = menus_->userToolbar()) user->setVisible(menus_->item(QStringLiteral("view_usertb"))->isChecked());
}

// --- load, activation, layout, close --------------------------------------------------------

void ActiveX::Form_Load() {
  // The id is drawn before the row is added because the row is filed under it. Changes and timer
  // ticks later find the row by this tag.
  HiddenList& mirror = app_.documentMirror();
  tag_ = DocumentSharing::DrawDocumentId(mirror);
  mirror.add(tag_, {QString(), QString(), QString()});
  DocumentSharing::AddShareSettingsRow(listView1_, app_);
  // Set before tmrDuovell_ starts, since each tick hands both counters to SharingTick.
  dvNumSeconds_ = 15;
  dvCurSecond_ = 0;
  EditorFrameBars::HideFormatBars(app_);
  EditorFrameBars::SetSavePrintButtons(app_, true);
  // Text after the tab is shown in the shortcut column but binds no key. Ctrl+N, for one, is
  // picked up in Form_KeyPress.
  menus_->item(QStringLiteral("file_new"))->setText(QStringLiteral("&New...\tCtrl+N"));
  menus_->item(QStringLiteral("file_exit"))->setText(QStringLiteral("E&xit\tAlt+F4"));
  menus_->item(QStringLiteral("edit_paste"))->setText(QStringLiteral("&Paste\tCtrl+V"));
  CheckTools();
  LoadMRUs();
  typing.reset();
  // Cleared after the setup above, so a newly loaded window counts as unchanged and can close
  // without a question.
  boolDirty_ = false;
  timer2_->start();
  tmrDuovell_->start();
  // Fired last, so a script that handles it finds the tag, menus and timers ready.
  fire(app_, "AX_LOAD");
}

void ActiveX::Form_Activate() {
  EditorFrameBars::HideFormatBars(app_);
  EditorFrameBars::SetSavePrintButtons(app_, true);
  app_.MinimizePreview();
  fire(app_, "AX_ACTIVATE");
}

// No layout manages the box, so it has to be resized by hand to cover the window.
void ActiveX::Form_Resize() { box_->setGeometry(0, 0, width(), height()); }

void ActiveX::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

bool ActiveX::Form_QueryUnload() {
  // A save that is cancelled or fails keeps the window, and the work in it.
  return EditorFrameBars::QueryUnload(app_, boolDirty_, caption_, [this] {
    // The callback answers true to keep the window open, hence the negation: a successful save
    // gives false and the close goes on. Any caption other than "Untitled" is taken as the file's
    // path.
    if (caption_ != kUntitled) return !saveTo(caption_);
    const std::optional<QString> path =
        askPath(QStringLiteral("ActiveX Scripts|*.atx|HTML Files|*.htm;*.html|All Files (*.*)|*.*|"), 1, QString(),
                QString(), true);
    if (!path) return true;
    // The caption is set before saving and put back if the save fails. Otherwise the next attempt
    // would take the failed path for the document's own file and not ask for a name.
    setCaption(*path);
    if (saveTo(*path)) return false;
    setCaption(kUntitled);
    return true;
  });
}

void ActiveX::Form_Unload() {
  // Makes a repeated call harmless: the row is not looked up again and AX_UNLOAD is not fired
  // twice.
  if (unloaded_) return;
  unloaded_ = true;
  timer2_->stop();
  tmrDuovell_->stop();
  EditorFrameBars::SetSavePrintButtons(app_, false);
  // The row stays while a second view of the same document is open.
  bool shared = false;
  // Views of one document are recognised by equal tags, which secondView sets up. With two views
  // open, closing the first leaves the row and closing the second removes it.
  for (DocumentWindow* other : app_.documents())
    if (other != this && other->Tag() == tag_) shared = true;
  HiddenList& mirror = app_.documentMirror();
  if (!shared)
    if (const int row = mirror.find(tag_)) mirror.remove(row);
  fire(app_, "AX_UNLOAD");
}

bool ActiveX::requestClose() {
  // unloaded_ is passed along with the two steps, the question and the teardown. closeEvent
  // accepts or ignores the event by the answer returned here.
  return EditorFrameBars::RequestClose(unloaded_, [this] { return Form_QueryUnload(); }, [this] { Form_Unload(); });
}

void ActiveX::closeEvent(QCloseEvent* event) {
  if (requestClose()) event->accept();
  else event->ignore();
}

// --- keys and the text ---------------------------------------------------------------------------

void ActiveX::Form_KeyDown(int&, int shift) { EditorFrameBars::SetShiftFlags(app_.state(), shift); }

// A release refreshes the shift flags just as a press does, so letting go of Shift or Ctrl is
// noticed as well.
void ActiveX::Form_KeyUp(int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }

void ActiveX::Form_KeyPress(int& keyAscii) {
  // Ctrl+N is watched for here as a typed character and opens a new script document.
  if (EditorFrameBars::TakeCtrlN(app_.state(), keyAscii)) app_.NewScriptDocument();
}

void ActiveX::KeyPress(int& keyAscii) {
  // Read again on each key, so a changed setting applies from the next character. With nothing
  // stored the default "1" leaves the typing help on.
  if (setting("CSH", "UseCSH", "1") != QLatin1String("1")) return;
  typing.KeyPress(*box_, keyAscii);
}

void ActiveX::RichTextBox1_Change(bool textChanged) {
  // After Form_Unload the row may be gone or may belong to a remaining second view, so a late
  // change must not be written to it.
  if (unloaded_) return;
  // Format changes (a keyword set in bold) keep the mirror in step but do
  // not make the document changed.
  if (textChanged) boolDirty_ = true;
  richtext::RichTextModel& model = box_->model();
  DocumentSharing::WriteMirror(app_.documentMirror(), tag_, model);
  if (!textChanged) return;
  // One snapshot serves both values, so the plain and the rich form describe the same moment. Both
  // are wrapped as lazy values and set before AX_CHANGE fires, so that its handler can read them.
  const richtext::RichTextSnapshot snap = model.snapshot();
  ScriptContext& script = app_.script();
  SetEventValue(script, QStringLiteral("HI"),
                lazyCellValue(std::make_shared<SnapshotText>(model, snap, SnapshotText::Form::Plain)));
  SetEventValue(script, QStringLiteral("LO"),
                lazyCellValue(std::make_shared<SnapshotText>(model, snap, SnapshotText::Form::Rich)));
  fire(app_, "AX_CHANGE");
}

// Another view's edit arrives at the next tick, about a second later at most while the event loop
// is free. follower_ is kept between ticks and passed in by address.
void ActiveX::Timer2_Timer() { DocumentSharing::ApplyMirror(app_.documentMirror(), tag_, *box_, &follower_); }

// The TCP/IP step exchanges nothing from this window.
void ActiveX::tmrDuovell_Timer() {
  DocumentSharing::SharingTick(app_, listView1_, dvCurSecond_, dvNumSeconds_, *box_, sharedFile_, {}, {});
}

// --- files -----------------------------------------------------------------------------------

bool ActiveX::saveTo(const QString& path) { return SaveScriptDocument(app_, *this, path); }

std::optional<QString> ActiveX::askPath(const QString& filter, int filterIndex, const QString& defaultExt,
                                        const QString& title, bool save) {
  platform::FileDialogRequest request;
  request.title = title;
  request.filter = filter;
  request.filterIndex = filterIndex;
  request.defaultExt = defaultExt;
  request.flags = 6150;
  const std::optional<platform::FileDialogResult> chosen =
      save ? platform::ui().showSave(request) : platform::ui().showOpen(request);
  // A cancelled dialog and an empty name both come back as nullopt, so callers have one case to
  // test.
  if (!chosen || chosen->fileName.isEmpty()) return std::nullopt;
  return chosen->fileName;
}

namespace {

// Labels and patterns alternate between the bars. Counted in pairs from 1, ActiveX Scripts is the
// sixth, which is the filter index 6 that Open and Save As pass; inserting a pair before it means
// changing that index.
const QString kFileFilter = QStringLiteral(
    "All HTML Files|*.htm;*.html;*.ht3|HTM Files|*.htm|HTML Files|*.html|Document Templates|*.htp|Cascading Style "
    "Sheets|*.css|ActiveX Scripts|*.atx|Macros|*.mco;*.qs;*.qsh;*.qss|All Files|*.*|");

}  // namespace

void ActiveX::file_open_Click() {
  if (const std::optional<QString> path = askPath(kFileFilter, 6, QStringLiteral(".atx"), QString(), false))
    OpenDocumentFile(app_, *path);
}

void ActiveX::file_save_Click() {
  if (caption_ == kUntitled) {
    file_saveas_Click();
    return;
  }
  // The dirty flag is cleared only after a successful save, so a failed one still leads to the
  // question on closing.
  if (saveTo(caption_)) boolDirty_ = false;
}

// Save As leaves the window marked changed.
void ActiveX::file_saveas_Click() {
  const std::optional<QString> path = askPath(kFileFilter, 6, QStringLiteral(".atx"), QString(), true);
  // The caption changes only once the file is written, so a cancelled or failed Save As leaves the
  // document under its old name.
  if (path && saveTo(*path)) setCaption(*path);
}

// Closing acts on this window, whatever window is active.
void ActiveX::file_close_Click() {
  WriteLog(app_.state(), QStringLiteral("Unloading child window"));
  // Inside an MDI area the surrounding sub window is closed; it passes the close on to this
  // widget, whose closeEvent can still refuse. Without such a parent the widget closes itself.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

void ActiveX::file_exit_Click() {
  WriteLog(app_.state(), QStringLiteral("Tessarin shutdown"));
  // Closes the frame rather than quitting the application, so the frame's close handling runs and
  // can still refuse.
  if (QWidget* frame = app_.frameWindow()) frame->close();
}

void ActiveX::file_print_Click() {
  platform::PrintChoice initial;
  // 264 is even, so adding 1 sets just the lowest bit: 265 with text selected, 264 without.
  // selectionOnly follows the same test, and the two must agree.
  initial.flags = 264 + (box_->SelLength() > 0 ? 1 : 0);
  initial.selectionOnly = box_->SelLength() > 0;
  EditorFrameBars::PrintCopies(*box_, caption_, initial);
}

void ActiveX::file_text_Click() { testInBrowser(); }

void ActiveX::edit_checkscript_Click() {
  // Only this command asks first; file_text_Click goes straight to testInBrowser. Any answer but
  // Yes ends here.
  if (platform::ui().msgBox(
          QStringLiteral("Tessarin will now load this script into a simple HTML document and send it to your web "
                         "browser.  If the web browser gives you any errors, you should fix them.  Are you sure you "
                         "want to do this?"),
          platform::vbYesNo, QStringLiteral("Check Script")) != platform::vbYes)
    return;
  testInBrowser();
}

void ActiveX::testInBrowser() {
  platform::Ui& ui = platform::ui();
  QString browser = setting("HelperApps", "WebBrowser", "");
  if (browser.isEmpty()) {
    if (ui.msgBox(QStringLiteral("You do not currently have a browser selected in the registry.  Would you like to "
                                 "choose a Browser now?"),
                  platform::vbYesNo, QStringLiteral("No Browser Available")) != platform::vbYes) {
      ui.msgBox(QStringLiteral("You do not currently have a browser, therefore you cannot preview this document."));
      return;
    }
    const std::optional<QString> chosen = askPath(QStringLiteral("Programs|*|All Files (*.*)|*.*|"), 1, QString(),
                                                  QStringLiteral("Choose Browser"), false);
    if (!chosen) return;
    WriteSetting(kApp, QStringLiteral("General"), QStringLiteral("TestBrowser"), *chosen);
    browser = *chosen;
  }
  // The name is fixed, so each test overwrites the page of the one before.
  const QString page = platform::programFolder() + QStringLiteral("/~zt32data.htm");
  // If the page cannot be written the browser is not started, since it could otherwise show an
  // earlier test's page.
  if (!platform::writeTextFile(page, box_->Text())) return;
  // The page is one argument, whatever its path holds.
  platform::startCommandLine(platform::starter(), browser, {page}, platform::vbNormalFocus);
}

// --- second views --------------------------------------------------------------------------------

// The new window shares this one's document id and mirror row: it takes
// this text and gives up the row its load made.
void ActiveX::secondView(DocumentWindow* (TessarinApp::*make)(), richtext::RichTextBox* (DocumentWindow::*box)()) {
  // The text and id are taken before the new window is made, and the two member pointers let one
  // routine serve both code and script views.
  const QString rich = box_->TextRTF();
  const QString id = tag_;
  HiddenList& mirror = app_.documentMirror();
  if (HiddenList::Item* row = mirror.item(mirror.find(id))) {
    row->setSubItem(2, QString());
    row->setSubItem(3, QString());
  }
  DocumentWindow* view = (app_.*make)();
  richtext::RichTextBox* viewBox = view ? (view->*box)() : nullptr;
  // Without a window or a text box in it, nothing is retagged and this window goes on with its own
  // row.
  if (!viewBox) return;
  // The order matters. The text goes in while the view still has its own tag, so a change handler
  // that runs now writes to the view's own row. That row is then removed, and the shared id is set
  // last; set earlier, it would make find return the shared row and remove that one instead.
  viewBox->setTextRTF(rich);
  if (const int own = mirror.find(view->Tag())) mirror.remove(own);
  view->setTag(id);
}

// The two kinds of window reach their text box through different accessors, so each command passes
// the accessor that fits the window it makes.
void ActiveX::view_code_Click() { secondView(&TessarinApp::NewCodeDocument, &DocumentWindow::editBox); }

void ActiveX::view_script_Click() { secondView(&TessarinApp::NewScriptDocument, &DocumentWindow::RichTextBox1); }

// --- recent files and tools ---------------------------------------------------------------------

void ActiveX::CheckTools() { menus_->rebuildTools(); }
// Loading and deleting the recent files are the same rebuild with the flag turned round.
void ActiveX::LoadMRUs() { menus_->rebuildRecentFiles(true); }
void ActiveX::DeleteMRUs() { menus_->rebuildRecentFiles(false); }
// Goes to the application rather than to this window's own menu.
void ActiveX::UpdateMRUs(const QString& path) { app_.UpdateMRUs(path); }
