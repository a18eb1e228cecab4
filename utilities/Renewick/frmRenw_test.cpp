/*
 * Drives the real wizard by calling its click handlers, then checks its widgets, the message boxes
 * it showed and the files on disk. Each test builds a Wizard, passes a path to Form_Load and walks
 * to the page it needs. Message boxes and file dialogs are answered from a script, so each
 * expectation has to be queued before the click that triggers it, and pending() being 0 at the end
 * shows that all were used.
 */
#include "utilities/Renewick/frmRenw.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Must match kInvalidText in frmRenw.cpp word for word, as the test compares the whole label.
const QString kInvalid = QStringLiteral(
    "The file you specified is an old or invalid setup file.  Click the Back button to make another selection.");



// Two categories of one file each, tied together by FileLo and FileHi: Cat1 covers File1 (a.txt)
// and Cat2 covers File2 (b.txt). The list shows the texts under CategoryData, while the details
// box takes its title from Name, so "Program files" in the list is "Programs" in the box.
const QByteArray kPackage =
    "[INF]\r\nSignature=$VELMORA$\r\n[CategoryData]\r\nNumCat=2\r\nCat1=Program files\r\nCat2=Help files\r\n"
    "[Cat1]\r\nName=Programs\r\nDetails=The new programs.\r\nFileLo=1\r\nFileHi=1\r\n"
    "[Cat2]\r\nFileLo=2\r\nFileHi=2\r\n"
    "[File1]\r\nFlags=COPY_FILE\r\nSrc=a.txt\r\nDest=a.txt\r\n[File2]\r\nSrc=b.txt\r\nDest=b.txt\r\n";

// Members are built in this order, and it matters: dir needs folders, package needs dir, and the
// window's constructor already calls platform::ui(). The package is written last, which is early
// enough because nothing reads it before page 1.
struct Wizard {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  QString dir = folders.work() + QStringLiteral("/update");
  QString package = dir + QStringLiteral("/update.tni");
  frmRenw window;
  Wizard() {
    EXPECT_TRUE(putFile(package, kPackage));
    EXPECT_TRUE(putFile(dir + QStringLiteral("/a.txt"), "a"));
    EXPECT_TRUE(putFile(dir + QStringLiteral("/b.txt"), "b"));
  }
  // Goes forward only, and page must be at most 3: cmdNext_Click stops there, so a larger number
  // would loop for ever.
  void toPage(int page) {
    while (window.currentPage() < page) window.cmdNext_Click();
  }
};

TEST(frmRenw, PageOneSaysWhyAPackageCannotBeUsed) {
  // Covers a missing file, a wrong signature, the right one in lower case, none at all, and a good
  // signature with a target that climbs out of the program folder.
  const struct {
    QByteArray package;  // empty: no file
    QString text;
  } cases[] = {
      {QByteArray(),
       QStringLiteral("The file you specified does not exist.  Click the Back button to return to the previous page "
                      "and make another selection.")},
      {"[INF]\r\nSignature=$ZEPRA$\r\n", kInvalid},
      {"[INF]\r\nSignature=$velmora$\r\n", kInvalid},
      {"[CategoryData]\r\nNumCat=1\r\n", kInvalid},
      {"[INF]\r\nSignature=$VELMORA$\r\nInstallTo=\\..\\..\r\n", kInvalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.package.toStdString());
    Wizard w;
    // The Wizard has already written a valid package, so each case either deletes it or overwrites
    // it.
    if (c.package.isEmpty())
      QFile::remove(w.package);
    else
      EXPECT_TRUE(putFile(w.package, c.package));
    w.window.Form_Load(w.package);
    // isVisible() is false for every child of an unshown window, so without this the last two
    // checks would pass whatever the wizard did.
    w.window.show();
    EXPECT_FALSE(w.window.cmdBack->isEnabled());
    w.window.cmdNext_Click();
    EXPECT_EQ(w.window.currentPage(), 1);
    EXPECT_EQ(w.window.lblCat->text(), c.text);
    EXPECT_FALSE(w.window.cmdNext->isEnabled());
    EXPECT_TRUE(w.window.cmdBack->isEnabled());
    EXPECT_FALSE(w.window.lstUpdate->isVisible());
    EXPECT_FALSE(w.window.cmdDetails->isVisible());
  }
}

