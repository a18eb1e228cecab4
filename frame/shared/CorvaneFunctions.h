#pragma once
// Small shared routines called from every corner of the main program.

#include <QString>

struct AppState;

// Reads General\DebugMode into the state (on unless it reads "0").
void ReadDebugFlag(AppState& state);
// Appends "MM-DD-YYYY HH:MM:SS:  text" to "Tessarin.log" in the program
// folder while the debug flag is on.
void WriteLog(const AppState& state, const QString& text);
// Shows `text` in the status bar's "Bar" panel and lets pending events run.
void SetStatusText(AppState& state, const QString& text);
bool CheckFileExists(const AppState& state, const QString& path);
QString StripPath(const AppState& state, const QString& path);
QString PathOfFile(const QString& path);
QString MakeRelativeURL(const QString& documentPath, const QString& targetPath);
// The whole text of "default.dat", each line ended by CR LF; sets SkipNextRefresh.
QString ReadDefaultDocument(AppState& state);
