/*
 * Runs the registration against fresh folders and reads back what it left: registry values,
 * desktop entries, the MIME package, the icon and mimeapps.list. RegisterFileTypes covers both
 * halves, so the first test calls it for the registry, while the desktop tests call
 * RegisterDesktopFileTypes alone. Each test creates the folders, the ScriptedUi and the
 * RecordingStarter before registering, because the code under test looks up its paths and its
 * program starter when it runs. The last test needs none of this, as DesktopExecArgument works on
 * its argument alone.
 */
#include "frame/RegisterFileTypes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/RegistryValue.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// A file that can't be read gives an empty string, so a missing file fails the caller's contains()
// check instead of ending the run.
QString read(const QString& path) {
  auto content = platform::readTextFile(path);
  return content ? content->text : QString();
}

}  // namespace

TEST(RegisterFileTypes, WritesTheShellRegistration) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  RegisterFileTypes();

  const QString f = platform::programFolder();
  // None of the programs is installed beside the test: the registration
  // names where they will be.
  const QString main = platform::programsFolder() + "/tessarin";
  const QString renewick = platform::programsFolder() + "/renewick";
  const QString sitewarden = platform::programsFolder() + "/sitewarden";
  // An empty `value` means the key's default value. The rows repeat the table in
  // RegisterFileTypes, so a type added or changed there must be changed here as well.
  const struct {
    const char* key;
    const char* value;
    QString data;
  } rows[] = {
      {".html\\ShellNew", "FileName", f + "/default.htm"},
      {".htm", "", "htmlfile"},
      {".html", "", "htmlfile"},
      {".css", "", "htmlfile_css"},
      {".atx", "", "htmlfile_atx"},
      {"htmlfile", "", "HTML Document (Web Page)"},
      {"htmlfile\\DefaultIcon", "", main + ",1"},
      {"htmlfile\\Shell\\Edit", "", "Edit in &Tessarin"},
      {"htmlfile\\Shell\\Edit\\Command", "", "\"" + main + "\" %1"},
      {"htmlfile_css", "", "HTML Document (Cascading Style Sheet)"},
      {"htmlfile_css\\DefaultIcon", "", main + ",2"},
      {"htmlfile_css\\Shell\\open\\Command", "", "\"" + main + "\" %1"},
      {"htmlfile_atx", "", "HTML Document (ActiveX Script)"},
      {"htmlfile_atx\\DefaultIcon", "", main + ",2"},
      {"htmlfile_atx\\Shell\\open\\Command", "", "\"" + main + "\" %1"},
      {".tni", "", "TessarinSUT"},
      {"TessarinSUT", "", "Tessarin System Update Tool File"},
      {"TessarinSUT\\DefaultIcon", "", renewick + ",0"},
      {"TessarinSUT\\Shell\\Install", "", "&Install"},
      {"TessarinSUT\\Shell\\Install\\Command", "", "\"" + renewick + "\" %1"},
      {".tnp", "", "TessarinTNP"},
      {"TessarinTNP", "", "Tessarin Project"},
      {"TessarinTNP\\DefaultIcon", "", main + ",3"},
      {"TessarinTNP\\Shell\\Install", "", "&Open"},
      {"TessarinTNP\\Shell\\Install\\Command", "", "\"" + sitewarden + "\" %1"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(ReadRegValue(platform::HKEY_CLASSES_ROOT, row.key, row.value), row.data) << row.key;
  // Nothing beyond the table: the file-type keys hold one value each.
  EXPECT_EQ(platform::Registry::valueNames(platform::HKEY_CLASSES_ROOT, ".html\\ShellNew"),
            QStringList{"FileName"});
  // Registration must stay silent: no message box may have been shown.
  EXPECT_TRUE(ui.shown().empty());
}

TEST(RegisterFileTypes, RegistersWithTheDesktopAndKeepsTheUsersOtherChoices) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  const QString list = folders.configHome() + "/mimeapps.list";
  // The list holds one case of each kind: a comment before the first section, a type that isn't
  // ours, a default held by another program, and an association list that already names us, but
  // second.
  ASSERT_TRUE(platform::writeTextFile(list,
                                      "# mine\n[Default Applications]\ntext/plain=gedit.desktop\n"
                                      "text/css=other.desktop\n\n[Added Associations]\n"
                                      "text/html=firefox.desktop;tessarin97.desktop;\n",
                                      platform::Encoding::Utf8));
  // The second run meets the keys of the first. set() replaces a line in place and prefer() leaves
  // our entry out of the old items before putting it in front, so nothing is doubled.
  RegisterDesktopFileTypes();
  RegisterDesktopFileTypes();  // a second registration changes nothing more

  const QString entry = read(folders.dataHome() + "/applications/tessarin97.desktop");
  // The expected line uses the same escaping function, since the programs folder may contain
  // characters that need quotes. The escaping itself is checked by the last test.
  EXPECT_TRUE(entry.contains("Exec=" + DesktopExecArgument(platform::programsFolder() + "/tessarin") + " %f\n"));
  EXPECT_TRUE(entry.contains("MimeType=text/html;text/css;application/x-tessarin-activex-script;\n"));
  EXPECT_TRUE(read(folders.dataHome() + "/applications/tessarin97-renewick.desktop")
                  .contains("MimeType=application/x-tessarin-update;\n"));
  EXPECT_TRUE(read(folders.dataHome() + "/applications/tessarin97-sitewarden.desktop")
                  .contains("MimeType=application/x-tessarin-project;\n"));
  // Every entry has the icon, which is put where the desktop finds it, and
  // passes the desktop's own checker.
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  EXPECT_FALSE(validator.isEmpty()) << "desktop-file-validate is installed by scripts/setup";
  for (const char* name : {"tessarin97", "tessarin97-renewick", "tessarin97-sitewarden"}) {
    const QString path = folders.dataHome() + "/applications/" + name + ".desktop";
    // The line breaks on both sides make this match the whole line, not a longer icon name.
    EXPECT_TRUE(read(path).contains("\nIcon=tessarin97\n")) << name;
    // A missing checker has already failed the test above; going on still checks the icon of the
    // other entries.
    if (validator.isEmpty()) continue;
    QProcess check;
    check.start(validator, {path});
    ASSERT_TRUE(check.waitForFinished(20000));
    EXPECT_EQ(check.exitCode(), 0) << name << check.readAllStandardOutput().toStdString();
  }
  EXPECT_TRUE(read(folders.dataHome() + "/icons/hicolor/scalable/apps/tessarin97.svg").contains("<svg"));
  const QString mime = read(folders.dataHome() + "/mime/packages/tessarin97.xml");
  for (const char* glob : {"*.atx", "*.tni", "*.tnp"}) EXPECT_TRUE(mime.contains(glob)) << glob;

  // text/css changes in place, and the three new types follow it, ahead of the blank line that
  // ends the section. In the other section "firefox;tessarin97" becomes "tessarin97;firefox". The
  // comment and text/plain come through untouched.
  EXPECT_EQ(read(list),
            "# mine\n[Default Applications]\ntext/plain=gedit.desktop\ntext/css=tessarin97.desktop\n"
            "application/x-tessarin-activex-script=tessarin97.desktop\n"
            "application/x-tessarin-update=tessarin97-renewick.desktop\n"
            "application/x-tessarin-project=tessarin97-sitewarden.desktop\n\n"
            "[Added Associations]\ntext/html=tessarin97.desktop;firefox.desktop;\n");

  // Whatever cache tool runs is pointed at the user's own folders only; the
  // icons get their index (scripts/setup installs its tool).
  bool iconIndex = false;
  // A cache tool that isn't found on the machine is skipped, so the number of starts varies and
  // isn't checked.
  for (std::size_t i = 0; i < starter.starts().size(); ++i) {
    EXPECT_TRUE(starter.describe(i).contains(folders.dataHome())) << starter.describe(i).toStdString();
    iconIndex = iconIndex || (starter.describe(i).contains("gtk-update-icon-cache") &&
                              starter.describe(i).contains(folders.dataHome() + "/icons/hicolor"));
  }
  EXPECT_TRUE(iconIndex);
}

