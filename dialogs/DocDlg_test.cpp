// The document dialog: pages before and after OK as golden pairs, the fields
// it reads, its lists, and the colour preview.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "dialogs/ColourPreview.h"
#include "dialogs/DialogWidgets.h"
#include "dialogs/DocDlg.h"
#include "editor/EditorTesting.h"
#include "editor/TagTestWindow.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

// gtest finds this overload through the namespace of QString, which is the global one, so it has
// to stay outside the unnamed namespace below. With it a failed comparison prints the two texts as
// readable words.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using DialogWidgets::entries;

const QString kData = QStringLiteral(TESSARIN_TESTDATA "/doc/");

// Each test gets its own app with one window in it. A test puts a page into the window, passes
// open() a driver that works the dialog, and reads the window's text as soon as open() returns, so
// it counts on the dialog being finished by then.
class DocDlgTest : public ::testing::Test {
 protected:
  DocDlgTest() {
    window = new TagTestWindow;
    app.addDocument(window);
    app.watch(QStringLiteral("DL_DOCUMENT_OK"));
  }
  void open(std::function<void(DocDlg&)> driver) {
    // The driver is registered before the dialog is shown, as showFor() leaves no later moment for
    // it. The static cast holds only while the object name DocDlg belongs to that class.
    ui.expectModal(QStringLiteral("DocDlg"), [driver](QWidget& w) { driver(static_cast<DocDlg&>(w)); });
    DocDlg::showFor(app);
  }

  FreshFolders folders;
  FakeTessarinApp app;
  ScriptedUi ui;
  TagTestWindow* window;
};

TEST_F(DocDlgTest, PagesAfterOk) {
  // Each name stands for two files, the page (metas.htm) and what OK must make of it
  // (metas.after.htm). A new case needs both files and its name here.
  for (const char* page : {"carryover", "nobody", "textafter", "metas", "colours"}) {
    const QString before = QString::fromUtf8(fileBytes(kData + QLatin1String(page) + QStringLiteral(".htm")));
    const QString after = QString::fromUtf8(fileBytes(kData + QLatin1String(page) + QStringLiteral(".after.htm")));
    window->setDocument(before, 5);
    // Nothing is edited before OK, so any change in the page comes from reading the head and
    // building it again.
    open([](DocDlg& d) { d.cmdOK_Click(); });
    EXPECT_EQ(window->box->Text(), after) << page;
    // The head text is HI; it stands at the start of the page.
    const QString head = app.scriptState.variables.eventCellText(EventCell::HI);
    EXPECT_TRUE(window->box->Text().startsWith(head)) << page;
    // Once written, the page stays as it is.
    open([](DocDlg& d) { d.cmdOK_Click(); });
    EXPECT_EQ(window->box->Text(), after) << page << " (again)";
  }
}

