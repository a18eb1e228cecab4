/*
 * Shows one rich text page under a title strip and drives it from a menu bar. create sets the
 * order: the constructor builds widgets and menus, setCommands enables the items the program runs,
 * Form_Load prepares the focus, and then the application receives the window. Menu actions change
 * the box that currentFrame returns, open dialogs, or run a program command found by the item's
 * name. CurTextbox is -1 after loading and becomes 0 once the page gets the focus or a mouse
 * press.
 */
#include "windows/guiEditor.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/TessarinApp.h"
#include "frame/shared/WindowListMenu.h"
#include "platform/Services.h"
#include "windows/ParagraphDlg.h"
#include "windows/PropertiesDlg.h"
#include "windows/RTFMan.h"
#include "windows/WindowCommands.h"

namespace {

// The title bar is 435 twips high, which is 29 pixels.
constexpr int kToolboxHeight = 29;

}  // namespace

guiEditor::guiEditor(TessarinApp& app, QWidget* parent)
    : QWidget(parent), app_(app), menus_(new QMenuBar(this)) {
  setObjectName(QStringLiteral("guiEditor"));
  setWindowTitle(caption_);
  picToolbox_ = new QWidget(this);
  picToolbox_->setObjectName(QStringLiteral("picToolbox"));
  auto* label = new QLabel(QStringLiteral("Document Title:"), picToolbox_);
  label->setObjectName(QStringLiteral("Label1"));
  txtTitle_ = new QLineEdit(picToolbox_);
  txtTitle_->setObjectName(QStringLiteral("txtTitle"));
  label->setGeometry(4, 6, 100, 18);
  txtTitle_->setGeometry(108, 4, 320, 21);
  objText0_ = new richtext::RichTextBox(this);
  objText0_->setObjectName(QStringLiteral("objText(0)"));
  // Two routes lead back from the page to this window: its events, such as MouseDown, and the
  // event filter, which sees the focus arrive.
  objText0_->setEvents(this);
  objText0_->installEventFilter(this);
  // The bar stands in the frame's place while this window is active; it
  // never shows inside the window itself.
  menus_.bar()->hide();
  buildMenus();
  resize(640, 420);
  // Called directly because a hidden widget gets its resize event only when it is shown. At 640 by
  // 420 the page becomes 391 pixels high, 420 less the strip's 29.
  Form_Resize();
}

// The page is a child widget, deleted by the base class after this part of the object is gone, so
// it must let go of its listener first.
guiEditor::~guiEditor() { objText0_->setEvents(nullptr); }

guiEditor* guiEditor::create(TessarinApp& app, std::shared_ptr<const GuiEditorCommands> commands) {
  auto* window = new guiEditor(app);
  window->setCommands(std::move(commands));
  window->Form_Load();
  app.addDocument(window);
  // The window is built without a parent, so a subwindow can be found only after addDocument;
  // where there is none, nothing is maximised.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->showMaximized();
  return window;
}

void guiEditor::setCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(caption);
}

void guiEditor::setCommands(std::shared_ptr<const GuiEditorCommands> commands) {
  commands_ = std::move(commands);
  // Covers only names registered by addForeign. Items made with add, such as new_hyperlink, keep
  // the state they were built with; a null set disables all the registered ones.
  for (const QString& name : std::as_const(foreign_))
    if (QAction* a = item(name)) a->setEnabled(commands_ && commands_->commands.contains(name));
}

// --- menus ------------------------------------------------------------------------

QAction* guiEditor::add(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                        std::function<void()> action) {
  QAction* a = menus_.addItem(menu, QLatin1String(name), QLatin1String(caption), QLatin1String(shortcut));
  // Items without an action still take their keys, so those do nothing in
  // the page either.
  if (action) connect(a, &QAction::triggered, this, std::move(action));
  return a;
}

QAction* guiEditor::addForeign(QMenu* menu, const char* name, const char* caption, const char* shortcut) {
  // The handler keeps its own copy of the name and looks it up at each trigger, so items can be
  // built before any commands exist.
  const QString key = QLatin1String(name);
  foreign_ << key;
  QAction* a = add(menu, name, caption, shortcut, [this, key] {
    if (commands_) RunNamedCommand(commands_->commands, key);
  });
  a->setEnabled(false);
  return a;
}

