// The style gallery's OK on the 10 MB page, beside three plain scans of it,
// and the insert wizard's Next through a 10,000-record table, beside one
// query that reads every row in order.
#include <QDir>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "bench/QtBenchMain.h"
#include "dialogs/InsertWizardSource.h"
#include "dialogs/InsertWizardTable.h"
#include "dialogs/StyleApply.h"
#include "dialogs/StyleGallery.h"
#include "editor/TagTestWindow.h"
#include "platform/Folders.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"

namespace {

constexpr int kRecords = 10000;

struct Files {
  FreshFolders folders;
  QString database;
  QString page;
  Files() {
    QDir().mkpath(folders.work());
    database = folders.work() + QStringLiteral("/big.db");
    QList<InsertWizardRecord> records;
    for (int i = 1; i <= kRecords; ++i)
      records.append({i, QStringLiteral("Tag %1").arg(i), QStringLiteral("The description of tag %1").arg(i),
                      QStringLiteral("<T%1 A=\"x\">").arg(i)});
    WriteInsertWizardDatabase(database, records);
    // The style block at the very end, so that every search crosses the page.
    page = GeneratedHtmlPage10MB();
    page.insert(page.lastIndexOf(QLatin1String("</BODY>")), QStringLiteral("<STYLE><!-- P {color: red} --></STYLE>"));
    platform::programFolder();  // filled from the shipped data, styles included
  }
};
Files& files() {
  static Files f;
  return f;
}

void BM_ThreePlainScans(benchmark::State& state) {
  const QString& page = GeneratedHtmlPage10MB();
  for (auto _ : state) {
    benchmark::DoNotOptimize(page.indexOf(QLatin1String("<STYLE"), 0, Qt::CaseInsensitive));
    benchmark::DoNotOptimize(page.indexOf(QLatin1String("</STYLE>"), 0, Qt::CaseInsensitive));
    benchmark::DoNotOptimize(page.indexOf(QLatin1String("</HEADX>")));
  }
  state.SetBytesProcessed(state.iterations() * page.size() * 2 * 3);
}
BENCHMARK(BM_ThreePlainScans)->Unit(benchmark::kMillisecond);

void BM_StyleApplyText(benchmark::State& state) {
  const QString& page = files().page;
  const QString style = QStringLiteral("css is\r\n{\r\nP {color: blue}\r\n}\r\n");
  for (auto _ : state)
    benchmark::DoNotOptimize(StyleApply::Apply(page, style, [](StyleApply::Question) { return true; }).text.size());
}
BENCHMARK(BM_StyleApplyText)->Unit(benchmark::kMillisecond);

// OK in the real gallery on a box holding the page: the text read out of the
// box, the style file read, and the insertions made in the box.
void BM_StyleGalleryOk(benchmark::State& state) {
  const QString& page = files().page;
  FakeTessarinApp app;
  auto* window = new TagTestWindow;
  app.addDocument(window);
  for (auto _ : state) {
    state.PauseTiming();
    window->box->setText(page);
    StyleGallery gallery(app);
    gallery.Form_Load();
    gallery.List1->setCurrentRow(0);
    state.ResumeTiming();
    gallery.cmdOK_Click();
  }
  state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_StyleGalleryOk)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every record in order, by one query.
void BM_SelectAllRows(benchmark::State& state) {
  const QString path = files().database;
  int rows = 0;
  {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
  db.setDatabaseName(path);
  db.open();
  for (auto _ : state) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT rowid, Name, Description, Tag FROM InsertWiz ORDER BY rowid"));
    rows = 0;
    while (q.next()) {
      benchmark::DoNotOptimize(q.value(3).toString());
      ++rows;
    }
  }
  db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bench"));
  state.counters["rows"] = rows;
}
BENCHMARK(BM_SelectAllRows)->Unit(benchmark::kMillisecond);

// Next from the first record to the last, each step timed: the median step.
void BM_InsertWizardNextSteps(benchmark::State& state) {
  InsertWizardTable table(QStringLiteral("steps"));
  table.open(files().database);
  std::vector<double> steps;
  steps.reserve(kRecords);
  for (auto _ : state) {
    steps.clear();
    auto record = table.first();
    while (record) {
      const auto start = std::chrono::steady_clock::now();
      auto next = table.next(record->rowid);
      steps.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      record = next;
    }
  }
  std::sort(steps.begin(), steps.end());
  state.counters["steps"] = static_cast<double>(steps.size());
  state.counters["median_us"] = steps.empty() ? 0 : steps[steps.size() / 2];
  state.counters["p99_us"] = steps.empty() ? 0 : steps[steps.size() * 99 / 100];
}
BENCHMARK(BM_InsertWizardNextSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithQt(argc, argv); }
