#include "windows/StyleGalleryEntry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "windows/EditorWindowsTesting.h"

namespace {

// The gallery's reading of an entry file: the lines after "css is" up to
// "}", without "{", "}" and empty lines.
QStringList galleryRules(const QString& entryFile) {
  const auto file = platform::readTextFile(entryFile);
  if (!file) return {QStringLiteral("<missing>")};
  QStringList rules;
  bool in = false;
  for (const QString& line : platform::splitLines(file->text)) {
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (!in) {
      in = words.size() >= 2 && words[0].compare(QLatin1String("css"), Qt::CaseInsensitive) == 0 &&
           words[1].compare(QLatin1String("is"), Qt::CaseInsensitive) == 0;
      continue;
    }
    if (line == QLatin1String("}")) break;
    if (line != QLatin1String("{") && !line.isEmpty()) rules << line;
  }
  return rules;
}

class Publish : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(styles());
    writeAll(styles() + "/styles.def", "old.style\r\nOld\r\nAn old one\r\nold.gif\r\n");
    writeAll(folders.work() + "/pics/blue.gif", "GIF89a-blue");
    w = app.newStyle();
    w->setCaption(folders.work() + "/web/site.css");
    w->ListView1()->add(QStringLiteral("BODY"), {QStringLiteral("color: navy; ")});
    w->ListView1()->add(QStringLiteral("H1"), {QString()});
  }
  QString styles() const { return platform::programFolder() + "/styles"; }
  void answerAll() {
    ui.expectMsgBox(QStringLiteral("Do you want to continue?"), platform::vbYes)
        .expectInputBox(QStringLiteral("What do you wish to call this style?"), QStringLiteral("Blue"))
        .expectInputBox(QStringLiteral("Enter a description"), QStringLiteral("Navy text"))
        .expectOpen(folders.work() + "/pics/blue.gif", QStringLiteral("Select Thumbnail"))
        .expectMsgBox(QStringLiteral("Style successfully added to Style Gallery."));
  }
  FreshFolders folders;
  ScriptedUi ui;
  EditorWindowsApp app;
  StyleEdit* w = nullptr;
};

TEST_F(Publish, WritesTheEntryCopiesTheThumbnailAndAppendsTheRecord) {
  answerAll();
  w->pub_style_Click();
  EXPECT_EQ(readAll(styles() + "/site.style"), QByteArray("css is\r\n{\r\nBODY {color: navy; }\r\nH1 {}\r\n}\r\n"));
  EXPECT_EQ(readAll(styles() + "/blue.gif"), QByteArray("GIF89a-blue"));
  EXPECT_EQ(readAll(styles() + "/styles.def"),
            QByteArray("old.style\r\nOld\r\nAn old one\r\nold.gif\r\nsite.style\r\nBlue\r\nNavy text\r\nblue.gif\r\n"));
  EXPECT_EQ(galleryRules(styles() + "/site.style"), (QStringList{"BODY {color: navy; }", "H1 {}"}));
  EXPECT_EQ(ui.shown()[1].title, QStringLiteral("Name"));
  EXPECT_EQ(ui.shown()[1].defaultText, QStringLiteral("Untitled"));
  EXPECT_EQ(ui.fileRequests().back().filter, QStringLiteral("GIF Images|*.gif|JPEG Images|*.jpg|All Files|*.*|"));
  EXPECT_FALSE(w->boolDirty()) << "publishing changes nothing in the sheet";

  // Again: the entry is overwritten and a second record appended.
  answerAll();
  w->pub_style_Click();
  EXPECT_EQ(readAll(styles() + "/styles.def").count("site.style\r\n"), 2);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Publish, EveryCancelEndsItWithNothingWritten) {
  const QByteArray def = readAll(styles() + "/styles.def");
  const std::function<void()> stops[] = {
      [&] { ui.expectMsgBox(QStringLiteral("continue?"), platform::vbNo); },
      [&] {
        ui.expectMsgBox(QStringLiteral("continue?"), platform::vbYes)
            .expectInputBox(QStringLiteral("call this style"), QString());
      },
      [&] {
        ui.expectMsgBox(QStringLiteral("continue?"), platform::vbYes)
            .expectInputBox(QStringLiteral("call this style"), QStringLiteral("Blue"))
            .expectInputBox(QStringLiteral("description"), QString());
      },
      [&] {
        ui.expectMsgBox(QStringLiteral("continue?"), platform::vbYes)
            .expectInputBox(QStringLiteral("call this style"), QStringLiteral("Blue"))
            .expectInputBox(QStringLiteral("description"), QStringLiteral("d"))
            .expectOpen(std::nullopt);
      },
  };
  for (const auto& stop : stops) {
    stop();
    w->pub_style_Click();
    EXPECT_EQ(ui.pending(), 0);
  }
  EXPECT_EQ(readAll(styles() + "/styles.def"), def);
  EXPECT_FALSE(QFile::exists(styles() + "/site.style"));
  EXPECT_FALSE(QFile::exists(styles() + "/blue.gif"));

  // An unsaved sheet cannot be published.
  w->setCaption(QStringLiteral("Untitled"));
  ui.expectMsgBox(QStringLiteral("continue?"), platform::vbYes)
      .expectMsgBox(QStringLiteral("This document needs to be saved before you can continue."));
  w->pub_style_Click();
  EXPECT_EQ(ui.pending(), 0);

  // Without the gallery's folder nothing is said and no record written.
  w->setCaption(folders.work() + "/web/site.css");
  QDir(styles()).removeRecursively();
  ui.expectMsgBox(QStringLiteral("continue?"), platform::vbYes)
      .expectInputBox(QStringLiteral("call this style"), QStringLiteral("Blue"))
      .expectInputBox(QStringLiteral("description"), QStringLiteral("d"))
      .expectOpen(folders.work() + "/pics/blue.gif");
  w->pub_style_Click();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_FALSE(QFile::exists(styles() + "/styles.def"));
}

TEST(StyleEntryName, ReplacesTheExtensionWhateverItsLength) {
  EXPECT_EQ(StyleEntryName(QStringLiteral("site.css")), QStringLiteral("site.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("site.html")), QStringLiteral("site.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("my.site.css")), QStringLiteral("my.site.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("sheet")), QStringLiteral("sheet.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("a")), QStringLiteral("a.style"));
}

TEST_F(Publish, NamesFromBackslashPathsStayInTheGallery) {
  w->setCaption(QStringLiteral("C:\\web\\site.css"));
  answerAll();
  w->pub_style_Click();
  EXPECT_TRUE(QFile::exists(styles() + "/site.style"));
  EXPECT_EQ(QDir(styles()).entryList(QDir::Files).size(), 3);
}

}  // namespace