// The item and menu names are lookup keys as well: Form_Load fetches file_exit and
// window_menu_Click fetches window_menu without a null check, so renaming either here means
// changing it there too.
void guiEditor::buildMenus() {
  QMenu* file = menus_.addMenu(nullptr, QStringLiteral("file_menu"), QStringLiteral("&File"));
  addForeign(file, "file_new", "&New...", "Ctrl+N");
  add(file, "file_open", "&Open...", "Ctrl+O", [this] { file_open_Click(); });
  add(file, "file_close", "&Close", "Ctrl+W", [this] { file_close_Click(); });
  file->addSeparator();
  add(file, "file_save", "&Save", "Ctrl+S", {});
  add(file, "file_saveas", "Save &As...", "", [this] { file_saveas_Click(); });
  file->addSeparator();
  add(file, "file_newproject", "Ne&w Project...", "", {});
  add(file, "file_openproject", "Op&en Project...", "", {});
  add(file, "file_saveproject", "Sa&ve Project As...", "", {});
  file->addSeparator();
  add(file, "file_print", "&Print...", "Ctrl+P", {});
  add(file, "file_test", "&Test...", "", {});
  file->addSeparator();
  add(file, "file_exit", "E&xit", "", [this] { file_exit_Click(); });

  QMenu* edit = menus_.addMenu(nullptr, QStringLiteral("edit_menu"), QStringLiteral("&Edit"));
  add(edit, "edit_cut", "Cu&t", "Ctrl+X", {});
  add(edit, "edit_copy", "&Copy", "Ctrl+C", {});
  add(edit, "edit_paste", "&Paste", "Ctrl+V", {});
  add(edit, "edit_delete", "&Delete", "Del", {});
  edit->addSeparator();
  add(edit, "edit_selectall", "&Select All", "Ctrl+A", {});
  edit->addSeparator();
  add(edit, "edit_find", "&Find...", "F5", {});
  add(edit, "edit_replace", "&Replace...", "Shift+F5", {});

  QMenu* view = menus_.addMenu(nullptr, QStringLiteral("view_menu"), QStringLiteral("&View"));
  add(view, "view_code", "&Code", "Ctrl+Q", {});
  add(view, "view_lpe", "&Lumenpane", "Ctrl+R", {});
  view->addSeparator();
  add(view, "view_properties", "&Properties...", "", [this] { view_properties_Click(); });
  addForeign(view, "view_options", "&Options...");

  QMenu* object = menus_.addMenu(nullptr, QStringLiteral("obj_menu"), QStringLiteral("&Object"));
  add(object, "obj_header", "&Document Header", "", {});
  add(object, "obj_image", "&Image", "", {});
  add(object, "obj_create_hr", "&Horizontal Line", "Ctrl+Ins", [this] { obj_create_hr_Click(); });
  // The hyperlink dialog writes its element into a code editor's text, and
  // markup typed into the page would be saved as text: it stays off here.
  add(object, "new_hyperlink", "&HyperLink", "Ctrl+H", {})->setEnabled(false);

  QMenu* text = menus_.addMenu(nullptr, QStringLiteral("text_menu"), QStringLiteral("&Text"));
  add(text, "text_bold", "&Bold", "Ctrl+B", [this] { text_bold_Click(); });
  add(text, "text_italic", "&Italic", "Ctrl+I", [this] { text_italic_Click(); });
  add(text, "text_underline", "&Underline", "Ctrl+U", [this] { text_underline_Click(); });
  add(text, "text_strike", "&Strikethrough", "Ctrl+K", [this] { text_strike_Click(); });
  text->addSeparator();
  add(text, "text_font", "&Font...", "Ctrl+F", [this] { text_font_Click(); });
  add(text, "text_para", "&Paragraph...", "Ctrl+G", [this] { text_para_Click(); });
  add(text, "text_color", "&Color...", "Ctrl+L", [this] { text_color_Click(); });

  QMenu* window = menus_.addMenu(nullptr, QStringLiteral("window_menu"), QStringLiteral("&Window"));
  addForeign(window, "window_cascade", "&Cascade", "Shift+F7");
  addForeign(window, "window_tile", "&Tile", "Shift+F8");
  addForeign(window, "window_arrangeicons", "&Arrange Icons", "Shift+F9");
  // The list is brought up to date as the menu opens, so nothing has to follow windows coming and
  // going in between.
  connect(window, &QMenu::aboutToShow, this, &guiEditor::window_menu_Click);

  QMenu* help = menus_.addMenu(nullptr, QStringLiteral("help_menu"), QStringLiteral("&Help"));
  addForeign(help, "help_contents", "&Contents", "F1");
  addForeign(help, "help_search", "&Search for Help On...", "Ctrl+F1");
  help->addSeparator();
  addForeign(help, "help_about", "&About...");
}

void guiEditor::window_menu_Click() { ListOpenWindows(*menu(QStringLiteral("window_menu")), windowItems_, app_); }

// --- load and layout -------------------------------------------------------------------

void guiEditor::Form_Load() {
  // Qt shows text after a tab in the shortcut column without registering a key, so this only
  // displays Alt+F4.
  item(QStringLiteral("file_exit"))->setText(QStringLiteral("E&xit\tAlt+F4"));
  // Set before the focus call, because a focus event reaching the page turns it into 0.
  CurTextbox = -1;
  // Focus given to the window itself is passed on to the page.
  setFocusProxy(objText0_);
  objText0_->setFocus();
}

void guiEditor::placeFrame() {
  const int bar = picToolbox_->height();
  // Never negative: a window 20 pixels high under a strip of 29 gives 0, not -9.
  objText0_->setGeometry(0, bar, width(), std::max(0, height() - bar));
  objText0_->show();
}

