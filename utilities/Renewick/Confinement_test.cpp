/*
 * Checks the confinement rules with tables of accepted and refused input, and the link handling
 * with real folders and links on disk. The table tests need no files, because the methods they
 * call look only at text. Many cases come in near pairs, one just inside a rule and one just
 * outside, so a loosened or tightened comparison shows up as a failure.
 */
#include "utilities/Renewick/Confinement.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/FreshFolders.h"

namespace {

TEST(Confinement, NamesThatCannotBeFilesHereAreRefused) {
  const struct {
    // A QString and not a const char*, because one case holds a NUL, at which a C string would
    // end.
    QString name;
    bool refused;
  } cases[] = {
      {QStringLiteral("a.txt"), false},
      {QStringLiteral("sub\\a.txt"), false},
      {QStringLiteral("console.txt"), false},
      {QStringLiteral("COM10"), false},
      {QStringLiteral("/etc/passwd"), true},
      {QStringLiteral("\\a.txt"), true},
      {QStringLiteral("C:\\a.txt"), true},
      {QStringLiteral("c:a.txt"), true},
      {QStringLiteral("CON"), true},
      {QStringLiteral("sub\\nul.txt"), true},
      {QStringLiteral("Aux"), true},
      {QStringLiteral("prn.log"), true},
      {QStringLiteral("COM1"), true},
      {QStringLiteral("lpt9.txt"), true},
      {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), true},
      {QStringLiteral("a\nb"), true},
      {QStringLiteral("a\rb"), true},
  };
  // A refusal is any non-empty reason; the wording is not compared, so messages can change freely.
  for (const auto& c : cases)
    EXPECT_EQ(!Confinement::nameRefusal(c.name).isEmpty(), c.refused) << c.name.toStdString();
}

// "sub\..\..\T\a.txt" would end up back in the base, yet it is refused because the second ".."
// climbs above it. "sub\.." comes out as the base itself, which needs allowBase, as the last line
// shows.
TEST(Confinement, BelowResolvesDotsByTheirText) {
  const QString base = QStringLiteral("/home/u/T");
  const struct {
    const char* relative;
    std::optional<QString> path;
  } cases[] = {
      {"a.txt", QStringLiteral("/home/u/T/a.txt")},
      {"sub\\.\\x\\..\\a.txt", QStringLiteral("/home/u/T/sub/a.txt")},
      {"sub//a.txt", QStringLiteral("/home/u/T/sub/a.txt")},
      {"..\\a.txt", std::nullopt},
      {"sub\\..\\..\\T\\a.txt", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"sub\\..", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Confinement::below(base, QString::fromUtf8(c.relative)), c.path) << c.relative;
  EXPECT_EQ(Confinement::below(base, QStringLiteral("."), true), std::optional<QString>(base));
}

// "\" and the empty string both mean the program folder itself. "\..\Tessarin 97x" leads to a
// neighbour whose name merely begins like the program folder's.
TEST(Confinement, InstallToIsAFolderBelowTheProgramFolder) {
  const QString program = QStringLiteral("/home/u/Tessarin 97");
  const struct {
    const char* installTo;
    std::optional<QString> folder;
  } cases[] = {
      {"\\", program},
      {"", program},
      {"\\Update", program + QStringLiteral("/Update")},
      {"\\a\\..\\b", program + QStringLiteral("/b")},
      {"\\..", std::nullopt},
      {"\\..\\Tessarin 97x", std::nullopt},
      {"C:\\Windows", std::nullopt},
      {"\\CON", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Confinement::installFolder(program, QString::fromUtf8(c.installTo)), c.folder) << c.installTo;
}

// The first two accepted keys differ in case only at the start, which must not matter. The bare
// suite key is refused with and without its final "\", and " .. " shows that spaces do not hide a
// climb.
TEST(Confinement, KeysStayBelowTheSuitesKey) {
  const struct {
    const char* key;
    bool refused;
  } cases[] = {
      {"Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\General", false},
      {"software\\marlowen software\\tessarin 97\\X", false},
      {"Software\\Marlowen Software\\Tessarin 97\\", true},
      {"Software\\Marlowen Software\\Tessarin 97", true},
      {"Software\\Marlowen Software\\Tessarin 970\\X", true},
      {"Software\\Other\\X", true},
      {"Software\\Marlowen Software\\Tessarin 97\\..\\..\\Other", true},
      {"Software\\Marlowen Software\\Tessarin 97\\a\\ .. \\b", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!Confinement::keyRefusal(QString::fromUtf8(c.key)).isEmpty(), c.refused) << c.key;
}

TEST(Confinement, SymbolicLinksAreFollowedBeforeJudging) {
  FreshFolders folders;
  const QString base = folders.work() + QStringLiteral("/install");
  const QString outside = folders.work() + QStringLiteral("/outside");
  // The setup uses ASSERT, since the expectations mean nothing if a folder or link could not be
  // made.
  ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/sub")));
  ASSERT_TRUE(QDir().mkpath(outside));
  ASSERT_TRUE(QFile::link(outside, base + QStringLiteral("/out")));
  ASSERT_TRUE(QFile::link(base + QStringLiteral("/sub"), base + QStringLiteral("/in")));
  // Neither "new" nor the file exists, so the verdict rests on "sub", the deepest part that does.
  EXPECT_TRUE(Confinement::staysWithin(base, base + QStringLiteral("/sub/new/file.txt")));
  EXPECT_TRUE(Confinement::staysWithin(base, base + QStringLiteral("/in/file.txt")));
  EXPECT_FALSE(Confinement::staysWithin(base, base + QStringLiteral("/out/file.txt")));
  // The link "out" is followed although the parts after it do not exist.
  EXPECT_FALSE(Confinement::staysWithin(base, base + QStringLiteral("/out/new/deeper.txt")));
  // The name shares the text "install" with the base but lies beside it.
  EXPECT_FALSE(Confinement::staysWithin(base, folders.work() + QStringLiteral("/installed.txt")));
  // A base reached through a link is judged by where it really is.
  ASSERT_TRUE(QFile::link(base, folders.work() + QStringLiteral("/alias")));
  // The base goes through the link and the path does not, so this holds only if both sides are
  // resolved.
  EXPECT_TRUE(Confinement::staysWithin(folders.work() + QStringLiteral("/alias"), base + QStringLiteral("/x")));
}

}  // namespace
