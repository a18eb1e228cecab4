#include "Ferrymond/NetTransfer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QTcpServer>
#include <QThread>

#include "Ferrymond/FtpCommands.h"
#include "Ferrymond/FtpEndpoint.h"
#include "Ferrymond/PublishSource.h"
#include "Ferrymond/TestProjects.h"
#include "Ferrymond/TransMan.h"
#include "Ferrymond/Vars.h"
#include "common/TransMan.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/FtpServer.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kCompleted = QStringLiteral("Publishing to the internet is completed.");
const QString kErrors = QStringLiteral("Errors occurred during publishing.");
const QString kUser = QStringLiteral("webmaster");
const QString kPassword = QStringLiteral("S3cret-Harbour-Pass");

PublishSource sourceOf(const QList<TestFolder>& folders) {
  PublishSource s;
  s.NumFolders = int(folders.size());
  for (const TestFolder& f : folders) {
    PublishFolder folder{f.path, {}};
    for (const auto& [name, file] : f.items) folder.items.append({name, file});
    s.folders.append(folder);
  }
  return s;
}

// Every file below `folder` with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
  QMap<QString, QByteArray> out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    out.insert(QDir(folder).relativeFilePath(path), readTestFile(path));
  }
  return out;
}

struct FtpPublication {
  FreshFolders folders;
  ScriptedUi ui;
  TransMan transMan;
  QString site = folders.root() + "/site";
  QString project = folders.root() + "/site.tnp";
  UploadArguments args;
  QStringList windowTexts;

  FtpPublication(int port, const QString& password) {
    QDir().mkpath(site);
    args.Filename = project;
    args.iType = 1;
    args.lpLocationData = QStringLiteral("ftp://127.0.0.1/");
    args.Port = QString::number(port);
    args.UserName = kUser;
    args.Password = password;
    NetTransfer* window = nullptr;
    transMan.beforeNetTransfer = [this, &window](NetTransfer& w) { window = &w; };
    ui.onDoEvents = [this, &window] {
      if (!window) return;
      for (QLabel* label : window->findChildren<QLabel*>()) windowTexts << label->text();
      windowTexts << window->windowTitle();
    };
  }
  QString source(const QString& name, const QByteArray& data) {
    writeTestFile(site + "/" + name, data);
    return site + "/" + name;
  }
};

}  // namespace

