#pragma once
// Starting other programs.  Always an argument list, never a shell: a stored
// command line is split into program and arguments, and every path the suite
// adds is one argument, whatever it contains.

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Window states as the classic start call numbered them.
enum WindowState : int {
  vbHide = 0,
  vbNormalFocus = 1,
  vbMinimizedFocus = 2,
  vbMaximizedFocus = 3,
  vbNormalNoFocus = 4,
  vbMinimizedNoFocus = 6,
};

// A run that waits with a bound: the program's standard output and error
// merged, kept up to `outputLimit` bytes; the wait lets events run through
// `whileWaiting` and ends when the program ends, when `stopWaiting` says so,
// or after `timeoutMs`.  A program still running when the wait ends early is
// ended.
struct BoundedRun {
  int timeoutMs = 60000;
  qint64 outputLimit = 4 * 1024 * 1024;
  int pollMs = 50;
  // After stopWaiting said so, how long the program may take to end by
  // itself before it is ended.
  int graceMs = 0;
  std::function<void()> whileWaiting;
  std::function<bool()> stopWaiting;
};

struct BoundedResult {
  enum class Status { NotStarted, Finished, Stopped, TimedOut };
  Status status = Status::NotStarted;
  int exitCode = 0;
  QByteArray output;
  bool outputCut = false;  // more came than the limit kept
  QString error;
};

struct StartResult {
  bool ok = false;
  qint64 pid = 0;
  QString error;  // why it failed, for the caller's own message
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `program` with `arguments`; never waits for it.
  virtual StartResult start(const QString& program, const QStringList& arguments,
                            int windowState = vbNormalFocus) = 0;
  // Starts `program` and waits until it ends; returns its exit code in pid's place
  // (StartResult::pid) and ok=false when it could not be started.
  virtual StartResult run(const QString& program, const QStringList& arguments) = 0;
  // Starts `program` and waits for it as `bounds` says.  A starter that
  // cannot wait answers NotStarted.
  virtual BoundedResult runBounded(const QString& program, const QStringList& arguments,
                                   const BoundedRun& bounds);
  // Opens a file or address with the desktop's chosen program (xdg-open).
  virtual StartResult openWithDesktop(const QString& pathOrUrl) = 0;
  // Starts `program` with `arguments` in `workingFolder`; never waits for it.
  // A starter that cannot choose the folder fails rather than start elsewhere.
  virtual StartResult startIn(const QString& program, const QStringList& arguments,
                              const QString& workingFolder, int windowState = vbNormalFocus);
};

// Splits a command line with the usual quoting rules: blanks separate words,
// double quotes group, a backslash before a double quote makes it literal.
QStringList splitCommandLine(const QString& commandLine);

// Splits `commandLine` and starts it through `starter`, with `extraArguments`
// appended as separate arguments.  An empty command line fails.  A command
// line that is the path of an existing file is started whole, blanks and all.
StartResult startCommandLine(ProgramStarter& starter, const QString& commandLine,
                             const QStringList& extraArguments = {},
                             int windowState = vbNormalFocus);

// The installed program that stands for one of the suite's classic program
// names: "Sitewarden.exe" -> "<folder of the running program>/sitewarden".
// Empty when it does not exist.
QString installedProgram(const QString& classicName);

// As startCommandLine, for a bounded run.
BoundedResult runCommandLineBounded(ProgramStarter& starter, const QString& commandLine,
                                    const QStringList& extraArguments, const BoundedRun& bounds);

// Stand-ins for the original platform's own programs.
// Notepad: the user's text editor through the desktop.
StartResult openInTextEditor(ProgramStarter& starter, const QString& path);

}  // namespace platform
