/*
 * Exercises the Options dialog through its handlers and button clicks, then checks what was
 * stored, which script events were raised and which boxes appeared. The Options fixture supplies
 * fresh folders, scripted answers and a fake application, and its open builds and loads the dialog
 * without running it modally. Settings a test wants loaded must be stored before open, and an
 * expected box must be announced to the scripted UI before the action that raises it. Afterwards a
 * pending count of zero shows that every announced box was really shown.
 */
#include "frame/OptionsDlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <sys/stat.h>

#include "frame/OptionsBindings.h"
#include "frame/shared/Settings.h"
#include "frame/testdata/QtPrint.h"
#include "frame/testdata/SettingsDump.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/TextProtection.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Must equal the name the dialog uses, or these helpers would look at other settings than the
// dialog does.
const QString kApp = QStringLiteral("Tessarin97");
// Protection is bound to this name, so it must match what OptionSettingName builds for the
// password row, character for character.
const QString kPasswordName = QStringLiteral("Duovell\\Internet\\Password");

// Reads without a default, so a key that was not stored cannot pass for one that holds its
// default.
QString setting(const char* section, const char* key) {
  return ReadSetting(kApp, QLatin1String(section), QLatin1String(key));
}
void store(const char* section, const char* key, const QString& value) {
  WriteSetting(kApp, QLatin1String(section), QLatin1String(key), value);
}
// A file that cannot be opened gives the same empty result as an empty file. Tests that must tell
// the two apart check for existence or for content as well.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fresh user, the scripted boxes, and the dialog loaded as its openers load it.
struct Options {
  // The order of the members matters: they are destroyed from the last to the first, so the dialog
  // goes before the application it refers to, and the folders go last.
  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
  std::unique_ptr<OptionsDlg> dlg;
  Options() {
    // The events are watched before any dialog exists, so that the load event is recorded too.
    for (const char* e : {"DL_OPTIONS_LOAD", "DL_OPTIONS_OK", "DL_OPTIONS_CANCEL", "DL_OPTIONS_UNLOAD"}) app.watch(e);
  }
  // May be called again: the new dialog then replaces the old one and reads the settings afresh,
  // which is how a second opening is tested.
  OptionsDlg& open() {
    dlg = std::make_unique<OptionsDlg>(app);
    dlg->Form_Load();
    return *dlg;
  }
  // This and the helpers below use dlg directly, so a dialog must have been made first.
  QLineEdit* box(const char* name) { return dlg->control<QLineEdit>(name); }
  QAbstractButton* button(const char* name) { return dlg->control<QAbstractButton>(name); }
  bool checked(const char* name) { return button(name)->isChecked(); }
  bool enabled(const char* name) { return dlg->control<QWidget>(name)->isEnabled(); }
};

}  // namespace

// Pressing OK on a fresh user's dialog must write out the whole table, which is compared with a
// golden file in both places where settings are kept.
TEST(OptionsDlg, OkWithNoSettingsStoresEveryDefault) {
  Options o;
  o.open();
  EXPECT_EQ(o.box("txtRemoteHost")->text(), "http://");
  EXPECT_EQ(o.box("txtServicePort")->text(), "80");
  o.dlg->cmdOk_Click();

  QStringList sections;
  // Also fills in the sections, which the mirror is then read by.
  QStringList stored = settingsdump::storeLines(&sections);
  QStringList mirrored = settingsdump::mirrorLines(sections);
  // The password is the protected form of an empty text, the same in both.
  const QString sealed = setting("Duovell\\Internet", "Password");
  // The password is stored protected even when the box is empty.
  EXPECT_TRUE(sealed.startsWith(QLatin1String(platform::kProtectedPrefix)));
  EXPECT_EQ(platform::unprotectText(sealed, kPasswordName).text, QString());
  for (QStringList* lines : {&stored, &mirrored})
    lines->replaceInStrings(kPasswordName + '=' + sealed, kPasswordName + "=<protected>");
  // The golden file is written in the mirror's form, with <protected> where this run's sealed text
  // stood, and asStored turns it into the form of the main store.
  const QStringList golden = settingsdump::goldenLines(TESSARIN_TESTDATA "/options-ok-defaults.txt");
  EXPECT_EQ(stored, settingsdump::asStored(golden));
  EXPECT_EQ(mirrored, golden);
  // OK comes before unload, and no cancel event appears.
  EXPECT_EQ(o.app.seenEvents(), QStringList({"DL_OPTIONS_LOAD", "DL_OPTIONS_OK", "DL_OPTIONS_UNLOAD"}));
  EXPECT_TRUE(o.dlg->isUnloaded());
}

