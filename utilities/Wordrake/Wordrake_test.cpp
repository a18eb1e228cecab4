#include "utilities/Wordrake/Wordrake.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "utilities/Wordrake/DictionaryFile.h"

namespace {



QString dictionary() { return platform::programFolder() + QStringLiteral("/zt32data.dic"); }

TEST(Wordrake, SortsIgnoringCaseAndDropsRepeatsAndEmptyLines) {
  const struct {
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {"zebra\r\napple\r\nMango\r\napple\r\n\r\n", "apple\r\nMango\r\nzebra\r\n"},
      {"", ""},
      {"\r\n\r\n", ""},
      // Case variants are different words; on a tie the exact text decides.
      {"apple\r\nAPPLE\r\nApple\r\napple\r\n", "APPLE\r\nApple\r\napple\r\n"},
      // Folding is Unicode's letter by letter, not just A to Z: "\xc3\x89" and
      // "\xc3\xa9" are one letter, and sort after z; the sharp s stays a letter of its own.
      {"\xc3\xa9" "clair\nzoo\nStra\xc3\x9f" "e\n\xc3\x89" "CLAIR\nstrasse\n",
       "strasse\r\nStra\xc3\x9f" "e\r\nzoo\r\n\xc3\x89" "CLAIR\r\n\xc3\xa9" "clair\r\n"},
      // Any line break in, CR LF out; a line of blanks is a line.
      {"b\ra\n \r\nc", " \r\na\r\nb\r\nc\r\n"},
      // Windows-1252 stays Windows-1252.
      {"z\xe9ro\r\n\xe9t\xe9\r\n", "z\xe9ro\r\n\xe9t\xe9\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Wordrake::rake(c.in), c.out) << c.in.toStdString();
}

TEST(Wordrake, RewritesTheProgramFoldersDictionary) {
  FreshFolders folders;
  ScriptedUi ui;
  EXPECT_TRUE(putFile(dictionary(), "zebra\r\napple\r\nMango\r\napple\r\n\r\n"));
  DictionaryFile file;
  Wordrake rake(file);
  rake.Form_Load();
  EXPECT_TRUE(rake.sorted());
  EXPECT_EQ(fileBytes(dictionary()), QByteArray("apple\r\nMango\r\nzebra\r\n"));
  EXPECT_EQ(ui.mousePointer(), platform::vbDefault);

  // A missing dictionary is not made.
  QFile::remove(dictionary());
  Wordrake(file).Form_Load();
  EXPECT_FALSE(QFile::exists(dictionary()));
}

// Words the spell checker adds while the sort runs.
class AppendingFile : public DictionaryFile {
 public:
  int appends = 1;

 protected:
  void beforeCompare(const QString& path) override {
    if (appends-- <= 0) return;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("banana\r\n");
  }
};

TEST(Wordrake, AWordAddedWhileSortingIsKept) {
  FreshFolders folders;
  ScriptedUi ui;
  EXPECT_TRUE(putFile(dictionary(), "cherry\r\napple\r\n"));
  AppendingFile file;
  Wordrake(file).Form_Load();
  EXPECT_EQ(fileBytes(dictionary()), QByteArray("apple\r\nbanana\r\ncherry\r\n"));
  EXPECT_EQ(QDir(platform::programFolder()).entryList({QStringLiteral("*wordrake*")}, QDir::Files), QStringList());
}

// A disk that fills up half-way through the write.
class FailingFile : public DictionaryFile {
 protected:
  bool write(QFile& temporary, const QByteArray& bytes) override {
    temporary.write(bytes.left(bytes.size() / 2));
    return false;
  }
};

TEST(Wordrake, AFailedWriteLeavesTheDictionaryAsItWas) {
  FreshFolders folders;
  ScriptedUi ui;
  const QByteArray original = "zebra\r\napple\r\napple\r\n";
  EXPECT_TRUE(putFile(dictionary(), original));
  FailingFile file;
  Wordrake rake(file);
  rake.Form_Load();
  EXPECT_FALSE(rake.sorted());
  EXPECT_EQ(fileBytes(dictionary()), original);
  EXPECT_EQ(QDir(platform::programFolder()).entryList({QStringLiteral("*wordrake*")}, QDir::Files), QStringList());
}

}  // namespace
