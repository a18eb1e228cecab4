/*
 * Ties the program's state, script engine, frame window and pluggable routines together. The
 * constructor registers the commands it can serve itself; others arrive through setCommand() and
 * the public function members, and an unset factory simply yields no window. The frame is made on
 * first use by frame(), while queries such as documents() answer without making one. New documents
 * go from factory to frame and, for code, style and script windows, on to a script event.
 */
#include "frame/Application.h"

#include "frame/ApplicationCommands.h"
#include "frame/ProgressWindow.h"
#include "frame/RecentFiles.h"
#include "frame/Tessarin.h"
#include "frame/TipOfDay.h"
#include "frame/HyperlinkBar.h"
#include "frame/OptionsDlg.h"
#include "frame/ToolManager.h"
#include "frame/UserTBProps.h"
#include "frame/UserToolbar.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {

// The script commands' view of a rich text box.
class RichTextScriptBox : public ScriptTextBox {
 public:
  explicit RichTextScriptBox(richtext::RichTextBox& box) : box(box) {}
  QString text() const override { return box.Text(); }
  QString selText() const override { return box.SelText(); }
  void setSelText(const QString& text) override { box.setSelText(text); }
  int selStart() const override { return box.SelStart(); }
  void setSelStart(int start) override { box.setSelStart(start); }
  int selLength() const override { return box.SelLength(); }
  void setSelLength(int length) override { box.setSelLength(length); }

  // Held by reference, so the wrapper may be used only while the text box exists.
  richtext::RichTextBox& box;
};

}  // namespace

ApplicationScriptHost::ApplicationScriptHost(Application& app) : app_(app) {}
ApplicationScriptHost::~ApplicationScriptHost() = default;

std::optional<ScriptFlow> ApplicationScriptHost::runCommand(ScriptCommand& command) {
  return ApplicationCommands::run(app_, command);
}

// The wrapper is kept between calls and replaced when another box becomes active, so a returned
// pointer holds only until then. The cast is valid because box_ is filled nowhere but here, with
// this one type. No active document, or one without an edit box, gives null.
ScriptTextBox* ApplicationScriptHost::activeEditBox() {
  DocumentWindow* doc = app_.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  if (!box) return nullptr;
  auto* current = static_cast<RichTextScriptBox*>(box_.get());
  if (!current || &current->box != box) box_ = std::make_unique<RichTextScriptBox>(*box);
  return box_.get();
}

void ApplicationScriptHost::showScriptWindow() {
  if (ScriptWindow* w = scriptWindow(app_.script())) w->showWindow();
}

// context_ is built from scriptState_, host_ and state_, so those must stay declared before it.
// host_ receives this object before it is complete, which works because its constructor only
// stores the reference.
Application::Application(CommandLine commandLine)
    : host_(*this), context_(scriptState_, host_, state_), commandLine_(std::move(commandLine)) {
  // The tip window's hidden picture arms the thanks screen.
  showTipOfDay = [](TessarinApp& app) { ShowTipOfDay(app, [&app] { app.state().thanksSwitch = true; }); };
  setCommand(QStringLiteral("tools_options"), [this] {
    // Looked up each time the dialog opens, so a command registered later still counts; without
    // one the dialog gets an empty function.
    std::function<void()> chooseWizard;
    if (hasCommand(QStringLiteral("choose_wizard")))
      chooseWizard = [this] { runCommand(QStringLiteral("choose_wizard")); };
    ShowOptionsDlg(*this, std::move(chooseWizard));
  });
  setCommand(QStringLiteral("tool_manager"), [this] { ShowToolManager(state_, frameWindow()); });
  setCommand(QStringLiteral("edit_button"), [this] {
    if (!frame_ || !frame_->ToolbarUser()) return;
    const int button = frame_->ToolbarUser()->ClickBtn;
    // Buttons are numbered from 1, so 0 or a number above kMaxButtons opens nothing.
    if (button < 1 || button > UserToolbar::kMaxButtons) return;
    ShowUserTBProps(*this, button, [this] { frame().InitUserTB(); }, runScriptWizard);
  });
  // A settings file that had to be set right is told to the user once, and
  // written to the debug log.
  platform::Registry::setProblemReporter([this](const QString& message) {
    WriteLog(state_, message);
    platform::ui().msgBox(message);
  });
}

