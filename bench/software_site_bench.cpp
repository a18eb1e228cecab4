// The software archives wizard's generation at size: 1,000 categories of
// five 4 KiB files each (and 2,000 of them, to see it grow in step), beside a
// plain loop that makes the same folders, copies the same files and writes
// pages of the same size.  The generation should stay within twice the plain
// loop, and twice the categories within 2.2 times the time.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dialogs/SiteWizardSteps.h"
#include "dialogs/SoftwareWizardCategories.h"
#include "dialogs/SoftwareWizardSite.h"
#include "platform/Paths.h"
#include "tests/support/FreshFolders.h"

namespace {

constexpr int kFilesPerCategory = 5;

struct Sources {
  FreshFolders folders;
  QString program;
  QStringList files;
  explicit Sources(int count) {
    program = folders.work() + QStringLiteral("/prog");
    QDir().mkpath(program);
    QFile logo(program + QStringLiteral("/mtlogo.gif"));
    logo.open(QIODevice::WriteOnly);
    logo.write(QByteArray(2048, 'g'));
    const QString src = folders.work() + QStringLiteral("/src");
    QDir().mkpath(src);
    const QByteArray body(4096, 'x');
    for (int i = 0; i < count; ++i) {
      const QString path = src + QStringLiteral("/file%1.zip").arg(i);
      QFile f(path);
      f.open(QIODevice::WriteOnly);
      f.write(body);
      files << path;
    }
  }
};

void BM_SoftwareSite(benchmark::State& state) {
  const int categories = static_cast<int>(state.range(0));
  Sources s(categories * kFilesPerCategory);
  SoftwareWizardCategories tree;
  for (int c = 0; c < categories; ++c) tree.addCategory(QStringLiteral("Category %1").arg(c));
  for (int i = 0; i < s.files.size(); ++i) tree.addFile(i % categories, s.files[i]);
  int run = 0;
  for (auto _ : state) {
    const QString target = s.folders.work() + QStringLiteral("/site%1").arg(run++);
    QDir().mkpath(target);
    SoftwareSiteAnswers a;
    a.siteName = QStringLiteral("Big Archive");
    a.targetFolder = target;
    a.tree = &tree;
    SiteWizardSteps steps(QStringLiteral("Wizard_Software"));
    CreateSoftwareSite(a, steps, s.program, {});
  }
  state.counters["categories"] = categories;
  state.counters["files"] = static_cast<double>(s.files.size());
}
BENCHMARK(BM_SoftwareSite)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same folders, copies and pages (of the same size) with bare system
// calls: no temporary files, no checks, no page text to build.
void copyPlain(const QByteArray& from, const QByteArray& to) {
  const int in = ::open(from.constData(), O_RDONLY);
  const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  char buffer[64 * 1024];
  ssize_t n;
  while ((n = ::read(in, buffer, sizeof buffer)) > 0)
    if (::write(out, buffer, static_cast<size_t>(n)) != n) break;
  ::close(in);
  ::close(out);
}

void BM_PlainLoop(benchmark::State& state) {
  const int categories = static_cast<int>(state.range(0));
  Sources s(categories * kFilesPerCategory);
  const QByteArray page(1200 + kFilesPerCategory * 230, 'p');
  int run = 0;
  for (auto _ : state) {
    const QByteArray target = (s.folders.work() + QStringLiteral("/plain%1").arg(run++)).toLocal8Bit();
    ::mkdir(target.constData(), 0777);
    for (int c = 0; c < categories; ++c) ::mkdir((target + "/category " + QByteArray::number(c)).constData(), 0777);
    for (int i = 0; i < s.files.size(); ++i)
      copyPlain(s.files[i].toLocal8Bit(), target + "/category " + QByteArray::number(i % categories) + "/" +
                                               platform::fileNamePart(s.files[i]).toLocal8Bit());
    for (int c = 0; c < categories; ++c) {
      const int fd = ::open((target + "/category " + QByteArray::number(c) + ".htm").constData(),
                            O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (::write(fd, page.constData(), static_cast<size_t>(page.size())) < 0) break;
      ::close(fd);
    }
  }
}
BENCHMARK(BM_PlainLoop)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
