/*
 * Runs the main window from construction through load to shutdown and keeps the document windows,
 * the menu bar and the caption in step with each other. The constructor only builds and connects;
 * Form_Load fills the bars, acts on the command line and starts the timers, and closeEvent leads
 * to Form_Unload once no document is left open. documents_ maps each MDI child to its document,
 * and lastActive_ remembers which one was last told it is active. Activation, adding and removal
 * all meet in onSubWindowActivated. The flags loaded_ and unloaded_ keep handlers from acting too
 * early or twice.
 */
#include "frame/Tessarin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTime>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameMenus.h"
#include "frame/FrameToolbars.h"
#include "frame/HyperlinkBar.h"
#include "frame/ProgressWindow.h"
#include "frame/RecentFiles.h"
#include "frame/ServerFolderCleanup.h"
#include "frame/ToolsMenu.h"
#include "frame/UserToolbar.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "frame/shared/DocumentDialogs.h"
#include "platform/KeyLocks.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"
#include "script/ScriptFiles.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

// Settings come back as text, so switches are compared with strings such as "1". The default given
// at each call decides what happens on a machine where nothing is stored yet.
QString setting(const char* section, const char* key, const char* defaultValue) {
  return ReadSetting(kApp, QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(defaultValue));
}

void fire(Application& app, const char* name) { FireScriptEvent(app.script(), QString::fromLatin1(name)); }

// With AP in the pattern, hh counts in twelve hours: 14:05 becomes "02:05 PM", with the marker in
// the system's language. There are no seconds, which Timer3_Timer relies on to stay quiet between
// minutes.
QString mediumTime(const QTime& time) { return QLocale::system().toString(time, QStringLiteral("hh:mm AP")); }
QString shortDate(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

}  // namespace

const QString Tessarin::kCaption = QStringLiteral("Marlowen Tessarin 97");

// The order matters: the recent-files and tools menus take their entries from menus_, so
// FrameMenus has to exist before either is built.
Tessarin::Tessarin(Application& app) : app_(app) {
  setObjectName(QStringLiteral("Tessarin"));
  setWindowTitle(kCaption);
  const platform::Ui& ui = platform::ui();
  // The size is given in twips and divided down to pixels. At 15 twips per pixel this makes 9540 /
  // 15 = 636 by 5115 / 15 = 341.
  resize(9540 / ui.twipsPerPixelX(), 5115 / ui.twipsPerPixelY());

  // The frame's menu bar, or the active document window's in its place.
  menuPlace_ = new QStackedWidget(this);
  auto* frameBar = new QMenuBar(menuPlace_);
  documentMenuBar_ = new QMenuBar(menuPlace_);
  documentMenuBar_->setObjectName(QStringLiteral("DocumentMenuBar"));
  // The frame's bar goes in first and so gets index 0, the index onSubWindowActivated selects when
  // no document brings a menu bar of its own.
  menuPlace_->addWidget(frameBar);
  menuPlace_->addWidget(documentMenuBar_);
  // Maximum stops the stack from growing taller than its size hint, which leaves the spare height
  // to the document area.
  menuPlace_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  setMenuWidget(menuPlace_);

  auto* central = new QWidget(this);
  mdi_ = new QMdiArea(central);
  mdi_->setObjectName(QStringLiteral("MDIClient"));
  // Without tracking, Qt reports moves only while a button is held, and the event filter would
  // miss the plain moves that reset the status text.
  mdi_->viewport()->setMouseTracking(true);
  mdi_->viewport()->installEventFilter(this);
  bars_ = new FrameToolbars(app, *this, central, mdi_);
  setCentralWidget(central);
  menus_ = new FrameMenus(app, *this, frameBar);

  mru_ = new RecentFileMenu(menus_->menu(QStringLiteral("file_menu")), menus_->item(QStringLiteral("mru(0)")), this);
  // The handler is tested when an entry is picked, not here, so the application may assign
  // openDocumentFile after the frame is built.
  mru_->openDocument = [this](const QString& path) {
    if (app_.openDocumentFile) app_.openDocumentFile(path);
  };
  tools_ = new ToolsMenu(menus_->menu(QStringLiteral("tools_menu")), menus_->item(QStringLiteral("extratool(0)")),
                         this);
  buildStatusBar();

  // Only intervals and connections are set here. Nothing ticks before Form_Load starts the timers.
  tmrShort.setInterval(100);
  tmrLong.setInterval(1000);
  Timer3.setInterval(1000);
  Timer2.setInterval(1000);
  Timer1.setInterval(10);
  tmrDuovellNetVars.setInterval(50);
  connect(&tmrShort, &QTimer::timeout, this, &Tessarin::tmrShort_Timer);
  connect(&tmrLong, &QTimer::timeout, this, &Tessarin::tmrLong_Timer);
  connect(&Timer3, &QTimer::timeout, this, &Tessarin::Timer3_Timer);
  connect(&Timer2, &QTimer::timeout, this, &Tessarin::Timer2_Timer);

  connect(mdi_, &QMdiArea::subWindowActivated, this, &Tessarin::onSubWindowActivated);
}

