// The Macros dialog driven as a user would: its list of macro files, Run on
// nothing or on an empty file, a macro's first line in LO, Cancel.
#include "script/MacroDlg.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "script/ScriptEvents.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Members are built in the order they are declared, so the folders and the scripted UI exist
// before app and are destroyed after it. Keep that order when adding one.
class MacroDlgTest : public ::testing::Test {
 protected:
  MacroDlgTest() {
    for (const char* e : {"DL_MACRO_LOAD", "DL_MACRO_RUN", "DL_MACRO_CANCEL", "DL_MACRO_UNLOAD"})
      app.watch(QString::fromLatin1(e));
  }
  // Writes the bytes exactly as given, without text mode, so CR LF in a test macro stays CR LF. A
  // failed ASSERT here leaves only this helper; the calling test goes on.
  void macro(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(MacroDlg::macroFolder());
    QFile f(MacroDlg::macroFolder() + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  std::string seen() const { return app.seenEvents().join(QLatin1Char(' ')).toStdString(); }

  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
};

TEST_F(MacroDlgTest, ListsTheMacroFilesByNameIgnoringCase) {
  EXPECT_TRUE(MacroDlg::macroFiles(MacroDlg::macroFolder()).isEmpty());  // no folder: no entries, no box
  macro(QStringLiteral("beta.QS"), "x");
  macro(QStringLiteral("Alpha.mco"), "x");
  macro(QStringLiteral("gamma.qss"), "x");
  macro(QStringLiteral("delta.qsh"), "x");
  // The next three entries must be left out for different reasons: a foreign extension, a macro
  // extension that is not at the end, and a folder whose name matches the pattern.
  macro(QStringLiteral("notes.txt"), "x");
  macro(QStringLiteral("old.qs.bak"), "x");
  QDir().mkpath(MacroDlg::macroFolder() + QStringLiteral("/folder.qs"));
  EXPECT_EQ(MacroDlg::macroFiles(MacroDlg::macroFolder()),
            QStringList({QStringLiteral("Alpha.mco"), QStringLiteral("beta.QS"), QStringLiteral("delta.qsh"),
                         QStringLiteral("gamma.qss")}));
}

TEST_F(MacroDlgTest, RunOnNothingOrOnAnEmptyFileDoesNothingAndStaysOpen) {
  macro(QStringLiteral("empty.qs"), "");
  ui.expectModal(QStringLiteral("MacroDlg"), [](QWidget& dlg) {
    ModalDriver::click(dlg, QStringLiteral("cmdRun"));
    EXPECT_TRUE(dlg.isVisible());
    // This file can be read but has no text, so cmdRun_Click returns before it raises
    // DL_MACRO_RUN; that is why the event list below has no run event.
    ModalDriver::pickItem(dlg, QStringLiteral("File1"), QStringLiteral("empty.qs"));
    ModalDriver::click(dlg, QStringLiteral("cmdRun"));
    EXPECT_TRUE(dlg.isVisible());
    ModalDriver::click(dlg, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(dlg.isVisible());
  });
  ShowMacroDlg(app);
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(seen(), "DL_MACRO_LOAD DL_MACRO_CANCEL DL_MACRO_UNLOAD");
}

TEST_F(MacroDlgTest, RunHandsTheFirstLineToTheRunEventThenRunsTheMacroAndCloses) {
  macro(QStringLiteral("hello.qs"), "// says hello\r\naddnotify DONE mine\r\n");
  ui.expectModal(QStringLiteral("MacroDlg"), [](QWidget& dlg) {
    ModalDriver::pickItem(dlg, QStringLiteral("File1"), QStringLiteral("hello.qs"));
    ModalDriver::click(dlg, QStringLiteral("cmdRun"));
    // The click runs the macro to its end before it returns, so the dialog has already closed
    // here.
    EXPECT_FALSE(dlg.isVisible());
  });
  ShowMacroDlg(app);
  EXPECT_EQ(seen(), "DL_MACRO_LOAD DL_MACRO_RUN DL_MACRO_UNLOAD");
  DLLFunctions& v = app.script().variables;
  EXPECT_EQ(v.eventCellText(EventCell::LO), QStringLiteral("// says hello"));
  EXPECT_EQ(v.eventCellText(EventCell::HI), MacroDlg::macroFolder() + QStringLiteral("/hello.qs"));
  // The row comes from the macro's own addnotify line, which shows that the macro was really
  // executed and not merely announced by the event.
  EXPECT_TRUE(app.script().events.findRow(QStringLiteral("DONE"), QStringLiteral("mine")).has_value());
}

TEST_F(MacroDlgTest, EscapeActsAsCancel) {
  // reject is virtual, so the call through QDialog reaches the dialog's override, as Esc does.
  ui.expectModal(QStringLiteral("MacroDlg"), [](QWidget& dlg) { static_cast<QDialog&>(dlg).reject(); });
  ShowMacroDlg(app);
  EXPECT_EQ(seen(), "DL_MACRO_LOAD DL_MACRO_CANCEL DL_MACRO_UNLOAD");
}

}  // namespace
