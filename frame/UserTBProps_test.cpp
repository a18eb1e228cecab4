/*
 * Drives the dialog through its own buttons and keys against scripted message boxes and file
 * dialogs, then checks the settings, the script events and the text in the boxes. Each test builds
 * a Props, sets any callbacks it needs and calls Form_Load before acting, as ShowUserTBProps does.
 * Answers to message boxes and file dialogs are queued before the click that uses them.
 */
#include "frame/UserTBProps.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "frame/UserToolbar.h"
#include "frame/shared/Settings.h"
#include "frame/testdata/QtPrint.h"
#include "frame/testdata/SettingsDump.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

QString button(const QString& key) { return ReadSetting(kApp, QStringLiteral("UserToolbar"), key); }

struct Props {
  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
  // Declared after app, so it is destroyed first; the dialog keeps a reference to app.
  std::unique_ptr<UserTBProps> dlg;
  explicit Props(int clickBtn = 7) {
    for (const char* e : {"DL_TB_LOAD", "DL_TB_CANCEL", "DL_TB_UNLOAD"}) app.watch(e);
    // The OK event's script shows what it was given.
    app.scriptState.events.addRow("DL_TB_OK", QString(), "msgbox hi 0 lo");
    dlg = std::make_unique<UserTBProps>(app, clickBtn);
  }
  QString writeFile(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folders.work());
    QFile f(folders.work() + '/' + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // The file is closed when f goes out of scope on return, so the dialog reads the complete
    // contents.
    return f.fileName();
  }
};

}  // namespace

TEST(UserTBProps, OkStoresTheButtonsKeysAndRebuildsTheToolbar) {
  Props p;
  WriteSetting(kApp, "UserToolbar", "NumItems", "7");
  WriteSetting(kApp, "UserToolbar", "Name7", "Old name");
  WriteSetting(kApp, "UserToolbar", "Script7", "msgbox one 0 x\r\nmsgbox two 0 x\r\n");
  UserToolbar bar(p.app.appState, p.app.context);
  bar.InitUserTB();
  // Read inside the callback, before the bar is rebuilt, to prove that the settings were written
  // before InitUserTB was called.
  bool savedWhenRebuilt = false;
  p.dlg->InitUserTB = [&] {
    savedWhenRebuilt = button("Name7") == QLatin1String("Spell check");
    bar.InitUserTB();
  };
  p.dlg->Form_Load();
  EXPECT_EQ(p.dlg->txtName->text(), "Old name");
  // Stored with CR LF, shown with plain line feeds.
  EXPECT_EQ(p.dlg->txtScript->toPlainText(), "msgbox one 0 x\nmsgbox two 0 x\n");

  p.dlg->txtName->setText("Spell check");
  p.dlg->txtPic->setText("/pictures/spell.gif");
  p.dlg->txtScript->setPlainText("line one\nline two");
  p.ui.expectMsgBox("line one\r\nline two");
  p.dlg->cmdClose->click();

  EXPECT_EQ(p.ui.pending(), 0);
  EXPECT_EQ(p.ui.shown().at(0).title, "7") << "LO holds the button";
  EXPECT_EQ(button("Name7"), "Spell check");
  EXPECT_EQ(button("Picture7"), "/pictures/spell.gif");
  EXPECT_EQ(button("Script7"), "line one\r\nline two");
  EXPECT_TRUE(savedWhenRebuilt);
  // The bar counts from 0 and the settings from 1, so index 6 is button 7.
  EXPECT_EQ(bar.sbnUser(6)->toolTip(), "Spell check");
  EXPECT_EQ(bar.buttonScript(6), "line one\r\nline two");
  EXPECT_EQ(p.app.seenEvents(), QStringList({"DL_TB_LOAD", "DL_TB_UNLOAD"}));
  // Only button 7 was touched.
  for (const QString& line : settingsdump::storeLines()) {
    // NumItems is left out because it belongs to the whole bar. The part before the first equals
    // sign is the key, such as Name7.
    if (line.startsWith("UserToolbar\\") && !line.startsWith("UserToolbar\\NumItems")) {
      EXPECT_TRUE(line.section('=', 0, 0).endsWith('7')) << line.toStdString();
    }
  }
}

