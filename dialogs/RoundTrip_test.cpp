// Every dialog that fills from its element, on a real code editor: insert
// the element, put the caret into it, Edit Selected Tag, check every field,
// OK, and the text is the same to the byte.  Paired elements keep their
// content and get no second end tag.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>

#include "dialogs/ButtonDlg.h"
#include "dialogs/DlgForm.h"
#include "dialogs/DlgInput.h"
#include "dialogs/DlgSelect.h"
#include "dialogs/DlgTextArea.h"
#include "dialogs/DocDlg.h"
#include "dialogs/FrameDlg.h"
#include "dialogs/FrameSet.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/RegisterElementDialogs.h"
#include "dialogs/TableDlg.h"
#include "dialogs/VHyperlink.h"
#include "editor/EditorTesting.h"
#include "editor/SelectedTag.h"
#include "editor/TagHooks.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

// Google Test finds PrintTo through the argument's namespace; QString is global, so this must stay
// outside the unnamed namespace. With it a failed comparison prints readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// Each test gets its own application, editor and hook table. The pattern is to queue a driver with
// expect(), then open the dialog through showFor or editTag, which runs that driver on it.
class RoundTripTest : public ::testing::Test {
 public:
  RoundTripTest() {
    RegisterElementDialogs(hooks);
    editor = app.newEditor();
    box = editor->editBox();
    box->setText(QStringLiteral("before\r\nafter"));
    // "before" and its CR LF take 8 characters, so the caret stands in front of "after" and the
    // first insertion goes between them.
    box->setSelStart(8);
  }

  template <class Dialog>
  void expect(std::function<void(Dialog&)> driver) {
    // The driver is queued under the dialog's class name and runs when a dialog of that class is
    // shown, so expect() has to come before the call that opens it. By then expect() has returned,
    // which is why the driver is captured by value.
    ui.expectModal(QLatin1String(Dialog::staticMetaObject.className()), [driver](QWidget& w) {
      auto* d = dynamic_cast<Dialog*>(&w);
      ASSERT_TRUE(d);
      driver(*d);
    });
  }

  // Puts the caret just inside the first tag that starts with `start` and
  // runs Edit Selected Tag.
  void editTag(const QString& start) {
    // The first match wins, so start must single out one tag: "<FRAME" would also match
    // "<FRAMESET", and "<A " keeps its space to pass over other names that begin with A.
    const int at = static_cast<int>(box->Text().indexOf(start));
    ASSERT_GE(at, 0) << start.toStdString();
    box->setSelStart(at + 2);
    edit_seltag(app, hooks);
  }

  FreshFolders folders;
  EditorApp app;
  ScriptedUi ui;
  TagHooks hooks;
  editDlg* editor;
  richtext::RichTextBox* box;
};

