/*
 * Runs the style sheet window: a list of rules with a movable element toolbar, menus, and saving,
 * printing and closing. Menu items and toolbar buttons lead to the same handlers, which change
 * rules_; the list view follows by itself, and boolDirty_ records that something is unsaved. The
 * caption doubles as the file path, so it decides between Save and Save As. Form_Load must run
 * after construction, because it places the bar and fills the menus that the constructor has only
 * created.
 */
#include "windows/StyleEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/CodeDocumentFiles.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "windows/ElementBar.h"
#include "windows/ElementEdit.h"
#include "windows/RuleListView.h"
#include "windows/StyleGalleryEntry.h"
#include "windows/WindowMenus.h"

namespace {

// The application name the settings mirror files our values under.
const QString kApp = QStringLiteral("Tessarin97");
// A caption equal to this text means that the document has no file yet; any other caption is used
// as its path.
const QString kUntitled = QStringLiteral("Untitled");
const QString kSaveFailed = QStringLiteral("An error has occured in saving your file.");

constexpr int kTwipsPerPixel = 15;
// The element toolbar is 415 twips thick on every side.
constexpr int kBarThickness = 415 / kTwipsPerPixel;

void fire(TessarinApp& app, const char* event) { FireScriptEvent(app.script(), QLatin1String(event)); }

}  // namespace

StyleEdit::StyleEdit(TessarinApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("StyleEdit"));
  setWindowTitle(caption_);
  menus_ = new WindowMenus(*this);
  bar_ = new kestova::Toolbar3d(this);
  bar_->setObjectName(QStringLiteral("ElementBar"));
  barMenus_ = new ElementBar(*bar_, *this);
  barMenus_->buttonClick = [this](const QString& key) { ElementBar_ButtonClick(key); };
  // The bar's menu counts positions from 1, while the click handler counts from 0, hence the
  // shift.
  barMenus_->alignChosen = [this](int align) { align_item_Click(align - 1); };
  barMenus_->currentAlign = [this] { return align_; };
  list_ = new RuleListView(rules_, this);
  // The view has already stored the new selector when it calls this, so marking the document as
  // changed is all that is left to do.
  list_->renamed = [this](int) { boolDirty_ = true; };
  printBox_ = new richtext::RichTextBox(this);
  printBox_->setObjectName(QStringLiteral("RichTextBox1"));
  // This box is never part of the layout; it just holds the text while printing.
  printBox_->hide();
  setFocusProxy(list_);

  keys_.keyDown = [this](int& code, int shift) { Form_KeyDown(code, shift); };
  keys_.keyUp = [this](int& code, int shift) { Form_KeyUp(code, shift); };
  keys_.keyPress = [this](int& ascii) { Form_KeyPress(ascii); };
  // Keys go to the widget that has the focus, so the window, the list and the bar are watched with
  // the same three handlers.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(list_), static_cast<QWidget*>(bar_)})
    keys_.watch(w);
  buildMenus();
}

// The view follows the rule list, which goes before the window's children.
StyleEdit::~StyleEdit() { delete list_; }

StyleEdit* StyleEdit::create(TessarinApp& app, std::shared_ptr<const WindowCommands> commands) {
  return EditorFrameBars::CreateLoaded<StyleEdit>(app, std::move(commands));
}

void StyleEdit::setCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(caption);
}

QMenuBar* StyleEdit::MenuBar() const { return menus_->bar(); }

void StyleEdit::setCommands(std::shared_ptr<const WindowCommands> commands) {
  menus_->setCommands(std::move(commands), QStringLiteral("file_menu"), QStringLiteral("tool_menu"));
}

int StyleEdit::selectedRow() const { return list_->selectedRow(); }

void StyleEdit::refreshRow(int row) { list_->refreshRow(row); }

// --- menus ------------------------------------------------------------------------

