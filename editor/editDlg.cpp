/*
 * Runs one HTML code window: it lays out the text box and tag bar, routes keys and text changes,
 * and handles saving and closing. The static create builds a window, lets the caller set its
 * hooks, runs Form_Load and then registers it with the application. Text changes leave through
 * editBox_Change for the document mirror and the scripts, while timers drive refreshing, reading
 * the mirror back, autosave and sharing. The flags loaded_ and unloaded_ bracket the window's
 * working life. Closing asks Form_QueryUnload first and runs Form_Unload only if that allows it.
 */
#include "editor/editDlg.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/CodeDocumentFiles.h"
#include "editor/EditCommands.h"
#include "editor/EditorMenus.h"
#include "editor/RefreshPass.h"
#include "editor/DocumentSharing.h"
#include "editor/SnapshotText.h"
#include "editor/TagToolbar.h"
#include "editor/frmFind.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

#include <sys/stat.h>

namespace {

// The application name the settings mirror files our values under.
const QString kApp = QStringLiteral("Tessarin97");

constexpr int kTwipsPerPixel = 15;
// Integer division drops the remainder: 6690 twips give 446 pixels, and 415 give 27.
int px(int twips) { return twips / kTwipsPerPixel; }
const QString kCodeEditOrderPath =
    QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\Toolbars\\CodeEdit");
constexpr int vbKeyReturn = 13;

}  // namespace

// The window's own key handlers see every key before the text does.
class editDlg::KeyPreview : public richtext::RichTextBoxEvents {
 public:
  explicit KeyPreview(editDlg& w) : w_(w) {}
  void KeyDown(int& keyCode, int shift) override { w_.Form_KeyDown(keyCode, shift); }
  void KeyPress(int& keyAscii) override { w_.Form_KeyPress(keyAscii); }
  void KeyUp(int& keyCode, int shift) override { w_.Form_KeyUp(keyCode, shift); }

 private:
  editDlg& w_;
};

editDlg::editDlg(TessarinApp& app, QWidget* parent)
    : QWidget(parent), app_(app), preview_(std::make_unique<KeyPreview>(*this)) {
  setObjectName(QStringLiteral("editDlg"));
  setWindowTitle(caption_);
  resize(px(6690), px(4800));
  editBox_ = new richtext::RichTextBox(this);
  editBox_->setObjectName(QStringLiteral("editBox"));
  editBox_->setTag(QStringLiteral("0"));
  editBox_->setKeyPreview(preview_.get());
  editBox_->setEvents(this);
  rchSuper_ = new richtext::RichTextBox(this);
  rchSuper_->setObjectName(QStringLiteral("rchSuper"));
  rchSuper_->hide();
  toolbarQuick_ = new kestova::Toolbar3d(this);
  toolbarQuick_->setObjectName(QStringLiteral("ToolbarQuick"));
  // The bar stands in the frame's place while this window is active; it
  // never shows inside the window itself.
  auto* menuBar = new QMenuBar(this);
  menuBar->hide();
  // The menus and the quick bar must exist before the tag bar, which is handed references to both.
  menus_ = new EditorMenus(*this, menuBar);
  tagBar_ = new TagToolbar(*this, *toolbarQuick_, *menus_);
  lblDuovell_ = new QLabel(this);
  lblDuovell_->setObjectName(QStringLiteral("lblDuovell"));
  lblDuovell_->hide();
  // Makes a named timer owned by the window and tied to one of its handlers. It comes back
  // stopped; Form_Load decides which ones start.
  auto timer = [this](const char* name, auto handler) {
    auto* t = new QTimer(this);
    t->setObjectName(QLatin1String(name));
    connect(t, &QTimer::timeout, this, handler);
    return t;
  };
  timer1_ = timer("Timer1", &editDlg::Timer1_Timer);
  timer2_ = timer("Timer2", &editDlg::Timer2_Timer);
  timer2_->setInterval(1000);
  tmrAutoSave_ = timer("tmrAutoSave", &editDlg::tmrAutoSave_Timer);
  tmrDuovell_ = timer("tmrDuovell", &editDlg::tmrDuovell_Timer);
  tmrDuovell_->setInterval(1000);
}

editDlg::~editDlg() {
  // The text box is a child widget and is destroyed only after this class's members, preview_
  // among them. Clearing both pointers here keeps it from calling handlers that are already gone.
  editBox_->setKeyPreview(nullptr);
  editBox_->setEvents(nullptr);
}

