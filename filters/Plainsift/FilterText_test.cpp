/*
 * Checks the text filter from its dialogs up to the loadable module. The dialog tests call the
 * button handlers directly, while the FilterText and module tests go through modal runs. In both,
 * a ScriptedUi stands in for the user: the test queues the expected boxes, pickers and modal
 * dialogs in order, the code consumes them, and pending() == 0 shows that none was left over.
 * Files are made afresh for each test or table, so real conversions can run and their bytes be
 * compared.
 */
#include "filters/Plainsift/FilterText.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "filters/Plainsift/ExportDlg.h"
#include "filters/Plainsift/ImportDlg.h"
#include "platform/Activation.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Both texts are compared exactly with the prompt shown, so wording here and in the dialog must
// change together.
const QString kMissing =
    QStringLiteral("On or more required values from this dialog are missing.  Please fill them in and try again.");
const QString kErrors = QStringLiteral("Errors occured during this operation.");



// The members initialise in declaration order: dir needs folders, and text and page need dir.
// Creating "folder" with mkpath also creates the work folder above it, so it has to come before
// the two putFile calls.
struct Files {
  FreshFolders folders;
  QString dir = folders.work();
  QString text = dir + QStringLiteral("/notes.txt");
  QString page = dir + QStringLiteral("/page.htm");
  Files() {
    QDir().mkpath(dir + QStringLiteral("/folder"));
    EXPECT_TRUE(putFile(text, "Hello\r\n"));
    EXPECT_TRUE(putFile(page, "<B>Hi</B>\r\n"));
  }
};

// Runs one table of From and To values against either dialog. The word "text" picks notes.txt as
// the source and anything else picks page.htm. The row with "/folder/../" names the source a
// second way: for notes.txt the target is <work>/folder/../notes.txt, which is the same file, so
// the conversion has to be refused with kErrors instead of overwriting its input.
template <class Dialog>
void expectOkTable(const QString& source) {
  Files f;
  const QString src = source == QLatin1String("text") ? f.text : f.page;
  const struct {
    QString from;
    QString to;
    QString message;  // empty: the conversion succeeds
  } cases[] = {
      {QString(), f.dir + QStringLiteral("/out"), kMissing},
      {src, QString(), kMissing},
      {f.dir + QStringLiteral("/folder"), f.dir + QStringLiteral("/out"),
       QStringLiteral("The file %1/folder does not exist.").arg(f.dir)},
      {f.dir + QStringLiteral("/*.txt"), f.dir + QStringLiteral("/out"),
       QStringLiteral("The file %1/*.txt does not exist.").arg(f.dir)},
      {f.dir + QStringLiteral("/gone.txt"), f.dir + QStringLiteral("/out"),
       QStringLiteral("The file %1/gone.txt does not exist.").arg(f.dir)},
      {src, f.dir + QStringLiteral("/folder/../") + src.section(QLatin1Char('/'), -1), kErrors},
      {src, f.dir + QStringLiteral("/out"), QString()},
  };
  // Each row gets its own ScriptedUi and dialog, so shown() holds only that row's boxes and no
  // text carries over from the row before.
  for (const auto& c : cases) {
    SCOPED_TRACE((c.from + QStringLiteral(" -> ") + c.to).toStdString());
    ScriptedUi ui;
    if (!c.message.isEmpty()) ui.expectMsgBox(c.message);
    Dialog dialog;
    dialog.txtFrom->setText(c.from);
    dialog.txtTo->setText(c.to);
    dialog.show();
    // The handler is called directly after show(), without a modal loop, so visibility afterwards
    // tells whether OK closed the dialog.
    dialog.cmdOK_Click();
    EXPECT_EQ(ui.pending(), 0);
    if (c.message.isEmpty()) {
      EXPECT_EQ(dialog.dialogResult(), c.to);
      EXPECT_FALSE(dialog.isVisible());
    } else {
      // ASSERT leaves the function when the count is wrong, which keeps shown()[0] below from
      // reading an empty list.
      ASSERT_EQ(ui.shown().size(), 1u);
      EXPECT_EQ(ui.shown()[0].prompt, c.message);
      EXPECT_EQ(ui.shown()[0].style, platform::vbOKOnly);
      // The dialog stays with the user's values.
      EXPECT_EQ(dialog.dialogResult(), QString());
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(dialog.txtFrom->text(), c.from);
    }
  }
  // Checked after the whole table, so it covers the refused same-file row as well as the
  // successful conversion.
  EXPECT_EQ(fileBytes(src), source == QLatin1String("text") ? QByteArray("Hello\r\n") : QByteArray("<B>Hi</B>\r\n"));
}