Tessarin::~Tessarin() {
  // The sink holds a pointer to this frame and writes to one of its labels, while the state
  // belongs to the application. Left in place, the next status text would reach a deleted label.
  app_.state().statusSink = nullptr;
  // The document windows go with the frame; forget them first so that no
  // handler reaches a half-destroyed frame.
  disconnect(mdi_, nullptr, this, nullptr);
  for (QMdiSubWindow* sub : documents_.keys()) disconnect(sub, nullptr, this, nullptr);
}

// Panels are numbered from 1 but stored from 0: panels_[0] is the status text, then come time,
// date, CAPS, NUM and INS as panels 2 to 6. Handlers that take a panel number use the counting
// from 1.
void Tessarin::buildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("Statbar"));
  for (int i = 0; i < 6; ++i) {
    auto* label = new QLabel(bar);
    label->setObjectName(i == 0 ? QStringLiteral("Bar") : QStringLiteral("Panel%1").arg(i + 1));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // A QLabel has no click signal, so presses are picked up in eventFilter.
    label->installEventFilter(this);
    panels_[static_cast<size_t>(i)] = label;
    // The first panel takes the spare width. The others are permanent widgets, which Qt keeps at
    // the right and does not cover with temporary messages.
    if (i == 0)
      bar->addWidget(label, 1);
    else
      bar->addPermanentWidget(label);
  }
  panels_[3]->setText(QStringLiteral("CAPS"));
  panels_[4]->setText(QStringLiteral("NUM"));
  panels_[5]->setText(QStringLiteral("INS"));
  app_.state().statusSink = [this](const QString& text) { panels_[0]->setText(text); };
}

// --- Load --------------------------------------------------------------------

void Tessarin::Form_Load() {
  // The frame is shown and events are processed first, so that the window and its status text
  // appear while the toolbars are still loading.
  platform::Ui& ui = platform::ui();
  AppState& state = app_.state();
  show();
  ui.doEvents();
  ui.setMousePointer(platform::vbHourglass);
  SetStatusText(state, QStringLiteral("Loading toolbars..."));
  ui.doEvents();

  bars_->loadBars();
  InitUserTB();

  ui.setMousePointer(platform::vbDefault);
  SetStatusText(state, QStringLiteral("Ready"));
  ui.doEvents();

  // hide read-only box, prompt before overwriting, path and file must exist
  app_.script().host.cdlTemplate().flags = 6150;

  // With nothing stored, the first of the two is switched on and the second stays off.
  app_.setDVLanActive(setting("Duovell\\LAN", "Startup", "1") == QLatin1String("1"));
  app_.setDVTcpActive(setting("Duovell\\Internet", "Startup", "0") == QLatin1String("1"));
  tmrDuovellNetVars.start();
  menus_->enableRegisteredCommands();

  // The tip, the StartWith choice and the stored window state apply only to a start without
  // arguments. Even "/ASSOC" alone makes the line non-empty and skips all of them.
  const CommandLine& line = app_.commandLine();
  if (setting("General", "ShowTips", "1") == QLatin1String("1") && line.empty && app_.showTipOfDay)
    app_.showTipOfDay(app_);
  if (line.empty) {
    applyStartWith();
    // "2" minimises and "3" maximises; any other value, including the default "1", leaves the
    // window as it is.
    const QString windowState = setting("Program", "Startup", "1");
    if (windowState == QLatin1String("2"))
      showMinimized();
    else if (windowState == QLatin1String("3"))
      showMaximized();
    if (setting("Startup", "StartupWizard", "0") == QLatin1String("1")) ShowStartupWizard(app_);
  }

  if (Startup* startup = app_.startup()) startup->UnloadSplash();
  show();
  // The text after the tab is only displayed in the shortcut column; setting it binds no key.
  menus_->item(QStringLiteral("file_exit"))->setText(QStringLiteral("E&xit\tAlt+F4"));
  CheckTools();
  DeleteMRUs();
  LoadMRUs();
  Toolbar1()->setVisible(setting("Program", "ShowToolbar", "1") == QLatin1String("1"));
  ToolbarUser()->setVisible(setting("Program", "ShowUserToolbar", "1") == QLatin1String("1"));

  // The switches are independent of each other and run in this order. With "/AX" and "/AI"
  // together the window is maximised and then minimised, so it ends up minimised.
  if (line.AX) showMaximized();
  if (line.AI) showMinimized();
  if (line.C) NewCommand(app_);
  if (line.O) OpenDlg();
  if (line.SW) ShowStartupWizard(app_);
  const QString path = line.fileToOpen();
  if (!path.isEmpty()) {
    WriteLog(state, QStringLiteral("Searching for file ") + path);
    if (!CheckFileExists(state, path)) {
      WriteLog(state, QStringLiteral("File ") + path + QStringLiteral(" does not exist"));
    } else {
      WriteLog(state, QStringLiteral("Opening file ") + path);
      if (app_.openDocumentFile) app_.openDocumentFile(path);
    }
  }

  // The start-up scripts run before TN_LOAD is fired, so whatever they set up is in place when
  // that event arrives.
  runStartupScripts();
  loaded_ = true;
  tmrShort.start();
  tmrLong.start();
  Timer3.start();
  Timer2.start();
  // Called once by hand so that time, date and lock panels are filled at once, not only after the
  // first second.
  Timer3_Timer();
  fire(app_, ScriptEvents::TN_LOAD);
  // Handlers of TN_LOAD run with loaded_ already true but loadEnded_ still false; the second flag
  // turns true only when they have returned.
  loadEnded_ = true;
}