TEST_F(DocDlgTest, FieldsReadFromThePage) {
  window->setDocument(QString::fromUtf8(fileBytes(kData + QStringLiteral("carryover.htm"))), 0);
  open([&](DocDlg& d) {
    // This declaration is not one of docTypes(), so the box has to show the page's own line and
    // not just the nearest entry of its list.
    EXPECT_EQ(d.cboDocType->currentText(), QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"));
    EXPECT_EQ(d.txtTitle->text(), QStringLiteral("A title over two lines"));
    EXPECT_EQ(d.txtAuthor->text(), QStringLiteral("Ann Writer"));
    EXPECT_TRUE(d.chkBackground->isChecked());
    EXPECT_EQ(d.txtBackground->text(), QStringLiteral("paper.gif"));
    EXPECT_EQ(d.fields().colours[DocumentHead::Background], QStringLiteral("#FFFFEE"));
    // The reader puts colour values in capitals, so this holds however the page writes the name.
    EXPECT_EQ(d.fields().colours[DocumentHead::Text], QStringLiteral("NAVY"));
    // The blank inside the quotes must not split the attribute; it comes back in one piece.
    EXPECT_EQ(d.fields().bodyExtra, QStringLiteral("onload=\"start(1, 2)\""));
    // Three ways into the list: the generator that a new DocumentHead starts with, an HTTP-EQUIV
    // tag rebuilt with its kind in capitals, and a NAME tag kept letter for letter, double blank
    // included.
    EXPECT_EQ(entries(d.lstMeta),
              (QStringList{DocumentHead::generatorTag(),
                           QStringLiteral("<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\">"),
                           QStringLiteral("<meta name=\"description\" content=\"A page  with blanks\">")}));
    EXPECT_EQ(d.lstCustom->count(), 6);
    d.cmdCancel_Click();
  });
  // Without a declaration on the first line the default stays.
  window->setDocument(QStringLiteral("\r\n<!DOCTYPE x>"), 0);
  open([&](DocDlg& d) {
    EXPECT_EQ(d.cboDocType->currentText(), DocumentHead::docTypes().front());
    d.cmdCancel_Click();
  });
  EXPECT_EQ(window->box->Text(), QStringLiteral("\r\n<!DOCTYPE x>"));
}

TEST_F(DocDlgTest, ListsAndColours) {
  window->setDocument(QStringLiteral("<BODY>"), 0);
  open([&](DocDlg& d) {
    // The generator stays; other entries go.
    d.lstMeta->setCurrentRow(0);
    ui.expectMsgBox(QStringLiteral("Cannot delete the Generator item."));
    d.cmdRemoveMeta_Click();
    ui.expectInputBox(QStringLiteral("Type the meta tag and any attributes it has into the box below."),
                      QStringLiteral("<META NAME=\"robots\" CONTENT=\"none\">"));
    d.cmdAddMeta_Click();
    ui.expectInputBox(QStringLiteral("Please type the custom tag you want to insert."), QString());
    d.cmdAddCustom_Click();  // nothing typed, nothing added
    ui.expectInputBox(QStringLiteral("Please type the custom tag you want to insert."), QStringLiteral("<BASE HREF=x>"));
    d.cmdAddCustom_Click();
    ui.expectInputBox(QStringLiteral("Please type the custom tag you want to insert."), QStringLiteral("<!-- gone -->"));
    d.cmdAddCustom_Click();
    // The page had nothing to carry, so the BASE entry is row 0 and the comment typed after it is
    // row 1.
    d.lstCustom->setCurrentRow(1);
    d.cmdRemoveCustom_Click();
    d.lstCustom->clearSelection();
    d.cmdRemoveCustom_Click();  // none selected: nothing
    EXPECT_EQ(entries(d.lstCustom), QStringList{QStringLiteral("<BASE HREF=x>")});

    // Colours: the element list and the value box, as typed.
    EXPECT_EQ(d.txtValue->text(), QStringLiteral("#000000"));
    d.picPreview_Click(DocumentHead::Background);
    EXPECT_EQ(d.lstElement->currentItem()->text(), QStringLiteral("Background"));
    // The page gives no BGCOLOR, so the value for Background is empty and not a default colour.
    EXPECT_EQ(d.txtValue->text(), QString());
    d.txtValue->setText(QStringLiteral("#800080"));
    EXPECT_EQ(d.picPreview->colourOf(DocumentHead::Background), QColor(0x80, 0, 0x80));
    // The list is sorted by name and not in the order of the enum, hence the lookup of the row.
    d.lstElement->setCurrentRow(DocDlg::rowOfElement(DocumentHead::VisitedLink));
    d.txtValue->setText(QStringLiteral("#ff0000"));
    d.cmdOK_Click();
  });
  // Only the two colours set above reach the body tag; the #000000 first shown in the value box is
  // not written. The red stays in small letters, since capitals are made on reading alone.
  EXPECT_EQ(window->box->Text(),
            DocumentHead::docTypes().front() +
                QStringLiteral("\r\n<HTML>\r\n\r\n<HEAD>\r\n<TITLE></TITLE>\r\n"
                               "<META HTTP-EQUIV=\"Author\" CONTENT=\"\">\r\n<META HTTP-EQUIV=\"Reply-To\" CONTENT=\"\">\r\n") +
                DocumentHead::generatorTag() +
                QStringLiteral("\r\n<META NAME=\"robots\" CONTENT=\"none\">\r\n<BASE HREF=x>\r\n\r\n"
                               "<BODY BGCOLOR=#800080 VLINK=#ff0000>\r\n"));
}

TEST(ColourPreview, ValuesToColours) {
  const std::pair<const char*, QColor> cases[] = {
      {"#800080", QColor(0x80, 0, 0x80)}, {"#FF0000", QColor(255, 0, 0)}, {"#0000FF", QColor(0, 0, 255)},
      {"#00ff00", QColor(0, 255, 0)},     {"", Qt::black},                {"#", Qt::black},
      {"xyz", Qt::black},                 {"#12345G", Qt::black},         {"#FF", QColor(0, 0, 255)},
  };
  // A short value counts from its low end: "#FF" is 0x0000FF and so blue. One bad digit, as in
  // "#12345G", makes the whole value black.
  for (const auto& [value, colour] : cases) EXPECT_EQ(PreviewColour(QLatin1String(value)), colour) << value;

  ColourPreview preview;
  preview.setColours({});
  for (int e = 0; e < DocumentHead::kColours; ++e) EXPECT_EQ(preview.colourOf(e), QColor(Qt::black));
  EXPECT_EQ(preview.elementAt(QPoint(200, 110)), DocumentHead::Background);
  EXPECT_EQ(preview.elementAt(QPoint(12, 12)), DocumentHead::Text);
}

}  // namespace
