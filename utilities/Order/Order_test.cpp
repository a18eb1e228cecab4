/*
 * Tests the order program from single amounts up to whole orders that are saved or printed.
 * Dialogs are either built directly on an OrderRecord or opened through frmOrder, with ScriptedUi
 * answering the boxes in the order each test queues them. Handlers such as cmdPrint_Click() and
 * Timer1_Timer() are called directly, so nothing waits for a real click or timer tick. The record
 * links the steps: what one dialog stores there is what the next dialog, the file and the printer
 * show.
 */
#include "utilities/Order/frmOrder.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Folders.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedUi.h"
#include "utilities/Order/OrderLines.h"
#include "utilities/Order/OrderMoney.h"
#include "utilities/Order/Step2.h"
#include "utilities/Order/Step3.h"

namespace {


TEST(Step3, TheTotalFollowsTheNumberOfCopies) {
  // No box is expected, so one that came up while typing would fail the test.
  ScriptedUi ui;
  OrderRecord record;
  Step3 step(record);
  step.Form_Load();
  // The first opening shows the stored nothing.
  EXPECT_EQ(step.txtNum->text(), QStringLiteral("0"));
  EXPECT_EQ(step.lblTotal->text(), QStringLiteral("0"));
  EXPECT_FALSE(step.chkSpecial->isEnabled());
  // The rows form one sequence on the same dialog, so their order matters. "2.5" expects the
  // large-order box enabled only because "7" enabled it just before, and "abc" expects it disabled
  // because the empty text did. For "5" the total is 5 * 6999 = 34995 cents, shown as "$349.95".
  const struct {
    const char* typed;
    const char* total;
    bool special;  // whether the large-order box is enabled
  } cases[] = {
      {"4", "$279.96", false},  {"5", "$349.95", true},   {"10", "$699.9", true}, {"100", "$6999", true},
      {"1", "$69.99", false},   {"", "N/A", false},       {"abc", "N/A", false},  {"7", "$489.93", true},
      {"2.5", "N/A", true},     {"-1", "$-69.99", false}, {"99999999999", "N/A", false},
  };
  for (const auto& c : cases) {
    // The total is read straight after the text is set, with no click between, so it has to follow
    // each change of the text.
    step.txtNum->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(step.lblTotal->text(), QString::fromUtf8(c.total)) << c.typed;
    // Not a number: the box keeps what it was.
    EXPECT_EQ(step.chkSpecial->isEnabled(), c.special) << c.typed;
  }
}

TEST(Step3, OkStoresAWholeNumberAndReopensWithIt) {
  ScriptedUi ui;
  OrderRecord record;
  {
    // The inner block destroys this dialog before the second one opens, so the values seen later
    // can come only from the record.
    Step3 step(record);
    step.Form_Load();
    for (const char* refused : {"", "N/A", "abc", "40000", "-40000"}) {
      // Queued once for each refused text, since a match uses up its expectation. 40000 and -40000
      // are whole numbers but lie outside the 16-bit range of copies.
      ui.expectMsgBox(QStringLiteral("Please enter the number of copies as a whole number."));
      step.txtNum->setText(QString::fromUtf8(refused));
      step.cmdOK_Click();
      EXPECT_FALSE(record.step3) << refused;
    }
    // The same dialog accepts a good number after five refusals: 2 * 6999 = 13998 cents.
    step.txtNum->setText(QStringLiteral("2"));
    step.cmdOK_Click();
  }
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_TRUE(record.step3);
  EXPECT_EQ(record.copies, 2);
  EXPECT_EQ(record.totalCents, 13998);
  Step3 again(record);
  again.Form_Load();
  EXPECT_EQ(again.txtNum->text(), QStringLiteral("2"));
  // A stored total is shown without the "$" that a freshly typed number gets.
  EXPECT_EQ(again.lblTotal->text(), QStringLiteral("139.98"));
}

TEST(OrderMoney, ShowsAmountsWithoutTrailingZeros) {
  // Each pair is checked in both directions, and parsed once more with a "$" in front. The last
  // one is the unit price times the largest 32-bit number, which shows that the product still fits
  // into 64-bit cents.
  const struct {
    qint64 cents;
    const char* shown;
  } cases[] = {{0, "0"}, {13998, "139.98"}, {69990, "699.9"}, {699900, "6999"}, {5, "0.05"}, {-6999, "-69.99"},
               {6999LL * 2147483647LL, "150302380453.53"}};
  for (const auto& c : cases) {
    EXPECT_EQ(OrderMoney::show(c.cents), QString::fromUtf8(c.shown));
    EXPECT_EQ(OrderMoney::parse(QString::fromUtf8(c.shown)), c.cents);
    EXPECT_EQ(OrderMoney::parse(QStringLiteral("$") + QString::fromUtf8(c.shown)), c.cents);
  }
  // "N/A" fails on its characters and "1.234" on its third decimal.
  EXPECT_EQ(OrderMoney::parse(QStringLiteral("N/A")), std::nullopt);
  EXPECT_EQ(OrderMoney::parse(QStringLiteral("1.234")), std::nullopt);
}

TEST(frmOrder, PrintWaitsForTheThreeSteps) {
  FreshFolders folders;
  ScriptedUi ui;
  frmOrder window;
  window.Form_Load();
  const auto ok = [](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdOK")); };
  const auto cancel = [](QWidget& w) { ModalDriver::click(w, QStringLiteral("cmdCancel")); };
  // Queued in the order of the clicks below. Step1 comes twice, first cancelled and then accepted.
  ui.expectModal(QStringLiteral("Step1"), cancel)
      .expectModal(QStringLiteral("Step1"), ok)
      .expectModal(QStringLiteral("Step2"),
                   [](QWidget& w) {
                     // The design's ticks are cleared by the record's start.
                     EXPECT_FALSE(ModalDriver::findAs<QCheckBox>(w, QStringLiteral("chkUpdate"))->isChecked());
                     EXPECT_FALSE(ModalDriver::findAs<QCheckBox>(w, QStringLiteral("chkPUp"))->isChecked());
                     ModalDriver::click(w, QStringLiteral("cmdOK"));
                   })
      .expectModal(QStringLiteral("Comments"), ok)
      .expectModal(QStringLiteral("Step3"), ok);
  EXPECT_FALSE(window.cmdPrint->isEnabled());
  window.cmdStep_Click(0);
  // The print button is checked after the timer's handler has run, because that is where its state
  // is expected to catch up with the record.
  window.Timer1_Timer();
  EXPECT_FALSE(window.record().step1);
  window.cmdStep_Click(0);
  window.cmdStep_Click(1);
  window.cmdComments_Click();
  window.Timer1_Timer();
  // Two steps and the comments are done by now, which must not be enough; only the third step
  // enables printing.
  EXPECT_FALSE(window.cmdPrint->isEnabled());
  window.cmdStep_Click(2);
  window.Timer1_Timer();
  EXPECT_TRUE(window.cmdPrint->isEnabled());
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(window.helpFile(), platform::programFolder() + QStringLiteral("/help/tessarin.hlp"));
}

// A complete order for the saving and printing tests. The address and comments hold line breaks to
// exercise multi-line entries, leastFavourite stays empty, and the total matches the copies: 10 *
// 6999 = 69990. The expected order file is built from these values, so changing one means renewing
// that file.
OrderRecord filled() {
  OrderRecord r;
  r.name = QStringLiteral("Ada Quill");
  r.title = QStringLiteral("Editor");
  r.company = QStringLiteral("Quill & Daughters");
  r.address = QStringLiteral("12 Mill Road\nSpringfield, IL 62701\nUSA");
  r.phone = QStringLiteral("555-0100");
  r.workPhone = QStringLiteral("555-0199");
  r.email = QStringLiteral("ada@example.org");
  r.subscribe = 1;
  r.copies = 10;
  r.totalCents = 69990;
  r.special = 1;
  r.heardFrom = QStringLiteral("Magazine Review");
  r.favourite = QStringLiteral("The colours.");
  r.comments = QStringLiteral("More tags,\nplease.");
  r.quote = 1;
  r.step1 = r.step2 = r.step3 = true;
  return r;
}

TEST(frmOrder, SavesTheOrderForItsOwnerOnly) {
  FreshFolders folders;
  ScriptedUi ui;
  frmOrder window;
  window.record() = filled();
  // Yes to the first question goes on with the order, and No to printing leads to the file and the
  // box that names it.
  ui.expectMsgBox(QStringLiteral("Are you sure"), platform::vbYes)
      .expectMsgBox(QStringLiteral("Would you like to print"), platform::vbNo)
      .expectMsgBox(platform::programFolder() + QStringLiteral("/order.txt has been created."));
  window.cmdPrint_Click();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(ui.shown()[0].title, QStringLiteral("Order"));
  EXPECT_EQ(ui.shown()[0].style, platform::vbYesNo | platform::vbQuestion);
  EXPECT_EQ(ui.shown()[1].title, QStringLiteral("Print"));
  EXPECT_EQ(ui.shown()[2].title, QStringLiteral("Save"));
  EXPECT_EQ(ui.shown()[2].style, platform::vbInformation);
  const QString file = frmOrder::orderFile();
  // With this variable set, the expected file is overwritten with the current output, so the
  // comparison below proves nothing in that run. The block also closes the file, which makes its
  // contents complete before they are read back.
  if (qEnvironmentVariableIsSet("TESSARIN_UPDATE_GOLDEN")) {
    QFile g(QStringLiteral(TESSARIN_TESTDATA "/order.txt"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(fileBytes(file));
  }
  EXPECT_EQ(fileBytes(file), fileBytes(QStringLiteral(TESSARIN_TESTDATA "/order.txt")));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
  // The mask drops the file type bits; 0600 is reading and writing for the owner and nothing for
  // others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A second save replaces the first.
  window.record().name = QStringLiteral("B");
  ui.expectMsgBox(QStringLiteral("has been created."));
  window.SaveIt();
  // Appending to the old file instead of replacing it would give two.
  EXPECT_EQ(fileBytes(file).count("Name:"), 1);
  EXPECT_TRUE(fileBytes(file).contains("Name:        B\r\n"));
  // An address of three lines is three lines of the file.
  const QList<QByteArray> lines = fileBytes(file).split('\n');
  // Splitting at LF leaves the CR on each line. The address is entry 9, so its three lines take 9
  // to 11 and the blank entry after it moves to 12.
  EXPECT_EQ(lines.value(9), QByteArray("12 Mill Road\r"));
  EXPECT_EQ(lines.value(11), QByteArray("USA\r"));
  EXPECT_EQ(lines.value(12), QByteArray("\r"));

  // A folder in the way: a plain box, nothing claimed.
  QFile::remove(file);
  // The file has to go first, since a folder cannot be made where a file of that name exists. A
  // folder there blocks writing whatever rights the test runs with.
  QDir().mkpath(file);
  ui.expectMsgBox(QStringLiteral("could not be saved"));
  EXPECT_FALSE(window.SaveIt());
  EXPECT_EQ(ui.shown().back().style, platform::vbOKOnly);
}

TEST(frmOrder, PrintsInTheFormsFonts) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingPrinter printer;
  frmOrder window;
  window.record() = filled();
  // Just two boxes: after Yes to printing, no message about a created file may follow.
  ui.expectMsgBox(QStringLiteral("Are you sure"), platform::vbYes).expectMsgBox(QStringLiteral("print"), platform::vbYes);
  window.cmdPrint_Click();
  EXPECT_EQ(ui.pending(), 0);
  const QStringList lines = OrderLines::of(window.record());
  // ASSERT rather than EXPECT, because the loop below indexes 47 entries and must not run on a
  // shorter list.
  ASSERT_EQ(lines.size(), 47);
  ASSERT_EQ(printer.lines().size(), 47u);
  const auto& calls = printer.calls();
  ASSERT_EQ(calls.front().kind, QStringLiteral("startDoc"));
  ASSERT_EQ(calls.back().kind, QStringLiteral("endDoc"));
  for (int i = 0; i < 47; ++i) {
    // Shifted by one because call 0 is startDoc; entry 0 is call 1 and entry 46 is call 47.
    const auto& c = calls[static_cast<size_t>(i + 1)];
    EXPECT_EQ(c.text, lines[i]);
    const bool heading = i == 1 || i == 2;
    const bool last = i == 46;
    EXPECT_EQ(c.fontName, heading || last ? QStringLiteral("Times New Roman") : QStringLiteral("Courier New")) << i;
    EXPECT_EQ(c.fontSize, heading ? 24 : last ? 18 : 10) << i;
    EXPECT_EQ(c.fontBold, heading) << i;
  }
  // Printing replaces saving, so no order file may appear.
  EXPECT_FALSE(QFile::exists(frmOrder::orderFile()));

  printer.clear();
  // Makes the job fail at its very end, after the lines have been sent. PrintIt() must still
  // report that as a failure, with a box of its own.
  printer.endDocAnswer = false;
  ui.expectMsgBox(QStringLiteral("The order form could not be printed."));
  EXPECT_FALSE(window.PrintIt());
}

TEST(Comments, AreOptionalAndKeptForTheOrder) {
  ScriptedUi ui;
  // This driver presses nothing, so the window closes without OK and the record must stay empty.
  ui.expectModal(QStringLiteral("Comments"), [](QWidget&) {});
  frmOrder window;
  window.cmdComments_Click();
  EXPECT_EQ(window.record().heardFrom, QString());
  // A reference into the window, so the values set here are what the next opening loads, and the
  // checks at the end see what OK stored.
  auto& r = window.record();
  r.heardFrom = QStringLiteral("Search Engine");
  ui.expectModal(QStringLiteral("Comments"), [](QWidget& w) {
    auto* hear = ModalDriver::findAs<QComboBox>(w, QStringLiteral("comHear"));
    EXPECT_EQ(hear->currentText(), QStringLiteral("Search Engine"));
    EXPECT_EQ(hear->itemText(0), QString());
    EXPECT_EQ(hear->itemText(1), QStringLiteral("Book"));
    ModalDriver::setText(w, QStringLiteral("comHear"), QStringLiteral("A friend's blog"));
    ModalDriver::setChecked(w, QStringLiteral("chkRecommend"), true);
    ModalDriver::click(w, QStringLiteral("cmdOK"));
  });
  window.cmdComments_Click();
  EXPECT_EQ(r.heardFrom, QStringLiteral("A friend's blog"));
  EXPECT_EQ(r.recommend, 1);
  // Accepting the comments must not mark one of the three steps as done.
  EXPECT_FALSE(r.step1 || r.step2 || r.step3);
}

}  // namespace