// "1" opens a document with a page skeleton, "2" runs the wizard, "3" runs the stored template.
// Any other value, including the default "4", opens nothing.
void Tessarin::applyStartWith() {
  const QString startWith = setting("Startup", "StartWith", "4");
  if (startWith == QLatin1String("1")) {
    DocumentWindow* doc = app_.NewCodeDocument();
    richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
    if (!box) return;
    InsertPageSkeleton(*box);
  } else if (startWith == QLatin1String("2")) {
    if (app_.runStartupWizard) app_.runStartupWizard(app_);
  } else if (startWith == QLatin1String("3")) {
    const QString templ = setting("Startup", "StartupTemplate", "");
    // Trimming serves only the test, so a path of nothing but blanks counts as none; the template
    // itself is passed on exactly as stored.
    if (templ.trimmed().isEmpty()) {
      platform::ui().msgBox(QStringLiteral("No startup template selected."));
    } else if (app_.runTemplate) {
      app_.runTemplate(templ);
    }
  }
}

void Tessarin::runStartupScripts() { RunStartupScripts(app_.script()); }

// --- Shutdown ----------------------------------------------------------------

void Tessarin::closeEvent(QCloseEvent* event) {
  // Once the shutdown has run, a further close is accepted straight away, so no document is asked
  // and no setting is written again.
  if (unloaded_) {
    event->accept();
    return;
  }
  // Each document asks about its unsaved changes; one that refuses to close
  // stops the shutdown.
  mdi_->closeAllSubWindows();
  // Children are set to be deleted on close, which takes a closed one off this list, so whatever
  // remains has refused. Documents that did close stay closed even though the frame stays open.
  if (!mdi_->subWindowList().isEmpty()) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

void Tessarin::Form_Unload() {
  if (unloaded_) return;
  AppState& state = app_.state();
  // Scripts hear of the shutdown first, while toolbars, timers and settings are all still in
  // working order.
  fire(app_, ScriptEvents::TN_SHUTDOWN);
  // isHidden asks about the bar's own state. isVisible would also be false while the frame itself
  // is hidden, and a bar the user wants would then be stored as switched off.
  WriteSetting(kApp, QStringLiteral("Program"), QStringLiteral("ShowToolbar"),
               Toolbar1()->isHidden() ? QStringLiteral("0") : QStringLiteral("1"));
  WriteSetting(kApp, QStringLiteral("Program"), QStringLiteral("ShowUserToolbar"),
               ToolbarUser()->isHidden() ? QStringLiteral("0") : QStringLiteral("1"));
  bars_->saveBars();
  WriteLog(state, QStringLiteral("Duovell shut down"));
  // "0" stands for not set, both here and for the user ID. The ID is looked at only once a server
  // is set, so at most one of these two boxes appears, and the clean-up needs both values.
  const QString server = setting("Duovell\\LAN", "Server", "0");
  if (server == QLatin1String("0")) {
    platform::ui().msgBox(QStringLiteral(
        "Invalid server path or server path not set.  Please set a server path in the options dialog."));
  } else {
    const QString userId = setting("Duovell", "UserID", "0");
    if (userId == QLatin1String("0"))
      platform::ui().msgBox(QStringLiteral("Invalid user ID.  Set it in the options dialog."));
    else
      CleanUpServerFolder(server, userId);
  }
  WriteLog(state, QStringLiteral("Tessarin shut down"));
  // Set before the other windows are closed, so that a close reaching this frame from there is
  // simply accepted and does not start the shutdown again.
  unloaded_ = true;
  tmrShort.stop();
  tmrLong.stop();
  Timer3.stop();
  Timer2.stop();
  tmrDuovellNetVars.stop();
  if (progress_) progress_->hide();
  // A window left visible would keep Qt from seeing the last one closed, and the program would go
  // on running without its frame.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
}

// --- Events ------------------------------------------------------------------

void Tessarin::Form_Resize() { fire(app_, ScriptEvents::TN_RESIZE); }

void Tessarin::Form_Activate() {
  // The window can already be activated by the first show() in Form_Load, long before that routine
  // fills the recent-files menu.
  if (!loaded_) return;
  DeleteMRUs();
  LoadMRUs();
}

void Tessarin::Form_MouseMove() {
  SetStatusText(app_.state(), QStringLiteral("Ready"));
  platform::ui().setMousePointer(platform::vbDefault);
}

void Tessarin::tmrShort_Timer() { fire(app_, ScriptEvents::TMR_SHORT); }
void Tessarin::tmrLong_Timer() { fire(app_, ScriptEvents::TMR_LONG); }

void Tessarin::Timer3_Timer() {
  const QDateTime now = QDateTime::currentDateTime();
  const QString time = mediumTime(now.time());
  const QString date = shortDate(now.date());
  // The tick comes every second but the texts change about once a minute, so comparing first
  // avoids needless repaints. The lock keys are looked at on every tick.
  if (panel(2)->text() != time || panel(3)->text() != date) {
    panel(2)->setText(time);
    panel(3)->setText(date);
    statusBar()->update();
  }
  showKeyLocks();
}

void Tessarin::showKeyLocks() {
  // The key-state panels stand greyed while their lock is off, as the
  // indicators always did; where the window system does not say, they stay.
  const platform::KeyLockState locks = platform::keyLockState();
  if (!locks.known) return;
  panel(4)->setEnabled(locks.capsLock);
  panel(5)->setEnabled(locks.numLock);
}

void Tessarin::Timer2_Timer() {
  // The exchange with the server folder runs only for a logged-on user.
  if (!duovellLoggedOn()) return;
}

void Tessarin::Statbar_PanelClick(int number) {
  // Only the time and the date can be inserted: a click on panel 2 puts its text, for example
  // "02:05 PM", into the active document's edit box. Without a document or an edit box the click
  // does nothing.
  if (number != 2 && number != 3) return;
  DocumentWindow* doc = activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  if (!box) return;
  box->setSelText(panel(number)->text());
}

void Tessarin::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void Tessarin::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends ActivationChange both when the window gains and when it loses activation;
  // isActiveWindow leaves only the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

bool Tessarin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdi_->viewport() && event->type() == QEvent::MouseMove) {
    Form_MouseMove();
  } else if (event->type() == QEvent::MouseButtonPress) {
    // Index 0 is panel 1, hence the + 1. Nothing is swallowed here: the event goes on to the base
    // class and then to the widget it was meant for.
    for (int i = 0; i < 6; ++i)
      if (watched == panels_[static_cast<size_t>(i)]) Statbar_PanelClick(i + 1);
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Public methods ----------------------------------------------------------

void Tessarin::OpenDlg() {
  const QString path = AskDocumentToOpen();
  // A cancelled dialog gives an empty path and leaves the recent files untouched. Otherwise the
  // list is updated before the file is opened, and the menu is rebuilt afterwards.
  if (path.isEmpty()) return;
  ::UpdateMRUs(path);
  if (app_.openDocumentFile) app_.openDocumentFile(path);
  DeleteMRUs();
  LoadMRUs();
}

void Tessarin::ProjectSave() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Project Files|*.ztp|All Files|*.*|");
  request.filterIndex = 0;
  request.flags = 6150;
  request.defaultExt = QStringLiteral(".ztp");
  const auto chosen = platform::ui().showSave(request);
  // Cancelling and having no save handler both end quietly; the box appears only when the handler
  // reports failure.
  if (!chosen || !app_.saveProject) return;
  if (!app_.saveProject(chosen->fileName))
    platform::ui().msgBox(QStringLiteral("Errors occured during save of this project!"));
}

