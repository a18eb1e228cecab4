#pragma once
// An application object for tests of windows and routines that need one: the
// real script state and event table, a document mirror, a plain list of
// document windows in place of the MDI area, and recordings of what the
// frame was asked to do.  watch() makes raised script events visible.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "frame/shared/AppState.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "script/ScriptContext.h"
#include "script/ScriptWindowHolder.h"

class FakeScriptHost : public ScriptHost {
 public:
  explicit FakeScriptHost(TessarinApp& app) : app_(app) {}
  ScriptTextBox* activeEditBox() override;
  std::optional<ScriptFlow> runCommand(ScriptCommand& command) override;
  // The real script window.
  ScriptWindow* scriptWindow(ScriptContext& context) override { return window.window(context); }
  ScriptWindow* existingScriptWindow() override { return window.existing(); }

  // "__seen NAME" lines that watched events ran, in order.
  QStringList seen;
  ScriptWindowHolder window;
  // Runs as each watched event is seen (to look at the cells and files then).
  std::function<void(const QString& event)> onSeen;

 private:
  TessarinApp& app_;
  std::unique_ptr<ScriptTextBox> box_;
};

class FakeTessarinApp : public TessarinApp {
 public:
  FakeTessarinApp();
  ~FakeTessarinApp() override;

  // Adds a row to the event table whose script records the event's name in
  // host.seen each time it is raised.
  void watch(const QString& eventName);
  const QStringList& seenEvents() const { return host.seen; }

  AppState& state() override { return appState; }
  ScriptContext& script() override { return context; }
  HiddenList& documentMirror() override { return mirror; }
  bool DVLanActive() const override { return lanActive; }
  bool DVTcpActive() const override { return tcpActive; }
  QWidget* frameWindow() override { return &frame; }
  DocumentWindow* activeDocument() override { return active; }
  QList<DocumentWindow*> documents() override;
  void addDocument(DocumentWindow* window) override;
  void activateDocument(DocumentWindow* window) override { active = window; }
  DocumentWindow* NewCodeDocument() override;
  DocumentWindow* NewStyleDocument() override { return nullptr; }
  DocumentWindow* NewScriptDocument() override { return nullptr; }
  kestova::Toolbar3d* Toolbar1() override { return &toolbar1; }
  kestova::Toolbar3d* Toolbar2() override { return &toolbar2; }
  QWidget* ToolbarHyperlinks() override { return &hyperlinks; }
  void showProgressWindow() override { ++progressShown; }
  void hideProgressWindow() override { ++progressHidden; }
  void UpdateMRUs(const QString& path) override { mrus << path; }
  void EndProgramNow() override { ++programEnded; }

  // Closes and forgets a window, as the frame does when its child closes.
  void removeDocument(DocumentWindow* window);

  AppState appState;
  ScriptState scriptState;
  HiddenList mirror;
  FakeScriptHost host{*this};
  ScriptContext context{scriptState, host, appState};
  QWidget frame;
  kestova::Toolbar3d toolbar1{&frame};
  kestova::Toolbar3d toolbar2{&frame};
  QWidget hyperlinks{&frame};
  bool lanActive = true;
  bool tcpActive = false;
  std::function<DocumentWindow*(TessarinApp&)> codeEditorFactory;
  DocumentWindow* active = nullptr;
  std::vector<DocumentWindow*> windows;
  int progressShown = 0;
  int programEnded = 0;
  int progressHidden = 0;
  QStringList mrus;
};
