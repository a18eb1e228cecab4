// The image dialog: addresses by the link-type settings, picture sizes, the
// alignment preview, the clip-art tree, and OK on each tab.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "dialogs/AlignmentPreview.h"
#include "dialogs/ClipartGallery.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/ImageElement.h"
#include "dialogs/LinkAddress.h"
#include "editor/EditorTesting.h"
#include "editor/TagTestWindow.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

// GoogleTest looks for PrintTo in the namespace of the argument's type, and QString lives in the
// global one. Moved into the anonymous namespace below, this would not be found, and a failed
// comparison would no longer show the plain text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// QStringLiteral works at compile time, so the build has to define TESSARIN_TESTDATA as a string
// literal.
const QString kData = QStringLiteral(TESSARIN_TESTDATA);

TEST(LinkAddress, ByLinkType) {
  const QString file = QStringLiteral("/site/pics/Logo.GIF");
  const QString page = QStringLiteral("/site/index.htm");
  const QString untitled = QStringLiteral("Untitled");
  using N = LinkAddress::Notice;
  // Fills every LinkSettings field the rows vary, so a row depends on no stored setting.
  auto settings = [](int type, const char* url, bool special, const char* path) {
    LinkSettings s;
    s.linkType = type;
    s.defaultURL = QLatin1String(url);
    s.specialImage = special;
    s.imagePath = QLatin1String(path);
    return s;
  };
  const struct {
    LinkSettings settings;
    // Refers to page or untitled above, which both outlive the table.
    const QString& document;
    bool image;
    const char* address;
    N notice;
  } cases[] = {
      {settings(0, "", false, "/images"), page, true, "pics/Logo.GIF", N::None},
      {settings(0, "", false, "/images"), untitled, true, "Logo.GIF", N::Untitled},
      {settings(7, "", false, "/images"), page, true, "pics/Logo.GIF", N::None},  // unknown types count as 0
      {settings(-1, "", false, "/images"), untitled, false, "Logo.GIF", N::Untitled},
      {settings(2, "", false, "/images"), page, true, "Logo.GIF", N::None},
      {settings(2, "", false, "/images"), untitled, true, "Logo.GIF", N::None},
      {settings(3, "", false, "/images"), untitled, true, "/site/pics/Logo.GIF", N::None},
      {settings(1, "http://my.site", false, "/images"), untitled, true, "http://my.site/Logo.GIF", N::None},
      {settings(1, "http://my.site", true, "/pictures"), page, true, "http://my.site/pictures/Logo.GIF", N::None},
      {settings(1, "http://my.site", true, "0"), page, true, "http://my.site/images/Logo.GIF", N::None},
      {settings(1, "http://my.site", true, ""), page, true, "http://my.site/images/Logo.GIF", N::None},
      {settings(1, "http://my.site", true, "/pictures"), page, false, "http://my.site/Logo.GIF", N::None},
      {settings(1, "", false, "/images"), page, true, "http://www.example.com/Logo.GIF", N::NoDefaultURL},
      {settings(1, "0", true, "/pics"), page, true, "http://www.example.com/pics/Logo.GIF", N::NoDefaultURL},
  };
  for (const auto& c : cases) {
    const LinkAddress a = MakeLinkAddress(c.settings, file, c.document, c.image);
    // Several rows expect the same address, so the link type is printed too, to help find the row
    // that failed.
    EXPECT_EQ(a.address, QLatin1String(c.address)) << c.settings.linkType << " " << c.address;
    EXPECT_EQ(a.notice, c.notice) << c.address;
  }
}

