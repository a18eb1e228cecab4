#pragma once
// The shared routines that create, close and arrange the frame's document
// windows and open the program's standard windows and outside programs.
// Every menu, toolbar, script command and automation member that does one of
// these things goes through them, so each behaves the same wherever it is
// chosen.

#include <QString>

class Application;
class DocumentWindow;
class TessarinApp;
namespace richtext {
class RichTextBox;
}

// File > New's code document: a new code editor, filled with the new-document
// text when HTML\AutoFix_HTML reads "1".
DocumentWindow* NewCommand(TessarinApp& app);

// The page a new document starts with, in two pieces: up to and including
// the blank line after <BODY>, and from the body text on.  Inserting both at
// the caret and putting the caret back between them leaves it before the
// body text.
QString PageSkeletonHead();
QString PageSkeletonTail();
void InsertPageSkeleton(richtext::RichTextBox& box);

void CloseActiveDocument(Application& app);
void CascadeWindows(Application& app);
void TileWindows(Application& app);
void ArrangeWindowIcons(Application& app);

// The new-document dialog, modal.
void ShowStartupWizard(Application& app);
// The splash window as the About box, modal.
void ShowAboutBox(Application& app);
void StartSitewarden(TessarinApp& app);
// The suite's help pages in the desktop's browser: the contents, and the
// keyword index.
void ShowHelpContents(TessarinApp& app);
void SearchHelp(TessarinApp& app);
QString HelpContentsPage();
QString HelpIndexPage();
// Opens a path or web address in the browser of HelperApps\WebBrowser.
void PreviewInBrowser(TessarinApp& app, const QString& path);
