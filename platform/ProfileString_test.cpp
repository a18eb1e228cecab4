/*
 * Checks the INI reading rules on two readers: one that scans the text for a single key, and one
 * that indexes the text once and answers from the index. A shared table holds the rules and runs
 * through both, so a change made to one reader alone shows up as a failure. The remaining tests
 * cover what the table cannot: telling a missing key from an empty one, long values, file
 * encodings and files that cannot be read.
 */
#include "platform/ProfileString.h"

#include "platform/ProfileFile.h"

#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/FreshFolders.h"

namespace {

using platform::GetPrivateProfileString;
using platform::profileStringFromText;

// One row of the table: a text, a lookup in it and the answer expected. The strings are plain
// literals, turned into QString from UTF-8 when the row is used.
struct Quirk {
  // Printed when the row fails, since the loop would otherwise not say which row it was.
  const char* what;
  const char* text;
  const char* section;
  const char* key;
  const char* defaultValue;
  // Counts one more than the characters returned: 4 lets "abc" through, while 1 and 0 both give
  // the empty text.
  int buffer;
  const char* expected;
};

// The INI quirks callers rely on, each on the smallest file that shows it.
const Quirk kQuirks[] = {
    {"plain read", "[Project]\nName=Site\n", "Project", "Name", "d", 255, "Site"},
    {"missing key gives the default", "[Project]\nName=Site\n", "Project", "Title", "Untitled Project", 255,
     "Untitled Project"},
    {"missing section gives the default", "[Other]\nName=Site\n", "Project", "Name", "d", 255, "d"},
    {"empty value is empty, not the default", "[Project]\nName=\n", "Project", "Name", "Untitled", 255, ""},
    {"blank value is empty too", "[Project]\nName=   \n", "Project", "Name", "Untitled", 255, ""},
    {"default loses trailing blanks only", "", "S", "K", "  two  ", 255, "  two"},
    {"section and key ignore case", "[PROJECT]\nname=Site\n", "project", "NAME", "d", 255, "Site"},
    {"blanks around everything dropped", "  [ Project ]  \n\t Name \t=\t Site one \t\n", "Project", "Name", "d",
     255, "Site one"},
    {"double quotes removed", "[S]\nK=\"  padded  \"\n", "S", "K", "d", 255, "  padded  "},
    {"single quotes removed", "[S]\nK='x'\n", "S", "K", "d", 255, "x"},
    {"only one pair removed", "[S]\nK=\"\"x\"\"\n", "S", "K", "d", 255, "\"x\""},
    {"unmatched quotes kept", "[S]\nK=\"x'\n", "S", "K", "d", 255, "\"x'"},
    {"a lone quote is kept", "[S]\nK=\"\n", "S", "K", "d", 255, "\""},
    {"comment lines skipped", "[S]\n;K=commented\n  ; K=also\nK=real\n", "S", "K", "d", 255, "real"},
    {"semicolon inside a value is kept", "[S]\nK=a;b\n", "S", "K", "d", 255, "a;b"},
    {"first key wins", "[S]\nK=one\nK=two\n", "S", "K", "d", 255, "one"},
    {"first section wins", "[S]\nA=1\n[s]\nK=two\n", "S", "K", "d", 255, "d"},
    {"keys of other sections ignored", "[A]\nK=a\n[B]\nK=b\n", "B", "K", "d", 255, "b"},
    {"keys before any section ignored", "K=top\n[S]\n", "S", "K", "d", 255, "d"},
    {"line without '=' is not a key", "[S]\nK\nK=value\n", "S", "K", "d", 255, "value"},
    {"equals in value kept", "[S]\nK==a=b\n", "S", "K", "d", 255, "=a=b"},
    {"text after the bracket ignored", "[S] ; note\nK=v\n", "S", "K", "d", 255, "v"},
    {"open bracket alone is no section", "[S]\n[broken\nK=v\n", "S", "K", "d", 255, "v"},
    {"CR line ends", "[S]\rA=1\rK=cr\r", "S", "K", "d", 255, "cr"},
    {"CR LF line ends", "[S]\r\nK=crlf\r\n", "S", "K", "d", 255, "crlf"},
    {"mixed line ends", "[A]\rX=1\n[S]\r\nK=mixed", "S", "K", "d", 255, "mixed"},
    {"no line end at the end", "[S]\nK=last", "S", "K", "d", 255, "last"},
    {"value cut to buffer-1", "[S]\nK=abcdef\n", "S", "K", "d", 4, "abc"},
    {"default cut to buffer-1", "", "S", "K", "abcdef", 3, "ab"},
    {"cut after quotes are removed", "[S]\nK=\"abcdef\"\n", "S", "K", "d", 4, "abc"},
    {"buffer of one holds nothing", "[S]\nK=abc\n", "S", "K", "d", 1, ""},
    {"buffer of zero holds nothing", "", "S", "K", "d", 0, ""},
    {"empty key name reads nothing", "[S]\n=v\n", "S", "", "d", 255, "d"},
    {"empty section name", "[]\nK=v\n", "", "K", "d", 255, "v"},
};

// Each row is asked of both readers. In "first section wins" the scanner stops at the second
// header, "[s]", while the index skips that section's keys; both end with the default "d".
TEST(ProfileString, Quirks) {
  for (const Quirk& q : kQuirks) {
    EXPECT_EQ(profileStringFromText(QString::fromUtf8(q.text), QString::fromUtf8(q.section),
                                    QString::fromUtf8(q.key), QString::fromUtf8(q.defaultValue), q.buffer),
              QString::fromUtf8(q.expected))
        << q.what;
    // The file read once answers every key the same way.
    EXPECT_EQ(platform::ProfileFile::fromText(QString::fromUtf8(q.text))
                  .value(QString::fromUtf8(q.section), QString::fromUtf8(q.key), QString::fromUtf8(q.defaultValue),
                         q.buffer),
              QString::fromUtf8(q.expected))
        << "read once: " << q.what;
  }
}

TEST(ProfileFile, TellsMissingFromEmptyAndListsSectionsOnce) {
  // "[project]" repeats "[Project]" in another case, so its Title must stay out of reach.
  const auto file = platform::ProfileFile::fromText(
      QStringLiteral("[Project]\r\nName=\r\n[Folder1]\r\nPath=/a\r\n[project]\r\nTitle=x\r\n"));
  // A key that is present but empty gives an optional holding empty text. A missing key would give
  // nullopt, which does not equal QString().
  EXPECT_EQ(file.find(QStringLiteral("PROJECT"), QStringLiteral("name")), QString());
  // Title stands only in the repeated section, so it counts as missing.
  EXPECT_FALSE(file.find(QStringLiteral("Project"), QStringLiteral("Title")));
  EXPECT_FALSE(file.find(QStringLiteral("None"), QStringLiteral("Name")));
  // The repeated section adds no second entry, and the spelling kept is that of the first header.
  EXPECT_EQ(file.sections(), QStringList({QStringLiteral("Project"), QStringLiteral("Folder1")}));
  // Blanks around the name asked for are dropped, just as they are inside the brackets.
  EXPECT_TRUE(file.hasSection(QStringLiteral(" folder1 ")));
  EXPECT_TRUE(file.exists());
  EXPECT_FALSE(platform::ProfileFile::read(QStringLiteral("/nonexistent/x.ini")).exists());
}

// With a buffer of 255 at most 254 characters come back. The value has 300, so both the found
// value and the default have to be cut.
TEST(ProfileString, LongValuesAreCutAt254ForTheUsualBuffer) {
  const QString value(300, QLatin1Char('x'));
  const QString text = QStringLiteral("[S]\nK=") + value + QStringLiteral("\n");
  EXPECT_EQ(profileStringFromText(text, QStringLiteral("S"), QStringLiteral("K"), {}, 255), value.left(254));
  // The text is empty, so this goes through the default's own path, which must cut at the same
  // length.
  EXPECT_EQ(profileStringFromText({}, QStringLiteral("S"), QStringLiteral("K"), value, 255), value.left(254));
}

// Writes the same kind of file in three encodings and reads each through the file-based call. The
// section is asked for with a capital accented letter and stored with a small one, so matching
// without regard to case has to work beyond ASCII too.
TEST(ProfileString, ReadsFilesInEitherEncoding) {
  FreshFolders folders;
  struct Case {
    const char* what;
    QByteArray bytes;
    QString expected;
  };
  // The third row's bytes are not valid UTF-8, which is what makes the reader fall back to
  // Windows-1252, where \x80 is the euro sign. In the second row the byte order mark stands before
  // the "[", so the header is recognised only if the mark is dropped.
  const Case cases[] = {
      {"UTF-8", QByteArray("[Caf\xc3\xa9]\r\nName=na\xc3\xafve\r\n"), QStringLiteral("na\u00efve")},
      {"UTF-8 with a byte order mark", QByteArray("\xef\xbb\xbf[Caf\xc3\xa9]\nName=x\n"), QStringLiteral("x")},
      {"Windows-1252", QByteArray("[Caf\xe9]\nName=na\xefve \x80\n"), QStringLiteral("na\u00efve \u20ac")},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives each case a file of its own: f1.ini, f2.ini, f3.ini.
    const QString path = folders.work() + QStringLiteral("/f%1.ini").arg(++n);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    // Closed before the lookup, because the reader opens the path anew and buffered bytes might
    // not be on disk yet.
    f.close();
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("caf\u00c9"), QStringLiteral("name"), QStringLiteral("d"),
                                      255, path),
              c.expected)
        << c.what;
  }
}

// Three ways for the file to be unusable: it does not exist, it is a folder, or its name is empty.
// Each must give the default and no error.
TEST(ProfileString, MissingOrUnreadableFileGivesTheDefault) {
  FreshFolders folders;
  // The default is "def " with a trailing blank, which is dropped on this path as well.
  EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def "), 255,
                                    folders.work() + QStringLiteral("/none.ini")),
            QStringLiteral("def"));
  // The path exists but names a folder, so it is the opening that fails.
  EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def"), 255,
                                    folders.work()),
            QStringLiteral("def"));
  EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def"), 255, {}),
            QStringLiteral("def"));
}

}  // namespace