TEST(frmRenw, BackKeepsTheTicksUnlessThePackageChanged) {
  Wizard w;
  w.window.Form_Load(w.package);
  w.window.show();
  EXPECT_EQ(w.window.txtBackup->text(), platform::programFolder() + QStringLiteral("/Backup"));
  w.toPage(1);
  ASSERT_EQ(w.window.lstUpdate->count(), 2);
  EXPECT_EQ(w.window.lstUpdate->item(1)->text(), QStringLiteral("Help files"));
  EXPECT_EQ(w.window.ticks(), (QList<bool>{true, true}));
  // Clears category 2, which sits in row 1.
  w.window.lstUpdate->item(1)->setCheckState(Qt::Unchecked);
  w.toPage(3);
  EXPECT_FALSE(w.window.cmdNext->isEnabled());
  // Two steps lead from page 3 to page 1, where the file is read again and found to be the same,
  // so the cleared tick survives.
  w.window.cmdBack_Click();
  w.window.cmdBack_Click();
  EXPECT_EQ(w.window.ticks(), (QList<bool>{true, false}));
  // Another package, or the same one changed, starts again with every category ticked.
  EXPECT_TRUE(putFile(w.package, kPackage + "\r\n"));
  // Leaving page 1 and coming back forces a new read; the extra line end just written is enough to
  // make the package count as another one.
  w.window.cmdBack_Click();
  w.window.cmdNext_Click();
  EXPECT_EQ(w.window.ticks(), (QList<bool>{true, true}));
}

TEST(frmRenw, DetailsShowTheHighlightedCategory) {
  Wizard w;
  w.window.Form_Load(w.package);
  w.toPage(1);
  // No row is current at the first click, so it asks for category 0 and gets the title "Untitled";
  // the second click comes after row 0 is chosen and shows category 1.
  w.ui.expectMsgBox(QString()).expectMsgBox(QStringLiteral("The new programs."));
  w.window.cmdDetails_Click();
  w.window.lstUpdate->setCurrentRow(0);
  w.window.cmdDetails_Click();
  ASSERT_EQ(w.ui.shown().size(), 2u);
  EXPECT_EQ(w.ui.shown()[0].prompt, QString());
  EXPECT_EQ(w.ui.shown()[0].title, QStringLiteral("Untitled"));
  EXPECT_EQ(w.ui.shown()[1].title, QStringLiteral("Programs"));
  // The wizard still holds the package in memory, but Details looks for the file first and reports
  // it missing.
  QFile::remove(w.package);
  w.ui.expectMsgBox(QStringLiteral("Unexpected error:  File does not exist."));
  w.window.cmdDetails_Click();
  EXPECT_EQ(w.ui.pending(), 0);
}