void Tessarin::InitUserTB() { ToolbarUser()->InitUserTB(); }
void Tessarin::LoadMRUs() { mru_->LoadMRUs(); }
void Tessarin::DeleteMRUs() { mru_->DeleteMRUs(); }
void Tessarin::CheckTools() { tools_->CheckTools(); }

// The leading :: below picks the free function that updates the list. Without it the call would
// find this member again and never end. The menu is rebuilt afterwards to show the new list.
void Tessarin::UpdateMRUs(const QString& path) {
  ::UpdateMRUs(path);
  DeleteMRUs();
  LoadMRUs();
}

kestova::Toolbar3d* Tessarin::Toolbar1() const { return bars_->Toolbar1; }
kestova::Toolbar3d* Tessarin::Toolbar2() const { return bars_->Toolbar2; }
HyperlinkBar* Tessarin::ToolbarHyperlinks() const { return bars_->ToolbarHyperlinks; }
UserToolbar* Tessarin::ToolbarUser() const { return bars_->ToolbarUser; }

// Made on first use and kept from then on. Form_Unload therefore has to test the pointer, as many
// runs may never have needed the window.
ProgressWindow& Tessarin::progressWindow() {
  if (!progress_) progress_ = new ProgressWindow(app_.state(), this);
  return *progress_;
}

