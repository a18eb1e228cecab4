// Saving and opening a project of thousands of files, at three sizes so the
// growth shows: both should be linear in the number of files.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "project/ProjectFile.h"
#include "project/ProjectSession.h"
#include "project/projectWindow.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"

namespace {

// A project of `files` pages in 100 folders below the web root.
void fill(ProjectSession& session, int files) {
  projectWindow& w = session.window();
  const int folders = 100;
  // The folders come first because each file below names the one it goes into.
  for (int f = 1; f <= folders; ++f)
    w.addFolder({QStringLiteral("Webroot"), QStringLiteral("FOLDER%1").arg(f), QStringLiteral("Folder %1").arg(f)});
  ProjectFile project(session);
  // The remainder deals the files round the folders: file 1 goes to FOLDER2, file 99 to FOLDER100,
  // file 100 to FOLDER1. With 2500 files each folder gets 25, so a larger project has fuller
  // folders, not more of them.
  for (int i = 1; i <= files; ++i)
    project.AddFile(QStringLiteral("page%1.htm").arg(i), QStringLiteral("FOLDER%1").arg(i % folders + 1),
                    QStringLiteral("TEXT/HTML"), QStringLiteral("1.0"),
                    QStringLiteral("/home/someone/sites/large/pages/page%1.htm").arg(i));
}

void BM_SaveProject(benchmark::State& state) {
  FreshFolders folders;
  FakeTessarinApp app;
  // Declared after the app it is built on, so it is destroyed before it.
  ProjectSession session(app);
  fill(session, int(state.range(0)));
  QTemporaryDir dir;
  // The ProjectFile that fill() used is gone by now; what gets saved comes from the session both
  // were given.
  ProjectFile project(session);
  project.setProjectFile(dir.path() + QStringLiteral("/large.ztp"));
  // Every pass saves to the same path, so from the second on an existing file is replaced.
  for (auto _ : state)
    if (!project.SaveProject()) state.SkipWithError("the project was not saved");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveProject)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_OpenProject(benchmark::State& state) {
  FreshFolders folders;
  FakeTessarinApp app;
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/large.ztp");
  {
    // This session ends with the block, so the timed part has only the saved file to work from.
    ProjectSession session(app);
    fill(session, int(state.range(0)));
    ProjectFile project(session);
    project.setProjectFile(path);
    if (!project.SaveProject()) state.SkipWithError("the project was not saved");
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass opens into a new session; a reused one would still hold the files of the pass
    // before.
    auto session = std::make_unique<ProjectSession>(app);
    // Called while the clock is stopped, so whatever the first call sets up is not counted as
    // opening.
    session->window();
    ProjectFile project(*session);
    project.setProjectFile(path);
    state.ResumeTiming();
    if (!project.OpenProject()) state.SkipWithError("the project was not read whole");
    state.PauseTiming();
    // Taking down a session with thousands of files is kept out of the measured time as well.
    session.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenProject)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before QApplication is constructed, which picks its platform plugin then;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
