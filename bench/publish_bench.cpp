// Publishing speed: a generated site of 1,000 files (100 MB) in 20 folders
// published by the transfer manager's folder engine and copied by `cp -r`
// in the same run (medians of two runs each, and their ratio), and the same
// site sent to a local FTP server (milliseconds per file, MB/s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <unistd.h>
#include <vector>

#include "Ferrymond/TransMan.h"
#include "common/TransMan.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/FtpServer.h"
#include "tests/support/ScriptedUi.h"

namespace {

constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 50;
// Integer division: 104857600 / 1000 gives 104857 bytes a file, so the whole site is 104,857,000
// bytes, a little under 100 MiB.
constexpr qint64 kFileSize = 100LL * 1024 * 1024 / (kFolders * kFilesPerFolder);

// The generated site and the project file that lists it. The project file lies beside the `site`
// folder, not in it, so `cp -r` of `source` copies the pages alone. `bytes` and `files` are totals
// of what was generated, used for the rates and for checking what arrived.
struct Site {
  QString root, source, project;
  qint64 bytes = 0;
  int files = 0;

  explicit Site(const QString& folder) : root(folder), source(folder + "/site"), project(folder + "/site.tnp") {
    QByteArray block(kFileSize, Qt::Uninitialized);
    QString tnp = QStringLiteral("[Project]\r\nName=Bench\r\nNumFolders=%1\r\n").arg(kFolders);
    for (int f = 1; f <= kFolders; ++f) {
      const QString folderPath = QStringLiteral("folder%1").arg(f);
      QDir().mkpath(source + "/" + folderPath);
      tnp += QStringLiteral("[Folder%1]\r\nFolder=%2\r\nNumItems=%3\r\n").arg(f).arg(folderPath).arg(kFilesPerFolder);
      for (int i = 1; i <= kFilesPerFolder; ++i) {
        // The pattern shifts with folder and file: page 1 of folder 1 starts with byte 8, page 2
        // with 9. The mask keeps each value within one byte.
        for (qint64 b = 0; b < kFileSize; ++b) block[b] = char((b * 131 + f * 7 + i) & 0xff);
        const QString file = source + "/" + folderPath + QStringLiteral("/page%1.htm").arg(i);
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(block);
        // For i = 3 this gives `Name3=page3.htm` and `File3=` with the page's full path.
        tnp += QStringLiteral("Name%1=page%1.htm\r\nFile%1=%2\r\n").arg(i).arg(file);
        bytes += kFileSize;
        ++files;
      }
    }
    QFile out(project);
    out.open(QIODevice::WriteOnly);
    out.write(tnp.toUtf8());
  }
};

// Sorts its own copy, so the caller's list keeps its order. An even count gives the mean of the
// middle two, so 3 and 1 give 2. The list must not be empty.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double publishSeconds(const Site& site, const QString& target) {
  ScriptedUi ui;
  // The expected message is registered before Upload, which runs to its end inside the timed span,
  // message box included.
  ui.expectMsgBox("Publishing to the folder is completed.");
  TransMan transMan;
  UploadArguments args;
  args.Filename = site.project;
  args.lpLocationData = target;
  args.bInfoFile = 0;
  QElapsedTimer clock;
  clock.start();
  transMan.Upload(args);
  return clock.nsecsElapsed() / 1e9;
}

// The time includes starting the cp process. The target must not exist yet: cp would otherwise put
// the copy in a `site` folder inside it.
double copySeconds(const Site& site, const QString& target) {
  QElapsedTimer clock;
  clock.start();
  QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), site.source, target});
  return clock.nsecsElapsed() / 1e9;
}

}  // namespace

static void BM_PublishFolderAgainstCp(benchmark::State& state) {
  FreshFolders folders;
  const Site site(folders.root());
  std::vector<double> engine, cp;
  int run = 0;
  for (auto _ : state) {
    // A warm-up copy reads the site into memory; then the two take turns
    // at going first.
    const QString warm = folders.root() + QStringLiteral("/warm");
    copySeconds(site, warm);
    QDir(warm).removeRecursively();
    ::sync();
    for (int i = 0; i < 2; ++i) {
      // `run` goes up with each turn, so the targets are engine0 and cp0, then engine1 and cp1,
      // and neither side writes into an existing folder.
      const QString a = folders.root() + QStringLiteral("/engine%1").arg(run), b = folders.root() + QStringLiteral("/cp%1").arg(run);
      ++run;
      if (i == 0) {
        engine.push_back(publishSeconds(site, a));
        cp.push_back(copySeconds(site, b));
      } else {
        cp.push_back(copySeconds(site, b));
        engine.push_back(publishSeconds(site, a));
      }
      // Both copies go before the next turn, outside the timed spans.
      QDir(a).removeRecursively();
      QDir(b).removeRecursively();
    }
  }
  const double mb = site.bytes / 1e6;
  state.counters["engine_MB/s"] = mb / median(engine);
  state.counters["cp_MB/s"] = mb / median(cp);
  // A ratio of speeds, hence the times upside down: cp at 0.2 s and the engine at 0.4 s give 0.5,
  // and above 1 the engine is the faster.
  state.counters["engine/cp"] = median(cp) / median(engine);
  state.counters["files"] = site.files;
}
// One iteration holds two turns of each side already. Its own time also covers the warm-up and the
// deletions, so the counters carry the result.
BENCHMARK(BM_PublishFolderAgainstCp)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_PublishFtp(benchmark::State& state) {
  FreshFolders folders;
  const Site site(folders.root());
  // The name and password must match those put in the upload arguments below.
  FtpServer server(QStringLiteral("bench"), QStringLiteral("bench-pass"), 600);
  if (!server.ok()) {
    state.SkipWithError(server.error().toStdString().c_str());
    return;
  }
  std::vector<double> seconds;
  // What earlier runs wrote is on the disk before this one starts.
  ::sync();
  for (auto _ : state) {
    ScriptedUi ui;
    ui.expectMsgBox("Publishing to the internet is completed.");
    TransMan transMan;
    UploadArguments args;
    args.Filename = site.project;
    args.iType = 1;
    args.lpLocationData = QStringLiteral("ftp://127.0.0.1/");
    args.Port = QString::number(server.port());
    args.UserName = QStringLiteral("bench");
    args.Password = QStringLiteral("bench-pass");
    args.bInfoFile = 0;
    QElapsedTimer clock;
    clock.start();
    transMan.Upload(args);
    seconds.push_back(clock.nsecsElapsed() / 1e9);
    int sent = 0;
    // The clock has been read by now, so counting is free. Success is judged by the files found
    // below `web`, whatever Upload reported.
    for (QDirIterator it(server.root() + "/web", QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next()) ++sent;
    if (sent != site.files) state.SkipWithError("not every file reached the server");
    // Without this the next iteration's count would find these files and pass even if nothing was
    // sent.
    QDir(server.root() + "/web").removeRecursively();
  }
  const double s = median(seconds);
  // With 1000 files, a run of 2 s makes 2 ms a file and about 52 MB/s.
  state.counters["ms/file"] = s * 1000 / site.files;
  state.counters["MB/s"] = site.bytes / 1e6 / s;
}
BENCHMARK(BM_PublishFtp)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
