#pragma once
// The running program's one web project: its header, the entries of the last
// project file read, and the project window, loaded on first use and
// forgotten when it closes.  The program makes one with its application
// object; every ProjectFile object and the window itself act on it.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "project/ProjectHeader.h"

class TessarinApp;
class projectWindow;

class ProjectSession {
 public:
  explicit ProjectSession(TessarinApp& app);
  ~ProjectSession();
  ProjectSession(const ProjectSession&) = delete;
  ProjectSession& operator=(const ProjectSession&) = delete;

  TessarinApp& app() { return app_; }

  // The project's header; starts empty and outlives the window's loads.
  ProjectHeader header;
  // The file sections of the last load, in file order.
  std::vector<ProjectFileEntry> entries;

  // The frame's services the window calls; each may be left out.
  std::function<void()> ProjectSave;  // the frame's Save dialog and save of the project
  std::function<void()> ShowHelpContents;
  std::function<void()> ShowAboutBox;
  std::function<void()> ShowOptions;  // the Options dialog

  // The window, loaded first when it is not.
  projectWindow& window();
  // The window when it is loaded, else null.
  projectWindow* loadedWindow() const { return window_.get(); }
  // Shows the window, modeless (loading it first when it is not loaded).
  void CreateProjectDoc();
  // The HTML shortcut of the tree's selected node; "" without a window.
  QString CreateShortcutText() const;

  // Called by the window when its close has gone through: it is forgotten,
  // and the next use loads a fresh one.
  void windowUnloaded();

 private:
  TessarinApp& app_;
  std::unique_ptr<projectWindow> window_;
};
