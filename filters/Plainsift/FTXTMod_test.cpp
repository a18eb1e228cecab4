#include "filters/Plainsift/FTXTMod.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"
#include "tests/support/FreshFolders.h"

namespace {



QString testdata(const QString& name) { return QStringLiteral(TESSARIN_TESTDATA "/") + name; }

// Each input converts to its golden file exactly, and so does the same input
// with LF line ends.
void expectGolden(const QString& input, const QString& golden,
                  const std::function<bool(const QString&, const QString&)>& convert) {
  FreshFolders folders;
  ASSERT_TRUE(QDir().mkpath(folders.work()));
  QByteArray lf = fileBytes(testdata(input));
  lf.replace("\r\n", "\n");
  const QString lfInput = folders.work() + QStringLiteral("/lf-input");
  EXPECT_TRUE(putFile(lfInput, lf));
  for (const QString& source : {testdata(input), lfInput}) {
    const QString target = folders.work() + QStringLiteral("/out");
    ASSERT_TRUE(convert(source, target)) << source.toStdString();
    if (qEnvironmentVariableIsSet("TESSARIN_UPDATE_GOLDEN") && source == testdata(input))
      putFile(testdata(golden), fileBytes(target));
    EXPECT_EQ(fileBytes(target), fileBytes(testdata(golden))) << input.toStdString() << " from " << source.toStdString();
  }
}

TEST(TextToHtml, GoldenPages) {
  TextOptions defaults;
  TextOptions noAsterisk;
  noAsterisk.asterisk = false;
  TextOptions list;
  list.list = true;
  const struct {
    const char* name;
    TextOptions options;
  } cases[] = {
      {"empty", defaults},              // head, an empty line and the closing lines
      {"isolated", defaults},           // first isolated line at size 7, later ones at 5
      {"even_run", defaults},           // H keeps its place before the isolated B
      {"odd_run", defaults},            // three blank lines: two <P>, H isolated
      {"no_asterisk", noAsterisk},      // no FONT line at all
      {"list", list},                   // markers kept, closed by the blank line
      {"list_open_at_end", list},       // closed before the closing lines
      {"list_cleared", defaults},       // not list lines without the option
      {"last_line_empty", defaults},    // no read past the end
      {"list_after_even_run", list},    // the list line before the isolated line
      {"line_order", defaults},
      {"latin1", defaults},             // bytes pass through in their encoding
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    expectGolden(QStringLiteral("import_%1.txt").arg(name), QStringLiteral("import_%1.htm").arg(name),
                 [&](const QString& s, const QString& t) { return TextToHtml(s, t, c.options); });
  }
}

TEST(HtmlToText, GoldenTexts) {
  for (const char* name : {"bold", "spanning", "unclosed", "script", "latin1"}) {
    SCOPED_TRACE(name);
    const QString n = QString::fromUtf8(name);
    expectGolden(QStringLiteral("export_%1.htm").arg(n), QStringLiteral("export_%1.txt").arg(n), HtmlToText);
  }
}

TEST(Conversions, FailuresKeepTheOldTarget) {
  FreshFolders folders;
  const QString dir = folders.work();
  ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/folder")));
  const QString source = dir + QStringLiteral("/page.htm");
  EXPECT_TRUE(putFile(source, "<B>x</B>\r\n"));
  const QString target = dir + QStringLiteral("/old.txt");
  EXPECT_TRUE(putFile(target, "old contents"));

  const auto both = [](const QString& s, const QString& t) {
    return std::make_pair(TextToHtml(s, t, TextOptions{}), HtmlToText(s, t));
  };
  // A source that cannot be read, a target that cannot be written.
  EXPECT_EQ(both(dir + QStringLiteral("/missing.htm"), target), std::make_pair(false, false));
  EXPECT_EQ(both(source, dir + QStringLiteral("/no/such/folder/t.txt")), std::make_pair(false, false));
  EXPECT_EQ(both(source, dir + QStringLiteral("/folder")), std::make_pair(false, false));
  // One file by two names would be truncated before it was read.
  EXPECT_EQ(both(source, dir + QStringLiteral("/folder/../page.htm")), std::make_pair(false, false));
  EXPECT_EQ(fileBytes(source), QByteArray("<B>x</B>\r\n"));
  EXPECT_EQ(fileBytes(target), QByteArray("old contents"));
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"old.txt", "page.htm"}));

  EXPECT_TRUE(TryHtmlToText(source, target));
  EXPECT_EQ(fileBytes(target), QByteArray("x\r\n"));
}

}  // namespace
