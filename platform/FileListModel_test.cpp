/*
 * Checks the pattern rules on plain strings, then the listing on real files, and last the widget
 * on top of the model. Each test that needs files makes its own folder and fills it through
 * touch().
 */
#include "platform/FileListModel.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/FileListBox.h"
#include "tests/support/FreshFolders.h"

namespace {

using platform::FileListModel;

// A failed ASSERT_TRUE here leaves only this helper; the calling test runs on, though it is marked
// as failed.
void touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(FileListModel, PatternsMatchIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // "page.htp.bak" shows that a pattern must cover the whole name, and the empty pattern matches
  // nothing.
  const Case cases[] = {
      {"page.htp", "*.htp", true},     {"PAGE.HTP", "*.htp", true},   {"page.htp.bak", "*.htp", false},
      {"README", "*.*", true},         {"README", "*", true},         {"a.htm", "*.htm;*.html", true},
      {"a.HTML", "*.htm;*.html", true}, {"a.txt", "*.htm;*.html", false}, {"a1.txt", "a?.txt", true},
      {"a.txt", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileListModel::matches(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.matches)
        << c.name << " " << c.pattern;
}

TEST(FileListModel, ListsMatchingFilesSortedWithoutFoldersOrHiddenFiles) {
  FreshFolders folders;
  const QString dir = folders.work() + QStringLiteral("/templates");
  // This folder's name fits the pattern, so only the restriction to files can keep it out of the
  // list.
  ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/folder.htp")));
  // "Alpha.HTP" and "alpha.htp" are two files only where the file system tells case apart.
  for (const char* name : {"zeta.htp", "Alpha.HTP", "alpha.htp", "beta.htm", ".hidden.htp", "mid.Htp"})
    touch(dir + QLatin1Char('/') + QString::fromUtf8(name));

  FileListModel model;
  model.setPattern(QStringLiteral("*.htp"));
  model.setPath(dir);
  EXPECT_EQ(model.names(), (QStringList{"Alpha.HTP", "alpha.htp", "mid.Htp", "zeta.htp"}));
  EXPECT_EQ(model.listIndex(), -1);
  EXPECT_EQ(model.fileName(), QString());
  model.setListIndex(2);
  EXPECT_EQ(model.fileName(), QStringLiteral("mid.Htp"));
  // With four names listed, 9 is out of range and clears the selection of entry 2.
  model.setListIndex(9);
  EXPECT_EQ(model.listIndex(), -1);

  model.setPattern(QStringLiteral("*.*"));
  // Four .htp files and beta.htm; the hidden file stays out even under "*.*".
  EXPECT_EQ(model.listCount(), 5);
  model.setPath(dir + QStringLiteral("/missing"));
  EXPECT_EQ(model.listCount(), 0);
}

TEST(FileListBox, ShowsTheModelAndFollowsTheSelection) {
  FreshFolders folders;
  const QString dir = folders.work();
  ASSERT_TRUE(QDir().mkpath(dir));
  // Made in reverse order, so that the sorted order cannot come from the order of creation.
  touch(dir + QStringLiteral("/b.htp"));
  touch(dir + QStringLiteral("/a.htp"));
  platform::FileListBox box;
  box.setPattern(QStringLiteral("*.htp"));
  box.setPath(dir);
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.item(0)->text(), QStringLiteral("a.htp"));
  EXPECT_EQ(box.ListIndex(), -1);
  // Goes through the widget as a click would; FileName() reads the model, so this proves that the
  // row change was passed on.
  box.setCurrentRow(1);
  EXPECT_EQ(box.FileName(), QStringLiteral("b.htp"));
  box.refresh();
  EXPECT_EQ(box.FileName(), QString());
}

}  // namespace