TEST(frmRenw, FinishInstallsTheTickedCategoriesAndEnds) {
  Wizard w;
  w.window.Form_Load(w.package);
  w.window.show();
  w.toPage(1);
  w.window.lstUpdate->item(1)->setCheckState(Qt::Unchecked);
  w.toPage(2);
  const QString backup = w.folders.work() + QStringLiteral("/kept");
  // The trailing backslash is there for Doit to strip; the field is compared with the bare path
  // further down.
  w.window.txtBackup->setText(backup + QStringLiteral("\\"));
  w.toPage(3);
  // Puts an older file in the way, so that the installation has something to replace and the
  // backup something to keep.
  EXPECT_TRUE(putFile(platform::programFolder() + QStringLiteral("/a.txt"), "old a"));
  // While it installs, neither the buttons nor the close box end it.
  int during = 0;
  // Runs whenever the wizard or the installer lets events through. Doit calls doEvents once more
  // after clearing installing_, and the first line leaves that call out of the count.
  w.ui.onDoEvents = [&] {
    if (!w.window.installing()) return;
    ++during;
    EXPECT_FALSE(w.window.cmdCancel->isEnabled());
    EXPECT_FALSE(w.window.cmdFinish->isEnabled());
    w.window.close();
    EXPECT_TRUE(w.window.isVisible());
  };
  w.ui.expectMsgBox(QStringLiteral("Installation complete and successful."));
  w.window.cmdFinish_Click();
  // The hook refers to the local counter, which is destroyed before w, so it must not outlive the
  // run.
  w.ui.onDoEvents = nullptr;
  EXPECT_GE(during, 4);
  EXPECT_EQ(w.ui.pending(), 0);
  EXPECT_EQ(w.ui.shown().back().style, platform::vbInformation);
  EXPECT_EQ(w.ui.shown().back().title, QStringLiteral("Installation"));
  EXPECT_EQ(w.window.txtBackup->text(), backup);
  EXPECT_EQ(fileBytes(platform::programFolder() + QStringLiteral("/a.txt")), QByteArray("a"));
  EXPECT_EQ(fileBytes(backup + QStringLiteral("/a.txt")), QByteArray("old a"));
  EXPECT_FALSE(QFile::exists(platform::programFolder() + QStringLiteral("/b.txt")));
  // The bar reaches 2 although only one category was ticked, so an unticked category counts as
  // progress too.
  EXPECT_EQ(w.window.ProgressBar1->value(), 2);
  EXPECT_FALSE(w.window.isVisible());
}

TEST(frmRenw, AnEmptyBackupFolderSendsTheUserBack) {
  Wizard w;
  w.window.Form_Load(w.package);
  w.window.show();
  w.toPage(3);
  w.window.txtBackup->clear();
  // Only the opening sentence of the message is given here; the wizard's text goes on after it.
  w.ui.expectMsgBox(QStringLiteral("Cannot backup any files because no backup location was specified in the wizard."));
  w.window.cmdFinish_Click();
  // Finish was pressed on page 3, and the wizard itself moved back to the page with the empty
  // field.
  EXPECT_EQ(w.window.currentPage(), 2);
  EXPECT_TRUE(w.window.isVisible());
  EXPECT_FALSE(QFile::exists(platform::programFolder() + QStringLiteral("/a.txt")));
  // Without backing up, the folder is not needed.
  w.window.chkAutoBack->click();
  // The box was changed with click() because setChecked would not run the handler that disables
  // the field.
  EXPECT_FALSE(w.window.txtBackup->isEnabled());
  w.toPage(3);
  w.ui.expectMsgBox(QStringLiteral("Installation complete and successful."));
  w.window.cmdFinish_Click();
  EXPECT_EQ(fileBytes(platform::programFolder() + QStringLiteral("/a.txt")), QByteArray("a"));
}

TEST(frmRenw, ThePickerAndThePicture) {
  Wizard w;
  // The script answers in order: a chosen file, a cancelled dialog, then the box that belongs to
  // the picture.
  w.ui.expectOpen(w.package).expectOpen(std::nullopt).expectMsgBox(QStringLiteral("Tessarin 97 System Update Tool\r\n"));
  w.window.Form_Load(QString());
  w.window.cmdFile_Click();
  w.window.cmdFile_Click();
  // The second, cancelled dialog has left the first choice in place.
  EXPECT_EQ(w.window.txtFilename->text(), w.package);
  EXPECT_EQ(w.ui.fileRequests()[0].filter, QStringLiteral("Installation Information|*.tni|All Files|*.*"));
  // The sum of the four dialog flags: 0x1000 and 0x800 for an existing file and path, 0x4 to hide
  // read-only, 0x2 for the overwrite prompt.
  EXPECT_EQ(w.ui.fileRequests()[0].flags, 0x1806);
  w.window.Image1_Click();
  EXPECT_EQ(w.ui.pending(), 0);
}

}  // namespace