// --- Document windows --------------------------------------------------------

void Tessarin::addDocument(DocumentWindow* window) {
  if (!window || !window->widget()) return;
  // Adding a window twice is ignored; it neither gets a second child nor is brought to the front.
  for (DocumentWindow* known : std::as_const(documents_))
    if (known == window) return;
  // A window keeps the size it gave itself; one that gave none opens over
  // most of the document area.
  QWidget* contents = window->widget();
  // The size has to be read before addSubWindow, which takes over the contents and may resize
  // them. Qt sets WA_Resized once a widget has been given a size; without it an area of 800 by 600
  // gives 600 by 450.
  const QSize area = mdi_->viewport()->size();
  const QSize wanted = contents->testAttribute(Qt::WA_Resized) ? contents->size()
                                                              : QSize(area.width() * 3 / 4, area.height() * 3 / 4);
  QMdiSubWindow* sub = mdi_->addSubWindow(contents);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // The entry has to be there before the child is shown, because activation looks the document up
  // in this map.
  documents_.insert(sub, window);
  connect(sub, &QObject::destroyed, this, [this, sub] { forgetSubWindow(sub); });
  // Ctrl+W belongs to the document windows' own File > Close; the window
  // menu of the child keeps its other key, so that neither is ambiguous.
  if (QMenu* system = sub->systemMenu())
    for (QAction* a : system->actions()) {
      QList<QKeySequence> keys = a->shortcuts();
      if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W))) a->setShortcuts(keys);
    }
  connect(sub, &QMdiSubWindow::windowStateChanged, this, [this] { showChildCaption(); });
  connect(sub, &QWidget::windowTitleChanged, this, [this] { showChildCaption(); });
  // The wanted size is that of the contents, so the frame is added around it. With a border of 4
  // and a title of 24, 600 by 450 becomes 608 by 478; the height takes one border only, since the
  // title bar covers the top.
  const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
  const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
  sub->resize(wanted.width() + 2 * border, wanted.height() + title + border);
  sub->show();
  mdi_->setActiveSubWindow(sub);
  // Called directly so that menu and caption are right even if no activation signal comes. If one
  // already came, lastActive_ keeps the document from being told twice.
  onSubWindowActivated(sub);
}

