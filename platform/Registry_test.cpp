/*
 * Exercises the registry calls against real hive files and checks both what the calls answer and
 * what the files hold. Each test starts with a FreshFolders and then writes through Registry,
 * through forked child processes or straight into the file. Guards switch the process-wide problem
 * reporter and write fault on for one scope and back off at its end, so that one test does not
 * disturb the next. RegFile::parse serves as a second reader that does not depend on the copy a
 * RegStore keeps in memory.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Folders.h"
#include "platform/RegFile.h"
#include "platform/RegStore.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

using platform::HKEY_CLASSES_ROOT;
using platform::HKEY_CURRENT_USER;
using platform::RegFile;
using platform::Registry;
using platform::RegStore;
using platform::RegType;
using platform::RegValue;

namespace {

// Five levels deep, so the first write has to create a whole chain of parents.
const QString kKey = QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\CurrentVersion\\General");

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates and rewrites the file in place, unlike the store, which renames a new file over it. A
// failed ASSERT leaves only this helper; the calling test goes on.
void putFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Hidden files are listed too, so a leftover with a leading dot would also be found.
QStringList configEntries() {
  return QDir(platform::configFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Runs `work` in a child process; the children start together once all
// are forked.  True when every child ended with status 0.
bool inChildren(int count, const std::function<bool(int)>& work) {
  // The pipe is a starting gate. Nothing is written to it; a read on it ends only when the last
  // copy of the write end is closed, and the parent closes its own after the final fork. Each
  // child must close its inherited copy first, or it would wait on itself.
  int gate[2];
  if (::pipe(gate) != 0) return false;
  std::vector<pid_t> pids;
  for (int i = 0; i < count; ++i) {
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(gate[1]);
      char c;
      // Blocks until end of file, when read returns 0.
      while (::read(gate[0], &c, 1) > 0) {
      }
      ::_exit(work(i) ? 0 : 1);
    }
    pids.push_back(pid);
  }
  ::close(gate[0]);
  ::close(gate[1]);
  bool ok = true;
  for (pid_t pid : pids) {
    int status = 0;
    // The earlier result comes last in the chain so that waitpid runs for every child even after
    // one has failed; with it in front, later children would not be waited for.
    ok = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
  }
  return ok;
}

// The destructor restores the default reporter, not the one that was set before, so these guards
// do not nest.
struct ReporterGuard {
  explicit ReporterGuard(std::function<void(const QString&)> reporter) {
    Registry::setProblemReporter(std::move(reporter));
  }
  ~ReporterGuard() { Registry::setProblemReporter({}); }
};

// The fault holds for every store in the process, so it is kept to the smallest scope that needs
// it.
struct FaultGuard {
  explicit FaultGuard(RegStore::Fault fault) { RegStore::setFaultForTest(fault); }
  ~FaultGuard() { RegStore::setFaultForTest(RegStore::Fault::None); }
};

}  // namespace

// Each value is checked twice: through the store, which may answer from memory, and through a
// separate parse of the file, which shows what was really written.
TEST(Registry, ValuesRoundTripThroughTheHiveFile) {
  FreshFolders folders;
  // The cases aim at what a line-based text format can get wrong: quotes, backslashes, '=' and ']'
  // inside names, text outside ASCII, a newline in binary data and a very long line. The explicit
  // lengths, such as 4 for "abc" and its zero, keep zero bytes that a plain C string would lose.
  struct Case {
    QString name;
    RegValue value;
  } cases[] = {
      {"", RegValue::text("default")},
      {"q\"uo\\te", RegValue::text("\"C:\\x\\\"")},
      {"a=b]c", RegValue::text(QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"))},
      {"trailingZero", {RegType::Sz, QByteArray("abc\0", 4)}},
      {"embeddedZero", {RegType::Sz, QByteArray("ab\0cd", 5)}},
      {"expand", RegValue::text("%HOME%\\x", RegType::ExpandSz)},
      {"dword", RegValue::dword(256)},
      {"binary", RegValue::binary(QByteArray("\0\xFF\n", 3))},
      {"long", RegValue::text(QString(70000, QLatin1Char('z')))},
  };
  for (const auto& c : cases)
    ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, kKey, c.name, c.value)) << c.name.toStdString();

  // What a fresh process would read: the file itself.
  auto parsed = RegFile::parse(fileBytes(Registry::hiveFile(HKEY_CURRENT_USER)));
  EXPECT_FALSE(parsed.damaged());
  // The parsed tree has the hive name as its first level, so it must be put in front of the key
  // path.
  const platform::RegKey* key =
      parsed.root.find(("HKEY_CURRENT_USER\\" + kKey).split(QLatin1Char('\\')));
  ASSERT_TRUE(key);
  // The exact count shows that no odd name was split into two entries or merged with another.
  ASSERT_EQ(key->values().size(), std::size(cases));
  for (const auto& c : cases) {
    auto v = Registry::queryValue(HKEY_CURRENT_USER, kKey, c.name);
    ASSERT_TRUE(v) << c.name.toStdString();
    EXPECT_EQ(*v, c.value) << c.name.toStdString();
    ASSERT_TRUE(key->value(c.name)) << c.name.toStdString();
    EXPECT_EQ(*key->value(c.name), c.value) << c.name.toStdString();
  }
  EXPECT_EQ(Registry::valueNames(HKEY_CURRENT_USER, kKey).size(), qsizetype(std::size(cases)));

  // The hives are separate files, private to the user.
  ASSERT_TRUE(Registry::setValue(HKEY_CLASSES_ROOT, ".htm", "", RegValue::text("Tessarin.Document")));
  // The same path in the other hive must stay empty.
  EXPECT_FALSE(Registry::queryValue(HKEY_CURRENT_USER, ".htm", ""));
  EXPECT_TRUE(fileBytes(Registry::hiveFile(HKEY_CLASSES_ROOT)).contains("[HKEY_CLASSES_ROOT\\.htm]\n@=\"Tessarin.Document\"\n"));
  for (quint32 root : {HKEY_CURRENT_USER, HKEY_CLASSES_ROOT}) {
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(Registry::hiveFile(root)).constData(), &st), 0);
    // The mask keeps the permission bits alone; 0600 is reading and writing for the owner and
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

TEST(Registry, KeysAndNamesIgnoreCaseAndKeepTheFirstCase) {
  FreshFolders folders;
  ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, "Software\\Tools\\First", "Path", RegValue::text("1")));
  ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, "SOFTWARE\\tools\\Second", "PATH", RegValue::text("2")));
  // Hits the same key and value as the first write, so it replaces "1" with "3" and adds neither a
  // key nor a name.
  ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, "software\\TOOLS\\first", "path", RegValue::text("3")));
  ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, "Software\\Tools\\First", "Args", RegValue::text("a")));

  EXPECT_EQ(Registry::subKeyNames(HKEY_CURRENT_USER, "software\\tools"), QStringList({"First", "Second"}));
  EXPECT_EQ(Registry::valueNames(HKEY_CURRENT_USER, "SOFTWARE\\TOOLS\\FIRST"), QStringList({"Path", "Args"}));
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "Software\\Tools\\First", "PaTh")->data, "3");
  // Leading, doubled and trailing backslashes make empty parts, which are skipped, so this finds
  // Software\Tools\Second.
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "\\Software\\\\Tools\\Second\\", "path")->data, "2");
  // Every key has its own line, parents included.
  const QByteArray text = fileBytes(Registry::hiveFile(HKEY_CURRENT_USER));
  EXPECT_TRUE(text.contains("\n[HKEY_CURRENT_USER\\Software]\n"));
  EXPECT_TRUE(text.contains("\n[HKEY_CURRENT_USER\\Software\\Tools]\n"));
  // The second write spelled the key in capitals, but the key was already there under its first
  // spelling.
  EXPECT_FALSE(text.contains("SOFTWARE"));

  EXPECT_TRUE(Registry::keyExists(HKEY_CURRENT_USER, "SOFTWARE"));
  EXPECT_FALSE(Registry::keyExists(HKEY_CURRENT_USER, "Software\\Nope"));
  EXPECT_TRUE(Registry::createKey(HKEY_CURRENT_USER, "Software\\Empty\\Deep"));
  EXPECT_TRUE(Registry::keyExists(HKEY_CURRENT_USER, "software\\empty\\deep"));
  EXPECT_TRUE(Registry::valueNames(HKEY_CURRENT_USER, "Software\\Empty\\Deep").isEmpty());

  EXPECT_TRUE(Registry::deleteValue(HKEY_CURRENT_USER, "software\\tools\\first", "PATH"));
  // The value is gone after the first call, and deleting what is not there counts as a failure.
  EXPECT_FALSE(Registry::deleteValue(HKEY_CURRENT_USER, "software\\tools\\first", "PATH"));
  EXPECT_EQ(Registry::valueNames(HKEY_CURRENT_USER, "Software\\Tools\\First"), QStringList({"Args"}));

  EXPECT_TRUE(Registry::deleteKey(HKEY_CURRENT_USER, "SOFTWARE\\TOOLS"));
  // Second was never deleted by name; it went with its parent.
  EXPECT_FALSE(Registry::keyExists(HKEY_CURRENT_USER, "Software\\Tools\\Second"));
  EXPECT_FALSE(Registry::deleteKey(HKEY_CURRENT_USER, "Software\\Tools"));
  // An empty path means the hive itself, which is refused.
  EXPECT_FALSE(Registry::deleteKey(HKEY_CURRENT_USER, ""));
  // Empty was only created as the parent of Deep, and it is untouched by the removal of its
  // neighbour Tools.
  EXPECT_EQ(Registry::subKeyNames(HKEY_CURRENT_USER, "Software"), QStringList({"Empty"}));
  EXPECT_FALSE(fileBytes(Registry::hiveFile(HKEY_CURRENT_USER)).contains("Tools"));
}

TEST(Registry, RefusesWhatCannotBeStored) {
  FreshFolders folders;
  // This number is neither of the two known roots, so it has no hive name and no file.
  EXPECT_FALSE(Registry::setValue(0x80000002u, "Software", "x", RegValue::text("y")));
  EXPECT_FALSE(Registry::queryValue(0x80000002u, "Software", "x"));
  EXPECT_TRUE(Registry::hiveFile(0x80000002u).isEmpty());
  EXPECT_FALSE(Registry::setValue(HKEY_CURRENT_USER, "Software", "two\nlines", RegValue::text("y")));
  EXPECT_FALSE(Registry::setValue(HKEY_CURRENT_USER, "Soft\nware", "x", RegValue::text("y")));
  // Three bytes where a dword needs four.
  EXPECT_FALSE(Registry::setValue(HKEY_CURRENT_USER, "Software", "x", {RegType::Dword, "abc"}));
  // One byte over the limit.
  EXPECT_FALSE(Registry::setValue(HKEY_CURRENT_USER, "Software", "x",
                                  RegValue::binary(QByteArray(RegFile::kMaxValueBytes + 1, 'a'))));
  // The refusals come before the store is asked to change anything, so not even an empty hive file
  // appears.
  EXPECT_FALSE(QFileInfo::exists(Registry::hiveFile(HKEY_CURRENT_USER)));
}

TEST(Registry, TwoProcessesWritingAtOnceLoseNothing) {
  FreshFolders folders;
  // Written before the fork, so both children inherit a loaded tree that goes out of date as soon
  // as the other one writes. A child that trusted its inherited copy would wipe out the other's
  // values.
  ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, kKey, "before", RegValue::text("x")));
  constexpr int kEach = 200;
  ASSERT_TRUE(inChildren(2, [&](int child) {
    for (int i = 0; i < kEach; ++i) {
      // Child 1 at step 7 writes "p1-7" with the value 7, so the two children share a key but no
      // value name.
      if (!Registry::setValue(HKEY_CURRENT_USER, kKey, QStringLiteral("p%1-%2").arg(child).arg(i),
                              RegValue::dword(static_cast<quint32>(i))))
        return false;
    }
    return true;
  }));
  // Two children with 200 values each, plus "before", make 401.
  EXPECT_EQ(Registry::valueNames(HKEY_CURRENT_USER, kKey).size(), 2 * kEach + 1);
  for (int child = 0; child < 2; ++child) {
    for (int i = 0; i < kEach; ++i) {
      auto v = Registry::queryValue(HKEY_CURRENT_USER, kKey, QStringLiteral("p%1-%2").arg(child).arg(i));
      ASSERT_TRUE(v) << child << " " << i;
      EXPECT_EQ(v->toDword(), static_cast<quint32>(i));
    }
  }
  // No temporary file is left behind.
  for (const QString& name : configEntries()) EXPECT_FALSE(name.contains(".tmp-")) << name.toStdString();
}

TEST(Registry, AChangeByAnotherProcessIsSeenByTheNextRead) {
  FreshFolders folders;
  ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, kKey, "v", RegValue::text("mine")));
  // This read leaves a loaded tree in the parent, which the child's write then makes stale.
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, kKey, "v")->data, "mine");
  ASSERT_TRUE(inChildren(1, [](int) {
    return Registry::setValue(HKEY_CURRENT_USER, kKey, "v", RegValue::text("theirs"));
  }));
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, kKey, "v")->data, "theirs");

  // A person editing the file in place.
  QByteArray text = fileBytes(Registry::hiveFile(HKEY_CURRENT_USER));
  text.replace("\"theirs\"", "\"edited\"\n\"w\"=\"x\"");
  // The inode stays the same here. "edited" is as long as "theirs", and the added line brings 8
  // more bytes, so the size differs even if the file times were too coarse to tell.
  putFile(Registry::hiveFile(HKEY_CURRENT_USER), text);
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, kKey, "v")->data, "edited");

  QFile::remove(Registry::hiveFile(HKEY_CURRENT_USER));
  // A file that has disappeared counts as a change too: the old values must not live on in memory.
  EXPECT_FALSE(Registry::queryValue(HKEY_CURRENT_USER, kKey, "v"));
}

// Tries a failure at each step of replacing the file: writing the temporary file, syncing it and
// renaming it.
TEST(Registry, AFailedWriteLeavesTheOldStoreWhole) {
  FreshFolders folders;
  ASSERT_TRUE(Registry::setValue(HKEY_CURRENT_USER, kKey, "v", RegValue::text("old")));
  const QByteArray before = fileBytes(Registry::hiveFile(HKEY_CURRENT_USER));
  for (auto fault : {RegStore::Fault::Write, RegStore::Fault::Sync, RegStore::Fault::Rename}) {
    {
      FaultGuard guard(fault);
      EXPECT_FALSE(Registry::setValue(HKEY_CURRENT_USER, kKey, "v", RegValue::text("new")));
      // Covers a new name as well as the changed value above, since the two alter the tree in
      // different ways.
      EXPECT_FALSE(Registry::setValue(HKEY_CURRENT_USER, kKey, "other", RegValue::text("new")));
      EXPECT_FALSE(Registry::deleteKey(HKEY_CURRENT_USER, "Software"));
      // The file is not the only thing to protect: a change that was not written must not show up
      // in this process's copy either.
      EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, kKey, "v")->data, "old");
      EXPECT_FALSE(Registry::queryValue(HKEY_CURRENT_USER, kKey, "other"));
      // Setting what is already stored writes nothing, so it cannot fail.
      EXPECT_TRUE(Registry::setValue(HKEY_CURRENT_USER, kKey, "v", RegValue::text("old")));
    }
    // Compared byte for byte, after the guard has switched the fault off.
    EXPECT_EQ(fileBytes(Registry::hiveFile(HKEY_CURRENT_USER)), before);
    for (const QString& name : configEntries()) EXPECT_FALSE(name.contains(".tmp-")) << name.toStdString();
  }
  // A failed write must not leave the store unusable.
  EXPECT_TRUE(Registry::setValue(HKEY_CURRENT_USER, kKey, "v", RegValue::text("new")));
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, kKey, "v")->data, "new");
}

TEST(Registry, ADamagedFileIsMovedAsideReportedOnceAndItsValuesKept) {
  FreshFolders folders;
  ScriptedUi ui;
  // No reporter is set in this test, so the report takes the default way, as a box.
  ui.expectMsgBox("could not be read in full");
  const QString hive = Registry::hiveFile(HKEY_CURRENT_USER);
  const QByteArray damaged =
      "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n\"kept\"=\"yes\"\r\n"
      "\"bad\"=\"unfinished\r\ngarbage line\r\n[HKEY_CURRENT_USER\\Software\\B]\r\n\"n\"=dword:00000007\r\n";
  putFile(hive, damaged);

  // This first read is what finds the damage, moves the file aside and writes the new one.
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "Software\\A", "kept")->data, "yes");
  // Key B stands after both broken lines, so parsing has to go on past them.
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "Software\\B", "n")->toDword(), 7u);
  EXPECT_FALSE(Registry::queryValue(HKEY_CURRENT_USER, "Software\\A", "bad"));
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_TRUE(ui.shown()[0].prompt.contains("line 5")) << ui.shown()[0].prompt.toStdString();

  QStringList aside = configEntries().filter("HKEY_CURRENT_USER.reg.damaged-");
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(ui.shown()[0].prompt.contains(aside[0]));
  // The file moved aside keeps every byte, broken lines and CR LF endings included.
  EXPECT_EQ(fileBytes(platform::configFolder() + "/" + aside[0]), damaged);
  auto rebuilt = RegFile::parse(fileBytes(hive));
  EXPECT_FALSE(rebuilt.damaged());
  EXPECT_TRUE(rebuilt.root.find({"HKEY_CURRENT_USER", "Software", "B"}));

  // Once set right, it is an ordinary store again: no further report.
  EXPECT_TRUE(Registry::setValue(HKEY_CURRENT_USER, "Software\\A", "more", RegValue::text("1")));
  // The kept value has to survive an ordinary change of the rebuilt file as well.
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "Software\\A", "kept")->data, "yes");
  EXPECT_EQ(ui.shown().size(), 1u);

  // A second damaged file gets its own name beside the first.
  ui.expectMsgBox("could not be read in full");
  putFile(hive, "not a settings file\n");
  // Nothing in the new text can be kept, and the values from the earlier contents must not be
  // carried over.
  EXPECT_FALSE(Registry::queryValue(HKEY_CURRENT_USER, "Software\\A", "kept"));
  EXPECT_EQ(ui.shown().size(), 2u);
  // Both moves can fall within the same second, so the time in the name is not enough to tell them
  // apart.
  EXPECT_EQ(configEntries().filter("HKEY_CURRENT_USER.reg.damaged-").size(), 2);
  // A header and a blank line are all that an empty tree writes.
  EXPECT_EQ(RegFile::write(RegFile::parse(fileBytes(hive)).root), "REGEDIT4\n\n");
}

TEST(Registry, ADamagedFileThatCannotBeReplacedIsNeverWrittenOver) {
  FreshFolders folders;
  QStringList reports;
  // Declared after reports, so it is destroyed first and the reporter does not outlive the list it
  // refers to.
  ReporterGuard reporter([&](const QString& message) { reports << message; });
  const QString hive = Registry::hiveFile(HKEY_CURRENT_USER);
  const QByteArray damaged = "[HKEY_CURRENT_USER\\Software]\n\"kept\"=\"yes\"\n";  // no header
  putFile(hive, damaged);
  {
    // With renaming blocked, the damaged file can be neither moved aside nor replaced.
    FaultGuard guard(RegStore::Fault::Rename);
    EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "Software", "kept")->data, "yes");
    EXPECT_FALSE(Registry::setValue(HKEY_CURRENT_USER, "Software", "new", RegValue::text("x")));
    EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "Software", "kept")->data, "yes");
    EXPECT_EQ(fileBytes(hive), damaged);
    // Two reads and a refused change all met the same damaged file, yet it is reported once.
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(configEntries().filter(".damaged-").isEmpty());
  }
  // When writing works again the file is set right on the next change.
  EXPECT_TRUE(Registry::setValue(HKEY_CURRENT_USER, "Software", "new", RegValue::text("x")));
  EXPECT_EQ(Registry::queryValue(HKEY_CURRENT_USER, "Software", "kept")->data, "yes");
  // The second report belongs to the repair that now succeeds; the first told of the failed one.
  EXPECT_EQ(reports.size(), 2);
  // The change above first moved the damaged file aside, then wrote the kept value together with
  // the new one.
  EXPECT_EQ(configEntries().filter(".damaged-").size(), 1);
}
