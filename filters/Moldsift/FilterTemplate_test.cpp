/*
 * Tests the export dialog directly and then through the built module, as a host would use it.
 * TemplateFolder prepares a page, a folder of templates and the setting that points to it, and has
 * to exist before the dialog, whose constructor reads that setting and fills the list. Results are
 * checked as exact bytes of the written template.
 */
#include "filters/Moldsift/FilterTemplate.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "filters/Moldsift/ExportDlg.h"
#include "platform/FileListBox.h"
#include "platform/Registry.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"

namespace {

using moldsift::ExportDlg;



struct TemplateFolder {
  // Declared first because the paths below are initialised from it.
  FreshFolders folders;
  QString dir = folders.work() + QStringLiteral("/Tessarin 97");
  QString page = folders.work() + QStringLiteral("/page.htm");
  QString target = folders.work() + QStringLiteral("/page.htp");
  TemplateFolder() {
    QDir().mkpath(dir);
    EXPECT_TRUE(putFile(dir + QStringLiteral("/sig.htp"), "{{-- Signed --\r\n"));
    EXPECT_TRUE(putFile(dir + QStringLiteral("/Alpha.HTP"), "{{A\r\n"));
    EXPECT_TRUE(putFile(dir + QStringLiteral("/notes.txt"), "not a template"));
    EXPECT_TRUE(putFile(page, "<P>Hi</P>\r\n"));
    // This is the value Form_Load reads; without it the dialog would list the templates beside the
    // module.
    platform::SettingsMirror::save(QStringLiteral("Tessarin97"), QStringLiteral("General"),
                                   QStringLiteral("TessarinPath"), dir);
  }
};

TEST(MoldsiftExportDlg, ListsTheMainProgramsTemplatesAndBindsTheChosenOne) {
  TemplateFolder t;
  ScriptedUi ui;
  ExportDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Export Template"));
  EXPECT_TRUE(dialog.chkAskTitle->isChecked());
  EXPECT_FALSE(dialog.Check1->isChecked());
  EXPECT_FALSE(dialog.File1->isEnabled());
  // The pattern "*.htp" also takes in "Alpha.HTP", leaves out "notes.txt", and the order puts
  // sig.htp at index 1, which the tests select below.
  EXPECT_EQ(dialog.File1->model().names(), (QStringList{"Alpha.HTP", "sig.htp"}));
  // click() sends the signal that enables the list; setChecked() would not.
  dialog.Check1->click();
  EXPECT_TRUE(dialog.File1->isEnabled());

  dialog.txtFrom->setText(t.page);
  dialog.txtTo->setText(t.target);
  // Checked with nothing selected: the dialog stays.
  ui.expectMsgBox(QStringLiteral("The template you chose to bind to does not exist."));
  dialog.cmdOK_Click();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_FALSE(QFile::exists(t.target));
  // The selected template is appended with one empty line behind it.
  dialog.File1->setListIndex(1);
  dialog.cmdOK_Click();
  EXPECT_EQ(dialog.dialogResult(), t.target);
  // The first two lines come from the page: its text behind "{{", then "{!" for the line break.
  // The bound line is copied as it is, and the empty line closes the bound part.
  EXPECT_EQ(fileBytes(t.target), QByteArray("{{<P>Hi</P>\r\n{!\r\n{{-- Signed --\r\n\r\n"));
}

TEST(MoldsiftExportDlg, TemplateDeletedAfterItWasListedIsReported) {
  TemplateFolder t;
  ScriptedUi ui;
  ExportDlg dialog;
  dialog.Check1->click();
  dialog.File1->setListIndex(1);
  // The list was filled when the dialog was built and still offers the file, so it is the check in
  // convert that has to notice the loss.
  QFile::remove(t.dir + QStringLiteral("/sig.htp"));
  dialog.txtFrom->setText(t.page);
  dialog.txtTo->setText(t.target);
  ui.expectMsgBox(QStringLiteral("The template you chose to bind to does not exist."));
  dialog.cmdOK_Click();
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(dialog.dialogResult(), QString());
}

// No TemplateFolder is made here, so the test saves no TessarinPath and the dialog falls back to
// the folder of the code it runs from.
TEST(MoldsiftExportDlg, WithoutTheMainProgramsFolderItListsItsOwn) {
  FreshFolders folders;
  ExportDlg dialog;
  EXPECT_EQ(dialog.File1->path(), ExportDlg::moduleFolder());
  EXPECT_TRUE(QFileInfo(ExportDlg::moduleFolder()).isDir());
}

TEST(MoldsiftExportDlg, ClearedAskTitleCopiesTheTitleLine) {
  TemplateFolder t;
  ScriptedUi ui;
  EXPECT_TRUE(putFile(t.page, "<TITLE>Old</TITLE>\r\n"));
  ExportDlg dialog;
  dialog.chkAskTitle->setChecked(false);
  dialog.txtFrom->setText(t.page);
  dialog.txtTo->setText(t.target);
  dialog.cmdOK_Click();
  // The title is treated as an ordinary line, so it gets "{!" after it; a title that asks would
  // have given the "{[" block and no "{!".
  EXPECT_EQ(fileBytes(t.target), QByteArray("{{<TITLE>Old</TITLE>\r\n{!\r\n"));
}

TEST(Activation, TheBuiltTemplateModuleExportsThroughTheHostsUi) {
  TemplateFolder t;
  ScriptedUi ui;
  // The dialog is created inside the loaded module, so the driver reaches its controls by object
  // name instead of through the class's members.
  ui.expectModal(QStringLiteral("ExportDlg"),
                 [&](QWidget& w) {
                   ModalDriver::setText(w, QStringLiteral("txtFrom"), t.page);
                   ModalDriver::setText(w, QStringLiteral("txtTo"), t.target);
                   ModalDriver::click(w, QStringLiteral("cmdAbout"));
                   ModalDriver::click(w, QStringLiteral("cmdOK"));
                 })
      .expectMsgBox(QStringLiteral("Tessarin Template Export Filter\r\nVersion "));
  QString error;
  auto object = platform::createObject(QStringLiteral("{CAFF5577-EA2A-11D0-B9ED-004005312D1E}"), &error,
                                       QStringLiteral(TESSARIN_MODULE_DIR));
  ASSERT_TRUE(object) << error.toStdString();
  // The path travels back as a variant through call, the way a host receives it.
  EXPECT_EQ(object->call(QStringLiteral("Export")), std::optional<QVariant>(QVariant(t.target)));
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(fileBytes(t.target), QByteArray("{{<P>Hi</P>\r\n{!\r\n"));
}

}  // namespace