TEST(FtpCommands, MakesTheCommandSequenceOfAProject) {
  const QList<TestFolder> folders{{"images", {{"logo.gif", "C:\\site\\logo.gif"}}},
                                  {"/", {{"index.htm", "/s/index.htm"}}},
                                  {"", {{"a.htm", "/s/a.htm"}}},
                                  {"img/", {{"b.gif", "/s/b.gif"}}}};
  const struct {
    const char* name;
    bool create, info;
    QStringList texts;
  } cases[] = {
      {"create and info", true, true,
       {"CD /", "MKDIR web", "CD web", "PUT /prog/~info.txt /web/info.txt", "CD /web", "MKDIR images",
        "PUT C:\\site\\logo.gif /web/images/logo.gif", "CD /web", "MKDIR ", "PUT /s/index.htm /web/index.htm", "CD /web",
        "MKDIR ", "PUT /s/a.htm /web/a.htm", "CD /web", "MKDIR img/", "PUT /s/b.gif /web/img/b.gif", "CLOSE"}},
      {"neither", false, false,
       {"CD /", "CD web", "PUT C:\\site\\logo.gif /web/images/logo.gif", "PUT /s/index.htm /web/index.htm",
        "PUT /s/a.htm /web/a.htm", "PUT /s/b.gif /web/img/b.gif", "CLOSE"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FtpPlan plan = MakeFtpPlan(sourceOf(folders), c.create, c.info, "/prog/~info.txt");
    EXPECT_EQ(plan.texts(), c.texts) << plan.texts().join(" | ").toStdString();
    EXPECT_EQ(plan.folders.size(), 4);
  }
  // The file and the remote path stay apart, blanks and all.
  const FtpPlan plan = MakeFtpPlan(sourceOf({{"my pages", {{"a b.htm", "/my site/a b.htm"}}}}), false, false, {});
  const FtpCommand& put = plan.folders[0][0];
  EXPECT_EQ(put.local, "/my site/a b.htm");
  EXPECT_EQ(put.path, "/web/my pages/a b.htm");
}

TEST(FtpEndpoint, ResolvesPortUserAndWhatIsShown) {
  const struct {
    std::optional<QString> port;
    int expected;
  } ports[] = {{"21", 21}, {"40000", 40000}, {"", 2121}, {"abc", 2121}, {"70000", 2121}, {"0", 2121},
               {" 65535 ", 65535}, {std::nullopt, 2121}};
  for (const auto& c : ports) {
    Vars vars;
    vars.Location = QStringLiteral("ftp://host.example:2121/");
    vars.PortGiven = c.port.has_value();
    vars.Port = c.port.value_or(QString());
    EXPECT_EQ(FtpEndpoint::resolve(vars).port, c.expected) << c.port.value_or("<omitted>").toStdString();
  }
  Vars vars;
  vars.Location = QStringLiteral("ftp://owner:hidden@host.example/site");
  FtpEndpoint e = FtpEndpoint::resolve(vars);
  EXPECT_TRUE(e.valid);
  EXPECT_EQ(e.port, 21);
  EXPECT_EQ(e.user, "owner");
  EXPECT_EQ(e.password, "hidden");
  EXPECT_EQ(e.display, "ftp://host.example/site");
  EXPECT_TRUE(e.proxy.isEmpty());
  vars.Location = QStringLiteral("ftp://host.example");
  e = FtpEndpoint::resolve(vars);
  EXPECT_EQ(e.user, "anonymous");
  EXPECT_EQ(e.password, "");
  vars.Location = QStringLiteral("not an address user:pw@x");
  EXPECT_FALSE(FtpEndpoint::resolve(vars).valid);
  EXPECT_FALSE(FtpEndpoint::resolve(vars).display.contains("pw"));
}

TEST(NetTransfer, FollowsTheFoldersAndRefusesWhatLeavesTheRoot) {
  const struct {
    QStringList current;
    const char* path;
    std::optional<QStringList> folder;
  } cases[] = {{{}, "/", QStringList{}},
               {{}, "web", QStringList{"web"}},
               {{"web"}, "img\\gifs", QStringList{"web", "img", "gifs"}},
               {{"web"}, "/web/a b", QStringList{"web", "a b"}},
               {{"web"}, "", QStringList{"web"}},
               {{"web"}, "../etc", std::nullopt},
               {{"web"}, "a/../../b", std::nullopt},
               {{"web"}, "x\r\nDELE y", std::nullopt},
               {{"web"}, "x\nQUIT", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(NetTransfer::remoteFolder(c.current, c.path), c.folder) << c.path;
}

TEST(NetTransfer, PublishesToARealServerOverOneLogin) {
  FtpServer server(kUser, kPassword);
  ASSERT_TRUE(server.ok()) << server.error().toStdString();
  FtpPublication p(server.port(), kPassword);
  p.args.bInfoFile = 1;
  QByteArray binary;
  for (int i = 0; i < 70000; ++i) binary.append(char(i * 31 % 256));
  writeTestFile(p.project, testProjectText({{"/", {{"index.htm", p.source("index.htm", "<P>home</P>\r\n")}}},
                                            {"img", {{"logo.gif", p.source("logo.gif", binary)}}},
                                            {"img/icons", {{"my icon.gif", p.source("my icon.gif", QByteArray("GIF89a\0\r\n", 9))}}},
                                            {"docs\\old", {{"a page.htm", p.source("a page.htm", "x")}}}})
                               .toUtf8());
  p.ui.expectMsgBox(kCompleted).expectMsgBox(kErrors);
  EXPECT_TRUE(p.transMan.Upload(p.args).ok);
  EXPECT_EQ(p.ui.pending(), 0);

  const auto files = filesBelow(server.root());
  EXPECT_EQ(files.value("web/index.htm"), QByteArray("<P>home</P>\r\n"));
  EXPECT_EQ(files.value("web/img/logo.gif"), binary);
  EXPECT_EQ(files.value("web/img/icons/my icon.gif"), QByteArray("GIF89a\0\r\n", 9));
  EXPECT_TRUE(files.value("web/info.txt").startsWith("Project Statistics\r\n" + p.project.toUtf8() + "\r\n"));
  // docs/old could not be made with docs missing: its item failed.
  EXPECT_FALSE(files.contains("web/docs/old/a page.htm"));
  EXPECT_EQ(files.size(), 4);

  const QStringList log = server.log();
  EXPECT_EQ(log.count("USER"), 1) << log.join(' ').toStdString();
  EXPECT_EQ(log.filter("LOGIN").size(), 1);
  EXPECT_EQ(log.count("QUIT"), 1);
  EXPECT_TRUE(log.contains("EPSV") || log.contains("PASV"));
  EXPECT_TRUE(log.contains("TYPE"));

  // The password is shown nowhere and written nowhere.
  EXPECT_FALSE(p.windowTexts.isEmpty());
  for (const QString& text : p.windowTexts) EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
  const auto written = filesBelow(p.folders.root());
  EXPECT_TRUE(written.contains("data/Tessarin 97/~info.txt"));
  for (auto it = written.begin(); it != written.end(); ++it)
    EXPECT_FALSE(it.value().contains(kPassword.toUtf8())) << it.key().toStdString();
  EXPECT_TRUE(p.transMan.vars().Password.isEmpty());
}

TEST(NetTransfer, AWrongPasswordOrAClosedPortEndsInTheErrorsBox) {
  FtpServer server(kUser, kPassword);
  ASSERT_TRUE(server.ok()) << server.error().toStdString();
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const int closedPort = closed.serverPort();
  closed.close();
  const struct {
    const char* name;
    int port;
    QString password;
  } cases[] = {{"wrong password", server.port(), "not-the-password"}, {"closed port", closedPort, kPassword}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FtpPublication p(c.port, c.password);
    writeTestFile(p.project, testProjectText({{"a", {{"a.htm", p.source("a.htm", "a")}, {"b.htm", p.source("b.htm", "b")}}}})
                                 .toUtf8());
    p.ui.expectMsgBox(kCompleted).expectMsgBox(kErrors);
    p.transMan.Upload(p.args);
    EXPECT_EQ(p.ui.pending(), 0);
  }
  EXPECT_TRUE(filesBelow(server.root()).isEmpty());
  // A refused login is tried once, not once per command.
  EXPECT_EQ(server.log().count("USER"), 1);
}

TEST(NetTransfer, CancelStopsBeforeTheNextCommandAndEndsTheConnection) {
  FtpServer server(kUser, kPassword);
  ASSERT_TRUE(server.ok()) << server.error().toStdString();
  FtpPublication p(server.port(), kPassword);
  writeTestFile(p.project, testProjectText({{"a", {{"1.htm", p.source("1.htm", "1")}, {"2.htm", p.source("2.htm", "2")}}}})
                               .toUtf8());
  NetTransfer* window = nullptr;
  p.transMan.beforeNetTransfer = [&](NetTransfer& w) { window = &w; };
  bool pressed = false;
  p.ui.onDoEvents = [&] {
    if (!window || pressed || !QFile::exists(server.root() + "/web/a/1.htm")) return;
    pressed = true;
    window->close();
  };
  p.ui.expectMsgBox("Are you sure you want to cancel publishing this project?", platform::vbYes);
  EXPECT_TRUE(p.transMan.Upload(p.args).ok);
  EXPECT_EQ(p.ui.pending(), 0);
  const auto files = filesBelow(server.root());
  EXPECT_TRUE(files.contains("web/a/1.htm"));
  EXPECT_FALSE(files.contains("web/a/2.htm"));
  QStringList log;
  for (int i = 0; i < 50 && !log.contains("QUIT"); ++i) {
    QThread::msleep(20);
    log = server.log();
  }
  EXPECT_TRUE(log.contains("QUIT"));
}