editDlg* editDlg::create(TessarinApp& app, const std::function<void(editDlg&)>& configure) {
  auto* window = new editDlg(app);
  // The hooks have to be set before Form_Load, which already calls showDocumentWizard,
  // rebuildTools and rebuildMRUs where they are present.
  if (configure) configure(*window);
  window->Form_Load();
  app.addDocument(window);
  return window;
}

QString editDlg::setting(const QString& section, const QString& key, const QString& def) const {
  return ReadSetting(QString(), section, key, def);
}

void editDlg::log(const QString& text) const { WriteLog(app_.state(), text); }

// The caption doubles as the document's file path: saveToCaption and file_save write to it, and
// Form_Unload builds its per-file setting names from it. Title and path therefore change together
// here.
void editDlg::setCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(caption);
}

void editDlg::setQuickAlign(int align) {
  // 1 is top, 2 bottom, 3 left and 4 right. Anything else becomes 1, including the 0 that toInt
  // gives for a setting that is not a number.
  quickAlign_ = (align >= 1 && align <= 4) ? align : 1;
  const bool side = quickAlign_ >= 3;
  toolbarQuick_->setTall(side);
  if (side) {
    // A fixed height pins both the minimum and the maximum, so each branch first frees the
    // dimension the other one pinned. Otherwise a bar moved from the top to a side would stay 27
    // pixels high.
    toolbarQuick_->setMinimumHeight(0);
    toolbarQuick_->setMaximumHeight(QWIDGETSIZE_MAX);
    toolbarQuick_->setFixedWidth(px(415));
  } else {
    toolbarQuick_->setMinimumWidth(0);
    toolbarQuick_->setMaximumWidth(QWIDGETSIZE_MAX);
    toolbarQuick_->setFixedHeight(px(415));
  }
}

bool editDlg::tagBarVisible() const { return tagBarShown_; }

void editDlg::setTagBarVisible(bool visible) {
  tagBarShown_ = visible;
  toolbarQuick_->setVisible(visible);
  // The text box takes over or gives up the bar's strip only when the layout is run again.
  DoResize();
}

QString editDlg::drawPid() { return DocumentSharing::DrawDocumentId(app_.documentMirror()); }

void editDlg::showFrameBars(bool show) {
  if (kestova::Toolbar3d* file = app_.Toolbar1()) {
    for (const char* key : {"save", "print"}) {
      qint16 index = 0, type = 0;
      // The index is used only when the lookup returns 0, so a key the bar does not have is
      // skipped.
      if (file->IndexFromKey(QLatin1String(key), index, type) == 0)
        if (auto button = file->Buttons().Item(index)) button->setEnabled(show);
    }
    file->Display(QStringLiteral("fast"));
  }
  if (QWidget* format = app_.Toolbar2()) format->setVisible(show);
  if (QWidget* hyper = app_.ToolbarHyperlinks()) hyper->setVisible(show);
}

