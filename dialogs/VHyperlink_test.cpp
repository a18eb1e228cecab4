// The hyperlink dialog: the tag each tab builds, the URL history, the
// project list, and surf mode with the browser control.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/DialogWidgets.h"
#include "dialogs/ProjectLinks.h"
#include "dialogs/UrlHistory.h"
#include "dialogs/VHyperlink.h"
#include "editor/EditorTesting.h"
#include "editor/TagTestWindow.h"
#include "frame/FrameMenus.h"
#include "frame/shared/Settings.h"
#include "platform/ProfileFile.h"
#include "tests/support/FakeBrowser.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using DialogWidgets::entries;

const QString kData = QStringLiteral(TESSARIN_TESTDATA);

class VHyperlinkTest : public ::testing::Test {
 protected:
  VHyperlinkTest() {
    window = new TagTestWindow;
    app.addDocument(window);
    window->setDocument(QString(), 0);
    app.watch(QStringLiteral("DL_LINK_OK"));
  }
  void open(std::function<void(VHyperlink&)> driver) {
    ui.expectModal(QStringLiteral("VHyperlink"), [driver](QWidget& w) { driver(static_cast<VHyperlink&>(w)); });
    VHyperlink::showFor(app);
  }
  QString text() const { return window->box->Text(); }
  QString cell(EventCell c) const { return app.scriptState.variables.eventCellText(c); }

  FreshFolders folders;
  FakeTessarinApp app;
  ScriptedUi ui;
  TagTestWindow* window;
};

TEST_F(VHyperlinkTest, EachTabBuildsItsTag) {
  // A disk file below the document, with a target appended as typed.
  window->caption = QStringLiteral("/site/index.htm");
  open([&](VHyperlink& d) {
    EXPECT_FALSE(d.txtURL->isEnabled());
    ui.expectMsgBox(QStringLiteral("You must enter a filename before you can click OK."));
    d.cmdOK_Click();
    d.txtFilename->setText(QStringLiteral("/site/Docs/Page One.htm"));
    d.txtTarget->setText(QStringLiteral("#part\" TARGET=\"main"));
    d.txtHyperText->setText(QStringLiteral("the link"));
    d.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"Docs/Page One.htm#part\" TARGET=\"main\">the link</A>"));
  EXPECT_EQ(cell(EventCell::HI), text());
  EXPECT_EQ(cell(EventCell::LO), QStringLiteral("1"));
  EXPECT_EQ(colourRuns(window->box->model()),
            QStringLiteral("T[<A HREF=\"Docs/Page One.htm#part\" TARGET=\"main\">]K[the link]T[</A>]"));

  // Untitled: the bare name after the message.
  window->caption = QStringLiteral("Untitled");
  window->setDocument(QString(), 0);
  open([&](VHyperlink& d) {
    d.txtFilename->setText(QStringLiteral("/site/Docs/Page.htm"));
    ui.expectMsgBox(QStringLiteral("This document is untitled."));
    d.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"Page.htm\"></A>"));

  // Remote, with its own target.
  window->setDocument(QString(), 0);
  open([&](VHyperlink& d) {
    d.optRemote_Click();
    EXPECT_TRUE(d.txtURL->isEnabled());
    EXPECT_FALSE(d.txtFilename->isEnabled());
    d.txtURL->clear();
    ui.expectMsgBox(QStringLiteral("You must enter a URL before you can click OK."));
    d.cmdOK_Click();
    d.txtURL->setText(QStringLiteral("http://example.com/"));
    d.txtRemoteTarget->setText(QStringLiteral("\" TARGET=\"_top"));
    d.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"http://example.com/\" TARGET=\"_top\"></A>"));

  // Anchors: an existing one and a new one.
  window->setDocument(QString(), 0);
  open([&](VHyperlink& d) {
    d.setTab(VHyperlink::AnchorTab);
    d.txtAnchor->setText(QStringLiteral("end"));
    d.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"#end\"></A>"));
  window->setDocument(QString(), 0);
  open([&](VHyperlink& d) {
    d.setTab(VHyperlink::AnchorTab);
    d.optNew_Click();
    EXPECT_FALSE(d.txtAnchor->isEnabled());
    d.txtName->setText(QStringLiteral("top"));
    d.txtHyperText->setText(QStringLiteral("Top"));
    d.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<A NAME=\"top\">Top</A>"));
  EXPECT_EQ(cell(EventCell::LO), QStringLiteral("3"));
}