void StyleEdit::buildMenus() {
  // The names given here are the keys by which later code finds an item again, as in the toolbar
  // check marks and Form_Load, so renaming one means changing those lookups too.
  WindowMenus& m = *menus_;
  QMenu* file = m.addMenu(nullptr, "file_menu", "&File");
  m.addCommand(file, "file_new", "&New...");
  m.add(file, "file_open", "&Open...", "Ctrl+O", [this] { file_open_Click(); });
  m.add(file, "file_close", "&Close", "Ctrl+W", [this] { file_close_Click(); });
  file->addSeparator();
  m.add(file, "file_save", "&Save", "Ctrl+S", [this] { file_save_Click(); });
  m.add(file, "file_saveas", "Save As...", "", [this] { file_saveas_Click(); });
  file->addSeparator();
  m.add(file, "pub_style", "Pu&blish to Style Gallery...", "", [this] { pub_style_Click(); });
  file->addSeparator();
  m.addImportExport(file, false);
  file->addSeparator();
  m.add(file, "file_print", "&Print...", "Ctrl+P", [this] { file_print_Click(); });
  m.add(file, "file_test", "&Test...", "Ctrl+T")->setEnabled(false);
  file->addSeparator();
  m.add(file, "file_exit", "E&xit", "", [this] { file_exit_Click(); });
  m.addSeparator(file, "mru(0)");

  QMenu* view = m.addMenu(nullptr, "view_menu", "&View");
  // The toolbars can be shown or hidden from elsewhere, so the check marks are refreshed as the
  // menu opens.
  connect(view, &QMenu::aboutToShow, this, &StyleEdit::view_menu_Click);
  m.addCommand(view, "view_thenet", "&The Internet", "F2");
  view->addSeparator();
  // Qt flips a checkable item before its handler runs. The file and element handlers then set the
  // mark from the bar's real state, while the user toolbar handler takes the flipped mark as the
  // wish.
  m.add(view, "view_file", "&File Toolbar", "", [this] { view_file_Click(); })->setCheckable(true);
  m.add(view, "view_format", "&Element Toolbar", "", [this] { view_format_Click(); })->setCheckable(true);
  m.add(view, "view_usertb", "&User Toolbar", "", [this] { view_usertb_Click(); })->setCheckable(true);

  QMenu* element = m.addMenu(nullptr, "style_sheetmenu", "&Element");
  m.add(element, "style_new", "&New", "Ctrl+A", [this] { style_new_Click(); });
  m.add(element, "style_edit", "&Edit...", "Ctrl+E", [this] { style_edit_Click(); });
  m.add(element, "style_remove", "&Remove...", "Del", [this] { style_remove_Click(); });

  m.addToolsMenu("tool_man", "&Tool Manager...");

  QMenu* net = m.addMenu(nullptr, "internet_menu", "&Internet");
  m.addCommand(net, "run_winsock", "Run W&insock Program...");
  m.addCommand(net, "run_webbrowser", "Run &Web Browser...");
  m.addCommand(net, "run_email", "Run &E-Mail Program...");
  m.addCommand(net, "run_news", "Run &News Reader...");
  m.addCommand(net, "run_ftp", "Run &FTP Program...");
  net->addSeparator();
  m.addCommand(net, "net_config", "&Configure...");

  m.addWindowMenu("window_cascade", "window_tile", "window_arrangeicons", app_);
  m.addHelpMenu("help_tipofday");
}

void StyleEdit::view_menu_Click() {
  // isHidden tells whether a widget was hidden itself; isVisible would also be false while a
  // parent is not on screen. A toolbar that does not exist counts as not shown.
  auto shown = [](QWidget* w) { return w && !w->isHidden(); };
  menus_->item(QStringLiteral("view_format"))->setChecked(barShown_);
  menus_->item(QStringLiteral("view_file"))->setChecked(shown(app_.Toolbar1()));
  menus_->item(QStringLiteral("view_usertb"))->setChecked(shown(menus_->userToolbar()));
}

void StyleEdit::view_file_Click() {
  QWidget* file = app_.Toolbar1();
  if (!file) return;
  file->setVisible(file->isHidden());
  menus_->item(QStringLiteral("view_file"))->setChecked(!file->isHidden());
}

void StyleEdit::view_format_Click() {
  barShown_ = !barShown_;
  bar_->setVisible(barShown_);
  menus_->item(QStringLiteral("view_format"))->setChecked(barShown_);
  // The list takes over the bar's strip or gives it back, so the layout has to run after barShown_
  // has changed.
  Form_Resize();
}