void editDlg::Form_Load() {
  boolDirty_ = false;
  needsRefresh = true;
  typing.reset();

  toolbarQuick_->setButtonWidth(350);
  toolbarQuick_->setButtonHeight(350);
  setQuickAlign(setting(QStringLiteral("Toolbars"), QStringLiteral("QuickAlign"), QStringLiteral("1")).toInt());
  tagBar_->addEntries();
  toolbarQuick_->Display();
  toolbarQuick_->LoadButtonOrder(platform::HKEY_CURRENT_USER, kCodeEditOrderPath);
  log(QStringLiteral("Showing code window"));

  showFrameBars(true);
  log(QStringLiteral("Showed toolbar buttons"));

  // This id names the window's row in the document mirror. It must be drawn before the row is
  // added, and writeMirror, Timer2_Timer and Form_Unload all use it to reach that row.
  tag_ = drawPid();
  log(QStringLiteral("Generated PID"));
  app_.documentMirror().add(tag_, {QString(), QString(), QString()});

  DocumentSharing::AddShareSettingsRow(listView1_, app_);
  dvNumSeconds_ = 15;
  dvCurSecond_ = 0;
  log(QStringLiteral("Assigned PID"));

  spellCheckerShown = setting(QStringLiteral("Program"), QStringLiteral("SpellChecker"), QStringLiteral("true")) ==
                      QLatin1String("true");
  log(QStringLiteral("Spell check settings"));
  syntaxCheckerShown = setting(QStringLiteral("Program"), QStringLiteral("SyntaxChecker"), QStringLiteral("true")) ==
                       QLatin1String("true");
  log(QStringLiteral("Syntax check settings"));

  const bool refreshOn = setting(QStringLiteral("Program"), QStringLiteral("Refresh"), QStringLiteral("1")) ==
                         QLatin1String("1");
  log(QStringLiteral("Refresh settings"));

  if (setting(QStringLiteral("HTML"), QStringLiteral("AutoSave"), QStringLiteral("0")) == QLatin1String("1")) {
    AutoSave = true;
    // The increment is in minutes. Text that is not a number gives 0, which tmrAutoSave_Timer
    // raises to 1.
    AutoSaveInc = setting(QStringLiteral("HTML"), QStringLiteral("AutoSaveIncrement"), QStringLiteral("5")).toInt();
  } else {
    AutoSave = false;
    AutoSaveInc = -1;
  }
  CurASInc = 0;
  CurMinInc = 0;
  log(QStringLiteral("Autosave settings"));
  if (AutoSave) {
    tmrAutoSave_->setInterval(1000);
    tmrAutoSave_->start();
  }
  log(QStringLiteral("Assigning autosave values"));

  // The setting is in seconds and the timer in milliseconds, so the default of 5 becomes 5000. The
  // interval is set even when refreshing is off; only the start depends on refreshOn.
  timer1_->setInterval(setting(QStringLiteral("Program"), QStringLiteral("RefreshRate"), QStringLiteral("5")).toInt() *
                       1000);
  if (refreshOn) timer1_->start();
  log(QStringLiteral("Assigned refresh rate"));

  log(QStringLiteral("Set menu captions"));
  log(QStringLiteral("Set font size and point"));

  if (setting(QStringLiteral("General"), QStringLiteral("BeginnerMode"), QStringLiteral("0")) == QLatin1String("1")) {
    if (showDocumentWizard) showDocumentWizard();
    app_.state().beginner = true;
  } else {
    app_.state().beginner = false;
  }
  log(QStringLiteral("Beginner mode check"));

  CheckTools();
  log(QStringLiteral("Checked tools"));
  LoadMRUs();
  log(QStringLiteral("Loaded MRUs"));

  timer2_->start();
  tmrDuovell_->start();
  // Until this is set, activated and deactivated do nothing, so a half-loaded window never runs
  // its activation code. It is set before CE_LOAD fires, so an activation caused by a script's
  // handler already counts.
  loaded_ = true;
  FireScriptEvent(app_.script(), QStringLiteral("CE_LOAD"));
  log(QStringLiteral("Code load complete and successful"));
}

void editDlg::Form_Activate() {
  app_.RestorePreview();
  showFrameBars(true);
  FireScriptEvent(app_.script(), QStringLiteral("CE_ACTIVATE"));
  // The layout is run last, after the frame's bars have been shown and the script's handler has
  // returned.
  DoResize();
}

void editDlg::Form_Deactivate() { DoResize(); }

// Splits the inner area between the tag bar and the text. With a 446 by 320 window and a 27 pixel
// bar at the top, the text starts at y 27 and is 293 high. A hidden bar leaves the whole area to
// the text.
void editDlg::Form_Resize() {
  const int w = width(), h = height();
  QRect text(0, 0, w, h);
  if (tagBarShown_) {
    const int barH = toolbarQuick_->height(), barW = toolbarQuick_->width();
    switch (quickAlign_) {
      case 2:
        text = QRect(0, 0, w, h - barH);
        toolbarQuick_->setGeometry(0, h - barH, w, barH);
        break;
      case 3:
        text = QRect(barW, 0, w - barW, h);
        toolbarQuick_->setGeometry(0, 0, barW, h);
        break;
      case 4:
        text = QRect(0, 0, w - barW, h);
        toolbarQuick_->setGeometry(w - barW, 0, barW, h);
        break;
      default:
        text = QRect(0, barH, w, h - barH);
        toolbarQuick_->setGeometry(0, 0, w, barH);
        break;
    }
  }
  // A window smaller than the bar gives a negative size, such as 20 - 27 = -7 for the height;
  // normalized() turns that into a proper rectangle.
  editBox_->setGeometry(text.normalized());
  // Tag "1" means word wrap, the value Form_Unload stores under WordWrap. The margin is in twips,
  // so a 446 pixel text area gives 446 * 15 - 150 = 6540, and max keeps a narrow one from going
  // negative. Without wrap, a very wide margin lets lines run on.
  editBox_->setRightMargin(editBox_->Tag() == QLatin1String("1") ? std::max(0, text.width() * kTwipsPerPixel - 150)
                                                                    : 32767);
}

