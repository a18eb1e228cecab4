/*
 * Drives the publishing through the editor window's own click handler, with the dialogs answered
 * by a script and the program and work folders made fresh. The checks read the resulting files
 * back byte by byte, and once through the gallery's own readers, so that writer and readers stay
 * in step. Each script must be queued before the click that uses it, and a pending count of zero
 * afterwards shows that the dialogs came as far as expected.
 */
#include "windows/StyleGalleryEntry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dialogs/GalleryIndex.h"
#include "dialogs/StyleApply.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "windows/EditorWindowsTesting.h"

namespace {

// Starts each test with a gallery of one old record, a thumbnail outside the gallery, and a sheet
// of two rules. The second rule has no declarations, so that its empty braces are covered as well.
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
  // Queues the answers in the order the dialogs appear; the message at the end is part of the
  // script, so it suits successful runs only.
  void answerAll() {
    ui.expectMsgBox(QStringLiteral("Do you want to continue?"), platform::vbYes)
        .expectInputBox(QStringLiteral("What do you wish to call this style?"), QStringLiteral("Blue"))
        .expectInputBox(QStringLiteral("Enter a description"), QStringLiteral("Navy text"))
        .expectOpen(folders.work() + "/pics/blue.gif", QStringLiteral("Select Thumbnail"))
        .expectMsgBox(QStringLiteral("Style successfully added to Style Gallery."));
  }
  // Members are built in this order and destroyed in reverse, so the folders and the scripted
  // dialogs are there before the application and outlast it.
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
  // The gallery reads the record and the rules back.
  const GalleryIndex index = ReadGalleryIndex(QString::fromUtf8(readAll(styles() + "/styles.def")), 4);
  ASSERT_TRUE(index.complete);
  ASSERT_EQ(index.records.size(), 2);
  // Record 0 is the old one; the appended record comes after it with its four lines in the order
  // entry, name, description, thumbnail.
  EXPECT_EQ(index.records[1], (QStringList{"site.style", "Blue", "Navy text", "blue.gif"}));
  EXPECT_TRUE(IsGalleryFileName(index.records[1][0]) && IsGalleryFileName(index.records[1][3]));
  const auto blocks = StyleApply::ReadStyleBlocks(QString::fromUtf8(readAll(styles() + "/site.style")));
  ASSERT_EQ(blocks.size(), 1u);
  // The reader hands back what stands between the outer braces, so "css is" and the closing brace
  // are gone while the line ends stay.
  EXPECT_EQ(blocks[0].rules, QStringLiteral("BODY {color: navy; }\r\nH1 {}\r\n"));
  // Index 0 is the opening question, so 1 is the box that asks for the name.
  EXPECT_EQ(ui.shown()[1].title, QStringLiteral("Name"));
  EXPECT_EQ(ui.shown()[1].defaultText, QStringLiteral("Untitled"));
  EXPECT_EQ(ui.fileRequests().back().filter, QStringLiteral("GIF Images|*.gif|JPEG Images|*.jpg|All Files|*.*|"));
  EXPECT_FALSE(w->boolDirty()) << "publishing changes nothing in the sheet";

  // Again: the entry is overwritten and a second record appended.
  answerAll();
  w->pub_style_Click();
  // Records are not matched against earlier ones, so publishing the same sheet twice lists its
  // entry file twice.
  EXPECT_EQ(readAll(styles() + "/styles.def").count("site.style\r\n"), 2);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Publish, EveryCancelEndsItWithNothingWritten) {
  const QByteArray def = readAll(styles() + "/styles.def");
  // Each step queues one dialog more than the one before and cancels at the last: the question,
  // the name, the description, the thumbnail. An empty string stands for a cancelled input box and
  // nullopt for a cancelled file dialog.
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
    // Zero pending shows that the run reached the intended cancel and did not stop earlier.
    EXPECT_EQ(ui.pending(), 0);
  }
  EXPECT_EQ(readAll(styles() + "/styles.def"), def);
  EXPECT_FALSE(QFile::exists(styles() + "/site.style"));
  EXPECT_FALSE(QFile::exists(styles() + "/blue.gif"));

  // An unsaved sheet cannot be published.
  w->setCaption(QStringLiteral("Untitled"));
  // The question comes before the check of the caption, so both messages are expected.
  ui.expectMsgBox(QStringLiteral("continue?"), platform::vbYes)
      .expectMsgBox(QStringLiteral("This document needs to be saved before you can continue."));
  w->pub_style_Click();
  EXPECT_EQ(ui.pending(), 0);

  // Without the gallery's folder nothing is said and no record written.
  w->setCaption(folders.work() + "/web/site.css");
  // The thumbnail is the first file written, so with the folder gone its failure ends the run
  // before the entry and the index are tried.
  QDir(styles()).removeRecursively();
  ui.expectMsgBox(QStringLiteral("continue?"), platform::vbYes)
      .expectInputBox(QStringLiteral("call this style"), QStringLiteral("Blue"))
      .expectInputBox(QStringLiteral("description"), QStringLiteral("d"))
      .expectOpen(folders.work() + "/pics/blue.gif");
  w->pub_style_Click();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_FALSE(QFile::exists(styles() + "/styles.def"));
}

// The last dot decides, so "my.site.css" keeps "my.site"; a name without a dot gets the extension
// added.
TEST(StyleEntryName, ReplacesTheExtensionWhateverItsLength) {
  EXPECT_EQ(StyleEntryName(QStringLiteral("site.css")), QStringLiteral("site.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("site.html")), QStringLiteral("site.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("my.site.css")), QStringLiteral("my.site.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("sheet")), QStringLiteral("sheet.style"));
  EXPECT_EQ(StyleEntryName(QStringLiteral("a")), QStringLiteral("a.style"));
}

TEST_F(Publish, NamesFromBackslashPathsStayInTheGallery) {
  w->setCaption(QStringLiteral("C:\\web\\site.css"));
  // Taken before the click: the folder may afterwards hold these names plus the two new ones and
  // nothing else, which shows that "C:\web\" was cut from the entry's name.
  QStringList files = QDir(styles()).entryList(QDir::Files);
  answerAll();
  w->pub_style_Click();
  files << QStringLiteral("blue.gif") << QStringLiteral("site.style");
  files.sort();
  EXPECT_EQ(QDir(styles()).entryList(QDir::Files, QDir::Name), files);
}

}  // namespace
