/*
 * No process is started here: a request is added to starts_ and then answered from tables that the
 * test fills by program. answer() decides between success and failure for every kind of start, so
 * a failing request is recorded too. On success run() adds a chosen exit code, and runBounded()
 * plays a prepared action, status and output.
 */
#include "tests/support/RecordingStarter.h"

#include "platform/Services.h"

namespace {
// "/usr/bin/python3" gives "python3"; a name without a slash comes back unchanged.
QString fileNameOf(const QString& program) { return program.section(QLatin1Char('/'), -1); }
}  // namespace

RecordingStarter::RecordingStarter() { platform::setStarter(this); }

RecordingStarter::~RecordingStarter() { platform::setStarter(nullptr); }

RecordingStarter& RecordingStarter::failFor(const QString& program, const QString& reason) {
  failures_[program] = reason;
  return *this;
}

RecordingStarter& RecordingStarter::exitCodeFor(const QString& program, int code) {
  exitCodes_[program] = code;
  return *this;
}

QString RecordingStarter::describe(std::size_t i) const {
  // An index past the end gives an empty text, so a comparison fails instead of reading outside
  // the list.
  if (i >= starts_.size()) return {};
  QStringList words{starts_[i].program};
  words << starts_[i].arguments;
  // Arguments are not quoted, so one that holds a space looks like two.
  return words.join(QLatin1Char(' '));
}

platform::StartResult RecordingStarter::answer(const QString& program) const {
  platform::StartResult r;
  auto f = failures_.constFind(program);
  // The full text is tried first, then the bare name: an entry for "python3" also covers
  // "/usr/bin/python3", but not the other way round.
  if (f == failures_.constEnd()) f = failures_.constFind(fileNameOf(program));
  if (f != failures_.constEnd()) {
    r.error = f.value();
    return r;
  }
  r.ok = true;
  return r;
}

platform::StartResult RecordingStarter::start(const QString& program, const QStringList& arguments,
                                              int windowState) {
  starts_.push_back({QStringLiteral("start"), program, arguments, windowState});
  platform::StartResult r = answer(program);
  // Only a successful start uses up a number, so failures leave no gaps.
  if (r.ok) r.pid = nextPid_++;
  return r;
}

platform::StartResult RecordingStarter::run(const QString& program, const QStringList& arguments) {
  starts_.push_back({QStringLiteral("run"), program, arguments, platform::vbNormalFocus});
  platform::StartResult r = answer(program);
  // Here pid carries the exit code, looked up by full text, then by bare name, and 0 when none was
  // set.
  if (r.ok) r.pid = exitCodes_.value(program, exitCodes_.value(fileNameOf(program), 0));
  return r;
}

RecordingStarter& RecordingStarter::answerBounded(const QString& program, BoundedAnswer answer) {
  bounded_[program] = std::move(answer);
  return *this;
}

platform::BoundedResult RecordingStarter::runBounded(const QString& program, const QStringList& arguments,
                                                     const platform::BoundedRun& bounds) {
  using Status = platform::BoundedResult::Status;
  starts_.push_back({QStringLiteral("bounded"), program, arguments, platform::vbNormalFocus});
  platform::BoundedResult r;
  const platform::StartResult started = answer(program);
  if (!started.ok) {
    r.error = started.error;
    // A program set to fail returns before the action and the waiting callbacks run.
    return r;
  }
  auto b = bounded_.constFind(program);
  if (b == bounded_.constEnd()) b = bounded_.constFind(fileNameOf(program));
  const BoundedAnswer given = b == bounded_.constEnd() ? BoundedAnswer{} : b.value();
  // The action comes first, so files it writes are there when whileWaiting runs, which happens
  // once.
  if (given.action) given.action(arguments);
  if (bounds.whileWaiting) bounds.whileWaiting();
  r.status = given.status;
  // stopWaiting is asked only when the prepared status is Finished; another status stands as
  // given.
  if (r.status == Status::Finished && bounds.stopWaiting && bounds.stopWaiting()) r.status = Status::Stopped;
  r.exitCode = given.exitCode;
  r.output = given.output.left(bounds.outputLimit);
  // Output that just fits is not cut: with a limit of 10, size 10 passes whole, while size 11
  // keeps the first 10 and sets outputCut.
  r.outputCut = given.output.size() > bounds.outputLimit;
  return r;
}

platform::StartResult RecordingStarter::openWithDesktop(const QString& pathOrUrl) {
  starts_.push_back({QStringLiteral("desktop"), QStringLiteral("xdg-open"), {pathOrUrl},
                     platform::vbNormalFocus});
  // Looked up under the opener's name, so failFor("xdg-open", ...) fails every address and path.
  platform::StartResult r = answer(QStringLiteral("xdg-open"));
  if (r.ok) r.pid = nextPid_++;
  return r;
}

platform::StartResult RecordingStarter::startIn(const QString& program, const QStringList& arguments,
                                                const QString& workingFolder, int windowState) {
  // Recorded as the same kind as start(), with the working folder as an added field.
  starts_.push_back({QStringLiteral("start"), program, arguments, windowState, workingFolder});
  platform::StartResult r = answer(program);
  if (r.ok) r.pid = nextPid_++;
  return r;
}