// Each case stores one text, loads the dialog and presses OK at once, so any difference between
// the two texts comes from the row's encoding.
TEST(OptionsDlg, LoadsEachEncodingAndStoresItBack) {
  struct Case {
    const char* section;
    const char* key;
    QString stored;
    const char* control;  // checked after loading (an option or a box), or empty
    QString back;         // what OK stores
  };
  // Texts that name no option fall back: StartWith "9" checks optStartWithNothing and comes back
  // as "4", and LinkType "7" comes back as "0". A colour that is no number, "blue", comes back as
  // 16711680. A null control means that only the stored result is checked.
  const Case cases[] = {
      {"General", "BeginnerMode", "1", "chkBeginMode", "1"},
      {"HTML", "InsertBR", "0", nullptr, "0"},
      {"HTML", "AutoSave", "2", nullptr, "0"},  // a flag is checked only by "1"
      {"Program", "SpellChecker", "false", nullptr, "false"},
      {"Program", "JavaCGI", "TRUE", nullptr, "false"},  // only "true" checks it
      {"Program", "HTMLAsWord", "true", "chkSpellTags", "true"},
      {"Startup", "StartWith", "9", "optStartWithNothing", "4"},
      {"Startup", "StartWith", "2", "optStartWithWizard", "2"},
      {"Program", "Startup", "3", "chkStateMin", "3"},
      {"Program", "Startup", "2", "chkStateMax", "2"},
      {"Program", "Startup", "x", "chkStateNormal", "1"},
      {"Program", "HTMLVersion", "9", "optSyntaxAdapt4", "4"},
      {"Program", "HTMLVersion", "6", "optSyntaxAdapt6", "6"},
      {"Linking", "LinkType", "7", "optLink(0)", "0"},
      {"Linking", "LinkType", "2", "optLink(2)", "2"},
      {"CSH", "SHMethod", "5", "optSh(0)", "0"},
      {"CSH", "SHMethod", "1", "optSh(1)", "1"},
      {"CSH", "ColorTag", "65535", nullptr, "65535"},
      {"CSH", "ColorMS", "blue", nullptr, "16711680"},
      {"Linking", "DefaultURL", "0", nullptr, ""},
      {"Linking", "ImagePath", "0", nullptr, ""},
      {"Linking", "DefaultURL", "http://www.example.com/", nullptr, "http://www.example.com/"},
      {"Duovell\\Internet", "RemoteHost", "   ", nullptr, "http://"},
      {"Duovell\\Internet", "ServicePort", "8080", nullptr, "8080"},
      {"Duovell\\LAN", "Startup", "0", nullptr, "0"},
      {"Duovell\\Internet", "Startup", "1", "chkLiveNetStartup", "1"},
      // Hidden controls give back exactly what they read.
      {"General", "FontName", "Lucida Console", nullptr, "Lucida Console"},
      {"General", "FontSize", "eleven", nullptr, "eleven"},
      {"HTML", "AutoFix_Body", "7", nullptr, "7"},
      {"CSH", "ColorNN", "not a colour", nullptr, "not a colour"},
      {"Duovell", "Node", "node-9", nullptr, "node-9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "\\" + c.key + "=" + c.stored.toStdString());
    // Fresh folders for each case, so nothing stored by an earlier one is left over.
    Options o;
    store(c.section, c.key, c.stored);
    o.open();
    if (c.control) {
      // A misspelt control name finds nothing, and is reported as a failure instead of crashing
      // the run.
      if (QAbstractButton* b = o.button(c.control))
        EXPECT_TRUE(b->isChecked());
      else
        ADD_FAILURE() << "no control " << c.control;
    }
    o.dlg->cmdOk_Click();
    // An empty text is stored as a single blank.
    const QString expected = c.back.isEmpty() ? QStringLiteral(" ") : c.back;
    EXPECT_EQ(setting(c.section, c.key), expected);
  }
}

TEST(OptionsDlg, TheRefreshSecondsMustLieBetweenOneAndSixty) {
  struct Case {
    QString typed;
    bool refused;
  };
  // Only whole numbers outside 1 to 60 are refused. "1.5", the empty text and "abc" are no whole
  // numbers, so they stay as typed.
  const Case cases[] = {{"0", true},   {"61", true},  {"-3", true}, {"1", false},
                        {"60", false}, {"1.5", false}, {"", false}, {"abc", false}};
  Options o;
  o.open();
  for (const Case& c : cases) {
    // Announced first, because setText below raises the message before it returns.
    if (c.refused) o.ui.expectMsgBox("Please enter a value between 1 and 60");
    // Acts like typing, as it emits textChanged, but only if the text differs. It does in every
    // case: after a refusal the box holds "5", and no case types that.
    o.box("txtRefresh")->setText(c.typed);
    EXPECT_EQ(o.ui.pending(), 0) << c.typed.toStdString();
    EXPECT_EQ(o.box("txtRefresh")->text(), c.refused ? QStringLiteral("5") : c.typed) << c.typed.toStdString();
  }
  // The auto-save minutes are not checked.
  o.box("txtAutoSave")->setText("0");
  // One message each for "0", "61" and "-3"; the auto-save "0" added none.
  EXPECT_EQ(o.ui.shown().size(), 3u);
}

TEST(OptionsDlg, ControlsFollowTheBoxesThatGovernThem) {
  Options o;
  o.open();
  // The states that follow from the defaults: chkUseCSH is checked, while chkExtVal and optLink(1)
  // are not.
  EXPECT_TRUE(o.enabled("fraColors"));
  EXPECT_FALSE(o.enabled("txtExtVal"));
  EXPECT_FALSE(o.enabled("cmdChooseVal"));
  EXPECT_TRUE(o.enabled("fraSyntaxAdapt"));
  EXPECT_FALSE(o.enabled("chkAddImagePath"));
  EXPECT_FALSE(o.enabled("txtOtherImagePath"));

  o.button("chkUseCSH")->setChecked(false);
  EXPECT_FALSE(o.enabled("fraColors"));
  // chkUseSyntax does not govern the frame: with chkExtVal checked, fraSyntaxAdapt stays disabled
  // whether this box is checked or not.
  o.button("chkUseSyntax")->setChecked(true);
  o.button("chkExtVal")->setChecked(true);
  EXPECT_TRUE(o.enabled("txtExtVal"));
  EXPECT_TRUE(o.enabled("cmdChooseVal"));
  EXPECT_FALSE(o.enabled("fraSyntaxAdapt"));
  o.button("chkUseSyntax")->setChecked(false);
  EXPECT_FALSE(o.enabled("fraSyntaxAdapt"));
  o.button("optLink(1)")->setChecked(true);
  EXPECT_TRUE(o.enabled("chkAddImagePath"));
  EXPECT_TRUE(o.enabled("txtOtherImagePath"));
  // Choosing another option unchecks optLink(1), and that alone disables the image path controls
  // again.
  o.button("optLink(3)")->setChecked(true);
  EXPECT_FALSE(o.enabled("chkAddImagePath"));

  // Stored states hold from the first moment.
  Options stored;
  // Stored before opening, so these states come from Form_Load and not from a click.
  store("CSH", "UseCSH", "0");
  store("Programs", "ExtVal", "1");
  store("Linking", "LinkType", "1");
  stored.open();
  EXPECT_FALSE(stored.enabled("fraColors"));
  EXPECT_TRUE(stored.enabled("txtExtVal"));
  EXPECT_FALSE(stored.enabled("fraSyntaxAdapt"));
  EXPECT_TRUE(stored.enabled("txtOtherImagePath"));
}

TEST(OptionsDlg, ChoosersFillTheirBoxAndACancelLeavesItAlone) {
  Options o;
  o.open();
  // Each pair names the box first and then the button that fills it.
  const char* boxes[][2] = {{"txtAppsWebBrowser", "cmdAppsWebBrowser"},   {"txtAppsFTPProg", "cmdAppsFTPProg"},
                            {"txtAppsWinsockProg", "cmdAppsWinsockProg"}, {"txtAppsMailProg", "cmdAppsMailProg"},
                            {"txtAppsNewsProg", "cmdAppsNewsProg"},       {"txtAppsGraphics", "cmdAppsGraphics"},
                            {"txtAppsGraphicsEditor", "cmdAppsGraphicsEditor"},
                            {"txtAppsTexteditor", "cmdAppsTexteditor"},   {"txtExtVal", "cmdChooseVal"}};
  // cmdChooseVal is disabled until this is checked, and click does nothing on a disabled button.
  o.button("chkExtVal")->setChecked(true);
  for (const auto& pair : boxes) {
    SCOPED_TRACE(pair[0]);
    // A path with a blank in it must reach the chooser whole.
    o.box(pair[0])->setText("/usr/bin/old one");
    o.ui.expectOpen(QString("/opt/") + pair[0]);
    o.button(pair[1])->click();
    EXPECT_EQ(o.box(pair[0])->text(), QString("/opt/") + pair[0]);
    const platform::FileDialogRequest& request = o.ui.fileRequests().back();
    EXPECT_EQ(request.filter, "Programs|*|All Files|*|");
    EXPECT_EQ(request.fileName, "/usr/bin/old one") << "the dialog opens on the box's value";
    EXPECT_NE(request.flags & platform::cdlOFNFileMustExist, 0);
    // No value stands for a cancelled chooser, which must leave the earlier choice in the box.
    o.ui.expectOpen(std::nullopt);
    o.button(pair[1])->click();
    EXPECT_EQ(o.box(pair[0])->text(), QString("/opt/") + pair[0]);
  }

  QWidget* swatch = o.dlg->control<QWidget>("picCSHColorMS");
  o.ui.expectColor(4242);
  o.button("cmdCSHChangeMS")->click();
  EXPECT_EQ(SwatchColour(swatch), 4242);
  // The colour chooser follows the same rule: after a cancel the swatch still shows 4242.
  o.ui.expectColor(std::nullopt);
  o.button("cmdCSHChangeMS")->click();
  EXPECT_EQ(SwatchColour(swatch), 4242);

  o.box("txtServerPath")->setText("/srv/old");
  o.ui.expectSave(QStringLiteral("/srv/shared/users.dat"), "Choose Server");
  o.button("cmdLiveChooseServer")->click();
  // The chooser returns the path of users.dat, but the box takes only its folder.
  EXPECT_EQ(o.box("txtServerPath")->text(), "/srv/shared");
  EXPECT_EQ(o.ui.fileRequests().back().fileName, "users.dat");
  // The file is only pointed at, not written, so there must be no question about overwriting it.
  EXPECT_EQ(o.ui.fileRequests().back().flags & platform::cdlOFNOverwritePrompt, 0);
  o.ui.expectSave(std::nullopt, "Choose Server");
  o.button("cmdLiveChooseServer")->click();
  EXPECT_EQ(o.box("txtServerPath")->text(), "/srv/shared");

  // The chosen folder has no users.dat, so OK asks about it; the answer No leaves the folder as it
  // is.
  o.ui.expectMsgBox("The Duovell for LANs server files required do not exist", platform::vbNo);
  o.dlg->cmdOk_Click();
  // The chosen values reach the settings only now, through OK.
  EXPECT_EQ(setting("CSH", "ColorMS"), "4242");
  EXPECT_EQ(setting("HelperApps", "WebBrowser"), "/opt/txtAppsWebBrowser");
}

TEST(OptionsDlg, AChosenTemplateIsKeptThroughCancel) {
  Options o;
  o.open();
  o.ui.expectOpen(std::nullopt);
  o.button("cmdChooseTemplate")->click();
  // After a cancelled chooser not even the section exists, so nothing at all was written.
  EXPECT_FALSE(platform::Registry::keyExists(platform::HKEY_CURRENT_USER, kSettingsKey + "\\Startup"));
  o.ui.expectOpen(QStringLiteral("/site/start.htp"));
  o.button("cmdChooseTemplate")->click();
  EXPECT_EQ(o.ui.fileRequests().back().filter, "Tessarin Templates|*.htp|All Files|*.*|");
  // Typed but then cancelled, so it must not turn up in the settings below.
  o.box("txtLiveEmail")->setText("typed@example.com");
  o.dlg->cmdCancel_Click();

  EXPECT_EQ(setting("Startup", "StartupTemplate"), "/site/start.htp");
  // The whole store is compared, not just one key, to show that Cancel wrote nothing besides the
  // template.
  EXPECT_EQ(settingsdump::storeLines(), QStringList({"Startup\\StartupTemplate=/site/start.htp"}));
  EXPECT_EQ(o.app.seenEvents(), QStringList({"DL_OPTIONS_LOAD", "DL_OPTIONS_CANCEL", "DL_OPTIONS_UNLOAD"}));
}

TEST(OptionsDlg, TheWizardChooserIsThereOnlyWhenTheCommandIs) {
  Options o;
  // Loaded without a chooseWizard function, so the button must stay disabled.
  o.open();
  EXPECT_FALSE(o.enabled("cmdChooseWizard"));

  Options w;
  // Starts as false, so the test also fails if the function is never called.
  bool hiddenWhileChoosing = false;
  // Built by hand, because open would load the dialog before chooseWizard could be set.
  w.dlg = std::make_unique<OptionsDlg>(w.app);
  // Visibility has to be read inside the call, since the dialog is back by the time click returns.
  w.dlg->chooseWizard = [&] { hiddenWhileChoosing = !w.dlg->isVisible(); };
  w.dlg->Form_Load();
  // Without this the dialog would be hidden all along, and the check made during the choice would
  // prove nothing.
  w.dlg->show();
  EXPECT_TRUE(w.enabled("cmdChooseWizard"));
  w.button("cmdChooseWizard")->click();
  EXPECT_TRUE(hiddenWhileChoosing);
  EXPECT_TRUE(w.dlg->isVisible());
}

TEST(OptionsDlg, OkOffersToSeedAServerFolderThatLacksItsUserList) {
  struct Case {
    const char* name;
    bool users;     // users.dat there already
    bool blank;     // no server folder given
    int answer;     // 0: no question expected
  };
  // The question is expected only when a folder is given and its list is missing. A box of blanks
  // counts as no folder.
  const Case cases[] = {{"exists", true, false, 0},
                        {"yes", false, false, platform::vbYes},
                        {"no", false, false, platform::vbNo},
                        {"empty box", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options o;
    const QString server = o.folders.work() + "/server";
    QDir().mkpath(server);
    // Opening for writing creates an empty file, which is closed again at the end of the
    // statement.
    if (c.users) QFile(server + "/users.dat").open(QIODevice::WriteOnly);
    o.open();
    o.box("txtServerPath")->setText(c.blank ? QStringLiteral("   ") : server);
    if (c.answer) o.ui.expectMsgBox("The Duovell for LANs server files required do not exist", c.answer);
    o.dlg->cmdOk_Click();
    EXPECT_EQ(o.ui.pending(), 0);
    // Counts all boxes, so a question in a case that expects none is caught here.
    EXPECT_EQ(o.ui.shown().size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(o.ui.shown().at(0).title, "Server");
    }
    const QByteArray users = bytesOf(server + "/users.dat");
    // In the "exists" case the list must still be empty, which shows that the seed did not
    // overwrite it.
    EXPECT_EQ(users, c.answer == platform::vbYes ? QByteArray("0\r\n") : QByteArray());
    // Needed as well, because a missing file and an empty one look alike to bytesOf.
    EXPECT_EQ(QFileInfo::exists(server + "/users.dat"), c.users || c.answer == platform::vbYes);
  }
}

TEST(OptionsDlg, ThePasswordIsNeverStoredOrLoggedInTheClear) {
  Options o;
  // With this on, the server check below leaves lines in the log, so there is something to search
  // for the password.
  o.app.appState.debugMode = true;
  o.open();
  // Contains a letter outside ASCII, so the search uses the UTF-8 bytes. The plain part "s3cret"
  // is looked for separately, and would be found even if that letter were encoded differently.
  const QString secret = QStringLiteral("s3cret p\u00e4ss");
  o.box("txtINETPassword")->setText(secret);
  // A server folder that is set up already: its check goes to the log.
  const QString server = o.folders.work() + "/server";
  QDir().mkpath(server);
  QFile(server + "/users.dat").open(QIODevice::WriteOnly);
  o.box("txtServerPath")->setText(server);
  EXPECT_EQ(o.box("txtINETPassword")->echoMode(), QLineEdit::Password);
  o.dlg->cmdOk_Click();

  const QString config = platform::configFolder();
  const QByteArray clear = secret.toUtf8();
  for (const QString& file : {config + "/HKEY_CURRENT_USER.reg", config + "/settings-mirror.reg",
                              platform::programFolder() + "/Tessarin.log"}) {
    const QByteArray bytes = bytesOf(file);
    // A missing or empty file would pass the two searches below without proving anything.
    EXPECT_FALSE(bytes.isEmpty()) << file.toStdString();
    EXPECT_FALSE(bytes.contains(clear)) << file.toStdString();
    EXPECT_FALSE(bytes.contains("s3cret")) << file.toStdString();
  }
  // The prefix shows that the password was really stored in protected form, and not simply left
  // out.
  EXPECT_TRUE(bytesOf(config + "/HKEY_CURRENT_USER.reg").contains("sodium:1:"));
  EXPECT_TRUE(bytesOf(config + "/settings-mirror.reg").contains("sodium:1:"));
  struct stat st {};
  // An assertion, since the mode below means nothing if the key file was not found.
  ASSERT_EQ(::stat(QFile::encodeName(platform::protectionKeyFile()).constData(), &st), 0);
  // Only the owner may read and write the key file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The next opening shows it again.
  o.open();
  EXPECT_EQ(o.box("txtINETPassword")->text(), secret);
}

// Three kinds of text that must not open: one without the protected prefix, one with a malformed
// body, and one whose body is well-formed base64 but was not made by protectText.
TEST(OptionsDlg, APasswordThatDoesNotOpenLoadsAsAnEmptyBox) {
  for (const QString& stored : {QStringLiteral("hunter2"), QStringLiteral("sodium:1:AAAAtampered"),
                                QStringLiteral("sodium:1:") + QString(QByteArray(64, 'q').toBase64())}) {
    SCOPED_TRACE(stored.toStdString());
    Options o;
    o.app.appState.debugMode = true;
    // Creates the key beforehand, so that the failure comes from the stored text and not from a
    // missing key.
    platform::protectText(QStringLiteral("make the key"), kPasswordName);
    store("Duovell\\Internet", "Password", stored);
    o.open();
    EXPECT_EQ(o.box("txtINETPassword")->text(), QString());
    const QByteArray log = bytesOf(platform::programFolder() + "/Tessarin.log");
    // The log names the setting, while the next two checks make sure that it does not repeat the
    // stored text.
    EXPECT_TRUE(log.contains("Password could not be unprotected"));
    EXPECT_FALSE(log.contains("hunter2"));
    EXPECT_FALSE(log.contains("tampered"));
    // A password that does not open is only logged; the user gets no message while loading.
    EXPECT_TRUE(o.ui.shown().empty());
  }
}

TEST(OptionsDlg, WhenThePasswordCannotBeProtectedTheOldValueStays) {
  Options o;
  // Protected while the key is still accepted, so there is a valid old value to keep.
  const QString old = *platform::protectText(QStringLiteral("old"), kPasswordName).text;
  store("Duovell\\Internet", "Password", old);
  // The key becomes readable by others: it is refused, and nothing falls back to plain text.
  ASSERT_EQ(::chmod(QFile::encodeName(platform::protectionKeyFile()).constData(), 0644), 0);
  o.open();
  o.box("txtINETPassword")->setText("new secret");
  o.ui.expectMsgBox(QLatin1String(OptionsDlg::kPasswordFailed));
  o.dlg->cmdOk_Click();
  EXPECT_EQ(o.ui.pending(), 0);
  // Compared as the sealed text itself: the failed attempt must not have touched the stored value.
  EXPECT_EQ(setting("Duovell\\Internet", "Password"), old);
  EXPECT_EQ(setting("Duovell\\Internet", "RemoteHost"), "http://") << "the rest is stored";
  EXPECT_FALSE(bytesOf(platform::configFolder() + "/HKEY_CURRENT_USER.reg").contains("new secret"));
}

TEST(OptionsDlg, TheDefaultUrlLabelOpensTheThanksScreenOnlyWhileArmed) {
  Options o;
  o.open();
  // With thanksSwitch off, the handler returns before it hides or closes anything.
  o.dlg->lblDefURL_Click();
  EXPECT_FALSE(o.dlg->isUnloaded());
  EXPECT_TRUE(o.ui.shown().empty());

  o.app.appState.thanksSwitch = true;
  o.box("txtLiveEmail")->setText("not stored");
  // The check runs while the thanks screen is up, the only time its visibility can be seen.
  o.ui.expectModal("EasterEgg2", [](QWidget& screen) { EXPECT_TRUE(screen.isVisible()); });
  o.dlg->lblDefURL_Click();
  EXPECT_EQ(o.ui.pending(), 0);
  EXPECT_TRUE(o.dlg->isUnloaded());
  // Leaving this way must store nothing, not even the text typed above.
  EXPECT_TRUE(settingsdump::storeLines().isEmpty());
  // Unload is raised, but neither OK nor Cancel, as no button was pressed.
  EXPECT_EQ(o.app.seenEvents(), QStringList({"DL_OPTIONS_LOAD", "DL_OPTIONS_UNLOAD"}));
}
