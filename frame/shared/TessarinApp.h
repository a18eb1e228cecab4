#pragma once
// The application object as the windows see it: the program-wide state and
// the frame's services that document windows, dialogs and shared routines
// use.  The frame's Application implements it; a test gives its own.  It is
// declared below every subsystem so that each can take it without depending
// on the frame's windows.

#include <QList>
#include <QString>
#include <QVariant>

struct AppState;
struct ScriptContext;
class DocumentWindow;
class HiddenList;
class QWidget;
namespace kestova {
class Toolbar3d;
}

class TessarinApp {
 public:
  virtual ~TessarinApp() = default;

  // Debug flag, status text, INI selection and the module flags.
  virtual AppState& state() = 0;
  // The script engine's context: variables, event table, host.
  virtual ScriptContext& script() = 0;
  // The document mirror: item text "PID", sub-items "Data", "Selstart",
  // "Sellength".
  virtual HiddenList& documentMirror() = 0;

  // Collaboration protocol flags (set by the frame's load).
  virtual bool DVLanActive() const = 0;
  virtual bool DVTcpActive() const = 0;

  // The frame window itself (parent of dialogs), and its MDI children.
  virtual QWidget* frameWindow() = 0;
  virtual DocumentWindow* activeDocument() = 0;
  virtual QList<DocumentWindow*> documents() = 0;
  // Makes `window` an MDI child of the frame, shows it and activates it.  The
  // frame owns it from then on; it is destroyed when it closes.
  virtual void addDocument(DocumentWindow* window) = 0;

  // The shared routines that create document windows.  Each returns the new
  // window, which is then the active one (nullptr when it could not be made).
  virtual DocumentWindow* NewCodeDocument() = 0;
  virtual DocumentWindow* NewStyleDocument() = 0;
  virtual DocumentWindow* NewScriptDocument() = 0;
  // The visual page editor: shown, no event (nullptr where there is none).
  virtual DocumentWindow* NewGraphicalDocument() { return nullptr; }

  // The frame's controls that document windows show, hide and enable.
  virtual kestova::Toolbar3d* Toolbar1() = 0;
  virtual kestova::Toolbar3d* Toolbar2() = 0;
  virtual QWidget* ToolbarHyperlinks() = 0;

  // The progress window of the long document passes; Cancel sets
  // state().RefreshCancelled.
  virtual void showProgressWindow() = 0;
  virtual void hideProgressWindow() = 0;

  // Runs a document template into a new code editor (the opener of ".htp"
  // files hands them here).  False when the template ended in the middle of
  // a command, which the caller reports in its own way.
  virtual bool RunTemplate(const QString& /*path*/) { return true; }

  // Makes an open document window the frame's active child again.
  virtual void activateDocument(DocumentWindow* window);

  // The recent-file list and Tools menu of the frame, rebuilt after a window
  // changed them.
  virtual void UpdateMRUs(const QString& path) = 0;

  // The preview window follows the active document window: a code editor
  // brings it back, the style sheet and script editors put it away.
  virtual void RestorePreview() {}
  virtual void MinimizePreview() {}

  // Ends the program at once: no shutdown event, no window asked or unloaded,
  // nothing saved (the settings store and the log are whole after each write).
  // Tests replace it.
  virtual void EndProgramNow();
};