// Compares addresses only and never looks into the window, so it can be asked about one that has
// already been deleted.
bool Tessarin::documentsContain(DocumentWindow* window) const {
  for (DocumentWindow* w : documents_)
    if (w == window) return true;
  return false;
}

// Here the child is already being destroyed, so its pointer serves only as a key. The entry is
// removed and lastActive_ cleared before activation is worked out anew, so the document on its way
// out is no longer told anything.
void Tessarin::forgetSubWindow(QMdiSubWindow* sub) {
  DocumentWindow* window = documents_.take(sub);
  if (window == lastActive_) lastActive_ = nullptr;
  // A window that is no Qt object is ours to delete; the others went with
  // their widget.
  if (window && !dynamic_cast<QObject*>(window)) delete window;
  onSubWindowActivated(mdi_->currentSubWindow());
}

DocumentWindow* Tessarin::activeDocument() const {
  // currentSubWindow keeps its answer when the frame loses activation, where activeSubWindow would
  // be null, so the document is still found while a dialog is in front.
  QMdiSubWindow* sub = mdi_->currentSubWindow();
  return sub ? documents_.value(sub) : nullptr;
}

QList<DocumentWindow*> Tessarin::documents() const {
  QList<DocumentWindow*> list;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
    if (DocumentWindow* w = documents_.value(sub)) list << w;
  return list;
}

void Tessarin::showChildCaption() {
  QWindow* shown = windowHandle();
  if (!shown) return;
  QMdiSubWindow* sub = mdi_->currentSubWindow();
  const bool named = sub && sub->isMaximized() && !sub->windowTitle().isEmpty();
  // The title goes to the native window, not through setWindowTitle, so windowTitle() stays the
  // plain caption and repeated calls do not pile up. A maximised "index.htm" gives "Marlowen
  // Tessarin 97 - [index.htm]".
  shown->setTitle(named ? windowTitle() + QStringLiteral(" - [") + sub->windowTitle() + QStringLiteral("]")
                        : windowTitle());
}

// The argument is ignored because Qt passes null when the frame merely loses activation; asking
// activeDocument keeps the document and its menu in that case.
void Tessarin::onSubWindowActivated(QMdiSubWindow*) {
  showChildCaption();
  DocumentWindow* doc = activeDocument();
  if (doc != lastActive_) {
    // The window that was active may be gone already (forgetSubWindow).
    DocumentWindow* before = lastActive_;
    // Stored before the two calls below, so that an activation they cause in turn does not repeat
    // them. The old document is told before the new one.
    lastActive_ = doc;
    if (before && documentsContain(before)) before->deactivated();
    if (doc) doc->activated();
  }
  QMenuBar* own = doc && doc->widget() ? doc->widget()->findChild<QMenuBar*>() : nullptr;
  // Clearing only takes the actions off this bar; they belong to the document's own bar and go on
  // living there.
  documentMenuBar_->clear();
  if (!own) {
    menuPlace_->setCurrentIndex(0);
    return;
  }
  own->hide();
  // The very same actions are shown, not copies, so a change the document makes to a menu shows
  // here at once.
  for (QAction* action : own->actions()) documentMenuBar_->addAction(action);
  menuPlace_->setCurrentWidget(documentMenuBar_);
}

QMenuBar* Tessarin::currentMenuBar() const { return qobject_cast<QMenuBar*>(menuPlace_->currentWidget()); }

void Tessarin::tileHorizontally() {
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
    if (sub->isVisible() && !sub->isMinimized()) shown << sub;
  // Leaving here also keeps the division below from dividing by zero.
  if (shown.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  // Whole pixels only: three windows in a height of 500 get 166 each, and 2 pixels stay free at
  // the bottom.
  const int height = area.height() / static_cast<int>(shown.size());
  for (qsizetype i = 0; i < shown.size(); ++i) {
    // A maximised child has to be restored first, or it would not take its strip of the area.
    shown[i]->showNormal();
    shown[i]->setGeometry(0, static_cast<int>(i) * height, area.width(), height);
  }
}

void Tessarin::arrangeIcons() {
  const QRect area = mdi_->viewport()->rect();
  int x = 0;
  // Minimised children are lined up along the bottom edge in the order they were created, each
  // starting where the one before ends: at a width of 160 they stand at 0, 160 and 320. The row
  // does not wrap.
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized()) continue;
    const QSize size = sub->size();
    sub->move(x, area.height() - size.height());
    x += size.width();
  }
}