void StyleEdit::view_usertb_Click() {
  // The item has flipped its own check mark; the bar follows it.
  if (QWidget* user = menus_->userToolbar()) user->setVisible(menus_->item(QStringLiteral("view_usertb"))->isChecked());
}

// --- load, layout, activation, unload ---------------------------------------------------

void StyleEdit::placeBar(int align) {
  // 1 is top, 2 bottom, 3 left and 4 right. Other values become 1, which also covers a stored
  // setting that is not a number, since toInt then gives 0.
  align_ = (align >= 1 && align <= 4) ? align : 1;
  const bool side = align_ >= 3;
  bar_->setTall(side);
  if (side) {
    // A fixed size sets both minimum and maximum. Unless the old limits are lifted, a bar moved
    // from the top to the left would stay 27 pixels high.
    bar_->setMinimumHeight(0);
    bar_->setMaximumHeight(QWIDGETSIZE_MAX);
    bar_->setFixedWidth(kBarThickness);
  } else {
    bar_->setMinimumWidth(0);
    bar_->setMaximumWidth(QWIDGETSIZE_MAX);
    bar_->setFixedHeight(kBarThickness);
  }
}

void StyleEdit::Form_Load() {
  EditorFrameBars::HideFormatBars(app_);
  EditorFrameBars::SetSavePrintButtons(app_, true);
  bar_->setTall(false);
  bar_->setButtonHeight(350);
  bar_->setButtonWidth(350);
  // Reads back the position that Form_Unload stores. It must come before Form_Resize, which works
  // from align_ and the bar's size.
  placeBar(ReadSetting(QString(), QStringLiteral("Toolbars"), QStringLiteral("ElementAlign"), QStringLiteral("1"))
               .trimmed()
               .toInt());
  barMenus_->addEntries();
  boolDirty_ = false;
  // Text after a tab is displayed in the shortcut column but registers no key. Ctrl+N is caught in
  // Form_KeyPress instead.
  menus_->item(QStringLiteral("file_exit"))->setText(QStringLiteral("E&xit\tAlt+F4"));
  menus_->item(QStringLiteral("file_new"))->setText(QStringLiteral("&New...\tCtrl+N"));
  CheckTools();
  LoadMRUs();
  Form_Resize();
  // Fired last, so a script that answers it finds the menus, recent files and layout in place.
  fire(app_, "SE_LOAD");
}

// Gives the bar its edge and the list the rest. In a window of 800 by 600 with the bar on the
// right and 27 thick, the bar starts at x = 773 and the list is 773 wide. A hidden bar leaves the
// whole area to the list.
void StyleEdit::Form_Resize() {
  const int w = width(), h = height();
  // The thickness is the bar's short side: its height at the top or bottom, its width at the left
  // or right.
  const int t = align_ <= 2 ? bar_->height() : bar_->width();
  if (barShown_) {
    switch (align_) {
      case 1: bar_->setGeometry(0, 0, w, t); break;
      case 2: bar_->setGeometry(0, h - t, w, t); break;
      case 3: bar_->setGeometry(0, 0, t, h); break;
      case 4: bar_->setGeometry(w - t, 0, t, h); break;
      default: break;
    }
  }
  QRect area;
  if (!barShown_) {
    area = QRect(0, 0, w, h);
  } else {
    switch (align_) {
      case 1: area = QRect(0, t, w, h - t); break;
      case 2: area = QRect(0, 0, w, h - t); break;
      case 3: area = QRect(t, 0, w - t, h); break;
      case 4: area = QRect(0, 0, w - t, h); break;
      default: return;
    }
  }
  // A window smaller than the bar keeps the list where it was.
  if (area.width() < 0 || area.height() < 0) return;
  list_->setGeometry(area);
}

void StyleEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void StyleEdit::align_item_Click(int index) {
  if (index < 0 || index > 3) return;
  // Must precede the layout, because it sets align_ and the fixed side that Form_Resize measures.
  // Index 0 becomes position 1, the top.
  placeBar(index + 1);
  bar_->Display();
  Form_Resize();
}

