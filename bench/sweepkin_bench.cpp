// Purging ten thousand listed colour caches: aim under two seconds.
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include "bench/QtBenchMain.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"
#include "utilities/Sweepkin/CacheStore.h"
#include "utilities/Sweepkin/Sweepkin.h"

namespace {

// Each pass purges a full set of cache files listed in the settings mirror. The purge uses them
// up, so files and mirror are made again with the clock paused. The timed part covers building the
// store, building the sweep and running Main.
constexpr int kEntries = 10000;

void BM_Purge(benchmark::State& state) {
  FreshFolders folders;
  const QString site = folders.work() + QStringLiteral("/site");
  QDir().mkpath(site);
  for (auto _ : state) {
    state.PauseTiming();
    QFile::remove(platform::SettingsMirror::file());
    // The mirror is written in one go, as many saves would leave it.
    QByteArray mirror = "REGEDIT4\n\n[Tessarin97\\HTS]\n";
    for (int i = 0; i < kEntries; ++i) {
      const QByteArray path = (site + QStringLiteral("/page%1.hts").arg(i)).toUtf8();
      QFile f(QString::fromUtf8(path));
      if (f.open(QIODevice::WriteOnly)) f.write("{\\rtf1}");
      // The path serves as both the name and the value of its entry.
      mirror += "\"" + path + "\"=\"" + path + "\"\n";
    }
    QDir().mkpath(platform::configFolder());
    QFile m(platform::SettingsMirror::file());
    if (m.open(QIODevice::WriteOnly)) m.write(mirror + "\n");
    // Closing flushes the buffered text, so the store finds the whole list on disk.
    m.close();
    ScriptedUi ui;
    // Answers are queued before Main runs: Yes to the question, then the closing report.
    ui.expectMsgBox(QStringLiteral("Speed Highlight"), platform::vbYes).expectMsgBox(QStringLiteral("files were removed."));
    state.ResumeTiming();
    CacheStore store;
    Sweepkin sweep(store);
    sweep.Main();
    if (sweep.removed() != kEntries) state.SkipWithError("not every cache was purged");
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
// Wall time, because waiting for the disk does not show as processor time.
BENCHMARK(BM_Purge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithQt(argc, argv); }