QRect editDlg::textGeometry() const { return editBox_->geometry(); }

bool editDlg::DoResize() {
  Form_Resize();
  return true;
}

void editDlg::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void editDlg::activated() {
  // Activation can also arrive while the window is loading or after it has unloaded, when the
  // frame's bars must not be switched on for it.
  if (loaded_ && !unloaded_) Form_Activate();
}

void editDlg::deactivated() {
  if (loaded_ && !unloaded_) Form_Deactivate();
}

bool editDlg::saveWithDialog() {
  // Timers keep running while a dialog is open, so another save can be asked for in the meantime.
  // This flag is shared with askMenuSavePath, so at most one Save dialog of this window is open;
  // the second request ends as if cancelled.
  if (saveDialogOpen_) return false;
  saveDialogOpen_ = true;
  const QString path = AskSavePath(QString());
  saveDialogOpen_ = false;
  if (path.isEmpty()) return false;
  setCaption(path);
  return SaveCodeDocument(app_, *this, path);
}

bool editDlg::saveToCaption() {
  // "Untitled" marks a document without a file, so a path has to be asked for first.
  if (caption_ == QLatin1String("Untitled")) return saveWithDialog();
  return SaveCodeDocument(app_, *this, caption_);
}

// True means keep the window open, the reverse of requestClose. An unchanged document passes
// without a question. The refresh timer is stopped first so that it does not fire while the
// question is on screen.
bool editDlg::Form_QueryUnload() {
  timer1_->stop();
  if (!boolDirty_) return false;
  QString title = app_.frameWindow() ? app_.frameWindow()->windowTitle() : QString();
  const int answer = platform::ui().msgBox(
      QStringLiteral("The text in [") + caption_ + QStringLiteral("] has changed.\r\nDo you want to save the changes?"),
      platform::vbYesNoCancel + platform::vbExclamation, title);
  if (answer == platform::vbCancel) return true;
  if (answer == platform::vbYes) {
    // A save that fails or is cancelled keeps the window, and the work in it.
    if (!saveToCaption()) return true;
  }
  return false;
}

void editDlg::Form_Unload() {
  // Both requestClose and a direct call can lead here, so a second run must not save settings or
  // fire CE_UNLOAD again. The flag is set before the teardown, which makes editBox_Change and the
  // activation calls ignore anything that happens during it.
  if (unloaded_) return;
  unloaded_ = true;
  timer1_->stop();
  timer2_->stop();
  tmrAutoSave_->stop();
  tmrDuovell_->stop();
  showFrameBars(false);
  toolbarQuick_->SaveButtonOrder(platform::HKEY_CURRENT_USER, kCodeEditOrderPath);
  WriteSetting(kApp, QStringLiteral("Toolbars"), QStringLiteral("QuickAlign"), QString::number(quickAlign_));
  HiddenList& mirror = app_.documentMirror();
  // A find result of 0 means that the mirror has no such row, so there is nothing to remove.
  if (int row = mirror.find(tag_)) mirror.remove(row);
  // The file's path is part of the setting's name, so each file keeps its own choice: an unsaved
  // window writes to "UntitledTags".
  WriteSetting(kApp, QStringLiteral("Files"), caption_ + QStringLiteral("Tags"),
               tagBarShown_ ? QStringLiteral("1") : QStringLiteral("0"));
  WriteSetting(kApp, QStringLiteral("Files"), caption_ + QStringLiteral("WordWrap"), editBox_->Tag());
  FireScriptEvent(app_.script(), QStringLiteral("CE_UNLOAD"));
}

bool editDlg::requestClose() {
  // A window that has already unloaded may go at once, so closing it after an earlier requestClose
  // does not ask about changes a second time.
  if (unloaded_) return true;
  if (Form_QueryUnload()) return false;
  Form_Unload();
  return true;
}

void editDlg::closeEvent(QCloseEvent* event) {
  if (requestClose()) event->accept();
  else event->ignore();
}