TEST(LinkAddress, SettingsAsStored) {
  // Comes before the first read, which expects the defaults that hold while nothing is stored.
  FreshFolders folders;
  LinkSettings s = LinkSettings::read();
  EXPECT_EQ(s.linkType, 0);
  EXPECT_EQ(s.imagePath, QStringLiteral("/images"));
  // A link type that is not a number reads as 0. The settings are read again after the writes
  // because s holds the values of the earlier read.
  WriteSetting(QString(), QStringLiteral("Linking"), QStringLiteral("LinkType"), "x");
  WriteSetting(QString(), QStringLiteral("Linking"), QStringLiteral("DefaultURL"), "");
  WriteSetting(QString(), QStringLiteral("Linking"), QStringLiteral("SpecialImage"), "1");
  s = LinkSettings::read();
  EXPECT_EQ(s.linkType, 0);
  EXPECT_EQ(s.defaultURL, QString());  // stored as one blank
  EXPECT_TRUE(s.specialImage);
}

TEST(ImageElement, SizesTagsAndAlignments) {
  EXPECT_EQ(PictureSize(kData + QStringLiteral("/pics/Logo.GIF")), QSize(48, 32));
  EXPECT_EQ(PictureSize(kData + QStringLiteral("/pics/Photo.jpg")), QSize(40, 30));
  // A broken picture and an absent one both give an invalid size, which is what makes
  // BuildImageTag leave out HEIGHT and WIDTH.
  EXPECT_FALSE(PictureSize(kData + QStringLiteral("/pics/Broken.gif")).isValid());
  EXPECT_FALSE(PictureSize(kData + QStringLiteral("/pics/none.gif")).isValid());

  ImageTag tag;
  tag.src = QStringLiteral("a.gif");
  tag.align = QStringLiteral("None");
  EXPECT_EQ(BuildImageTag(tag), QStringLiteral("<IMG SRC=\"a.gif\" ALIGN=None>"));
  // The same tag filled up fixes the order of the attributes. HEIGHT comes before WIDTH, so 40
  // wide by 30 high ends in HEIGHT=30 WIDTH=40.
  tag.alt = QStringLiteral("an a");
  tag.isMap = true;
  tag.size = QSize(40, 30);
  EXPECT_EQ(BuildImageTag(tag), QStringLiteral("<IMG SRC=\"a.gif\" ALT=\"an a\" ALIGN=None ISMAP HEIGHT=30 WIDTH=40>"));
  ImageTag gallery;
  gallery.src = QStringLiteral("Cat.gif");
  // With altAlways an empty text still writes ALT="", while the empty align writes no ALIGN at
  // all.
  gallery.altAlways = true;
  EXPECT_EQ(BuildImageTag(gallery), QStringLiteral("<IMG SRC=\"Cat.gif\" ALT=\"\">"));

  using P = AlignmentLayout::Picture;
  using T = AlignmentLayout::Text;
  // The picture's place is not the choice itself: "Right" puts the picture at P::Left with the
  // text block on the right. An unknown choice gets the same layout as "None".
  const struct {
    const char* choice;
    P picture;
    T text;
  } layouts[] = {{"None", P::Right, T::Below},       {"Bottom", P::Right, T::BesideBottom},
                 {"Middle", P::Right, T::BesideMiddle}, {"Top", P::Right, T::BesideTop},
                 {"Center", P::Middle, T::Below},    {"Left", P::Right, T::BlockLeft},
                 {"Right", P::Left, T::BlockRight},  {"bogus", P::Right, T::Below}};
  for (const auto& l : layouts) {
    const AlignmentLayout got = AlignmentLayoutFor(QLatin1String(l.choice));
    EXPECT_EQ(got.picture, l.picture) << l.choice;
    EXPECT_EQ(got.text, l.text) << l.choice;
  }
}

