#pragma once
// The code editor's document tools: stripping a saved file's tags, dumping
// and validating its links, testing it in the configured browser, opening the
// file whose name is selected, a second view of the document, and the
// composite inserts (comment, credit banner, font, embedded object,
// background sound, style sheet link).  Each command acts on the window whose
// menu ran it, which is the frame's active child at that moment.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/Ui.h"

class TessarinApp;
class editDlg;

namespace DocumentTools {

// The strip output and links file of a document: its file name's extension
// replaced, cut at the name's last dot ("/my.site/p.htm" -> "/my.site/p.STR",
// "README" -> "README.STR").
QString DerivedFileName(const QString& path, const QString& extension);

// The file's text without tags, one line per line of the file, into the
// ".STR" file beside it (in the file's own encoding).  False when the file
// could not be read or the output not written.
bool StripHTML(TessarinApp& app, const QString& path);
// Every "<A HREF" ... "</A>" of each line, one a line, into the ".TXT" file.
bool StripLink(TessarinApp& app, const QString& path);
// The same two on texts, for callers that hold the text already.
QString StripTagsFromText(const QString& text);
QStringList LinksOfText(const QString& text);

// The file a link names below `folder`, or nothing when the link is not
// checked (a scheme, "//", "..", a bare "#name").
std::optional<QString> LinkTarget(const QString& folder, const QString& link);

// Menu commands.
void StripHTMLTags(TessarinApp& app, editDlg& window);
void DumpLinks(TessarinApp& app, editDlg& window);
void ValidateLinks(TessarinApp& app, editDlg& window);
void TestDocument(TessarinApp& app, editDlg& window);
// Open Selected (also a double click on a selection).  `openOptions` shows
// the Options dialog modally, for the graphics editor.
void OpenSel(TessarinApp& app, editDlg& window, const std::function<void()>& openOptions);
// Opens an image in the configured graphics editor; false when nothing started.
bool OpenImg(TessarinApp& app, const QString& path, const std::function<void()>& openOptions);
// View > Code: a second window on the same document (one id, one mirror row).
editDlg* SecondView(TessarinApp& app, editDlg& window);
void InsertComment(TessarinApp& app, editDlg& window);
// The credit banner; `homePage` is the product's configured web address.
void InsertCreditBanner(TessarinApp& app, editDlg& window, const QString& homePage);
bool DoFont(TessarinApp& app, editDlg& window);
void EmbeddedObject(TessarinApp& app, editDlg& window);
void Sound(TessarinApp& app, editDlg& window);
void StyleSheetLink(TessarinApp& app, editDlg& window);

// The opening and closing text of the Font command for a choice.
struct FontTags {
  QString opening;  // "<FONT ...>" and the effects' opening tags
  QString closing;  // the effects' closing tags in reverse, then "</FONT>"
};
FontTags FontTagText(const platform::FontChoice& font);
int HtmlFontSize(double points);

}  // namespace DocumentTools
