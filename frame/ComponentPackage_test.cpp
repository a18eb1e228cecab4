/*
 * Runs package texts through parsing, checking and installing against folders on disk. One test
 * compares parsed texts with golden files; the others build small packages in memory and look at
 * what CheckPackage makes of them. The last goes on to InstallPackage and reads the files back.
 * Each of those starts from its own Folders, so links and files made by one test do not reach the
 * next.
 */
#include "frame/ComponentPackage.h"

#include <gtest/gtest.h>

#include "frame/testdata/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/support/FreshFolders.h"

namespace {

// This is the golden files' format, so a change here means changing the .expected files too. A
// missing name prints as "-", which keeps it apart from an empty one.
QString describe(const PackageText& p) {
  QStringList lines;
  lines << QStringLiteral("name=") + (p.displayName ? *p.displayName : QStringLiteral("-"));
  lines << QStringLiteral("files=%1").arg(p.filesHeader ? 1 : 0);
  lines << QStringLiteral("count=") + (p.count ? QString::number(*p.count) : QStringLiteral("-"));
  lines << QStringLiteral("complete=%1").arg(p.complete ? 1 : 0);
  for (const PackageGroup& g : p.groups) lines << QStringLiteral("group=%1|%2|%3").arg(g.source, g.destination, g.target);
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The marker text keeps a file that cannot be opened apart from an empty one.
QByteArray read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE needs a function that returns void, and its failure leaves this helper only, not the
// test that called it.
void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray package(const QByteArray& groups, int count) {
  return "x\r\n-----Test\r\nx\r\n[FILES]\r\n" + QByteArray::number(count) + "\r\n" + groups;
}

// A program folder with a Pnp folder and a neighbour outside it.
struct Folders {
  // The members are initialised in this order and each path builds on an earlier one, so they must
  // not be rearranged.
  FreshFolders fresh;
  QString root = fresh.work();
  QString program = root + "/Tessarin 97";
  QString pnp = program + "/Pnp";
  QString outside = root + "/outside";
  Folders() {
    QDir().mkpath(pnp);
    QDir().mkpath(outside);
    // This folder and "outside" exist, so destinations that lead there are refused for where they
    // lie and not for being absent.
    QDir().mkpath(root + "/x");
    QDir().mkpath(program + "/Sub");
    write(pnp + "/a.txt", "A");
  }
};

}  // namespace

TEST(ComponentPackage, ReadsThePackageFilesAsTheirGoldenFilesSay) {
  const QDir dir(QStringLiteral(TESSARIN_TESTDATA "/pnp"));
  const QStringList infs = dir.entryList({"*.inf"}, QDir::Files, QDir::Name);
  // Without this, an empty or absent folder would let the loop pass with nothing compared.
  ASSERT_GE(infs.size(), 10);
  for (const QString& inf : infs) {
    const QString expected = dir.filePath(QFileInfo(inf).completeBaseName() + ".expected");
    EXPECT_EQ(describe(ParsePackage(read(dir.filePath(inf)))).toStdString(), read(expected).toStdString())
        << inf.toStdString();
  }
}

TEST(ComponentPackage, APackageAboveOneMegabyteIsRefused) {
  Folders f;
  // The package is valid in itself; only the padding added next takes it over the limit, so size
  // is the one reason to refuse it.
  QByteArray big = package("a.txt\r\n$APPPATH$\r\na.txt\r\n", 1);
  big.append(QByteArray(kMaxPackageBytes, ' '));
  const PackageText text = ParsePackage(big);
  EXPECT_TRUE(text.tooLarge);
  EXPECT_EQ(CheckPackage(text, f.pnp, f.program).status, PackageCheck::Invalid);
}

TEST(ComponentPackage, DestinationsStayInsideTheProgramFolder) {
  Folders f;
  // By its spelling this link lies inside the program folder; only resolving it shows that it
  // leads out.
  ASSERT_TRUE(QFile::link(f.outside, f.program + "/Out"));
  struct Case {
    QString destination;
    QString folder;  // empty: refused
  };
  const Case cases[] = {
      {"$APPPATH$", f.program},
      {"$apppath$", f.program},
      {"$APPPATH$\\SYSTEM", f.program + "/System"},
      {"$apppath$\\frame", f.program + "/Frame"},
      {"$APPPATH$/styles", f.program + "/styles"},
      {"$apppath$/Objects", f.program + "/objects"},
      {"$APPPATH$\\FORM", f.program + "/Form"},
      {"$apppath$\\wizards", f.program + "/Wizards"},
      {"$apppath$\\help", f.program + "/Help"},
      {"$APPPATH$/IMAGES", f.program + "/Images"},
      {"$apppath$/favorites", f.program + "/Favorites"},
      {"Sub", f.program + "/Sub"},               // relative, inside
      {f.program + "/Sub", f.program + "/Sub"},  // absolute, inside
      {"Sub\\..\\Sub", f.program + "/Sub\\..\\Sub"},
      {"../x", {}},
      {"Sub/../../x", {}},
      {"/tmp", {}},
      {f.outside, {}},
      {"Out", {}},  // a link that leads out
      {"Missing", {}},
      {"$APPPATH$\\NOTATOKEN", {}},
  };
  for (const Case& c : cases) {
    const PackageText text = ParsePackage(package("a.txt\r\n" + c.destination.toUtf8() + "\r\nb.txt\r\n", 1));
    const PackageCheck check = CheckPackage(text, f.pnp, f.program);
    if (c.folder.isEmpty()) {
      EXPECT_EQ(check.status, PackageCheck::Invalid) << c.destination.toStdString();
      EXPECT_TRUE(check.copies.empty());
    } else {
      ASSERT_EQ(check.status, PackageCheck::Ok) << c.destination.toStdString() << ": " << check.reason.toStdString();
      // Both sides are brought to one spelling, so that "Sub\..\Sub" and "Sub" compare as the same
      // folder.
      EXPECT_EQ(QDir::cleanPath(QString(check.copies.at(0).folder).replace('\\', '/')),
                QDir::cleanPath(QString(c.folder).replace('\\', '/')))
          << c.destination.toStdString();
    }
  }

  // A token's folder that is a link out is refused like any other.
  ASSERT_TRUE(QFile::link(f.outside, f.program + "/Help"));
  // The table accepts this same destination while Help does not exist yet, so the link has to be
  // made after the loop.
  EXPECT_EQ(CheckPackage(ParsePackage(package("a.txt\r\n$APPPATH$\\HELP\r\nb.txt\r\n", 1)), f.pnp, f.program).status,
            PackageCheck::Invalid);
}

TEST(ComponentPackage, SourcesAndTargetsMustBeBareNames) {
  Folders f;
  // The file really exists, so "../secret.txt" is refused for its form and not because nothing is
  // there.
  write(f.root + "/secret.txt", "S");
  ASSERT_TRUE(QFile::link(f.root + "/secret.txt", f.pnp + "/link.txt"));
  QDir().mkpath(f.program + "/Sub/folder.txt");
  struct Case {
    QByteArray source, target;
    bool ok;
  };
  const Case cases[] = {
      {"a.txt", "b.txt", true},
      {"../secret.txt", "b.txt", false},
      {"/etc/passwd", "b.txt", false},
      {"sub\\a.txt", "b.txt", false},
      {"link.txt", "b.txt", false},   // a link in Pnp is not a source
      {"missing.txt", "b.txt", false},
      {"a.txt", "", false},
      {"a.txt", ".", false},
      {"a.txt", "..", false},
      {"a.txt", "../b.txt", false},
      {"a.txt", "x\\b.txt", false},
      {"a.txt", "folder.txt", false},  // a folder stands there
  };
  for (const Case& c : cases) {
    // The destination is the same valid folder throughout, which leaves the two names as the only
    // thing that can decide the result.
    const PackageCheck check =
        CheckPackage(ParsePackage(package(c.source + "\r\nSub\r\n" + c.target + "\r\n", 1)), f.pnp, f.program);
    EXPECT_EQ(check.status == PackageCheck::Ok, c.ok) << c.source.constData() << " -> " << c.target.constData();
  }
}

TEST(ComponentPackage, InstallingReplacesTargetsWithoutWritingThroughLinks) {
  Folders f;
  write(f.root + "/victim.txt", "untouched");
  ASSERT_TRUE(QFile::link(f.root + "/victim.txt", f.program + "/Sub/b.txt"));
  write(f.pnp + "/c.txt", "C");
  // The first group lands on the link, the second in a folder that does not exist yet, so both
  // replacing and folder making are covered.
  const PackageCheck check = CheckPackage(
      ParsePackage(package("a.txt\r\nSub\r\nb.txt\r\nc.txt\r\n$APPPATH$\\OBJECTS\r\nc.txt\r\n", 2)), f.pnp, f.program);
  ASSERT_EQ(check.status, PackageCheck::Ok) << check.reason.toStdString();
  EXPECT_FALSE(QFileInfo::exists(f.program + "/objects")) << "checking makes nothing";
  QString error;
  ASSERT_TRUE(InstallPackage(check, &error)) << error.toStdString();
  EXPECT_FALSE(QFileInfo(f.program + "/Sub/b.txt").isSymLink());
  EXPECT_EQ(read(f.program + "/Sub/b.txt"), "A");
  EXPECT_EQ(read(f.root + "/victim.txt"), "untouched");
  EXPECT_EQ(read(f.program + "/objects/c.txt"), "C");
  // Temporary names begin with the target's name and are not hidden, so a leftover would be
  // counted here.
  EXPECT_EQ(QDir(f.program + "/Sub").entryList(QDir::Files).size(), 1) << "no temporary file is left";
}