// The format bars and the save and print buttons belong to the application and are shared by its
// windows, so they are set again on activation and not just at load.
void StyleEdit::Form_Activate() {
  EditorFrameBars::HideFormatBars(app_);
  EditorFrameBars::SetSavePrintButtons(app_, true);
  app_.MinimizePreview();
  fire(app_, "SE_ACTIVATE");
}

// The function handed over does the saving and returns true when the document is still unsaved,
// which holds the window open; false lets the closing go on.
bool StyleEdit::Form_QueryUnload() {
  // A save that is cancelled or fails keeps the window, and the work in it.
  return EditorFrameBars::QueryUnload(app_, boolDirty_, caption_, [this] {
    if (caption_ != kUntitled) {
      if (saveTo(caption_)) return false;
      platform::ui().msgBox(kSaveFailed);
      return true;
    }
    const std::optional<QString> path = askSavePath(
        QStringLiteral("Cascading Style Sheets|*.css|All HTML Files|*.htm;*.html|All Files (*.*)|*.*|"), QString());
    // A cancelled dialog counts as unsaved. No message is shown here, because saveAs reports its
    // own failure.
    return !path || !saveAs(*path);
  });
}

// The flag makes a second call harmless: without it the settings would be written and SE_UNLOAD
// fired twice for one window.
void StyleEdit::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  bar_->SaveButtonOrder(platform::HKEY_CURRENT_USER, ElementBar::kOrderPath);
  EditorFrameBars::SetSavePrintButtons(app_, false);
  WriteSetting(kApp, QStringLiteral("Toolbars"), QStringLiteral("ElementAlign"), QString::number(align_));
  fire(app_, "SE_UNLOAD");
}

bool StyleEdit::requestClose() {
  return EditorFrameBars::RequestClose(unloaded_, [this] { return Form_QueryUnload(); }, [this] { Form_Unload(); });
}

// Closing by the title bar and closing from the menu both end up here, so neither can skip the
// question about unsaved work.
void StyleEdit::closeEvent(QCloseEvent* event) {
  if (requestClose()) event->accept();
  else event->ignore();
}

// --- keys ----------------------------------------------------------------------------------

void StyleEdit::Form_KeyDown(int&, int shift) { EditorFrameBars::SetShiftFlags(app_.state(), shift); }

// On release the shift value describes the keys still held, so the same update that serves a press
// also clears the flags.
void StyleEdit::Form_KeyUp(int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }

void StyleEdit::Form_KeyPress(int& keyAscii) {
  // TakeCtrlN gets the key by reference together with the shared state, and a new style document
  // follows only when it answers true.
  if (EditorFrameBars::TakeCtrlN(app_.state(), keyAscii)) app_.NewStyleDocument();
}

// --- rules ---------------------------------------------------------------------------------

void StyleEdit::style_new_Click() {
  // The view adds its row through the list's callback, so nothing is inserted here. The second
  // argument is the still empty declarations column; in an empty list the new row also becomes the
  // selected one.
  rules_.add(QStringLiteral("(Untitled)"), {QString()});
  boolDirty_ = true;
}

void StyleEdit::style_edit_Click() { ElementEdit::showFor(app_, *this); }

void StyleEdit::style_remove_Click() {
  if (platform::ui().msgBox(QStringLiteral("Are you sure you want to remove this item?"), platform::vbYesNo,
                            QStringLiteral("Remove Item?")) != platform::vbYes)
    return;
  // Row 0 means that nothing is selected, and no rule is removed then. Otherwise the view drops
  // its row through the same callback.
  if (const int row = selectedRow()) rules_.remove(row);
  boolDirty_ = true;
}

void StyleEdit::ElementBar_ButtonClick(const QString& key) {
  // Passing the bar's keys to the menu handlers keeps the confirmation and the dirty mark the same
  // on both ways; an unknown key does nothing.
  if (key == QLatin1String("new")) style_new_Click();
  else if (key == QLatin1String("edit")) style_edit_Click();
  else if (key == QLatin1String("rem")) style_remove_Click();
}

// --- files ---------------------------------------------------------------------------------

bool StyleEdit::saveTo(const QString& path) { return SaveStyleDocument(app_, *this, path); }

