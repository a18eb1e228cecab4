// Site project files: saving and loading a project of 10,000 items
// (20 folders of 500).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "Sitewarden/SiteProjectFile.h"
#include "tests/support/FreshFolders.h"

namespace {

// Builds the project in memory, which the two benchmarks then time in one direction each. Saving
// writes the same path again every pass; loading reads a file saved once before the clock starts.
// Both rates, and the check after a load, rely on the 20 * 500 = 10,000 items made here.
SiteProject bigProject() {
  SiteProject p;
  for (int f = 1; f <= 20; ++f) {
    Folder& folder = *p.FolderAt(p.AddProjectFolder(QStringLiteral("Folder %1").arg(f), QStringLiteral("f%1").arg(f)));
    for (int i = 1; i <= 500; ++i)
      folder.AddItem(QStringLiteral("page%1.htm").arg(i), QStringLiteral("/srv/site/f%1/page%2.htm").arg(f).arg(i),
                     QStringLiteral("text/html"));
  }
  return p;
}

}  // namespace

static void BM_SaveProject10000(benchmark::State& state) {
  FreshFolders folders;
  const SiteProject p = bigProject();
  const QString path = folders.root() + "/big.tnp";
  for (auto _ : state) SaveProjectFile(p, path);
  state.counters["items/s"] = benchmark::Counter(10000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaveProject10000)->Unit(benchmark::kMillisecond);

static void BM_LoadProject10000(benchmark::State& state) {
  FreshFolders folders;
  const QString path = folders.root() + "/big.tnp";
  SaveProjectFile(bigProject(), path);
  for (auto _ : state) {
    const ProjectLoad load = LoadProjectFile(path);
    // A load that stopped early would look fast, so both the complete flag and the item count must
    // be right.
    if (!load.complete || load.project.TotalItems() != 10000) state.SkipWithError("the project did not load whole");
  }
  // Items over all passes, divided by the elapsed time: three passes count as 30,000.
  state.counters["items/s"] = benchmark::Counter(10000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadProject10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
