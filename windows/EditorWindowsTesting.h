#pragma once
// Helpers for the tests of the style sheet and script editors: an
// application object whose New routines make the real windows (and a real
// code editor), that tells a window when it becomes active as the frame does,
// and whose file toolbar has the Save and Print buttons.

#include <QDir>
#include <QFile>
#include <memory>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "editor/editDlg.h"
#include "frame/shared/DocumentWindow.h"
#include "tests/app/FakeTessarinApp.h"
#include "windows/ActiveX.h"
#include "windows/StyleEdit.h"

class EditorWindowsApp : public FakeTessarinApp {
 public:
  EditorWindowsApp() {
    codeEditorFactory = [](TessarinApp& app) -> DocumentWindow* { return editDlg::create(app); };
    for (const char* key : {"save", "print"})
      toolbar1.AddItem(QLatin1String(key), QLatin1String(key), nullptr, false, 0);
  }
  ~EditorWindowsApp() override {
    // The windows unload as the frame's would at the end.
    for (DocumentWindow* w : windows) {
      if (auto* s = dynamic_cast<StyleEdit*>(w)) s->Form_Unload();
      if (auto* x = dynamic_cast<ActiveX*>(w)) x->Form_Unload();
      if (auto* c = dynamic_cast<editDlg*>(w)) c->Form_Unload();
    }
  }

  DocumentWindow* NewStyleDocument() override { return StyleEdit::create(*this, commands); }
  DocumentWindow* NewScriptDocument() override { return ActiveX::create(*this, commands); }
  void addDocument(DocumentWindow* window) override {
    FakeTessarinApp::addDocument(window);
    if (window) window->activated();
  }
  void MinimizePreview() override { ++minimized; }

  StyleEdit* newStyle() { return static_cast<StyleEdit*>(NewStyleDocument()); }
  ActiveX* newScript() { return static_cast<ActiveX*>(NewScriptDocument()); }

  // Closes a window as its close box does; false when it stayed.
  template <class Window>
  bool close(Window* w) {
    if (!w->requestClose()) return false;
    removeDocument(w);
    delete w;
    return true;
  }

  // Whether the file toolbar's button is enabled.
  bool buttonOn(const char* key) {
    qint16 index = 0, type = 0;
    return toolbar1.IndexFromKey(QLatin1String(key), index, type) == 0 && toolbar1.Buttons().Item(index)->Enabled();
  }

  std::shared_ptr<WindowCommands> commands = std::make_shared<WindowCommands>();
  int minimized = 0;
};

inline QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.section(u'/', 0, -2));
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