TEST(ClipartGallery, TreeFromTheGalleryFiles) {
  const QString images = kData + QStringLiteral("/gallery");
  QStringList tree;
  for (const ClipartNode& n : ReadClipartGallery(images)) {
    QString key = n.key;
    // The keys hold full paths; cutting the gallery folder down to "@" makes them the same on
    // every machine.
    key.replace(images, QStringLiteral("@"));
    // The number of dashes is the depth: none for a gallery, one for a folder, two for a picture.
    // That turns the flat node list into comparable text.
    tree << QString(n.kind == ClipartNode::Kind::Gallery ? 0 : n.kind == ClipartNode::Kind::Folder ? 1 : 2,
                    QLatin1Char('-')) +
                n.text + QStringLiteral(" = ") + key;
  }
  // A picture's key is its file path, a folder's is the gallery file with ":" and its number.
  // Numbers are not closed up: "Fine" stays :2 although no :1 is listed for its gallery.
  // Missing.gal still gets a node, with a substitute name and nothing below it.
  const QStringList expected = {
      QStringLiteral("Zoo = @/Zoo.gal"),
      QStringLiteral("-Animals = @/Zoo.gal:1"),
      QStringLiteral("--Cat = @/Animals/Cat.gif"),
      QStringLiteral("--Untitled Item = @/Animals/Dog.gif"),
      QStringLiteral("-Untitled Folder = @/Zoo.gal:2"),
      QStringLiteral("--Top = @/Top.gif"),
      QStringLiteral("-Bad count = @/Zoo.gal:3"),
      QStringLiteral("Untitled Gallery = @/Missing.gal"),
      QStringLiteral("Escaping = @/Escape.gal"),
      QStringLiteral("-Fine = @/Escape.gal:2"),
  };
  EXPECT_EQ(tree, expected);
  QTemporaryDir empty;
  EXPECT_TRUE(ReadClipartGallery(empty.path()).empty());
  // The ending is matched without regard to case.
  EXPECT_TRUE(IsGalleryFile(QStringLiteral("/x/Zoo.Gal")));
  EXPECT_FALSE(IsGalleryFile(QStringLiteral("/x/Zoo.gif")));
}

// A document window whose Save As gives it the name `saveAs` (or none).
class SavingWindow : public TagTestWindow {
 public:
  // Reports success even when saveAs is empty and the caption stays as it was. A caller therefore
  // cannot go by the return value alone to learn whether the document now has a name.
  bool SaveTheFile() override {
    ++saves;
    if (!saveAs.isEmpty()) caption = saveAs;
    return true;
  }
  QString saveAs;
  int saves = 0;
};

class ImageDlgTest : public ::testing::Test {
 protected:
  ImageDlgTest() {
    window = new SavingWindow;
    app.addDocument(window);
    // The caret stands between the two letters, so an inserted element shows up as a<IMG ...>b.
    window->setDocument(QStringLiteral("ab"), 1);
    app.watch(QStringLiteral("DL_IMAGE_OK"));
  }
  // The driver is registered before the dialog is shown, because it has to work the dialog while
  // the show call is still running; the tests check the document once open returns. The cast
  // relies on the expected name belonging to an ImageDlg.
  void open(std::function<void(ImageDlg&)> driver, bool clipart = false) {
    ui.expectModal(QStringLiteral("ImageDlg"), [driver](QWidget& w) { driver(static_cast<ImageDlg&>(w)); });
    clipart ? ImageDlg::showClipart(app) : ImageDlg::showFor(app);
  }
  QString images() const { return platform::programFolder() + QStringLiteral("/Images"); }
  QString cell(EventCell c) const { return app.scriptState.variables.eventCellText(c); }

  // Members are built in this order and destroyed in reverse, so the folders are there before the
  // application and outlast it.
  FreshFolders folders;
  FakeTessarinApp app;
  ScriptedUi ui;
  SavingWindow* window;
};

