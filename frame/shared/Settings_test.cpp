/*
 * Checks the settings store, its mirror and the INI reader against fresh folders. Settings are
 * written through WriteSetting and read back by ReadSetting, while the registry and the mirror are
 * also queried directly where the two copies differ. The INI tests write a small project file,
 * select a section and then read keys, since a read depends on the selection held in AppState.
 */
#include "frame/shared/Settings.h"

#include <gtest/gtest.h>

#include "frame/shared/AppState.h"
#include "frame/shared/INI.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

using platform::HKEY_CURRENT_USER;
using platform::RegType;
using platform::RegValue;

namespace {
const QString kApp = QStringLiteral("Tessarin97");
QString sectionKey(const QString& section) { return kSettingsKey + "\\" + section; }
}  // namespace

// ReadSetting takes empty text for a missing value, so the blank in the store is what keeps the
// default "d" from coming back here. The mirror needs no such mark and holds the empty text
// itself.
TEST(Settings, EmptyTextIsABlankInTheStoreAndEmptyInTheMirror) {
  FreshFolders folders;
  ASSERT_TRUE(WriteSetting(kApp, "General", "X", ""));
  auto stored = platform::Registry::queryValue(HKEY_CURRENT_USER, sectionKey("General"), "X");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->data, QByteArray(" "));
  EXPECT_EQ(platform::SettingsMirror::read(kApp, "General", "X", "unset"), "");
  EXPECT_EQ(ReadSetting(kApp, "General", "X", "d"), " ");
}

// A default of another type is returned as text, so 5 gives "5". Writing to Duovell\LAN also
// creates the parent key Duovell, and the application name given to ReadSetting has no effect.
TEST(Settings, DefaultsAndConversions) {
  FreshFolders folders;
  EXPECT_EQ(ReadSetting(kApp, "General", "Never", "d"), "d");
  EXPECT_EQ(ReadSetting(kApp, "General", "Never", 5), "5");
  EXPECT_EQ(ReadSetting(kApp, "General", "Never"), "");
  ASSERT_TRUE(WriteSetting(kApp, "Duovell\\LAN", "Startup", 1));
  EXPECT_EQ(ReadSetting("ignored", "Duovell\\LAN", "Startup", "0"), "1");
  EXPECT_TRUE(platform::Registry::keyExists(HKEY_CURRENT_USER, sectionKey("Duovell")));
  EXPECT_EQ(platform::SettingsMirror::read(kApp, "Duovell\\LAN", "Startup"), "1");
  // Key names are matched without regard to case.
  EXPECT_EQ(ReadSetting(kApp, "duovell\\lan", "STARTUP", "0"), "1");
}

// The values go straight into the registry, because WriteSetting would store text only. Text ends
// at its first zero byte, and a number reads as decimal digits. Binary data and text over the
// limit read as empty, which brings the default: 1023 bytes fit, while 1024 are refused whole and
// not cut short.
TEST(Settings, StoredValuesReadWithTheClassicRules) {
  FreshFolders folders;
  const QString key = sectionKey("Raw");
  struct Case {
    const char* name;
    RegValue value;
    QString expected;
  } cases[] = {
      {"trailingZero", {RegType::Sz, QByteArray("abc\0", 4)}, "abc"},
      {"embeddedZero", {RegType::Sz, QByteArray("ab\0cd", 5)}, "ab"},
      {"expandNotExpanded", {RegType::ExpandSz, QByteArray("%HOME%/x")}, "%HOME%/x"},
      {"dword", RegValue::dword(256), "256"},
      {"binary", RegValue::binary(QByteArray("\x01\x02", 2)), "d"},
      {"fits", {RegType::Sz, QByteArray(1023, 'a')}, QString(1023, 'a')},
      {"tooLong", {RegType::Sz, QByteArray(1024, 'a')}, "d"},
      // The limit counts the stored UTF-8 bytes: 512 two-byte characters.
      {"tooLongUtf8", RegValue::text(QString(512, QChar(0xE9))), "d"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::Registry::setValue(HKEY_CURRENT_USER, key, c.name, c.value)) << c.name;
    EXPECT_EQ(ReadSetting(kApp, "Raw", c.name, "d"), c.expected) << c.name;
  }
}

// The same key is overwritten each time, so a value kept from an earlier read would show up as a
// mismatch. The first round also shows that a stored "0" is not taken for a missing value.
TEST(Settings, AWriteIsSeenAtOnceByTheNextRead) {
  FreshFolders folders;
  for (int i = 0; i < 3; ++i) {
    WriteSetting(kApp, "MRU", "Count", i);
    EXPECT_EQ(ReadSetting(kApp, "MRU", "Count", "x"), QString::number(i));
  }
}

// Blanks around the key, the value, the section and the file name are dropped. A key that is
// present but empty gives empty text, and the default is kept for a missing key.
TEST(IniReader, ProfileRules) {
  FreshFolders folders;
  const QString file = folders.work() + "/project.ztp";
  ASSERT_TRUE(platform::writeTextFile(file, "[Project]\r\nEmpty=\r\nLong=" + QString(300, 'x') +
                                                "\r\nName = My Site \r\n"));
  AppState state;
  SelectIniSection(state, "  Project ", " " + file + " ");
  EXPECT_EQ(state.ini.section, "Project");
  EXPECT_EQ(ReadIniValue(state, "Name", "Untitled Project"), "My Site");
  EXPECT_EQ(ReadIniValue(state, "Missing", "Untitled Project"), "Untitled Project");
  EXPECT_EQ(ReadIniValue(state, "Empty", "Untitled Project"), "");
  EXPECT_EQ(ReadIniValue(state, "Missing", ""), "");
  EXPECT_EQ(ReadIniValue(state, "Long", ""), QString(254, 'x'));
  // Selecting a file that does not exist raises no error; its keys simply read as missing.
  SelectIniSection(state, "Project", folders.work() + "/none.ztp");
  EXPECT_EQ(ReadIniValue(state, "Name", "dflt"), "dflt");
}

// The box has to be announced to the scripted UI before the read that shows it. The result is
// empty text and not the default "dflt".
TEST(IniReader, ReadingBeforeAnySelectionShowsTheLogicError) {
  ScriptedUi ui;
  ui.expectMsgBox("[Section] and FileName Not Registered in Private.Ini!");
  AppState state;
  EXPECT_EQ(ReadIniValue(state, "Name", "dflt"), "");
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_EQ(ui.shown()[0].title, "INI Logic Error");
  EXPECT_EQ(ui.shown()[0].style, platform::vbCritical);
}
