// Installing a package of ten thousand small files, beside cp copying the
// same files: aim at most twice its time.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/QtBenchMain.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "utilities/Renewick/InstallPlan.h"
#include "utilities/Renewick/Installer.h"
#include "utilities/Renewick/Package.h"

namespace {

constexpr int kFiles = 10000;

// The package's folder with its files and the package itself.
QString makePackage(const QString& folder) {
  QDir().mkpath(folder + QStringLiteral("/files"));
  // One category, `Cat1`, spans all the files through FileLo and FileHi, so the whole package
  // hangs on a single choice.
  QString tni = QStringLiteral("[INF]\r\nSignature=$VELMORA$\r\n[CategoryData]\r\nNumCat=1\r\nCat1=Files\r\n"
                               "[Cat1]\r\nFileLo=1\r\nFileHi=%1\r\n")
                    .arg(kFiles);
  for (int j = 1; j <= kFiles; ++j) {
    const QString name = QStringLiteral("file%1.txt").arg(j);
    QFile f(folder + QStringLiteral("/files/") + name);
    // Sizes run from 200 to 499 bytes: file 1 has 201, file 299 has 499, and file 300 starts again
    // at 200.
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(200 + j % 300, 'x'));
    // Only the first file gets a `Flags` line; for the others %2 becomes empty and `Src` follows
    // the section name directly. The name fills both places of %3.
    tni += QStringLiteral("[File%1]\r\n%2Src=files\\%3\r\nDest=%3\r\n")
               .arg(j)
               .arg(j == 1 ? QStringLiteral("Flags=COPY_FILE\r\n") : QString(), name);
  }
  const QString path = folder + QStringLiteral("/update.tni");
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(tni.toUtf8());
  return path;
}

void BM_Cp(benchmark::State& state) {
  QTemporaryDir dir;
  // Only the `files` folder is wanted here, so the package path returned is not used.
  makePackage(dir.path() + QStringLiteral("/update"));
  const QString target = dir.path() + QStringLiteral("/target");
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass copies into an empty folder, and clearing it happens while the clock is stopped.
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    state.ResumeTiming();
    QProcess cp;
    // The `/.` makes cp copy what is in the folder, so the files land in the target itself and not
    // in `target/files`.
    cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), dir.path() + QStringLiteral("/update/files/."), target});
    // -1 waits without a limit; the default gives up after 30 seconds.
    cp.waitForFinished(-1);
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
// cp works in a process of its own, whose CPU time would not show up here, so real time is what
// counts.
BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Install(benchmark::State& state) {
  FreshFolders folders;
  ScriptedUi ui;
  const QString package = makePackage(folders.work() + QStringLiteral("/update"));
  // Read once ahead of the loop, so parsing the package is not part of the installing time.
  const auto read = Package::read(package);
  const QString program = folders.work() + QStringLiteral("/program");
  for (auto _ : state) {
    state.PauseTiming();
    QDir(program).removeRecursively();
    QDir().mkpath(program);
    state.ResumeTiming();
    // Planning is timed along with the copying, and both start over in each pass.
    const InstallPlan p = plan(*read, {true}, {false, {}}, program);
    Installer installer(p);
    installer.run();
    // Files that failed would make the run look faster than it is, so one is enough to void the
    // result.
    if (installer.failures() != 0) state.SkipWithError("files failed to install");
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_Install)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithQt(argc, argv); }