TEST_F(RoundTripTest, InputSelectButtonAndFrameComeBackTheSame) {
  InputFields input;
  input.type = InputFields::CheckBox;
  // Two spaces in a row show that the value comes back without being collapsed or cut at a space.
  input.name = QStringLiteral("two  words");
  input.value = QStringLiteral("a b");
  input.checked = true;
  expect<DlgInput>([&](DlgInput& d) {
    d.showFields(input);
    d.cmdOK_Click();
  });
  DlgInput::showFor(app);

  const SelectFields select{QStringLiteral("s t"), QStringLiteral("v"), QStringLiteral("3"), true,
                            QStringLiteral("Absmiddle")};
  expect<DlgSelect>([&](DlgSelect& d) {
    d.showFields(select);
    d.cmdOK_Click();
  });
  DlgSelect::showFor(app);
  // The caret stands behind the new element; 11 is the 9 characters of "</SELECT>" plus the CR LF
  // before it. The option therefore lands on the empty line between the two tags.
  box->setSelStart(box->SelStart() - 11);  // between the list's tags
  box->setSelText(QStringLiteral("<OPTION>one"));
  // Back to the end of the text, or the button would be written inside the select element.
  box->setSelStart(box->Text().size());

  const ButtonFields button{QStringLiteral("go now"), QStringLiteral("Go"), QStringLiteral("Button"), true};
  expect<ButtonDlg>([&](ButtonDlg& d) {
    d.showFields(button);
    d.cmdOK_Click();
  });
  ButtonDlg::showFor(app);

  FrameFields frame;
  frame.source = QStringLiteral("main page.htm");
  frame.name = QStringLiteral("main");
  frame.marginWidth = QStringLiteral("4");
  frame.scrolling = QStringLiteral("No");
  frame.resize = false;
  frame.border = false;
  expect<FrameDlg>([&](FrameDlg& d) {
    d.showFields(frame);
    d.cmdOK_Click();
  });
  FrameDlg::showFor(app);

  const QString written = box->Text();
  ASSERT_TRUE(written.contains(QLatin1String("\r\n<OPTION>one\r\n</SELECT>")));

  expect<DlgInput>([&](DlgInput& d) {
    const InputFields f = d.fields();
    EXPECT_EQ(f.type, input.type);
    EXPECT_EQ(f.name, input.name);
    EXPECT_EQ(f.value, input.value);
    // The sum is empty only when all three are, so one line checks the fields the check box was
    // never given.
    EXPECT_EQ(f.length + f.width + f.maxLength, QString());
    EXPECT_TRUE(f.checked);
    EXPECT_TRUE(d.chkChecked->isEnabled());
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<INPUT"));
  expect<DlgSelect>([&](DlgSelect& d) {
    const SelectFields f = d.fields();
    EXPECT_EQ(f.name, select.name);
    EXPECT_EQ(f.value, select.value);
    EXPECT_EQ(f.rows, select.rows);
    EXPECT_TRUE(f.multiple);
    EXPECT_EQ(f.align, select.align);
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<SELECT"));
  expect<ButtonDlg>([&](ButtonDlg& d) {
    const ButtonFields f = d.fields();
    EXPECT_EQ(f.name, button.name);
    EXPECT_EQ(f.value, button.value);
    EXPECT_EQ(f.type, button.type);
    EXPECT_TRUE(f.disabled);
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<BUTTON"));
  expect<FrameDlg>([&](FrameDlg& d) {
    const FrameFields f = d.fields();
    EXPECT_EQ(f.source, frame.source);
    EXPECT_EQ(f.name, frame.name);
    EXPECT_EQ(f.marginWidth, frame.marginWidth);
    EXPECT_EQ(f.marginHeight, QLatin1String(FrameFields::kDefault));
    EXPECT_EQ(f.scrolling, frame.scrolling);
    EXPECT_FALSE(f.resize);
    EXPECT_FALSE(f.border);
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<FRAME"));

  EXPECT_EQ(box->Text(), written);
  EXPECT_EQ(box->Text().count(QLatin1String("</SELECT>")), 1);
  EXPECT_EQ(box->Text().count(QLatin1String("</BUTTON>")), 1);
}

TEST_F(RoundTripTest, FormTextAreaAndFrameSetKeepTheirContent) {
  expect<DlgForm>([&](DlgForm& d) {
    d.showFields({QStringLiteral("/cgi-bin/do it"), true});
    d.cmdOK_Click();
  });
  DlgForm::showFor(app);
  // The text area and then the frame set are therefore written inside the form.
  box->setSelStart(box->SelStart() - 7);  // before "</FORM>"
  // The value holds what is easily lost or misread: leading spaces, text that looks like an
  // attribute, and an empty line.
  const TextAreaFields area{QStringLiteral("notes"), QStringLiteral("4"), QStringLiteral("30"),
                            QStringLiteral("first line\r\n  x = 5\r\n\r\nlast")};
  expect<DlgTextArea>([&](DlgTextArea& d) {
    d.showFields(area);
    d.cmdOK_Click();
  });
  DlgTextArea::showFor(app);
  FrameSetFields frameSet;
  frameSet.columns = false;
  frameSet.rows = QStringLiteral("30%,*");
  // Two further attributes, one a line; the second has a comma and a space inside its quotes,
  // which must not split it.
  frameSet.other = QStringLiteral("BORDER=0\r\nONLOAD=\"go(1, 2)\"");
  expect<FrameSet>([&](FrameSet& d) {
    d.showFields(frameSet);
    d.cmdOK_Click();
  });
  FrameSet::showFor(app);
  const QString written = box->Text();

  expect<DlgForm>([&](DlgForm& d) {
    EXPECT_EQ(d.fields().address, QStringLiteral("/cgi-bin/do it"));
    EXPECT_TRUE(d.fields().post);
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<FORM"));
  // On its opening tag alone the text area leaves its content be.
  expect<DlgTextArea>([&](DlgTextArea& d) {
    EXPECT_EQ(d.fields().name, area.name);
    EXPECT_EQ(d.fields().rows, area.rows);
    EXPECT_EQ(d.fields().cols, area.cols);
    EXPECT_FALSE(d.txtValue->isEnabled());
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<TEXTAREA"));
  expect<FrameSet>([&](FrameSet& d) {
    const FrameSetFields f = d.fields();
    EXPECT_FALSE(f.columns);
    EXPECT_EQ(f.rows, frameSet.rows);
    EXPECT_EQ(f.other, frameSet.other);
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<FRAMESET"));
  EXPECT_EQ(box->Text(), written);

  // The whole text area selected: its value is read and written back.
  const int start = static_cast<int>(written.indexOf(QLatin1String("<TEXTAREA")));
  // 11 is the length of "</TEXTAREA>", so the selection takes in the end tag.
  const int end = static_cast<int>(written.indexOf(QLatin1String("</TEXTAREA>"))) + 11;
  box->model().select(start, end - start);
  expect<DlgTextArea>([&](DlgTextArea& d) {
    EXPECT_EQ(d.fields().defaultValue, area.defaultValue);
    EXPECT_TRUE(d.txtValue->isEnabled());
    d.cmdOK_Click();
  });
  // Opened directly, since editTag would move the caret and lose the selection.
  DlgTextArea::showFor(app);
  EXPECT_EQ(box->Text(), written);
}

TEST_F(RoundTripTest, TableImageAndLinkReplaceTheirOpeningTagOnly) {
  box->setText(QStringLiteral("<TABLE BORDER=0>\r\n<TR><TD>x</TD></TR>\r\n</TABLE>\r\n<IMG SRC=\"old.gif\">\r\n"
                              "<A HREF=\"old.htm\">the text</A>"));
  expect<TableDlg>([&](TableDlg& d) {
    // Only the border is changed. The cell spacing, cell padding and ALIGN=None in the text
    // expected below come from the dialogs' own values, as the old tags had none.
    d.txtBorder->setText(QStringLiteral("2"));
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<TABLE"));
  expect<ImageDlg>([&](ImageDlg& d) {
    d.setTab(ImageDlg::RemoteTab);
    d.txtURL->setText(QStringLiteral("http://example.com/new.gif"));
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<IMG"));
  expect<VHyperlink>([&](VHyperlink& d) {
    // The link text lies outside the opening tag being replaced, so it cannot be edited here and
    // "the text" stays as it was.
    EXPECT_FALSE(d.txtHyperText->isEnabled());
    d.setTab(VHyperlink::AnchorTab);
    d.txtAnchor->setText(QStringLiteral("top"));
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<A "));
  EXPECT_EQ(box->Text(),
            QStringLiteral("<TABLE BORDER=2 CELLSPACING=2 CELLPADDING=1>\r\n<TR><TD>x</TD></TR>\r\n</TABLE>\r\n"
                           "<IMG SRC=\"http://example.com/new.gif\" ALIGN=None>\r\n<A HREF=\"#top\">the text</A>"));
}

TEST_F(RoundTripTest, DocumentDialogTwiceChangesNothing) {
  box->setText(QStringLiteral("<HTML><HEAD><TITLE>Old</TITLE>\r\n<STYLE>\r\nP { margin: 0 }\r\n</STYLE>\r\n"
                              "<META NAME=\"keywords\" CONTENT=\"a, b\"></HEAD>\r\n<BODY bgcolor=#ffffff onload=\"go()\">\r\n"
                              "<P>text</P>\r\n"));
  expect<DocDlg>([&](DocDlg& d) {
    d.txtTitle->setText(QStringLiteral("New title"));
    d.txtAuthor->setText(QStringLiteral("A. Writer"));
    d.cmdOK_Click();
  });
  DocDlg::showFor(app);
  const QString written = box->Text();
  // The dialog rewrites bgcolor in capitals, name and hex value alike, and passes onload through
  // as it stood.
  EXPECT_TRUE(written.endsWith(QLatin1String("<BODY BGCOLOR=#FFFFFF onload=\"go()\">\r\n<P>text</P>\r\n")));

  DocumentHead seen;
  expect<DocDlg>([&](DocDlg& d) {
    // Copied out before OK, so seen holds what the dialog read from the text the first pass wrote.
    seen = d.fields();
    d.cmdOK_Click();
  });
  editTag(QStringLiteral("<BODY"));
  EXPECT_EQ(box->Text(), written);
  EXPECT_EQ(seen.title, QStringLiteral("New title"));
  EXPECT_EQ(seen.author, QStringLiteral("A. Writer"));
  // The first pass's generator tag is read back once, and the unchanged text above shows that the
  // second OK adds no other.
  EXPECT_EQ(seen.meta.count(DocumentHead::generatorTag()), 1);
  EXPECT_EQ(seen.colours[DocumentHead::Background], QStringLiteral("#FFFFFF"));
}

}  // namespace
