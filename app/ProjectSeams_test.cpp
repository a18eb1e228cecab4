// The project window in the real program: shown by CreateProjectDoc, saved
// through the frame's Save dialog when it closes, its ProjectFile class on the
// automation socket, and the shortcut text the code editor inserts.

#include "app/ProjectSeams.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTreeWidgetItem>

#include "app/EditorSeams.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/AutomationServer.h"
#include "frame/PublicTessarin.h"
#include "project/ProjectFile.h"
#include "project/ProjectListView.h"
#include "project/ProjectSession.h"
#include "project/ProjectTreeView.h"
#include "project/projectWindow.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Puts editor, project session and automation server around one Application. Requests go straight
// into the server's handle(), so no socket is opened. The session, the facade and the server's
// callbacks refer to members declared above them, so that order has to stay.
class ProjectSeams : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(site);
    // The session's save is dropped while the application has no frame, so the frame is asked for
    // before a project window can close.
    app.frame();
    ConnectEditor(app);
    ConnectProject(app, session);
    server.setProjectFileClass([this](ProjectFileMembers::Member m, const QStringList& a) {
      return app.projectFileMember(m, a);
    });
  }
  // Runs after every test in the fixture, so a box that was queued but never shown fails the test
  // that queued it.
  void TearDown() override { EXPECT_EQ(ui.pending(), 0); }
  platform::LocalResponse request(const char* method, const QVariantList& arguments) {
    return server.handle({QLatin1String(method), arguments});
  }

  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  Application app;
  ProjectSession session{app};
  PublicTessarin facade{app};
  AutomationServer server{
      [] { return PublicTessarin::Phase::Ready; },
      [this](PublicTessarinMembers::Member m, const QStringList& a) { return facade.invoke(m, a); }};
  QString site = folders.work() + QStringLiteral("/site");
};

TEST_F(ProjectSeams, ClosingSavesThroughTheFramesSaveDialog) {
  facade.CreateProjectDoc();
  ASSERT_TRUE(session.loadedWindow());
  EXPECT_TRUE(session.loadedWindow()->isVisible());
  // A temporary ProjectFile is enough: the file goes into the session's open project, which is
  // what gets saved below.
  ProjectFile(session).AddFile("index.htm", "Webroot", "TEXT/HTML", "1.0", site + "/index.htm");

  const QString saved = site + QStringLiteral("/site.ztp");
  // The answers are queued in the order they are asked for: Yes to the question leads on to the
  // Save dialog.
  ui.expectMsgBox("discard any changes", platform::vbYes).expectSave(saved);
  EXPECT_TRUE(session.loadedWindow()->close());
  // The one added file is counted, but the Webroot node it was put under is not: NumFolders stays
  // 0.
  EXPECT_TRUE(bytes(saved).contains("NumFiles=1\r\nNumFolders=0\r\n\r\n[File1]\r\nFileName=index.htm\r\n"));
  EXPECT_EQ(ui.fileRequests().back().filter, QStringLiteral("Project Files|*.ztp|All Files|*.*|"));
  // Once closed, the session no longer reports a window, so the next CreateProjectDoc has to
  // provide a new one.
  EXPECT_FALSE(session.loadedWindow());

  // Cancelled, the window closes and writes nothing; a save that fails says so.
  facade.CreateProjectDoc();
  ui.expectMsgBox("discard any changes", platform::vbYes).expectSave(std::nullopt);
  EXPECT_TRUE(session.loadedWindow()->close());
  // The file saved earlier is still the only one in the folder.
  EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList{"site.ztp"});
  facade.CreateProjectDoc();
  // The folder "missing" was never made, so the save cannot succeed. The failure is reported, and
  // the window closes all the same.
  ui.expectMsgBox("discard any changes", platform::vbYes)
      .expectSave(site + QStringLiteral("/missing/x.ztp"))
      .expectMsgBox("Errors occured during save of this project!");
  EXPECT_TRUE(session.loadedWindow()->close());
}