TEST_F(VHyperlinkTest, HistoryIsListedSortedAndRewrittenWithoutPasswords) {
  // Missing: "(None)" alone.
  open([&](VHyperlink& d) {
    EXPECT_EQ(entries(d.lstHistory), QStringList{QStringLiteral("(None)")});
    d.cmdCancel_Click();
  });

  QFile::copy(kData + QStringLiteral("/history/in.his"), UrlHistory::path());
  open([&](VHyperlink& d) {
    EXPECT_EQ(entries(d.lstHistory),
              (QStringList{QStringLiteral("(None)"), QString(), QStringLiteral("ftp://anon:pw@ftp.example/pub"),
                           QStringLiteral("http://b.example/"), QStringLiteral("http://b.example/"),
                           QStringLiteral("HTTP://Upper.example/"), QStringLiteral("http://user:secret@a.example/x"),
                           QStringLiteral("mailto:me@x.example")}));
    // A click fills the box of the option chosen; "(None)" does nothing.
    d.lstHistory_Click(d.lstHistory->item(0));
    EXPECT_EQ(d.txtFilename->text(), QString());
    d.lstHistory_Click(d.lstHistory->item(3));
    EXPECT_EQ(d.txtFilename->text(), QStringLiteral("http://b.example/"));
    d.optRemote_Click();
    d.lstHistory_Click(d.lstHistory->item(5));
    EXPECT_EQ(d.txtURL->text(), QStringLiteral("HTTP://Upper.example/"));
    d.txtURL->setText(QStringLiteral("http://new.example/page?q=a:b@c"));
    d.cmdOK_Click();
  });
  EXPECT_EQ(fileBytes(UrlHistory::path()), fileBytes(kData + QStringLiteral("/history/out.his")));
  EXPECT_EQ(UrlHistory::withoutPassword(QStringLiteral("http://a:b@h/x@y")), QStringLiteral("http://a@h/x@y"));
  EXPECT_EQ(UrlHistory::withoutPassword(QStringLiteral("http://h:8080/")), QStringLiteral("http://h:8080/"));
}

TEST_F(VHyperlinkTest, ProjectItemsAreListedByTheirFiles) {
  const QString site = kData + QStringLiteral("/project/site.tnp");
  const QStringList expected = {QStringLiteral("http://www.site.example/index.htm"),
                                QStringLiteral("http://www.site.example/images/Logo.GIF"),
                                QStringLiteral("http://www.site.example/docs/guide/guide.htm"),
                                QStringLiteral("http://www.site.example/docs/guide/toc.htm"),
                                QStringLiteral("http://www.site.example/loose.htm")};
  EXPECT_EQ(ProjectLinkEntries(platform::ProfileFile::read(site)), expected);
  EXPECT_EQ(ProjectLinkEntries(platform::ProfileFile::read(kData + QStringLiteral("/project/nobase.tnp"))),
            (QStringList{QStringLiteral("index.htm"), QStringLiteral("images/Logo.GIF"),
                         QStringLiteral("docs/guide/guide.htm"), QStringLiteral("docs/guide/toc.htm"),
                         QStringLiteral("loose.htm")}));

  open([&](VHyperlink& d) {
    d.setTab(VHyperlink::ProjectTab);
    // Typed letter by letter: filled only once the text names the file.
    int fillings = 0;
    QObject::connect(d.lstProject->model(), &QAbstractItemModel::rowsInserted, [&] { ++fillings; });
    for (qsizetype n = 1; n <= site.size(); ++n) {
      d.txtProject->setText(site.left(n));
      EXPECT_EQ(d.lstProject->isEnabled(), n == site.size()) << n;
    }
    EXPECT_EQ(entries(d.lstProject), expected);
    d.txtProject->setText(site + QStringLiteral("x"));
    EXPECT_FALSE(d.lstProject->isEnabled());
    EXPECT_EQ(d.lstProject->count(), 5);  // kept while disabled
    d.txtProject->setText(QStringLiteral("  ") + site + QStringLiteral(" "));
    EXPECT_EQ(entries(d.lstProject), expected);  // the same file: not read again
    EXPECT_EQ(fillings, 5);
    ui.expectMsgBox(QStringLiteral("You must choose a project item before you can click OK."));
    d.cmdOK_Click();
    d.lstProject->setCurrentRow(2);
    d.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"http://www.site.example/docs/guide/guide.htm\"></A>"));
  EXPECT_EQ(cell(EventCell::LO), QStringLiteral("2"));
  EXPECT_EQ(ui.mousePointer(), platform::vbDefault);
}

