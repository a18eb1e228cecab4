// What a user waits for in the customisation windows: Options OK (about sixty
// settings written to the store and the mirror), a whole first-run set-up, and
// installing a component package of 1,000 files (100 MB) beside cp copying
// the same files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "bench/BenchStats.h"
#include "frame/ComponentPackage.h"
#include "frame/OptionsDlg.h"
#include "frame/SetupDlg.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// 1,000 files of 102,400 bytes come to 102,400,000 bytes, the 100 MB that each side of the
// comparison copies.
constexpr int kFiles = 1000;
constexpr int kFileBytes = 100 * 1024;

// Dividing as a double keeps the fraction: 1,500 ns gives 1.5, where integer division would give
// 1.
double micros(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1000.0; }

}  // namespace

static void BM_OptionsOk(benchmark::State& state) {
  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
  std::vector<double> times;
  for (auto _ : state) {
    OptionsDlg dlg(app);
    dlg.Form_Load();
    QElapsedTimer t;
    t.start();
    // Only this click lies between start and reading; building and loading the dialog come before
    // the timer. The library's own time column covers the whole loop body, so the two figures
    // differ.
    dlg.cmdOk_Click();
    times.push_back(micros(t));
  }
  ReportMedianAndP99(state, times);
}
BENCHMARK(BM_OptionsOk)->UseRealTime()->Iterations(20);

static void BM_FirstRunSetup(benchmark::State& state) {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  std::vector<double> times;
  for (auto _ : state) {
    SetupDlg dlg;
    // Set before Form_Load, so that an empty function stands in for showing the frame throughout
    // the timed run.
    dlg.showFrame = [] {};
    QElapsedTimer t;
    t.start();
    dlg.Form_Load();
    times.push_back(micros(t));
  }
  ReportMedianAndP99(state, times);
}
BENCHMARK(BM_FirstRunSetup)->UseRealTime()->Iterations(20);

namespace {

// A Pnp folder with kFiles sources, the package naming them, and a
// destination inside the program folder.
struct BigPackage {
  // Must stay the first member: the paths below are initialised in declaration order and start
  // from folders.work().
  FreshFolders folders;
  QString program = folders.work() + QStringLiteral("/program");
  QString pnp = program + QStringLiteral("/Pnp");
  QString target = program + QStringLiteral("/Help");
  QStringList sources;
  PackageCheck check;
  BigPackage() {
    QDir().mkpath(pnp);
    QDir().mkpath(target);
    QByteArray inf = "x\r\n-----Big\r\nx\r\n[FILES]\r\n" + QByteArray::number(kFiles) + "\r\n";
    const QByteArray content(kFileBytes, 'q');
    // Each file adds three lines to the package: for i = 0 they are file0.dat, $APPPATH$\HELP and
    // file0.dat again. The count written under [FILES] must equal the number of these groups.
    for (int i = 0; i < kFiles; ++i) {
      const QString name = QStringLiteral("file%1.dat").arg(i);
      QFile f(pnp + QLatin1Char('/') + name);
      f.open(QIODevice::WriteOnly);
      f.write(content);
      sources << f.fileName();
      inf += name.toUtf8() + "\r\n$APPPATH$\\HELP\r\n" + name.toUtf8() + "\r\n";
    }
    check = CheckPackage(ParsePackage(inf), pnp, program);
  }
  // removeRecursively takes the folder itself away too, so it is made again for the next copy.
  void clearTarget() {
    QDir(target).removeRecursively();
    QDir().mkpath(target);
  }
};

}  // namespace

static void BM_InstallPackageBesideCp(benchmark::State& state) {
  BigPackage big;
  if (big.check.status != PackageCheck::Ok) {
    state.SkipWithError("the package did not check out");
    return;
  }
  std::vector<double> install, cp;
  for (auto _ : state) {
    big.clearTarget();
    QElapsedTimer t;
    t.start();
    InstallPackage(big.check);
    install.push_back(micros(t));

    big.clearTarget();
    t.restart();
    // execute waits until cp has ended, so starting the process is part of the figure. The target
    // goes onto a copy of the list; appended to big.sources itself, it would pile up pass after
    // pass.
    QProcess::execute(QStringLiteral("cp"), QStringList(big.sources) << big.target);
    cp.push_back(micros(t));
  }
  std::sort(install.begin(), install.end());
  std::sort(cp.begin(), cp.end());
  // With nine sorted passes, 9 / 2 = 4 picks the fifth, the true middle. A ratio above 1 means the
  // installer took longer than cp.
  const double installMedian = install[install.size() / 2];
  const double cpMedian = cp[cp.size() / 2];
  state.counters["install_ms"] = installMedian / 1000.0;
  state.counters["cp_ms"] = cpMedian / 1000.0;
  state.counters["ratio"] = installMedian / cpMedian;
}
BENCHMARK(BM_InstallPackageBesideCp)->UseRealTime()->Iterations(9);

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
