/*
 * Runs the three filter commands through an Application and checks where the path of each written
 * file ends up. The fixture replaces the application's open and template routines with recorders
 * and keeps program starts in a recording starter, so the files are only noted, not opened. One
 * test uses the built modules and scripts their dialogs before each command; the other looks in a
 * folder that has no modules.
 */
#include "app/FilterSeams.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "frame/Application.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {


// Members are built in the order of their declaration. dir reads folders.work(), so folders must
// stay above it, and the scripted Ui and the starter are in place before the Application is made
// and outlive it.
struct Seams {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  Application app;
  QStringList opened, templates;
  QString dir = folders.work();
  explicit Seams(const QString& modules) {
    QDir().mkpath(dir);
    app.openDocumentFile = [this](const QString& p) { opened << p; };
    app.runTemplate = [this](const QString& p) {
      templates << p;
      return true;
    };
    ConnectFilters(app, modules);
  }
  // The dialog's boxes filled and OK pressed.
  void answer(const QString& dialog, const QString& from, const QString& to) {
    // The paths are captured by value because the handler runs after answer() has returned, when
    // references to the caller's temporary strings would dangle.
    ui.expectModal(dialog, [from, to](QWidget& w) {
      ModalDriver::setText(w, QStringLiteral("txtFrom"), from);
      ModalDriver::setText(w, QStringLiteral("txtTo"), to);
      ModalDriver::click(w, QStringLiteral("cmdOK"));
    });
  }
};

TEST(FilterSeams, EachCommandHandsTheWrittenFileOn) {
  Seams s{QStringLiteral(TESSARIN_MODULE_DIR)};
  EXPECT_TRUE(putFile(s.dir + QStringLiteral("/notes.txt"), "Hello\r\n"));
  EXPECT_TRUE(putFile(s.dir + QStringLiteral("/page.htm"), "<B>Hi</B>\r\n"));
  for (const char* command : {"import_text", "export_text", "export_template"})
    EXPECT_TRUE(s.app.hasCommand(QLatin1String(command))) << command;

  s.answer(QStringLiteral("ImportDlg"), s.dir + QStringLiteral("/notes.txt"), s.dir + QStringLiteral("/new.htm"));
  EXPECT_TRUE(s.app.runCommand(QStringLiteral("import_text")));
  EXPECT_EQ(s.opened, QStringList{s.dir + QStringLiteral("/new.htm")});

  s.answer(QStringLiteral("ExportDlg"), s.dir + QStringLiteral("/page.htm"), s.dir + QStringLiteral("/page.txt"));
  s.app.runCommand(QStringLiteral("export_text"));
  ASSERT_EQ(s.starter.starts().size(), 1u);
  // Exported text leaves the program through the starter, whereas the other two commands hand
  // their path back to the application.
  EXPECT_EQ(s.starter.describe(0), QStringLiteral("xdg-open ") + s.dir + QStringLiteral("/page.txt"));

  s.answer(QStringLiteral("ExportDlg"), s.dir + QStringLiteral("/page.htm"), s.dir + QStringLiteral("/page.htp"));
  s.app.runCommand(QStringLiteral("export_template"));
  EXPECT_EQ(s.templates, QStringList{s.dir + QStringLiteral("/page.htp")});
  EXPECT_EQ(s.ui.pending(), 0);

  // Cancelled: nothing is opened, shown or run.
  s.ui.expectModal(QStringLiteral("ImportDlg"), [](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdCancel")); });
  s.app.runCommand(QStringLiteral("import_text"));
  // Still the single entry from the import above: a cancelled dialog yields an empty path, and the
  // command stops there.
  EXPECT_EQ(s.opened.size(), 1);
}

TEST(FilterSeams, WithoutThePlugInsTheCommandsDoNothing) {
  FreshFolders elsewhere;
  // The commands are registered even without modules, so runCommand still answers true; the
  // plug-in object cannot be made, the path stays empty and each command ends quietly.
  Seams s{elsewhere.work()};
  // No dialog may show (the scripted Ui fails on any), nothing is opened or started.
  for (const char* command : {"import_text", "export_text", "export_template"})
    EXPECT_TRUE(s.app.runCommand(QLatin1String(command)));
  EXPECT_TRUE(s.ui.shown().empty());
  EXPECT_TRUE(s.opened.isEmpty());
  EXPECT_TRUE(s.templates.isEmpty());
  EXPECT_TRUE(s.starter.starts().empty());
}

}  // namespace
