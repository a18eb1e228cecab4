#include "project/ProjectSession.h"

#include "project/projectWindow.h"

ProjectSession::ProjectSession(TessarinApp& app) : app_(app) {}

ProjectSession::~ProjectSession() = default;

projectWindow& ProjectSession::window() {
  if (!window_) {
    window_ = std::make_unique<projectWindow>(*this);
    window_->Form_Load();
  }
  return *window_;
}

void ProjectSession::CreateProjectDoc() {
  projectWindow& w = window();
  w.show();
  w.raise();
  w.activateWindow();
}

QString ProjectSession::CreateShortcutText() const { return window_ ? window_->CreateShortcutText() : QString(); }

void ProjectSession::windowUnloaded() {
  // The window is still in its own close handling: it goes once that is over.
  if (window_) window_.release()->deleteLater();
}
