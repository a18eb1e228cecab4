/*
 * Turns stored command lines and classic program names into something a ProgramStarter can start.
 * startCommandLine() and runCommandLineBounded() share programAndArguments(), which finds the
 * program and its arguments, and then hand over to the starter they were given; an empty line ends
 * before the starter is called. The default startIn() and runBounded() only report failure, so a
 * starter that has these abilities must override them.
 */
#include "platform/ProgramStarter.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/Folders.h"

namespace platform {

StartResult ProgramStarter::startIn(const QString& program, const QStringList&, const QString&, int) {
  StartResult r;
  r.error = QStringLiteral("%1: this starter cannot start a program in a chosen folder.").arg(program);
  return r;
}

QStringList splitCommandLine(const QString& commandLine) {
  QStringList words;
  QString word;
  bool inWord = false;  // true once anything, even an empty pair of quotes, began a word
  bool quoted = false;
  const qsizetype n = commandLine.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = commandLine[i];
    // A backslash is special only right before a double quote, so C:\dir\file.txt keeps its
    // backslashes. The quote is taken literally here and skipped, so that it does not switch
    // quoting on or off.
    if (c == u'\\' && i + 1 < n && commandLine[i + 1] == u'"') {
      word += u'"';
      inWord = true;
      ++i;
    } else if (c == u'"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == u' ' || c == u'\t')) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // The last word may have no blank after it; a quote left open simply runs to the end of the
  // line.
  if (inWord) words << word;
  return words;
}

BoundedResult ProgramStarter::runBounded(const QString& program, const QStringList&, const BoundedRun&) {
  BoundedResult r;
  r.error = program + QStringLiteral(": this starter cannot wait for a program.");
  return r;
}

namespace {

// The program and its arguments for a stored command line; false when it is
// empty.  A stored program path with blanks in it ("/opt/My Browser/b") names
// one existing file: it is started whole rather than split at its blanks.
bool programAndArguments(const QString& commandLine, const QStringList& extraArguments, QString& program,
                         QStringList& arguments) {
  const QString whole = commandLine.trimmed();
  // If "/opt/My Browser/b -x" as a whole names no file, it is split and the program becomes
  // /opt/My.
  if (!whole.isEmpty() && whole.contains(QLatin1Char(' ')) && QFileInfo(whole).isFile()) {
    program = whole;
    arguments = extraArguments;
    return true;
  }
  QStringList words = splitCommandLine(commandLine);
  // A line such as "" arg gives an empty first word, which cannot name a program.
  if (words.isEmpty() || words.front().isEmpty()) return false;
  program = words.takeFirst();
  arguments = words + extraArguments;
  return true;
}

const char* const kEmptyCommandLine = "The command line is empty.";

}  // namespace

StartResult startCommandLine(ProgramStarter& starter, const QString& commandLine,
                             const QStringList& extraArguments, int windowState) {
  QString program;
  QStringList arguments;
  if (!programAndArguments(commandLine, extraArguments, program, arguments)) {
    StartResult r;
    r.error = QLatin1String(kEmptyCommandLine);
    return r;
  }
  return starter.start(program, arguments, windowState);
}

BoundedResult runCommandLineBounded(ProgramStarter& starter, const QString& commandLine,
                                    const QStringList& extraArguments, const BoundedRun& bounds) {
  QString program;
  QStringList arguments;
  if (!programAndArguments(commandLine, extraArguments, program, arguments)) {
    BoundedResult r;
    r.error = QLatin1String(kEmptyCommandLine);
    return r;
  }
  return starter.runBounded(program, arguments, bounds);
}

QString installedProgram(const QString& classicName) {
  // Only the bare name counts: whatever folder the classic name carried, the
  // suite's programs live beside the running one.
  QString name = classicName.trimmed();
  // Either kind of slash may end the folder part; with neither, both searches give -1 and mid(0)
  // keeps the whole name.
  const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
  name = name.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) name = name.left(dot);
  name = name.toLower();
  // The name ".." arrives here as ".", because the cut at its last dot leaves one character.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
  const QString path = programsFolder() + QLatin1Char('/') + name;
  const QFileInfo info(path);
  if (!info.isFile() || !info.isExecutable()) return {};
  return path;
}

StartResult openInTextEditor(ProgramStarter& starter, const QString& path) {
  // Only this test ignores blanks; the path is passed on as it came, since blanks may belong to a
  // file name.
  if (path.trimmed().isEmpty()) {
    StartResult r;
    r.error = QStringLiteral("No file to open.");
    return r;
  }
  return starter.openWithDesktop(path);
}

}  // namespace platform
