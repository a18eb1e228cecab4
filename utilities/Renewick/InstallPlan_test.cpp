#include "utilities/Renewick/InstallPlan.h"

#include <gtest/gtest.h>

#include "utilities/Renewick/Package.h"

namespace {

const QString kProgram = QStringLiteral("/home/u/Tessarin 97");

// A package of categories, each a list of entries' file words; entry numbers
// run on from 1 across categories.  Category words go in front, before "|".
Package packageOf(const QList<QStringList>& categories, const QString& installTo = QStringLiteral("\\")) {
  QString text = QStringLiteral("[INF]\nSignature=$VELMORA$\nInstallTo=%1\n[CategoryData]\nNumCat=%2\n")
                     .arg(installTo)
                     .arg(categories.size());
  int entry = 1;
  QString files;
  for (int i = 0; i < categories.size(); ++i) {
    QStringList words = categories[i];
    QString catFlags;
    if (!words.isEmpty() && words.front().startsWith(QLatin1Char('|'))) catFlags = words.takeFirst().mid(1);
    text += QStringLiteral("[Cat%1]\nFileLo=%2\nFileHi=%3\nFlags=%4\n")
                .arg(i + 1)
                .arg(entry)
                .arg(entry + words.size() - 1)
                .arg(catFlags);
    for (const QString& w : words) {
      files += QStringLiteral("[File%1]\nFlags=%2\nSrc=f%1.dat\nDest=f%1.dat\n").arg(entry).arg(w);
      ++entry;
    }
  }
  return Package::fromBytes(QStringLiteral("/pkg/update.tni"), (text + files).toUtf8());
}

// One letter per planned entry: N(othing) R(un) I(mport) E(xpand) C(opy);
// categories separated by "/", a category not ticked shows "-".
QString kinds(const InstallPlan& p) {
  QStringList out;
  for (const PlannedCategory& c : p.categories) {
    if (!c.checked) {
      out << QStringLiteral("-");
      continue;
    }
    QString k;
    for (const PlannedEntry& e : c.entries) k += QLatin1Char("NRIEC"[static_cast<int>(e.kind)]);
    out << k;
  }
  return out.join(QLatin1Char('/'));
}

QList<bool> all(int n) { return QList<bool>(n, true); }

TEST(InstallPlan, FileWordsSwitchAsTheyShould) {
  const struct {
    QList<QStringList> categories;
    QList<bool> ticks;
    const char* kinds;
  } cases[] = {
      // Copy is sticky until NO_COPY, and again after COPY_FILE.
      {{{"COPY_FILE", "", ""}}, {}, "CCC"},
      {{{"COPY_FILE", "NO_COPY", "", "COPY_FILE"}}, {}, "CNNC"},
      // Compressed is sticky as well and only matters while copying.
      {{{"FILE_COMPRESSED", "COPY_FILE", "", "NOT_COMPRESSED"}}, {}, "NEEC"},
      // Run holds for its own entry only, whatever else is on; then copying goes on.
      {{{"COPY_FILE", "DEST_IS_COM COPY_FILE", ""}, {""}}, {}, "CRC/C"},
      // The same for the registry; run wins over registry on one entry.
      {{{"USE_REGISTRY", "", "USE_REGISTRY DEST_IS_COM"}}, {}, "INR"},
      // Words are compared exactly.
      {{{"copy_file", "COPY_FILE,", " COPY_FILE"}}, {}, "NNC"},
      // An unticked category's words still count: copy stays on after it.
      {{{""}, {"COPY_FILE", "NO_COPY", "COPY_FILE"}, {""}}, {true, false, true}, "N/-/C"},
  };
  for (const auto& c : cases) {
    const Package package = packageOf(c.categories);
    const QList<bool> ticks = c.ticks.isEmpty() ? all(static_cast<int>(c.categories.size())) : c.ticks;
    const InstallPlan p = plan(package, ticks, {false, {}}, kProgram);
    EXPECT_EQ(kinds(p), QString::fromUtf8(c.kinds)) << c.categories.front().join(QLatin1Char(',')).toStdString();
  }
}

TEST(InstallPlan, TheRegistryQuestionFollowsTheTickedCategoriesWords) {
  const Package package = packageOf({{"|USE_REGISTRY", ""}, {""}, {"|QUIET", ""}, {""}, {"|USE_REGISTRY", ""}});
  auto asks = [](const InstallPlan& p) {
    QString s;
    for (const PlannedCategory& c : p.categories) s += c.askRegistry ? QLatin1Char('Y') : QLatin1Char('n');
    return s;
  };
  EXPECT_EQ(asks(plan(package, all(5), {false, {}}, kProgram)), QStringLiteral("YYnnY"));
  // An unticked category's words do not ask and do not quieten.
  EXPECT_EQ(asks(plan(package, {true, true, false, true, false}, {false, {}}, kProgram)), QStringLiteral("YYnYn"));
}

TEST(InstallPlan, PathsLandInTheirFolders) {
  const Package package = Package::fromBytes(
      QStringLiteral("/pkg/update.tni"),
      "[INF]\nSignature=$VELMORA$\nInstallTo=\\Update\n[CategoryData]\nNumCat=1\n[Cat1]\nFileLo=1\nFileHi=4\n"
      "[File1]\nFlags=COPY_FILE\nSrc=new\\a.txt\nDest=docs\\a.txt\n"
      "[File2]\nSrc=..\\secret\nDest=b.txt\n"
      "[File3]\nSrc=c.txt\nDest=..\\..\\c.txt\n"
      "[File4]\nFlags=DEST_IS_COM\nSrc=setup data.ini\nDest=\"/opt/my tools/setup\" -q \"a b\" -x\n");
  const InstallPlan p = plan(package, {true}, {true, QStringLiteral("/home/u/backup")}, kProgram);
  EXPECT_EQ(p.installFolder, kProgram + QStringLiteral("/Update"));
  EXPECT_EQ(p.packageFolder, QStringLiteral("/pkg"));
  ASSERT_EQ(p.categories.size(), 1u);
  const auto& e = p.categories[0].entries;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].sourcePath, QStringLiteral("/pkg/new/a.txt"));
  EXPECT_EQ(e[0].targetPath, kProgram + QStringLiteral("/Update/docs/a.txt"));
  EXPECT_EQ(e[0].backupPath, QStringLiteral("/home/u/backup/docs/a.txt"));
  EXPECT_TRUE(e[0].refusal.isEmpty());
  EXPECT_FALSE(e[1].refusal.isEmpty());
  EXPECT_FALSE(e[2].refusal.isEmpty());
  EXPECT_EQ(runCommand(e[3]), (QStringList{"/opt/my tools/setup", "-q", "a b", "-x", "/pkg/setup data.ini"}));
  EXPECT_TRUE(p.runsOrImports());

  const InstallPlan outside = plan(packageOf({{""}}, QStringLiteral("\\..\\elsewhere")), {true}, {false, {}}, kProgram);
  EXPECT_FALSE(outside.error.isEmpty());
}

TEST(InstallPlan, APackageListingTooManyFilesIsRefusedWhole) {
  const Package package = Package::fromBytes(
      QStringLiteral("/pkg/update.tni"),
      "[INF]\nSignature=$VELMORA$\n[CategoryData]\nNumCat=3\n[Cat1]\nFileLo=-32768\nFileHi=32767\n"
      "[Cat2]\nFileLo=-32768\nFileHi=32767\n[Cat3]\nFileLo=1\nFileHi=1\n");
  const InstallPlan p = plan(package, {false, false, true}, {false, {}}, kProgram);
  EXPECT_FALSE(p.error.isEmpty());
  EXPECT_TRUE(p.categories.empty());
}

}  // namespace