TEST_F(VHyperlinkTest, SurfModeFollowsTheBrowser) {
  FakeBrowser::Installed browsers;
  const QString ask = QStringLiteral("You are about to enter Surf Mode.");
  open([&](VHyperlink& d) {
    d.optRemote_Click();
    ui.expectMsgBox(ask, platform::vbNo);
    d.cmdSurf_Click();
    EXPECT_FALSE(d.surfing());
    EXPECT_EQ(browsers.made(), 0);

    ui.expectMsgBox(ask, platform::vbYes);
    d.cmdSurf_Click();
    ASSERT_TRUE(d.surfing());
    FakeBrowser* b = browsers.last();
    ASSERT_TRUE(b);
    const QString home = FrameMenus::webAddress(QStringLiteral("onweb_item(0)"));
    EXPECT_EQ(b->requested, QStringList{home});
    EXPECT_EQ(d.txtURL->text(), home);
    EXPECT_TRUE(d.lstHistory->isHidden());
    EXPECT_TRUE(d.lblHistory->isHidden());
    EXPECT_FALSE(d.fraBrowser->isHidden());
    EXPECT_FALSE(d.cmdOK->isDefault());

    // Enter in the URL box goes there; the page's own moves show in the box.
    d.txtURL->setText(QStringLiteral("http://example.com/a"));
    EXPECT_TRUE(d.txtURL_Enter());
    EXPECT_EQ(b->locationURL(), QStringLiteral("http://example.com/a"));
    b->navigate(QStringLiteral("http://example.com/b"));
    EXPECT_EQ(d.txtURL->text(), QStringLiteral("http://example.com/b"));
    ui.expectMsgBox(QStringLiteral("Web browsing within Tessarin is limited to one window only."));
    EXPECT_TRUE(b->requestNewWindow(QStringLiteral("http://example.com/popup")));
    EXPECT_EQ(b->locationURL(), QStringLiteral("http://example.com/b"));

    ui.expectMsgBox(QStringLiteral("Really quit surf mode?"), platform::vbYes);
    d.cmdSurf_Click();
    EXPECT_FALSE(d.surfing());
    EXPECT_EQ(b->stops, 1);
    EXPECT_FALSE(d.lstHistory->isHidden());
    EXPECT_TRUE(d.fraBrowser->isHidden());
    EXPECT_TRUE(d.cmdOK->isDefault());
    EXPECT_FALSE(d.txtURL_Enter());
    d.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<A HREF=\"http://example.com/b\"></A>"));
}

TEST_F(VHyperlinkTest, WithoutABrowserThereIsNoSurfMode) {
  open([&](VHyperlink& d) {
    d.optRemote_Click();
    ui.expectMsgBox(QStringLiteral("You are about to enter Surf Mode."), platform::vbYes);
    d.cmdSurf_Click();
    EXPECT_FALSE(d.surfing());
    EXPECT_FALSE(d.lstHistory->isHidden());
    d.cmdCancel_Click();
  });
  EXPECT_EQ(text(), QString());
}

}  // namespace