TEST_F(ImageDlgTest, LocalAndRemotePictures) {
  const QString logo = kData + QStringLiteral("/pics/Logo.GIF");
  open([&](ImageDlg& d) {
    EXPECT_EQ(d.tab(), ImageDlg::LocalTab);
    EXPECT_EQ(d.cboAlign->currentText(), QStringLiteral("None"));
    // Each expected message is queued just before the click that raises it. Here the filename is
    // still empty, so OK only complains and the dialog stays open for the next steps.
    ui.expectMsgBox(QStringLiteral("You must enter a filename before you can click OK."));
    d.cmdOK_Click();
    ui.expectOpen(logo);
    d.cmdBrowse_Click();
    EXPECT_EQ(d.txtFilename->text(), logo);
    EXPECT_TRUE(d.picLocal->hasPicture());
    d.cboAlign->setCurrentText(QStringLiteral("Right"));
    // The preview follows the combo box at once, without OK.
    EXPECT_EQ(d.picLocal->layoutShown().picture, AlignmentLayout::Picture::Left);
    d.txtAlt->setText(QStringLiteral("Our logo"));
    d.chkIsMap->setChecked(true);
    // This message is only a notice: the same click goes on to insert the element, with the bare
    // file name as its address.
    ui.expectMsgBox(QStringLiteral("This document is untitled."));
    d.cmdOK_Click();
  });
  // Logo.GIF is 48 wide and 32 high, hence HEIGHT=32 WIDTH=48.
  EXPECT_EQ(window->box->Text(), QStringLiteral("a<IMG SRC=\"Logo.GIF\" ALT=\"Our logo\" ALIGN=Right ISMAP HEIGHT=32 WIDTH=48>b"));
  EXPECT_EQ(cell(EventCell::LO), QStringLiteral("1"));
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  EXPECT_EQ(ui.fileRequests()[0].defaultExt, QStringLiteral(".gif"));

  // A saved document links relatively; a picture that cannot be read has no size.
  window->caption = kData + QStringLiteral("/page.htm");
  // Emptying the document lets the next check compare the whole text with the new element alone.
  window->setDocument(QString(), 0);
  open([&](ImageDlg& d) {
    d.txtFilename->setText(kData + QStringLiteral("/pics/Broken.gif"));
    d.cmdOK_Click();
  });
  // The page lies in the test data folder itself, so the address starts at pics/. With no
  // alternative text entered, ALT is left out as well.
  EXPECT_EQ(window->box->Text(), QStringLiteral("<IMG SRC=\"pics/Broken.gif\" ALIGN=None>"));

  // The remote tab takes the address as typed, "http://" alone included.
  window->setDocument(QString(), 0);
  open([&](ImageDlg& d) {
    d.setTab(ImageDlg::RemoteTab);
    d.txtURL->clear();
    ui.expectMsgBox(QStringLiteral("You must enter a valid URL before you can click OK."));
    d.cmdOK_Click();
    // Only an empty address is refused; this one passes although it names no host.
    d.txtURL->setText(QStringLiteral("http://"));
    d.cboRemoteAlign->setCurrentText(QStringLiteral("Center"));
    EXPECT_EQ(d.picRemote->layoutShown().picture, AlignmentLayout::Picture::Middle);
    d.cmdOK_Click();
  });
  EXPECT_EQ(window->box->Text(), QStringLiteral("<IMG SRC=\"http://\" ALIGN=Center>"));
  // HI carries the inserted element and LO the tab it came from, here RemoteTab.
  EXPECT_EQ(cell(EventCell::HI), QStringLiteral("<IMG SRC=\"http://\" ALIGN=Center>"));
  EXPECT_EQ(cell(EventCell::LO), QStringLiteral("2"));
}

TEST_F(ImageDlgTest, GalleryTreeAndPreview) {
  open(
      [&](ImageDlg& d) {
        EXPECT_EQ(d.tab(), ImageDlg::GalleryTab);
        QTreeWidgetItem* ball = d.node(images() + QStringLiteral("/Bullets/RedBall.gif"));
        // ASSERT_TRUE returns from this lambda only, not from the test, but that keeps a null node
        // from being used below.
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->text(0), QStringLiteral("Red Ball"));
        EXPECT_EQ(ball->parent()->text(0), QStringLiteral("Bullets"));
        EXPECT_EQ(ball->parent()->parent()->text(0), QStringLiteral("Tessarin Clipart"));
        // Changing the current item is enough to load the preview; no click is played.
        d.TreeView1->setCurrentItem(ball);
        EXPECT_FALSE(d.picGallery->pixmap().isNull());
        // The gallery has to be tried while a picture is still shown, before the folder clears it;
        // otherwise an untouched preview could not be told from a cleared one.
        d.TreeView1->setCurrentItem(ball->parent()->parent());  // a gallery leaves it
        EXPECT_FALSE(d.picGallery->pixmap().isNull());
        d.TreeView1->setCurrentItem(ball->parent());  // a folder clears it
        EXPECT_TRUE(d.picGallery->pixmap().isNull());
        d.cmdOK_Click();  // a folder: a beep, and the dialog stays
        d.TreeView1->setCurrentItem(nullptr);
        d.cmdOK_Click();
        // One beep for the folder and one for having nothing selected.
        EXPECT_EQ(ui.beeps(), 2);
        EXPECT_FALSE(d.unloaded());
        d.cmdCancel_Click();
      },
      true);
  EXPECT_EQ(window->box->Text(), QStringLiteral("ab"));
}

