/*
 * Gives the frame its common helpers: a debug log, the status text, file checks, path handling and
 * the default document's text. Those that log or change program state take the AppState from the
 * caller instead of keeping one. ReadDebugFlag has to run first if a log is wanted, because
 * WriteLog does nothing while debugMode is false.
 */
#include "frame/shared/CorvaneFunctions.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include "frame/shared/AppState.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

void ReadDebugFlag(AppState& state) {
  // An unset value reads as "0", so the log stays off until something else is stored.
  state.debugMode = ReadSetting(QStringLiteral("Tessarin97"), QStringLiteral("General"),
                                QStringLiteral("DebugMode"), QStringLiteral("0")) != QLatin1String("0");
}

void WriteLog(const AppState& state, const QString& text) {
  if (!state.debugMode) return;
  // Fixed digits whatever the locale: QDateTime's format codes are numeric.
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
  platform::appendTextFile(platform::joinPath(platform::programFolder(), QStringLiteral("Tessarin.log")),
                           stamp + QStringLiteral(":  ") + text + QStringLiteral("\r\n"));
}

void SetStatusText(AppState& state, const QString& text) {
  // Repeating the same text costs no repaint and runs no events.
  if (state.statusText == text) return;
  state.statusText = text;
  if (state.statusSink) state.statusSink(text);
  // Shows the text before the caller goes on with long work. Other waiting events run here too, so
  // callers must expect handlers to run during this call.
  platform::ui().doEvents();
}

bool CheckFileExists(const AppState& state, const QString& path) {
  WriteLog(state, QStringLiteral("Checking for existence of file ") + path);
  // A name with a wildcard is a pattern, not one file, and counts as missing.
  if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) {
    WriteLog(state, QStringLiteral("File does not exist"));
    return false;
  }
  QFileInfo info(path);
  if (!info.exists()) {
    WriteLog(state, QStringLiteral("File does not exist"));
    return false;
  }
  WriteLog(state, QStringLiteral("File exists"));
  // A folder exists but is not a file, so the result is false.
  return !info.isDir();
}

QString StripPath(const AppState& state, const QString& path) {
  WriteLog(state, QStringLiteral("Stripping path off of fully qualified filename ") + path);
  return platform::fileNamePart(path);
}

QString PathOfFile(const QString& path) { return platform::folderPart(path); }

namespace {

bool hasDriveForm(const QString& path) {
  return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter();
}

// The folders of a path after its drive form is dropped, "\" read as "/".
QStringList components(const QString& path) {
  QString p = hasDriveForm(path) ? path.mid(3) : path;
  return platform::toSlashes(p).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

}  // namespace

QString MakeRelativeURL(const QString& documentPath, const QString& targetPath) {
  // Paths written on the original platform ignore case; ours do not.
  const Qt::CaseSensitivity cs =
      (hasDriveForm(documentPath) || hasDriveForm(targetPath)) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  // In the same folder the bare file name is link enough.
  if (PathOfFile(documentPath).compare(PathOfFile(targetPath), cs) == 0)
    return platform::fileNamePart(targetPath);

  QStringList from = components(documentPath);
  QStringList to = components(targetPath);
  if (!from.isEmpty()) from.removeLast();  // the document's own name
  qsizetype shared = 0;
  // Counts the leading folders both paths have in common. The + 1 keeps the target's file name out
  // of the comparison, so the link always ends with it.
  while (shared < from.size() && shared + 1 < to.size() && from[shared].compare(to[shared], cs) == 0)
    ++shared;
  QStringList link;
  // One step up for each document folder that is not shared. From /a/b/doc.htm to /a/c/x.gif only
  // "a" is shared, which gives "../c/x.gif".
  for (qsizetype i = shared; i < from.size(); ++i) link << QStringLiteral("..");
  for (qsizetype i = shared; i < to.size(); ++i) link << to[i];
  return link.join(QLatin1Char('/'));
}

QString ReadDefaultDocument(AppState& state) {
  QString result;
  platform::LineInput in;
  if (in.open(platform::joinPath(platform::programFolder(), QStringLiteral("default.dat")))) {
    while (!in.atEnd()) result += in.readLine() + QStringLiteral("\r\n");
  }
  // Set even when default.dat cannot be opened and the text is empty.
  state.SkipNextRefresh = true;
  return result;
}
