// What the window benchmark (editor_window_bench.sh) asks of a running
// program, from outside it:
//   window_probe page FILE [long]     writes the generated 10 MB page (of long
//                                     lines with "long")
//   window_probe ping SECONDS         pings the running program's event loop
//                                     every few milliseconds for that long, and
//                                     prints how long the answers took
// The pings go through the program's local socket, whose calls its event loop
// answers (its windows do not answer a window manager's ping on a display
// that has none).  A loop that does not answer within a second counts as
// stalled that long.
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/LocalClient.h"
#include "platform/TextFile.h"
#include "tests/support/GeneratedPage.h"

namespace {

using Clock = std::chrono::steady_clock;

int ping(double seconds) {
  // The program's own socket, answered on its event loop: a call it does not
  // know comes back at once as a failure, as soon as the loop gets to it.
  platform::LocalClient client(platform::localSocketPath(QStringLiteral("tessarin.sock")));
  std::vector<double> millis;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (!client.isConnected() && !client.connectToServer(1000)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    const auto sent = Clock::now();
    const bool answered = client.call(QStringLiteral("Ping"), {}, 1000).has_value();
    millis.push_back(answered ? std::chrono::duration<double, std::milli>(Clock::now() - sent).count() : 1000);
    // When each stall began, on the clock a profiler of the program can
    // record on, to find what held the loop.
    if (millis.back() > 50)
      std::fprintf(stderr, "stall at %.3f s for %.1f ms\n",
                   std::chrono::duration<double>(sent.time_since_epoch()).count(), millis.back());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::vector<double> sorted = millis;
  std::sort(sorted.begin(), sorted.end());
  const auto over = std::count_if(millis.begin(), millis.end(), [](double m) { return m > 50; });
  std::printf("pings %zu median_ms %.2f p99_ms %.2f max_ms %.2f over_50ms %ld\n", sorted.size(),
              sorted.empty() ? 0 : sorted[sorted.size() / 2],
              sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)],
              sorted.empty() ? 0 : sorted.back(), static_cast<long>(over));
  return sorted.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() >= 2 && args[0] == QLatin1String("page")) {
    const bool longLines = args.size() >= 3 && args[2] == QLatin1String("long");
    const QString& text = longLines ? GeneratedHtmlPage10MBLongLines() : GeneratedHtmlPage10MB();
    if (!platform::writeTextFile(args[1], text)) return 1;
    std::printf("%lld\n", static_cast<long long>(text.size()));
    return 0;
  }
  if (args.size() >= 2 && args[0] == QLatin1String("ping")) return ping(args[1].toDouble());
  std::fprintf(stderr, "usage: window_probe page FILE [long] | ping SECONDS\n");
  return 2;
}