TEST_F(ProjectSeams, ProjectFileObjectsOnTheAutomationSocket) {
  const QString file = site + QStringLiteral("/site.ztp");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("[Header]\r\nProjectName=Harbour\r\nNumFiles=1\r\n[File1]\r\nFileName=a.htm\r\nData=/a.htm\r\n");
  out.close();

  platform::LocalResponse r = request("ProjectFile.OpenProject", {file});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.value, QVariant(true));
  projectWindow* w = session.loadedWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->TreeView1->rootNode()->text(0), QStringLiteral("Harbour"));

  // The path in argument 0 is empty, yet the file joins the project that OpenProject left open in
  // the session.
  r = request("ProjectFile.AddFile", {QString(), "b.htm", "Webroot", "TEXT/HTML", "1.0", "/b.htm"});
  EXPECT_TRUE(r.ok && r.value.toBool());
  r = request("ProjectFile.AddFile", {QString(), "b.htm", "Webroot", "TEXT/HTML", "1.0", "/b.htm"});
  // The same file again: AddFile fails, and its error text reaches the client as the error of the
  // response.
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, QStringLiteral("Key is not unique in collection"));
  // One row for a.htm from the opened file and one for b.htm; the refused duplicate added none.
  EXPECT_EQ(w->ListView1->rowCount(), 2);

  r = request("ProjectFile.SaveProject", {QString()});
  EXPECT_TRUE(r.ok);
  // A save that fails is still a completed call: the response is ok and its value is false, unlike
  // AddFile, whose failure makes the response an error.
  EXPECT_EQ(r.value, QVariant(false));
  r = request("ProjectFile.SaveProject", {file});
  EXPECT_EQ(r.value, QVariant(true));
  EXPECT_TRUE(bytes(file).contains("Data=/b.htm"));

  // Calls the class does not take are refused and run nothing.
  EXPECT_EQ(request("ProjectFile.OpenProject", {}).error,
            QStringLiteral("ProjectFile.OpenProject takes 1 arguments, not 0."));
  // The number 42 is refused, not converted to text.
  EXPECT_EQ(request("ProjectFile.OpenProject", {42}).error,
            QStringLiteral("The arguments of ProjectFile.OpenProject are texts."));
  EXPECT_EQ(request("ProjectFile.Delete", {file}).error,
            QStringLiteral("PublicTessarin has no member ProjectFile.Delete."));
  // The ProjectFile callback is set here, but the phase is checked first, so a request during
  // start-up must be answered without reaching it.
  AutomationServer starting{[] { return PublicTessarin::Phase::Starting; }, {}};
  starting.setProjectFileClass([](ProjectFileMembers::Member, const QStringList&) {
    ADD_FAILURE() << "ran while starting";
    return MemberResult::success(true);
  });
  EXPECT_EQ(starting.handle({"ProjectFile.SaveProject", {file}}).error, AutomationServer::kNotReady);
  // This server never gets a ProjectFile callback, so it has to produce the refusal by itself.
  AutomationServer without{[] { return PublicTessarin::Phase::Ready; }, {}};
  EXPECT_EQ(without.handle({"ProjectFile.SaveProject", {file}}).error,
            QStringLiteral("The class Tessarin97.ProjectFile is not available."));
}

TEST_F(ProjectSeams, ACodeEditorAsksTheProjectWindowForItsShortcut) {
  auto* editor = dynamic_cast<editDlg*>(app.NewCodeDocument());
  // The callback is tested along with the window because calling an empty std::function throws.
  ASSERT_TRUE(editor && editor->projectShortcutText);
  EXPECT_EQ(editor->projectShortcutText(), QString());  // no project window
  facade.CreateProjectDoc();
  ProjectTreeView& tree = *session.loadedWindow()->TreeView1;
  // The node is found by its key "Webroot", while the shortcut carries the text "Web Root".
  tree.setCurrentItem(tree.node("Webroot"));
  EXPECT_EQ(editor->projectShortcutText(), QStringLiteral("<A HREF=\"Web Root\">"));
}

}  // namespace