TEST(UserTBProps, ImportPutsEachLineWithItsBreakAtTheCaret) {
  Props p;
  p.dlg->Form_Load();
  // Mixes both kinds of line break and ends without one; all three lines must come out with CR LF.
  const QString script = p.writeFile("three.qs", "first\nsecond\r\nthird");
  p.ui.expectOpen(script);
  p.dlg->cmdImport->click();
  EXPECT_EQ(p.ui.fileRequests().back().filter, "Scripts|*.qs;*.mco;*.qss;*.qsh|All Files|*.*|");
  EXPECT_EQ(p.dlg->scriptText(), "first\r\nsecond\r\nthird\r\n");

  // Into a box with a selection: the selection gives way.
  p.dlg->txtScript->setPlainText("keep REPLACE keep");
  QTextCursor cursor = p.dlg->txtScript->textCursor();
  // Positions 5 to 12 cover the seven letters of REPLACE, after the five characters of "keep ".
  // The blank behind it is not selected and so begins the next line.
  cursor.setPosition(5);
  cursor.setPosition(12, QTextCursor::KeepAnchor);
  p.dlg->txtScript->setTextCursor(cursor);
  p.ui.expectOpen(p.writeFile("one.qs", "new"));
  p.dlg->cmdImport->click();
  EXPECT_EQ(p.dlg->scriptText(), "keep new\r\n keep");

  // Nothing chosen, or a file that cannot be read: the box stays.
  p.ui.expectOpen(std::nullopt).expectOpen(p.folders.work() + "/missing.qs");
  p.dlg->cmdImport->click();
  p.dlg->cmdImport->click();
  EXPECT_EQ(p.dlg->scriptText(), "keep new\r\n keep");

  p.ui.expectMsgBox("keep new");
  p.dlg->cmdClose->click();
  EXPECT_EQ(button("Script7"), "keep new\r\n keep");
}

TEST(UserTBProps, CancelAndEscStoreNothing) {
  // A new Props for each round keeps the events of the first way out from mixing with those of the
  // second.
  for (bool esc : {false, true}) {
    Props p;
    p.dlg->Form_Load();
    p.dlg->txtName->setText("typed");
    if (esc)
      QTest::keyClick(p.dlg.get(), Qt::Key_Escape);
    else
      p.dlg->cmdCancel->click();
    EXPECT_TRUE(settingsdump::storeLines().isEmpty());
    EXPECT_EQ(p.app.seenEvents(), QStringList({"DL_TB_LOAD", "DL_TB_CANCEL", "DL_TB_UNLOAD"}));
  }
}

TEST(UserTBProps, TheScriptWizardWritesIntoTheScriptBox) {
  Props p;
  p.dlg->Form_Load();
  EXPECT_FALSE(p.dlg->cmdScriptWizard->isEnabled());

  Props w;
  QWidget* owner = nullptr;
  // Returns CR LF text, which the box turns into line feeds and scriptText turns back, so the
  // comparison below sees the same string.
  w.dlg->runScriptWizard = [&](QWidget* o) -> std::optional<QString> {
    owner = o;
    return QStringLiteral("msgbox made 0 by\r\nend\r\n");
  };
  w.dlg->Form_Load();
  ASSERT_TRUE(w.dlg->cmdScriptWizard->isEnabled());
  w.dlg->txtScript->setPlainText("old");
  w.dlg->cmdScriptWizard->click();
  EXPECT_EQ(owner, w.dlg.get());
  EXPECT_EQ(w.dlg->scriptText(), "msgbox made 0 by\r\nend\r\n");
  // Replaced after Form_Load: the button stays enabled, and the click uses the function set at
  // that moment.
  w.dlg->runScriptWizard = [](QWidget*) { return std::optional<QString>(); };
  w.dlg->cmdScriptWizard->click();
  EXPECT_EQ(w.dlg->scriptText(), "msgbox made 0 by\r\nend\r\n") << "a cancelled wizard changes nothing";
}
