#pragma once
// Starting other programs.  Always an argument list, never a shell: a stored
// command line is split into program and arguments, and every path the suite
// adds is one argument, whatever it contains.

#include <QString>
#include <QStringList>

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

// Stand-ins for the original platform's own programs.
// Notepad: the user's text editor through the desktop.
StartResult openInTextEditor(ProgramStarter& starter, const QString& path);

}  // namespace platform