TEST_F(ImageDlgTest, GalleryPictureOnAnUntitledOrSavedDocument) {
  const QString ball = images() + QStringLiteral("/Bullets/RedBall.gif");
  // Selects the ball, lets `before` queue the expected message, then presses OK. A refused OK
  // leaves the dialog open, so it is cancelled to let the modal call return.
  auto pick = [&](std::function<void()> before) {
    open(
        [&](ImageDlg& d) {
          d.TreeView1->setCurrentItem(d.node(ball));
          before();
          d.cmdOK_Click();
          if (!d.unloaded()) d.cmdCancel_Click();
        },
        true);
  };
  const QString ask = QStringLiteral("You must save this document before you can use the clipart gallery.");
  pick([&] { ui.expectMsgBox(ask, platform::vbNo); });
  EXPECT_EQ(window->saves, 0);
  // Yes leads to a save that returns true, but saveAs is empty and the document remains untitled,
  // so the dialog still inserts nothing.
  pick([&] { ui.expectMsgBox(ask, platform::vbYes); });  // saved nowhere: still untitled
  EXPECT_EQ(window->saves, 1);
  EXPECT_EQ(window->box->Text(), QStringLiteral("ab"));
  // DL_IMAGE_OK, watched since the constructor, must not fire for a refused OK.
  EXPECT_TRUE(app.seenEvents().isEmpty());

  // Saved: the picture goes next to the document, inserted by its bare name.
  const QString site = folders.work() + QStringLiteral("/site");
  // The folder must exist, since the picture is copied into it.
  QDir().mkpath(site);
  window->saveAs = site + QStringLiteral("/page.htm");
  pick([&] { ui.expectMsgBox(ask, platform::vbYes); });
  EXPECT_EQ(window->box->Text(), QStringLiteral("a<IMG SRC=\"RedBall.gif\" ALT=\"\" HEIGHT=32 WIDTH=32>b"));
  EXPECT_EQ(fileBytes(site + QStringLiteral("/RedBall.gif")), fileBytes(ball));
  EXPECT_EQ(cell(EventCell::LO), QStringLiteral("3"));

  // A folder it cannot be copied into: a message, and the dialog stays.
  window->caption = folders.work() + QStringLiteral("/missing/page.htm");
  // The caption now names a file, so no question about saving comes up and the copy itself is what
  // fails.
  window->setDocument(QStringLiteral("ab"), 1);
  pick([&] { ui.expectMsgBox(QStringLiteral("The picture could not be copied into the document's folder.")); });
  EXPECT_EQ(window->box->Text(), QStringLiteral("ab"));

  // A document beside the picture: nothing is copied over itself.
  window->caption = images() + QStringLiteral("/Bullets/page.htm");
  // Taken before the insert, to show afterwards that the picture's bytes are unchanged.
  const QByteArray before = fileBytes(ball);
  // No message is expected at all. The text is still "ab" with the caret at 1, because the failed
  // copy above inserted nothing.
  pick([] {});
  EXPECT_EQ(window->box->Text(), QStringLiteral("a<IMG SRC=\"RedBall.gif\" ALT=\"\" HEIGHT=32 WIDTH=32>b"));
  EXPECT_EQ(fileBytes(ball), before);
}

}  // namespace
