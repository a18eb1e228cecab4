// A client of the main program's automation class for tests and scripts:
//
//   tessarin_automation_call [--deadline SECONDS] MEMBER [ARGUMENT...]
//
// calls one member (a ProjectFile member as "ProjectFile.OpenProject PATH"),
// starting the program first when none runs, and prints
// the result on standard output (true or false, a text, or nothing).  A
// failure prints its reason on standard error and exits with 1; a wrong
// command line exits with 2.  "started" goes to standard error when this
// call had to start the program.  The program it starts inherits its
// standard output and error, so a caller that reads them through a pipe
// should send them to a file instead.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "common/PublicTessarinClient.h"

int main(int argc, char** argv) {
  QCoreApplication qt(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  QTextStream out(stdout), err(stderr);
  int deadlineMs = PublicTessarinClient::kDefaultDeadlineMs;
  if (args.size() >= 2 && args[0] == QLatin1String("--deadline")) {
    bool ok = false;
    const double seconds = args[1].toDouble(&ok);
    if (!ok || seconds <= 0) {
      err << "The deadline is a number of seconds.\n";
      return 2;
    }
    deadlineMs = int(seconds * 1000);
    args = args.mid(2);
  }
  if (args.isEmpty()) {
    err << "usage: tessarin_automation_call [--deadline SECONDS] MEMBER [ARGUMENT...]\n";
    return 2;
  }
  const QString member = args.takeFirst();
  PublicTessarinClient client(deadlineMs);
  const MemberResult result = client.call(member, args);
  if (client.startedProgram()) err << "started\n";
  if (!result.ok) {
    err << result.error << '\n';
    return 1;
  }
  if (result.value.typeId() == QMetaType::Bool)
    out << (result.value.toBool() ? "true" : "false") << '\n';
  else if (result.value.isValid())
    out << result.value.toString() << '\n';
  return 0;
}