// A cancelled dialog and an empty file name both give no value, so callers have a single case to
// test.
std::optional<QString> StyleEdit::askSavePath(const QString& filter, const QString& defaultExt) {
  platform::FileDialogRequest request;
  request.filter = filter;
  request.filterIndex = 1;
  request.defaultExt = defaultExt;
  request.flags = 6150;
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showSave(request);
  if (!chosen || chosen->fileName.isEmpty()) return std::nullopt;
  return chosen->fileName;
}

bool StyleEdit::saveAs(const QString& path) {
  const QString before = caption_;
  // The caption changes before saving because SaveStyleDocument is given this window as well as
  // the path, so the two agree while it runs. If saving fails the old caption returns; otherwise
  // the next Save would go to a file that was not written.
  setCaption(path);
  if (saveTo(path)) {
    boolDirty_ = false;
    return true;
  }
  setCaption(before);
  platform::ui().msgBox(kSaveFailed);
  return false;
}

void StyleEdit::file_save_Click() {
  if (caption_ != kUntitled) {
    // A failed save leaves boolDirty_ as it was, so closing still asks about the changes.
    if (saveTo(caption_)) boolDirty_ = false;
    else platform::ui().msgBox(kSaveFailed);
    return;
  }
  file_saveas_Click();
}

void StyleEdit::file_saveas_Click() {
  const std::optional<QString> path =
      askSavePath(QStringLiteral("Cascading Style Sheet|*.css|All Files|*.*|"), QStringLiteral(".css"));
  if (path) saveAs(*path);
}

void StyleEdit::file_open_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral(
      "All HTML Files|*.htm;*.html;*.ht3|HTM Files|*.htm|HTML Files|*.html|Document Templates|*.htp|Cascading Style "
      "Sheets|*.css|ActiveX Scripts|*.atx|All Files|*.*|");
  // Filters count from 1, so 5 preselects the Cascading Style Sheets entry; inserting a filter
  // before it would shift the choice.
  request.filterIndex = 5;
  request.defaultExt = QStringLiteral(".css");
  request.flags = 6150;
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showOpen(request);
  if (!chosen || chosen->fileName.isEmpty()) return;
  // The path goes to the application's opener without a reference to this window, so the document
  // here is not the target.
  OpenDocumentFile(app_, chosen->fileName);
}

// Closing acts on this window, whatever window is active.
void StyleEdit::file_close_Click() {
  // Inside the frame the parent is the MDI sub-window. Closing that one closes this widget too and
  // so reaches closeEvent; closing just the widget would bypass its container.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

void StyleEdit::file_exit_Click() {
  WriteLog(app_.state(), QStringLiteral("Tessarin shutdown"));
  // Exit closes the whole frame, not only this document.
  if (QWidget* frame = app_.frameWindow()) frame->close();
}

void StyleEdit::pub_style_Click() { PublishToStyleGallery(app_, *this); }

void StyleEdit::file_print_Click() {
  // Printing goes through a work file, so the page shows the rules as they are now, saved or not.
  // Neither the caption nor boolDirty_ changes, and a failed write or load ends the job before
  // anything is printed.
  const QString work = platform::programFolder() + QStringLiteral("/~css.tmp");
  if (!SaveStyleDocument(app_, *this, work)) return;
  if (!printBox_->LoadFile(work, richtext::rtfText)) return;
  printBox_->setSelStart(0);
  platform::PrintChoice initial;
  initial.flags = 264;
  // The caption is passed along so that the print job carries the document's name and not that of
  // the work file.
  EditorFrameBars::PrintCopies(*printBox_, caption_, initial);
}

// --- recent files and tools -------------------------------------------------------------------

void StyleEdit::CheckTools() { menus_->rebuildTools(); }
// Loading and deleting share one rebuild of this window's menu and differ just in the flag.
void StyleEdit::LoadMRUs() { menus_->rebuildRecentFiles(true); }
void StyleEdit::DeleteMRUs() { menus_->rebuildRecentFiles(false); }
// Goes to the application and not to this window's menu, because the recent files are kept there
// for its windows together.
void StyleEdit::UpdateMRUs(const QString& path) { app_.UpdateMRUs(path); }
