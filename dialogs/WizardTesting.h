#pragma once
// For the tests of the wizards and galleries: an application with one code
// editor stand-in, the events of the windows under test watched with the HI
// cell each saw, fixture folders put into the program folder, and modal
// windows driven through the scripted Ui.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

#include "editor/EditorTesting.h"
#include "editor/TagTestWindow.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "script/ScriptEvents.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

class WizardTest : public ::testing::Test {
 public:
  WizardTest() {
    window = new TagTestWindow;
    app.addDocument(window);
    app.host.onSeen = [this](const QString& event) {
      seen << event + QLatin1Char(' ') + app.scriptState.variables.eventCellText(EventCell::HI);
    };
  }

  // Watches `stem` + each suffix.
  void watch(const char* stem, std::initializer_list<const char*> suffixes) {
    for (const char* s : suffixes) app.watch(QLatin1String(stem) + QLatin1String(s));
  }
  static void colouring(bool on) {
    WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), on ? "1" : "0");
  }
  // Replaces the program folder's `name` with a copy of the fixture folder
  // testdata/wizards/<fixture> (nothing: an empty folder).
  static QString useFolder(const char* name, const char* fixture = nullptr) {
    QDir target(QDir(platform::programFolder()).filePath(QLatin1String(name)));
    target.removeRecursively();
    QDir().mkpath(target.path());
    if (fixture) {
      const QDir source(QStringLiteral(TESSARIN_TESTDATA "/wizards/") + QLatin1String(fixture));
      for (const QString& f : source.entryList(QDir::Files)) QFile::copy(source.filePath(f), target.filePath(f));
    }
    return target.path();
  }
  // Shows a modal window through `show`, with `driver` acting in it.
  template <class Window>
  void run(const char* name, const std::function<void()>& show, std::function<void(Window&)> driver) {
    ui.expectModal(QLatin1String(name), [driver](QWidget& w) {
      auto* d = dynamic_cast<Window*>(&w);
      ASSERT_TRUE(d);
      driver(*d);
    });
    show();
    EXPECT_EQ(ui.pending(), 0);
  }
  // Empties HI (cells keep what the last raiser put there) and the record.
  void clearCells() {
    SetEventValue(app.script(), QStringLiteral("hi"), QString());
    seen.clear();
  }
  QString text() const { return window->box->Text(); }
  QString runs() const { return colourRuns(window->box->model()); }

  FreshFolders folders;
  FakeTessarinApp app;
  ScriptedUi ui;
  TagTestWindow* window;
  QStringList seen;  // "EVENT hi" as each watched event ran
};
