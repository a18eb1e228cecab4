#include "Sitewarden/EditItem.h"

#include <gtest/gtest.h>

#include <QDir>

#include "Sitewarden/SitewardenTesting.h"
#include "common/PublicTessarinClient.h"
#include "platform/LocalServer.h"
#include "platform/Registry.h"
#include "tests/support/RecordingStarter.h"

namespace {

// The main program as Edit Item meets it: it is ready, and records what it
// is asked to open.
struct FakeTessarin {
  // The server answers for as long as this object lives, so leaving its scope stands for the main
  // program ending. The handler keeps a pointer to the object, which must therefore stay in place.
  platform::LocalServer server;
  QStringList opened;
  explicit FakeTessarin(const QString& socket) : server(socket) {
    server.setHandler([this](const platform::LocalRequest& r) {
      if (r.method == "Ready") return platform::LocalResponse::success(true);
      if (r.method == "OpenDocument") opened << r.arguments.value(0).toString();
      return platform::LocalResponse::success();
    });
    EXPECT_EQ(server.listen(), platform::LocalServer::ListenResult::Listening);
  }
};

struct EditFixture : SiteWindow {
  RecordingStarter starter;
  QString socket;
  EditFixture() {
    QDir().mkpath(folders.runtimeDir());
    socket = folders.runtimeDir() + "/tessarin-test.sock";
    w->tessarinActivation = PublicTessarinClient::activationOptions(2000);
    w->tessarinActivation.socketPath = socket;
    // A program that does not exist, so a call that finds no server cannot bring one up.
    w->tessarinActivation.fallbackProgram = "NoSuchProgram.exe";
    // Rows follow this order from 1: page, logo, pack, photo, bitmap, prog, readme. The row
    // numbers in the tests depend on it.
    use({"Site|/|page=/site/my page.htm,logo=/site/logo.gif,pack=/site/pack.zip,photo=/site/photo.jpeg,"
         "bitmap=/site/b.bmp,prog=/site/run.EXE,readme=/site/README"});
    select(1);
  }
  void edit(int row) {
    select(1, row);
    EditItem(*w);
  }
};

void setEditor(const char* command) {
  platform::SettingsMirror::save("Tessarin97", "HelperApps", "GraphicsEditor", command);
}

}  // namespace

TEST(EditItem, SendsPicturesToTheEditorAndDocumentsToTheMainProgram) {
  EditFixture f;
  FakeTessarin tessarin(f.socket);

  f.ui.expectMsgBox("Cannot edit this document.  Tessarin has no graphic editor specified.");
  f.edit(2);
  EXPECT_EQ(f.ui.shown().back().title, "Program Not Found");
  EXPECT_EQ(f.ui.shown().back().style, platform::vbCritical);
  // A blank setting must give the same refusal as a missing one.
  setEditor(" ");
  f.ui.expectMsgBox("Tessarin has no graphic editor specified.");
  f.edit(5);

  // The quotes keep the space inside the program's path. What follows them becomes the first
  // argument, and the file's path comes last.
  setEditor("\"/opt/paint tools/paint\" --new");
  f.edit(2);
  f.edit(5);
  ASSERT_EQ(f.starter.starts().size(), 2u);
  EXPECT_EQ(f.starter.starts()[0].program, "/opt/paint tools/paint");
  EXPECT_EQ(f.starter.starts()[0].arguments, (QStringList{"--new", "/site/logo.gif"}));
  EXPECT_EQ(f.starter.starts()[1].arguments, (QStringList{"--new", "/site/b.bmp"}));

  for (int row : {3, 6}) {
    f.ui.expectMsgBox("This type of file cannot be edited.");
    f.edit(row);
    EXPECT_EQ(f.ui.shown().back().title, "Unable to Edit");
  }
  // Neither the pictures nor the refused files may have reached the main program.
  EXPECT_TRUE(tessarin.opened.isEmpty());

  // JPEG pictures, pages and files without an extension go to the main
  // program, the path whole; a double click does the same.
  f.edit(4);
  f.edit(1);
  // The row is selected before the signal is sent because EditItem reads the selection.
  f.select(1, 7);
  emit f.w->ListView1->rowActivated(7);
  EXPECT_EQ(tessarin.opened, (QStringList{"/site/photo.jpeg", "/site/my page.htm", "/site/README"}));
  // Still the two starts from the pictures: documents do not go through the starter.
  EXPECT_EQ(f.starter.starts().size(), 2u);
  EXPECT_EQ(f.ui.pending(), 0);
}

TEST(EditItem, ReachesAMainProgramThatWasStartedAgainBetweenCalls) {
  EditFixture f;
  {
    FakeTessarin first(f.socket);
    f.edit(1);
    EXPECT_EQ(first.opened, QStringList{"/site/my page.htm"});
  }
  // Nobody answers and nothing can be started: the command ends silently.
  f.edit(1);
  EXPECT_TRUE(f.starter.starts().empty());
  FakeTessarin second(f.socket);
  f.edit(7);
  EXPECT_EQ(second.opened, QStringList{"/site/README"});
  // A failed call must not show a message box either.
  EXPECT_TRUE(f.ui.shown().empty());
}
