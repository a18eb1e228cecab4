#pragma once
// The application object of the main program: the program-wide state every
// window receives (the debug flag and module flags, the script engine's state
// and context, the document mirror, the collaboration flags), the frame, and
// the seams through which the later subsystems plug their windows and
// routines into the frame's commands.

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/ProjectFileMembers.h"
#include "frame/Startup.h"
#include "frame/shared/AppState.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "script/ScriptContext.h"
#include "script/ScriptWindowHolder.h"

class Application;
class Tessarin;

// The script engine's view of the program: the active document's editBox and
// the tessarin. command words.
class ApplicationScriptHost : public ScriptHost {
 public:
  explicit ApplicationScriptHost(Application& app);
  ~ApplicationScriptHost() override;
  ScriptTextBox* activeEditBox() override;
  std::optional<ScriptFlow> runCommand(ScriptCommand& command) override;
  // The one script window, `Execution`.
  void showScriptWindow() override;
  ScriptWindow* scriptWindow(ScriptContext& context) override { return window_.window(context); }
  ScriptWindow* existingScriptWindow() override { return window_.existing(); }

 private:
  Application& app_;
  std::unique_ptr<ScriptTextBox> box_;
  ScriptWindowHolder window_;
};

class Application : public TessarinApp {
 public:
  explicit Application(CommandLine commandLine = {});
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // --- TessarinApp -----------------------------------------------------
  AppState& state() override { return state_; }
  ScriptContext& script() override { return context_; }
  HiddenList& documentMirror() override { return mirror_; }
  bool DVLanActive() const override { return lanActive_; }
  bool DVTcpActive() const override { return tcpActive_; }
  QWidget* frameWindow() override;
  DocumentWindow* activeDocument() override;
  QList<DocumentWindow*> documents() override;
  void addDocument(DocumentWindow* window) override;
  DocumentWindow* NewCodeDocument() override;
  DocumentWindow* NewStyleDocument() override;
  DocumentWindow* NewScriptDocument() override;
  kestova::Toolbar3d* Toolbar1() override;
  kestova::Toolbar3d* Toolbar2() override;
  QWidget* ToolbarHyperlinks() override;
  void showProgressWindow() override;
  void hideProgressWindow() override;
  void UpdateMRUs(const QString& path) override;
  bool RunTemplate(const QString& path) override { return runTemplate ? runTemplate(path) : true; }

  // The visual page editor and the flowchart window: shown, no event.
  DocumentWindow* NewGraphicalDocument() override;
  DocumentWindow* NewFlowchartDocument();
  void RestorePreview() override {
    if (previewWindowState) previewWindowState(true);
  }
  void MinimizePreview() override {
    if (previewWindowState) previewWindowState(false);
  }
  void EndProgramNow() override {
    if (endProgramNow) endProgramNow();
    else TessarinApp::EndProgramNow();
  }

  void setDVLanActive(bool on) { lanActive_ = on; }
  void setDVTcpActive(bool on) { tcpActive_ = on; }

  // The frame window, made on first use.
  Tessarin& frame();
  bool hasFrame() const { return frame_ != nullptr; }

  const CommandLine& commandLine() const { return commandLine_; }
  // Start-up, while the program starts (the frame's load removes its splash).
  Startup* startup() const { return startup_; }
  void setStartup(Startup* startup) { startup_ = startup; }

  // --- Seams the program fills ------------------------------------------
  // Creates a code editor window (the editor's own load does the rest).
  std::function<DocumentWindow*(TessarinApp&)> codeEditorFactory;
  std::function<DocumentWindow*(TessarinApp&)> styleEditorFactory;
  std::function<DocumentWindow*(TessarinApp&)> scriptEditorFactory;
  std::function<DocumentWindow*(TessarinApp&)> graphicalEditorFactory;
  std::function<DocumentWindow*(TessarinApp&)> flowchartFactory;
  // The shared open routine: a path opened in the window its kind calls for.
  std::function<void(const QString& path)> openDocumentFile;
  // Saving a document window to a path; true when the file was written.
  using SaveRoutine = std::function<bool(DocumentWindow& window, const QString& path)>;
  SaveRoutine saveCodeDocument;
  SaveRoutine saveScriptDocument;
  SaveRoutine saveStyleDocument;
  // The tag insertion routines: a single tag and a paired tag at the caret of
  // the active code editor.
  std::function<void(const QString& tag)> insertShortTag;
  std::function<void(const QString& tag)> insertPairedTag;
  // The shared clipboard routines on the active window's focused text box,
  // and Select All on its editBox.
  std::function<void()> copySelection;
  std::function<void()> cutSelection;
  std::function<void()> pasteClipboard;
  std::function<void()> selectAllText;
  // Saves the project window's project to a path; true on success.
  std::function<bool(const QString& path)> saveProject;
  // Runs a document template; false when it ended in the middle of a command.
  std::function<bool(const QString& path)> runTemplate;
  // The tip of the day, modal.
  std::function<void(TessarinApp&)> showTipOfDay;
  // The start-up wizard choice of the frame's load (the Choose Wizard list).
  std::function<void(TessarinApp&)> runStartupWizard;
  // The new-document dialog, modal (ShowStartupWizard's window).
  std::function<void()> showNewDialog;
  // Opens a page in the visual page editor (an empty path asks for one).
  std::function<void(const QString& path)> openVisualDocument;
  // Shows the project window (a new project).
  std::function<void()> showProjectWindow;
  // The HTML shortcut of the project tree's selected node, for a drop on a
  // code editor.
  std::function<QString()> projectShortcutText;
  // Runs a member of a ProjectFile object for an automation client.
  std::function<MemberResult(ProjectFileMembers::Member, const QStringList& arguments)> projectFileMember;
  // Brings the preview window back (true) or minimises it (false).
  std::function<void(bool restore)> previewWindowState;
  // Replaces the immediate end of the program (tests).
  std::function<void()> endProgramNow;
  // The Script Wizard, modal over `owner`: the script it wrote, or nothing
  // when it was cancelled.  The user button dialog's Script Wizard button
  // stays disabled while this is unset.
  std::function<std::optional<QString>(QWidget* owner)> runScriptWizard;

  // Commands of the frame's menus and toolbars that belong to other windows
  // (the Macros dialog, the browser, the collaboration windows, Options...),
  // under the name of their menu item or toolbar key.  An item whose command
  // is not registered when the frame loads stays disabled.
  void setCommand(const QString& name, std::function<void()> command) { commands_.insert(name, std::move(command)); }
  bool hasCommand(const QString& name) const { return commands_.contains(name); }
  // Runs the command when there is one; false when there is none.
  bool runCommand(const QString& name);

 private:
  AppState state_;
  ScriptState scriptState_;
  ApplicationScriptHost host_;
  ScriptContext context_;
  HiddenList mirror_;
  bool lanActive_ = false;
  bool tcpActive_ = false;
  CommandLine commandLine_;
  Startup* startup_ = nullptr;
  QHash<QString, std::function<void()>> commands_;
  std::unique_ptr<Tessarin> frame_;
};
