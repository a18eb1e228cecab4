#pragma once
// Sitewarden's start: the main window, then the project its command line
// names.  The command line is the arguments joined by a blank, taken whole
// (quotes and all): a path that names no file starts an empty project that
// Save writes there.

#include <QString>
#include <QStringList>

class frmMain;

QString SitewardenCommandLine(const QStringList& arguments);
void Main(frmMain& window, const QString& commandLine);
