// The collaboration feature on a generated 10 MB page: the code editor's
// sharing tick when nothing changed (the aim: well under a millisecond) and
// when the page changed before each tick, and a 10 MB "channeldata" answer
// over the loopback (MB/s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include <chrono>
#include <vector>

#include "bench/BenchStats.h"
#include "editor/editDlg.h"
#include "frame/shared/Settings.h"
#include "platform/TextProtection.h"
#include "project/ChannelConnection.h"
#include "project/Duovell.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"

namespace {

using Clock = std::chrono::steady_clock;

// Supplies real editDlg windows through the factory. The destructor's static_cast holds only while
// every entry in windows is an editDlg, so no other kind of window may be added to this app.
class BenchApp : public FakeTessarinApp {
 public:
  BenchApp() {
    codeEditorFactory = [](TessarinApp& app) -> DocumentWindow* { return editDlg::create(app); };
  }
  ~BenchApp() override {
    for (DocumentWindow* w : windows) static_cast<editDlg*>(w)->Form_Unload();
  }
};

// A window sharing the page through a file every second.
struct Shared {
  // Declared before app and therefore destroyed after it: the windows are unloaded while their
  // folder and shared file are still there.
  FreshFolders folders;
  BenchApp app;
  editDlg* w = nullptr;
  // Action "1" loads the page from the file and "2" saves it there, as the benchmarks use them.
  // Loading needs a file to read, so for "1" the page is saved first; for "2" the first tick
  // writes it.
  explicit Shared(const char* action) {
    QDir().mkpath(folders.work());
    const QString file = folders.work() + "/S.dv";
    w = static_cast<editDlg*>(app.NewCodeDocument());
    w->editBox()->setText(GeneratedHtmlPage10MB());
    if (QLatin1String(action) == QLatin1String("1")) w->editBox()->SaveFile(file);
    HiddenList::Item* row = w->ListView1()->item(1);
    row->text = QLatin1String(action);
    row->setSubItem(1, file);
    // The period is set before the first tick. The benchmarks then call the timer's handler
    // directly and do not wait out the second.
    w->setDVNumSeconds(1);
    w->tmrDuovell_Timer();  // the first period writes (or loads) the page
  }
};

// The constructor has already made the first, costly tick, and nothing touches the page or the
// file afterwards. Each tick is timed by itself, so that a rare slow one shows in the 99th
// percentile.
void unchangedTick(benchmark::State& state, const char* action) {
  Shared s(action);
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = Clock::now();
    s.w->tmrDuovell_Timer();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  ReportMedianAndP99(state, micros);
}

void BM_SharingTickUnchangedSave(benchmark::State& state) { unchangedTick(state, "2"); }
BENCHMARK(BM_SharingTickUnchangedSave)->Unit(benchmark::kMicrosecond)->Iterations(200);
void BM_SharingTickUnchangedLoad(benchmark::State& state) { unchangedTick(state, "1"); }
BENCHMARK(BM_SharingTickUnchangedLoad)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_SharingTickChangedSave(benchmark::State& state) {
  Shared s("2");
  richtext::RichTextBox* box = s.w->editBox();
  for (auto _ : state) {
    // The edit happens with the clock stopped, and only the tick that follows it is measured. Each
    // pass leaves the page one character longer, five in all.
    state.PauseTiming();
    box->setSelStart(box->model().length() / 2);
    box->setSelText(QStringLiteral("x"));
    state.ResumeTiming();
    s.w->tmrDuovell_Timer();
  }
  state.SetBytesProcessed(state.iterations() * GeneratedHtmlPage10MB().size());
}
BENCHMARK(BM_SharingTickChangedSave)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ChannelDataOverLoopback(benchmark::State& state) {
  FreshFolders folders;
  FakeTessarinApp app;
  app.tcpActive = true;
  // The callback holds app by reference; app is declared first and so outlives duovell.
  Duovell duovell(app, {}, [&app](bool on) { app.tcpActive = on; });
  const QString secret = QStringLiteral("bench secret");
  // The stored password must be in place before the connection is made, and must be the same
  // secret that the asker presents below.
  WriteSetting(QString(), QStringLiteral("Duovell\\Internet"), QStringLiteral("Password"),
               *platform::protectText(secret, QStringLiteral("Duovell\\Internet\\Password")).text);
  // The wrapping adds 7 characters in front and 1 behind, so at most 10,000,008 are sent.
  const QString data = QStringLiteral("{\\rtf1 ") + GeneratedHtmlPage10MB().left(10 * 1000 * 1000) + QLatin1Char('}');
  app.mirror.add(QStringLiteral("101"), {data});
  class Window : public QWidget, public DocumentWindow {
   public:
    QWidget* widget() override { return this; }
    QString Caption() const override { return {}; }
    void setCaption(const QString&) override {}
    // Must equal the key given to app.mirror.add above, which ties this window to its 10 MB of
    // text.
    QString Tag() const override { return QStringLiteral("101"); }
  };
  auto* page = new Window;
  app.addDocument(page);
  duovell.offer(*page, QStringLiteral("page"), QString());
  ChannelConnection* asker =
      ChannelConnection::connectTo(QStringLiteral("127.0.0.1"), duovell.listener().port(), secret);
  // Both ends live in this thread, so the wait has to run the event loop for them to talk; a
  // blocking wait would stall both.
  if (!QTest::qWaitFor([&] { return asker->isReady(); }, 5000)) {
    state.SkipWithError("no connection");
    return;
  }
  int answers = 0;
  QObject::connect(asker, &ChannelConnection::packetArrived, [&](const CPacket&) { ++answers; });
  for (auto _ : state) {
    // The count before sending marks the start: with 3 answers so far, the wait ends when the
    // count reaches 4. Any packet counts, whatever it holds.
    const int before = answers;
    asker->send(DVTCP::SendPacket(QStringLiteral("getchannel"), 1));
    if (!QTest::qWaitFor([&] { return answers > before; }, 30000)) state.SkipWithError("no answer");
  }
  state.SetBytesProcessed(state.iterations() * data.size());
  // The connection's handler refers to the local answers, so the asker is deleted while that
  // variable still exists.
  delete asker;
}
// Wall-clock time is used because a pass is partly waiting, which CPU time would leave out.
BENCHMARK(BM_ChannelDataOverLoopback)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