void editDlg::writeMirror() { DocumentSharing::WriteMirror(app_.documentMirror(), tag_, editBox_->model()); }

void editDlg::editBox_Change(bool textChanged) {
  if (unloaded_) return;
  // Format-only changes (colouring, a refresh) keep the mirror in step but
  // do not make the document changed.
  if (textChanged) {
    boolDirty_ = true;
    needsRefresh = true;
  }
  // Written before the early return below, so that format-only changes reach the mirror too.
  writeMirror();
  if (!textChanged) return;
  richtext::RichTextModel& model = editBox_->model();
  const richtext::RichTextSnapshot snap = model.snapshot();
  ScriptContext& script = app_.script();
  // HI carries the plain form and LO the rich one. Both are built on the same snapshot, so they
  // describe the same state of the text, and both must be set before CE_CHANGE fires.
  SetEventValue(script, QStringLiteral("HI"),
                lazyCellValue(std::make_shared<SnapshotText>(model, snap, SnapshotText::Form::Plain)));
  SetEventValue(script, QStringLiteral("LO"),
                lazyCellValue(std::make_shared<SnapshotText>(model, snap, SnapshotText::Form::Rich)));
  FireScriptEvent(script, QStringLiteral("CE_CHANGE"));
}

void editDlg::Timer1_Timer() {
  if (needsRefresh) {
    RefreshDocument();
    needsRefresh = false;
  }
  // Each start gives a single tick: the timer stops itself even when nothing needed refreshing.
  timer1_->stop();
}

// The return path of writeMirror: once a second the mirror's row is applied to the text box.
void editDlg::Timer2_Timer() { DocumentSharing::ApplyMirror(app_.documentMirror(), tag_, *editBox_); }

void editDlg::tmrAutoSave_Timer() {
  // Ticks come once a second: CurMinInc counts seconds and CurASInc whole minutes. With an
  // increment of 5, the save comes on tick 300.
  if (++CurMinInc >= 60) {
    ++CurASInc;
    CurMinInc = 0;
  }
  // An increment below one minute counts as one.
  if (CurASInc >= std::max(1, AutoSaveInc)) {
    // The counters are cleared before saving because file_save may open a dialog, during which
    // further ticks arrive and must start a new period.
    CurASInc = 0;
    CurMinInc = 0;
    // While the Save dialog of an earlier period is still open, this period
    // waits for it rather than stacking a second one.
    if (!saveDialogOpen_) file_save();
  }
}

void editDlg::tmrDuovell_Timer() {
  DocumentSharing::SharingTick(
      app_, listView1_, dvCurSecond_, dvNumSeconds_, *editBox_, sharedFile_, [this](const QString& file) { LoadTCP(file); },
      [this](const QString& file) { SaveTCP(file); },
      [self = QPointer<editDlg>(this)] { return !self || self->unloaded_; });
}

void editDlg::LoadTCP(const QString&) {
  if (sendPacket) sendPacket(QStringLiteral("1"));
}

void editDlg::SaveTCP(const QString&) {
  if (sendPacket) sendPacket(QStringLiteral("2"));
}

void editDlg::RefreshDocument(const QString& argument) {
  RefreshPass::RefreshDocument(app_, *editBox_, caption_, argument);
}

// --- keys -----------------------------------------------------------------------

void editDlg::Form_KeyDown(int&, int shift) {
  AppState& s = app_.state();
  // The modifier state lives in the application's shared state, not in the window. Form_KeyPress
  // relies on it, since a key press carries no shift mask of its own.
  s.AltDown = shift & richtext::vbAltMask;
  s.CtrlDown = shift & richtext::vbCtrlMask;
  s.ShiftDown = shift & richtext::vbShiftMask;
}

// A release reports the modifiers still held, so the same code clears the ones let go.
void editDlg::Form_KeyUp(int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }

void editDlg::Form_KeyPress(int& keyAscii) {
  if (keyAscii != 14 || !app_.state().CtrlDown) return;
  // Zeroing the code marks the key as used up, so that it does not also count as typed text.
  keyAscii = 0;
  DocumentWindow* made = app_.NewCodeDocument();
  // A new window may lack an edit box, or not have been made at all; the default document is
  // loaded only when both exist and AutoFix_HTML is "1".
  if (made && setting(QStringLiteral("HTML"), QStringLiteral("AutoFix_HTML"), QStringLiteral("1")) ==
                  QLatin1String("1"))
    if (richtext::RichTextBox* box = made->editBox()) box->setTextRTF(ReadDefaultDocument(app_.state()));
}