TEST(RegisterFileTypes, StartsAMimeAppsListWhenThereIsNone) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  RegisterDesktopFileTypes();
  // Added Associations comes first because prefer() runs before any set(), and a missing section
  // is added at the end of the list. The blank line between the two is put in when the second
  // section is started.
  const QString text = read(folders.configHome() + "/mimeapps.list");
  EXPECT_TRUE(text.startsWith("[Added Associations]\ntext/html=tessarin97.desktop;\n\n[Default Applications]\n"))
      << text.toStdString();
}

// The percent sign is doubled but doesn't call for quotes by itself. A blank or an apostrophe
// does, though neither is escaped inside them. A backslash is doubled twice, once for the quotes
// and once for the key, so one becomes four.
TEST(RegisterFileTypes, ExecArgumentsComeBackAsOneArgument) {
  const struct {
    QString in;
    QString out;
  } cases[] = {
      {"/usr/bin/tessarin", "/usr/bin/tessarin"},
      {"/opt/My Apps/tessarin", "\"/opt/My Apps/tessarin\""},
      {"/opt/100%/tessarin", "/opt/100%%/tessarin"},
      // Inside quotes $ and \ are escaped, and the key's own escaping doubles every backslash.
      {"/a$b\\c", R"("/a\\$b\\\\c")"},
      {"/it's \"here\"", R"("/it's \\"here\\"")"},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopExecArgument(c.in), c.out) << c.in.toStdString();
}