// The reporter captures this object and has to be withdrawn before it goes. reset() empties frame_
// before deleting the window, so while the windows close activeDocument() gives null and
// documents() an empty list.
Application::~Application() {
  platform::Registry::setProblemReporter({});
  // The frame's windows reach back into the state while they close.
  frame_.reset();
}

// frame_ stays null until the Tessarin constructor returns, so that constructor must not call
// frame() or anything that does, such as frameWindow(); it would start building a second frame.
Tessarin& Application::frame() {
  if (!frame_) frame_ = std::make_unique<Tessarin>(*this);
  return *frame_;
}

QWidget* Application::frameWindow() { return &frame(); }

DocumentWindow* Application::activeDocument() { return frame_ ? frame_->activeDocument() : nullptr; }

QList<DocumentWindow*> Application::documents() {
  return frame_ ? frame_->documents() : QList<DocumentWindow*>();
}

void Application::addDocument(DocumentWindow* window) { frame().addDocument(window); }

// The window joins the frame before the event fires, so a script handling TN_NEWCODE already finds
// it among the documents. Without a factory, or when the factory returns null, nothing is added
// and no event fires.
DocumentWindow* Application::NewCodeDocument() {
  WriteLog(state_, QStringLiteral("Creating new code editor window"));
  if (!codeEditorFactory) return nullptr;
  DocumentWindow* window = codeEditorFactory(*this);
  if (!window) return nullptr;
  addDocument(window);
  WriteLog(state_, QStringLiteral("Code window created"));
  FireScriptEvent(context_, QString::fromLatin1(ScriptEvents::TN_NEWCODE));
  return window;
}

DocumentWindow* Application::NewStyleDocument() {
  WriteLog(state_, QStringLiteral("Creating new style sheet"));
  if (!styleEditorFactory) return nullptr;
  DocumentWindow* window = styleEditorFactory(*this);
  if (!window) return nullptr;
  addDocument(window);
  FireScriptEvent(context_, QString::fromLatin1(ScriptEvents::TN_NEWSTYLE));
  return window;
}

DocumentWindow* Application::NewScriptDocument() {
  WriteLog(state_, QStringLiteral("Creating new ActiveX script"));
  if (!scriptEditorFactory) return nullptr;
  DocumentWindow* window = scriptEditorFactory(*this);
  if (!window) return nullptr;
  addDocument(window);
  FireScriptEvent(context_, QString::fromLatin1(ScriptEvents::TN_NEWACTIVEX));
  return window;
}

// Unlike the code, style and script windows, this one and the flowchart fire no script event.
DocumentWindow* Application::NewGraphicalDocument() {
  WriteLog(state_, QStringLiteral("Creating new graphical editor"));
  DocumentWindow* window = graphicalEditorFactory ? graphicalEditorFactory(*this) : nullptr;
  if (window) addDocument(window);
  return window;
}

DocumentWindow* Application::NewFlowchartDocument() {
  WriteLog(state_, QStringLiteral("Creating new flowchart"));
  DocumentWindow* window = flowchartFactory ? flowchartFactory(*this) : nullptr;
  if (window) addDocument(window);
  return window;
}

kestova::Toolbar3d* Application::Toolbar1() { return frame().Toolbar1(); }
kestova::Toolbar3d* Application::Toolbar2() { return frame().Toolbar2(); }
QWidget* Application::ToolbarHyperlinks() { return frame().ToolbarHyperlinks(); }

void Application::showProgressWindow() { frame().progressWindow().show(); }

// Hiding must not create a frame just to hide its progress window; showing does create one.
void Application::hideProgressWindow() {
  if (frame_) frame_->progressWindow().hide();
}

// Before the frame exists, the free function of the same name takes the path instead.
void Application::UpdateMRUs(const QString& path) {
  if (frame_)
    frame_->UpdateMRUs(path);
  else
    ::UpdateMRUs(path);
}

// A name registered with an empty function counts for hasCommand() but returns false here, as an
// unknown name does.
bool Application::runCommand(const QString& name) {
  const auto it = commands_.constFind(name);
  if (it == commands_.constEnd() || !*it) return false;
  (*it)();
  return true;
}
