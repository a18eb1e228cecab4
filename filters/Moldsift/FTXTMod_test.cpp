/*
 * Checks the page to template conversion byte for byte against stored results, then checks that a
 * conversion that fails leaves the files on disk as they were. All output goes to a fresh work
 * folder.
 */
#include "filters/Moldsift/FTXTMod.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"

namespace {

using moldsift::HtmlToTemplate;



// An empty name stays empty, so a case without a bound template passes "" on instead of the path
// of the test data folder.
QString testdata(const QString& name) { return name.isEmpty() ? name : QStringLiteral(TESSARIN_TESTDATA "/") + name; }

TEST(HtmlToTemplate, GoldenTemplates) {
  const struct {
    const char* page;
    const char* bound;
    bool askTitle;
    const char* golden;
  } cases[] = {
      {"three_lines.htm", "", true, "three_lines.htp"},  // the title line asks, no "{!" after it
      {"title_cases.htm", "", true, "title_cases.htp"},  // lower case asks, attributes do not; "{" kept literal
      {"two_titles.htm", "", true, "two_titles.htp"},    // asked twice
      {"head_on_title_line.htm", "", true, "head_on_title_line.htp"},  // the HEAD tags stay
      {"one_line.htm", "", true, "one_line.htp"},
      {"empty.htm", "", true, "empty.htp"},
      {"three_lines.htm", "", false, "three_lines_no_ask.htp"},  // the title copied like any line
      {"three_lines.htm", "bound.htp", true, "three_lines_bound.htp"},
      {"empty.htm", "bound_empty.htp", true, "empty_bound_empty.htp"},  // just the one empty line
  };
  FreshFolders folders;
  ASSERT_TRUE(QDir().mkpath(folders.work()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    QByteArray lf = fileBytes(testdata(QString::fromUtf8(c.page)));
    // Every page is converted a second time with bare LF line ends. Both runs must give the same
    // template, since the reader accepts either ending and the writer puts out CR LF.
    lf.replace("\r\n", "\n");
    const QString lfPage = folders.work() + QStringLiteral("/lf.htm");
    EXPECT_TRUE(putFile(lfPage, lf));
    for (const QString& page : {testdata(QString::fromUtf8(c.page)), lfPage}) {
      const QString target = folders.work() + QStringLiteral("/out.htp");
      ASSERT_TRUE(HtmlToTemplate(page, target, testdata(QString::fromUtf8(c.bound)), c.askTitle));
      // When the variable is set, the stored result is rewritten from the original page alone; the
      // LF copy is then still compared with what was just written.
      if (qEnvironmentVariableIsSet("TESSARIN_UPDATE_GOLDEN") && page != lfPage)
        putFile(testdata(QString::fromUtf8(c.golden)), fileBytes(target));
      EXPECT_EQ(fileBytes(target), fileBytes(testdata(QString::fromUtf8(c.golden)))) << page.toStdString();
    }
  }
}

// The four calls fail at different points: the vanished bound template is noticed only after the
// page has been converted, the missing page when it is opened, and the two calls that name one
// file twice before anything is opened.
TEST(HtmlToTemplate, FailuresKeepTheOldTemplate) {
  FreshFolders folders;
  const QString dir = folders.work();
  ASSERT_TRUE(QDir().mkpath(dir));
  const QString page = dir + QStringLiteral("/page.htm");
  EXPECT_TRUE(putFile(page, "<B>x</B>\r\n"));
  const QString target = dir + QStringLiteral("/old.htp");
  EXPECT_TRUE(putFile(target, "old template"));
  // A bound template that vanished after the dialog checked it.
  EXPECT_FALSE(HtmlToTemplate(page, target, dir + QStringLiteral("/vanished.htp")));
  EXPECT_FALSE(HtmlToTemplate(dir + QStringLiteral("/missing.htm"), target, QString()));
  EXPECT_FALSE(HtmlToTemplate(page, page, QString()));
  EXPECT_FALSE(HtmlToTemplate(page, target, target));
  EXPECT_EQ(fileBytes(target), QByteArray("old template"));
  EXPECT_EQ(fileBytes(page), QByteArray("<B>x</B>\r\n"));
  // The exact listing also proves that no partly written file stays behind in the folder.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"old.htp", "page.htm"}));
}

}  // namespace