TEST(ImportDlg, OkChecksThenConverts) { expectOkTable<ImportDlg>(QStringLiteral("text")); }
TEST(ExportDlg, OkChecksThenConverts) { expectOkTable<ExportDlg>(QStringLiteral("page")); }

// Changes two of the four defaults to show that the check boxes reach the conversion. "Top"
// follows no blank line and so is not isolated; "* item" does, which makes it the first isolated
// line and gives it size 7. Had "Top" counted, "* item" would have received the smaller size of
// later lines.
TEST(ImportDlg, StartsFromTheDesignAndPassesItsOptions) {
  Files f;
  ScriptedUi ui;
  ImportDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Text"));
  EXPECT_TRUE(dialog.txtFrom->text().isEmpty());
  EXPECT_TRUE(dialog.chkAsterik->isChecked());
  EXPECT_TRUE(dialog.chkFirstlarge->isChecked());
  EXPECT_TRUE(dialog.chkP->isChecked());
  EXPECT_FALSE(dialog.chkList->isChecked());
  EXPECT_TRUE(putFile(f.text, "Top\r\n\r\n* item\r\n"));
  dialog.chkP->setChecked(false);
  dialog.chkList->setChecked(true);
  dialog.txtFrom->setText(f.text);
  dialog.txtTo->setText(f.dir + QStringLiteral("/out.htm"));
  dialog.cmdOK_Click();
  // No paragraph break; the line after the blank one is isolated, never a list line.
  const QByteArray page = fileBytes(f.dir + QStringLiteral("/out.htm"));
  EXPECT_FALSE(page.contains("<P>"));
  EXPECT_TRUE(page.contains("<FONT SIZE=7>* item</FONT><BR>"));
}

// The five replies are used up in click order. The third is a cancelled open picker, so txtFrom
// must still hold /a/notes.txt from the first.
TEST(FilterDialogs, PickersFillTheBoxesAndACancelledPickerChangesNothing) {
  ScriptedUi ui;
  ui.expectOpen(QStringLiteral("/a/notes.txt"), QStringLiteral("Choose Text File"))
      .expectSave(QStringLiteral("/a/page.htm"), QStringLiteral("Choose HTML File"))
      .expectOpen(std::nullopt)
      .expectOpen(QStringLiteral("/b/page.html"), QStringLiteral("Choose HTML File"))
      .expectSave(QStringLiteral("/b/notes.txt"), QStringLiteral("Choose Text File"));
  ImportDlg import;
  import.cmdFromDot_Click();
  import.cmdToDot_Click();
  import.cmdFromDot_Click();
  EXPECT_EQ(import.txtFrom->text(), QStringLiteral("/a/notes.txt"));
  EXPECT_EQ(import.txtTo->text(), QStringLiteral("/a/page.htm"));
  ExportDlg exportDlg;
  exportDlg.cmdFromDot_Click();
  exportDlg.cmdToDot_Click();
  EXPECT_EQ(exportDlg.txtFrom->text(), QStringLiteral("/b/page.html"));
  EXPECT_EQ(exportDlg.txtTo->text(), QStringLiteral("/b/notes.txt"));

  // The cancelled picker is recorded too, as r[2], so the export dialog's requests are r[3] and
  // r[4]. Open requests carry 0x1806 and save requests 0x806.
  const auto& r = ui.fileRequests();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].filter, QStringLiteral("Text Files|*.txt|All Files|*.*|"));
  EXPECT_EQ(r[0].defaultExt, QStringLiteral(".txt"));
  EXPECT_EQ(r[0].flags, 0x1806);
  EXPECT_EQ(r[1].filter, QStringLiteral("Web Pages|*.htm;*.html|All Files|*.*|"));
  EXPECT_EQ(r[1].defaultExt, QStringLiteral(".htm"));
  EXPECT_EQ(r[1].flags, 0x806);
  EXPECT_EQ(r[3].flags, 0x1806);
  EXPECT_EQ(r[4].flags, 0x806);
}