TypingColors::Context editDlg::typingContext() {
  // The context is built anew for each key and holds references to this window's members, so it
  // must not outlive the call it is made for.
  return TypingColors::Context{*editBox_, listView1_, app_.state().spaceLogLatch, showTagTip,
                               [this] {
                                 if (!moveTagTip) return;
                                 const QPoint caret = editBox_->caretPosition();
                                 const int tx = platform::ui().twipsPerPixelX(), ty = platform::ui().twipsPerPixelY();
                                 // Turns the caret's pixels into twips, then moves the tip right
                                 // by 1000 and doubles the height. At 15 twips per pixel, a caret
                                 // at (10, 20) gives (1150, 600).
                                 moveTagTip(QPoint(std::abs(caret.x() * tx + 1000), std::abs(caret.y() * ty * 2)));
                               },
                               hideTagTip};
}

void editDlg::KeyDown(int& keyCode, int shift) {
  // Typing holds off the pending refresh, so a pass does not start in the middle of a keystroke.
  timer1_->stop();
  if (keyCode == vbKeyReturn) {
    TypingColors::Context c = typingContext();
    // When the typing code has dealt with Enter itself, the key is zeroed so that the text box
    // does not handle it as well.
    if (typing.EnterKeyDown(c, shift, app_.state())) keyCode = 0;
  }
}

void editDlg::KeyPress(int& keyAscii) {
  TypingColors::Context c = typingContext();
  typing.KeyPress(c, keyAscii);
}

void editDlg::KeyUp(int&, int) {
  timer1_->setInterval(setting(QStringLiteral("Program"), QStringLiteral("RefreshRate"), QStringLiteral("5")).toInt() *
                       1000);
}

void editDlg::MouseDown(int button, int, int x, int y) {
  if (button == richtext::vbRightButton && popupFormatMenu) popupFormatMenu(QPoint(x, y));
}

void editDlg::MouseMove(int, int, int, int) {
  if (clearThanksSwitch) clearThanksSwitch();
}

void editDlg::DblClick() {
  if (editBox_->SelLength() > 0 && openSelection) openSelection();
}

const QString editDlg::kProjectNodeType = QStringLiteral("application/x-tessarin97-project-node");

void editDlg::OLEDragDrop(const QString& text, const QStringList&) {
  // A node of the project window's tree drops as the shortcut text of the
  // tree's selected node; any other text as itself.
  const QMimeData* data = editBox_->droppedData();
  // Without the projectShortcutText hook, even a project node falls through and drops as its plain
  // text.
  if (projectShortcutText && data && data->hasFormat(kProjectNodeType)) {
    DocumentWindow* active = app_.activeDocument();
    richtext::RichTextBox* box = active ? active->editBox() : nullptr;
    if (box) box->setSelText(projectShortcutText());
    // Returns even when no edit box was found, so the node's raw text is never inserted in place
    // of its shortcut.
    return;
  }
  editBox_->setSelText(text);
}

// --- members that other windows run ---------------------------------------------

bool editDlg::DoSpell() { return runSpellChecker ? runSpellChecker() : false; }
// A hook that is not set counts as not done and gives false; DoSpell and StripLink follow the same
// rule.
bool editDlg::DoFont() { return runFont ? runFont() : false; }
bool editDlg::SaveTheFile() {
  file_saveas();
  return true;
}
bool editDlg::StripLink(const QString& path) { return runStripLink ? runStripLink(path) : false; }
bool editDlg::RefreshUserTags() {
  menus_->RefreshUserTags();
  if (runRefreshUserTags) runRefreshUserTags();
  return true;
}

void editDlg::setCommands(std::shared_ptr<const EditorCommands> commands) {
  menus_->setCommands(std::move(commands));
  // The items follow the flags as they stand at this call; Form_Load fills those flags from the
  // settings.
  menus_->item(QStringLiteral("spell_checker"))->setVisible(spellCheckerShown);
  menus_->item(QStringLiteral("syntax_checker"))->setVisible(syntaxCheckerShown);
}