void guiEditor::focusPage() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  // Comes after the activation, which may itself move the focus to another widget of the window.
  objText0_->setFocus();
}

void guiEditor::Form_Resize() {
  picToolbox_->setGeometry(0, 0, width(), kToolboxHeight);
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // Inside an MDI area the minimised state belongs to the subwindow, not to this widget. While
  // minimised the page keeps its height instead of being squeezed to the little that is left.
  if (sub ? sub->isMinimized() : isMinimized()) {
    objText0_->setGeometry(0, kToolboxHeight, width(), objText0_->height());
    return;
  }
  objText0_->setGeometry(0, kToolboxHeight, width(), std::max(0, height() - kToolboxHeight));
}

void guiEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

bool guiEditor::eventFilter(QObject* watched, QEvent* event) {
  // Only notes the focus; the event goes on to the page as usual.
  if (watched == objText0_ && event->type() == QEvent::FocusIn) CurTextbox = 0;
  return QWidget::eventFilter(watched, event);
}

void guiEditor::MouseDown(int, int, int, int) { CurTextbox = 0; }

// --- commands -------------------------------------------------------------------------

void guiEditor::file_open_Click() { OpenVisualDocument(app_); }

// Closing acts on this window, whatever window is active.
void guiEditor::file_close_Click() {
  // Inside an MDI area the subwindow is closed, and it passes the close on to this widget.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void guiEditor::file_saveas_Click() { SaveVisualDocument(app_, *this); }

void guiEditor::file_exit_Click() {
  WriteLog(app_.state(), QStringLiteral("Tessarin shutdown"));
  if (QWidget* frame = app_.frameWindow()) frame->close();
}

void guiEditor::view_properties_Click() { PropertiesDlg::instance(app_).show(); }

// The line is plain text with breaks of its own, put in place of the selection.
void guiEditor::obj_create_hr_Click() { objText0_->setSelText(QStringLiteral("\r\n--------------------\r\n")); }

// A selection whose parts differ turns the attribute on.
void guiEditor::toggle(bool richtext::CharFormat::*attribute, void (richtext::RichTextModel::*set)(bool)) {
  // One routine serves four commands: the first pointer names the attribute to read, the second
  // the setter for the same attribute. With "a" bold and "b" plain, allOn ends false and the
  // setter gets true, so both become bold; a second call finds both bold and passes false.
  richtext::RichTextBox* box = currentFrame();
  if (!box) return;
  richtext::RichTextModel& m = box->model();
  bool allOn = true;
  // With nothing selected there are no characters to judge by, so the insertion format decides.
  if (m.SelLength() == 0) {
    allOn = m.insertionFormat().*attribute;
  } else {
    for (const richtext::FormatRun& run : m.formatRuns(m.SelStart(), m.SelLength()))
      allOn = allOn && run.format.*attribute;
  }
  (m.*set)(!allOn);
}

void guiEditor::text_bold_Click() { toggle(&richtext::CharFormat::bold, &richtext::RichTextModel::setSelBold); }
void guiEditor::text_italic_Click() {
  toggle(&richtext::CharFormat::italic, &richtext::RichTextModel::setSelItalic);
}
void guiEditor::text_underline_Click() {
  toggle(&richtext::CharFormat::underline, &richtext::RichTextModel::setSelUnderline);
}
void guiEditor::text_strike_Click() {
  toggle(&richtext::CharFormat::strikeThru, &richtext::RichTextModel::setSelStrikeThru);
}

void guiEditor::text_font_Click() {
  richtext::RichTextBox* box = currentFrame();
  if (!box) return;
  platform::FontChoice now;
  now.name = box->SelFontName();
  now.size = box->SelFontSize();
  now.bold = box->SelBold();
  now.italic = box->SelItalic();
  now.underline = box->SelUnderline();
  now.strikethru = box->SelStrikeThru();
  now.color = box->SelColor();
  const std::optional<platform::FontChoice> chosen = platform::ui().showFont(now);
  // An empty result leaves the page untouched. Otherwise the values below go to the whole
  // selection, changed or not, so a selection of mixed formats becomes uniform in them.
  if (!chosen) return;
  box->setSelFontName(chosen->name);
  box->setSelFontSize(chosen->size);
  box->setSelBold(chosen->bold);
  box->setSelItalic(chosen->italic);
  box->setSelUnderline(chosen->underline);
  box->setSelStrikeThru(chosen->strikethru);
}

void guiEditor::text_para_Click() { ParagraphDlg::instance(app_).showFor(*this); }

void guiEditor::text_color_Click() {
  richtext::RichTextBox* box = currentFrame();
  if (!box) return;
  const std::optional<int> chosen = platform::ui().showColor(box->SelColor());
  // Tests whether a colour was chosen, not its value: black is 0 and still has to be applied.
  if (chosen) box->setSelColor(*chosen);
}