// The import has both boxes filled before Cancel, so the missing x.htm proves that Cancel converts
// nothing. The About box opens while the first export dialog is still up, which is why its message
// is queued between the two ExportDlg entries.
TEST(FilterText, CancelEscAndAboutReturnNothing) {
  Files f;
  ScriptedUi ui;
  ui.expectModal(QStringLiteral("ImportDlg"),
                 [&](QWidget& w) {
                   ModalDriver::setText(w, QStringLiteral("txtFrom"), f.text);
                   ModalDriver::setText(w, QStringLiteral("txtTo"), f.dir + QStringLiteral("/x.htm"));
                   ModalDriver::click(w, QStringLiteral("cmdCancel"));
                 })
      .expectModal(QStringLiteral("ExportDlg"),
                   [&](QWidget& w) {
                     ModalDriver::click(w, QStringLiteral("cmdAbout"));
                     QTest::keyClick(&w, Qt::Key_Escape);
                   })
      .expectMsgBox(QStringLiteral("Tessarin Text Import/Export Filter\r\nVersion "))
      .expectModal(QStringLiteral("ExportDlg"), [](QWidget&) {});
  FilterText filter;
  EXPECT_EQ(filter.Import(), QString());
  EXPECT_EQ(filter.Export(), QString());
  // Closed any other way: nothing.
  EXPECT_EQ(filter.Export(), QString());
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_FALSE(QFile::exists(f.dir + QStringLiteral("/x.htm")));
}

// The modules as the main program finds them: made by name, run through the
// host's Ui.
TEST(Activation, TheBuiltModuleImportsThroughTheHostsUi) {
  Files f;
  ScriptedUi ui;
  const QString target = f.dir + QStringLiteral("/imported.htm");
  // The callback runs later, inside call("Import") below, so f and target, captured by reference,
  // must outlive that call.
  ui.expectModal(QStringLiteral("ImportDlg"), [&](QWidget& w) {
    ModalDriver::setText(w, QStringLiteral("txtFrom"), f.text);
    ModalDriver::setText(w, QStringLiteral("txtTo"), target);
    ModalDriver::click(w, QStringLiteral("cmdOK"));
  });
  QString error;
  // The last argument is the folder searched for the module, here the one the build wrote it to.
  auto object = platform::createObject(QStringLiteral("Plainsift.FilterText"), &error,
                                       QStringLiteral(TESSARIN_MODULE_DIR));
  ASSERT_TRUE(object) << error.toStdString();
  EXPECT_EQ(object->call(QStringLiteral("Import")), std::optional<QVariant>(QVariant(target)));
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_TRUE(fileBytes(target).contains("Hello\r\n"));
  // A name the class does not know comes back as nullopt and opens no dialog, so nothing is queued
  // for it.
  EXPECT_EQ(object->call(QStringLiteral("Nonesuch")), std::nullopt);

  // By class id too, and each call makes a new object.
  auto second = platform::createObject(QStringLiteral("c31f7cf1-d133-11d0-b9ed-004005312d1e"), &error,
                                       QStringLiteral(TESSARIN_MODULE_DIR));
  ASSERT_TRUE(second) << error.toStdString();
  // The first object is still alive here, so its address cannot have been reused and different
  // pointers do mean different objects.
  EXPECT_NE(second.get(), object.get());
}

// Three ways to get no object: a folder without the module, a class name that is not known, and a
// file that has the module's name but cannot be loaded.
TEST(Activation, AMissingModuleOrClassMakesNothing) {
  FreshFolders folders;
  QString error;
  EXPECT_FALSE(platform::createObject(QStringLiteral("Plainsift.FilterText"), &error, folders.work()));
  EXPECT_TRUE(error.contains(QStringLiteral("plainsift.so"))) << error.toStdString();
  EXPECT_FALSE(platform::createObject(QStringLiteral("Nobody.Nothing"), &error, QStringLiteral(TESSARIN_MODULE_DIR)));
  // A file that is no module fails to load.
  QDir().mkpath(folders.work());
  // The file carries the very name the first error mentioned, so this time the failure comes from
  // loading it, not from finding it.
  EXPECT_TRUE(putFile(folders.work() + QStringLiteral("/plainsift.so"), "not a module"));
  EXPECT_FALSE(platform::createObject(QStringLiteral("Plainsift.FilterText"), &error, folders.work()));
}

}  // namespace