void editDlg::CheckTools() {
  if (rebuildTools) rebuildTools();
}
void editDlg::UpdateMRUs(const QString& newmru) { app_.UpdateMRUs(newmru); }
// One hook serves both steps: false clears the recent files from the menu and LoadMRUs passes true
// to put them back.
void editDlg::DeleteMRUs() {
  if (rebuildMRUs) rebuildMRUs(false);
}
void editDlg::LoadMRUs() {
  if (rebuildMRUs) rebuildMRUs(true);
}

// --- menu commands ----------------------------------------------------------------

QString editDlg::askMenuSavePath(const QString& defaultExt) {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral(
      "All HTML Files|*.htm;*.html;*.ht3|HTM Files|*.htm|HTML Files|*.html|Document Templates|*.htp|All Files|*.*|");
  request.filterIndex = 1;
  request.defaultExt = defaultExt;
  // As the Open dialog's flags, less "the file must exist": a Save dialog
  // has to be able to name a new file.
  request.flags = 6150 & ~platform::cdlOFNFileMustExist;
  // The empty path looks like a cancelled dialog to the callers, which then leave caption and file
  // alone.
  if (saveDialogOpen_) return {};
  saveDialogOpen_ = true;
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showSave(request);
  saveDialogOpen_ = false;
  return chosen ? chosen->fileName : QString();
}

bool editDlg::saveFromMenu(const QString& path) {
  // The list takes the new path first, so that the clearing and reloading after the save show it
  // in the menu.
  UpdateMRUs(path);
  const bool saved = SaveCodeDocument(app_, *this, path);
  DeleteMRUs();
  LoadMRUs();
  return saved;
}

// Serves both the menu and the autosave timer. Unlike saveToCaption it updates the recent files
// and reports no result, so closing does not use it.
void editDlg::file_save() {
  if (caption_ != QLatin1String("Untitled")) {
    saveFromMenu(caption_);
    return;
  }
  const QString path = askMenuSavePath(QString());
  if (path.isEmpty()) return;
  setCaption(path);
  saveFromMenu(path);
}

void editDlg::file_saveas() {
  const QString path = askMenuSavePath(QStringLiteral(".htm"));
  if (path.isEmpty()) return;
  // From here on the window belongs to the new file: later plain saves go there without asking.
  setCaption(path);
  saveFromMenu(path);
}

void editDlg::file_print() { PrintCodeWindow(app_, *this); }

// Goes through closeEvent, so unsaved changes are still asked about and the user can cancel.
void editDlg::file_close() { close(); }

void editDlg::view_refresh() {
  // Blackening leaves the selection alone, and the pass keeps it where the
  // user has it (also when the user types while it runs), so the caret ends
  // where it was or where the user put it.
  editBox_->model().colorRange(0, editBox_->model().length(), 0);
  RefreshDocument(QStringLiteral("doit"));
}

void editDlg::format_preservecase() {
  // The start is read before the insertion moves the selection. The markers add 24 and 25
  // characters, so two selected characters at position 10 become 51 and end is 61.
  const int s = editBox_->SelStart();
  const QString inserted = QStringLiteral("<!-- PRESERVE CASE -->  ") + editBox_->SelText() +
                           QStringLiteral("  <!-- /PRESERVE CASE -->");
  editBox_->setSelText(inserted);
  const int end = s + static_cast<int>(inserted.size());
  editBox_->model().colorRange(s, end - s, 255);
  editBox_->setSelStart(end);
  // The extra space after the marked text is given colour 0, which ends the run coloured 255. It
  // stays selected when the method returns.
  editBox_->setSelText(QStringLiteral(" "));
  editBox_->model().select(end, 1);
  editBox_->setSelColor(0);
}

void editDlg::edit_undo() { EditCommands::send(*this, EditCommands::Message::Undo); }
void editDlg::edit_cut() { EditCommands::send(*this, EditCommands::Message::Cut); }
void editDlg::edit_copy() { EditCommands::send(*this, EditCommands::Message::Copy); }
void editDlg::edit_paste() { EditCommands::send(*this, EditCommands::Message::Paste); }
void editDlg::edit_delete() { EditCommands::send(*this, EditCommands::Message::Clear); }
// Goes through the application, whereas the commands above are sent to this window directly.
void editDlg::edit_selectall() { EditCommands::SelectAllText(app_); }
// Find and Replace share one dialog; the second argument selects which of them it opens as.
void editDlg::edit_find() { frmFind::showFor(app_, false); }
void editDlg::edit_replace() { frmFind::showFor(app_, true); }
