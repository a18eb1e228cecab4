#pragma once
// Opening, saving and printing the documents the main program edits.  The
// readers create a new window through the application object and fill the
// window that has just become the active child; the writers save the active
// window, or the one they are given.  Failures come back as values; the
// messages the user sees are shown where the routines say so.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

class DocumentWindow;
class TessarinApp;
class editDlg;

// Opens `path` in the window its extension calls for (templates run, style
// sheets, scripts, and everything else in a new code editor).  Every failure
// ends in the box "An error occured while opening the file.".
void OpenDocumentFile(TessarinApp& app, const QString& path);

// Reads an HTML document into a new code editor.  False when it failed (the
// caller shows the message).
bool OpenCodeDocument(TessarinApp& app, const QString& path);

// Writes a code editor's text to `path` with its per-file view settings and
// its colour cache.  The file is replaced atomically, keeps its encoding and
// line-break style, and gets nothing added at its end.  False on failure;
// the window then stays changed.
bool SaveCodeDocument(TessarinApp& app, const QString& path);
bool SaveCodeDocument(TessarinApp& app, editDlg& window, const QString& path);

// Applies the per-file view settings of `window`'s caption (Format toolbar,
// tag bar, hyperlink bar, word wrap).
void ApplyViewSettings(TessarinApp& app, editDlg& window);

// Style sheets: one rule a line, "selector {declarations}".  The reader
// stops at the first line without "{" (malformed) or at the end of a
// <STYLE> block; the rules before it are kept.
struct StyleSheetRules {
  QList<QPair<QString, QString>> rules;  // selector, declarations
  bool malformed = false;
};
StyleSheetRules ParseStyleSheet(const QString& text);
// The window takes the path only when the whole sheet was read.
bool OpenStyleDocument(TessarinApp& app, const QString& path);
// The active window's rules, or those of the window given.
bool SaveStyleDocument(TessarinApp& app, const QString& path);
bool SaveStyleDocument(TessarinApp& app, DocumentWindow& window, const QString& path);

// Scripts, with their colour file (the path followed by ".color").  Saving
// writes the active window's text, or that of the window given.
bool OpenScriptDocument(TessarinApp& app, const QString& path);
bool SaveScriptDocument(TessarinApp& app, const QString& path);
bool SaveScriptDocument(TessarinApp& app, DocumentWindow& window, const QString& path);

// Prints the active code editor's text in pages of 50 lines with a footer on
// every full page.  False when printing failed.
bool PrintDocument(TessarinApp& app);

// The code editor's File > Print: the print dialog, then per copy a title
// line and the selection (or the whole text).
void PrintCodeWindow(TessarinApp& app, editDlg& window);

// Whether two texts hold the same non-empty lines (line breaks of any
// style): what the colour cache and a script's colour file are checked by.
bool SameNonEmptyLines(QStringView a, QStringView b);

// The window's Save dialog; the chosen path or nothing when cancelled.
QString AskSavePath(const QString& initialName);
