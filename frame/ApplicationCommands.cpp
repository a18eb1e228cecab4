/*
 * Runs the tessarin. words of a script. The entry point looks the command word up in a fixed table
 * and calls the handler found there. A handler that takes arguments checks their count first, then
 * acts on the application, mostly through a PublicTessarin made for that one call, and stores what
 * it read in the script variable the line names. The returned ScriptFlow tells the script whether
 * to go on. Helpers that look for a window or a text box give back a pointer and write the flow
 * only when they find none, so their callers start it as Next and return it as it stands.
 */
#include "frame/ApplicationCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/PublicTessarin.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "platform/Folders.h"
#include "platform/richtext/RichTextBox.h"
#include "script/GeneralCommands.h"
#include "script/ScriptMessages.h"
#include "script/ScriptNumbers.h"

namespace ApplicationCommands {

namespace {

using Failure = MemberResult::Failure;
using Handler = ScriptFlow (*)(Application&, ScriptCommand&);

// A joined text without the blanks at its ends (only blanks: a tab stays).
QString blanksTrimmed(const QString& text) {
  // Both ends move inwards and stop where they meet, so a text of blanks only gives an empty one.
  // For "  a b " (6 characters) from becomes 2 and to becomes 5, and mid(2, 3) gives "a b"; the
  // blank in the middle stays.
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == QLatin1Char(' ')) ++from;
  while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
  return text.mid(from, to - from);
}

// The platform's description of why writing `path` failed.
QString saveError(const QString& path) {
  // Works the reason out afterwards by looking at the disk, so it describes the folder and the
  // file as they are now, not as they were when the write failed. The order matters: a missing
  // folder must be found before its rights are asked for, or it would be reported as a denied
  // permission.
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return ScriptMessages::pathNotFound();
  // A folder standing at the path itself counts as denied. A file that does not exist yet is no
  // obstacle, so its rights are asked for only when it is there.
  if (!folder.isWritable() || file.isDir() || (file.exists() && !file.isWritable()))
    return ScriptMessages::permissionDenied();
  // Folder and file both look writable, so the cause must lie elsewhere, such as a full disk.
  return ScriptMessages::deviceError();
}

// A member's failure ends the run through the failure path.
ScriptFlow after(ScriptCommand& c, const MemberResult& r, const QString& path = {}) {
  // The path matters only for Failure::Failed, where it serves to find the reason; callers that
  // save nothing leave it out.
  if (r.ok) return ScriptFlow::Next;
  switch (r.failure) {
    case Failure::NoWindow: return c.fail(ScriptMessages::noObject());
    case Failure::NotSupported: return c.fail(ScriptMessages::notSupported());
    case Failure::Failed: return c.fail(saveError(path));
    // A refused call is not ok, yet it ends nothing: the script goes on at its next line without a
    // message. With no default label, a compiler that checks enum switches can point out a Failure
    // added later.
    case Failure::None:
    case Failure::Refused: break;
  }
  return ScriptFlow::Next;
}

// Stands behind words that are known but not offered. As they are in the table, run still claims
// them, and the script gets a notice and goes on instead of stopping.
ScriptFlow notAvailable(Application&, ScriptCommand& c) {
  c.notice(QStringLiteral("Not available in this version"));
  return ScriptFlow::Next;
}

// The active window, for the words that read it.
DocumentWindow* activeWindow(Application& app, ScriptCommand& c, ScriptFlow& flow) {
  DocumentWindow* window = app.activeDocument();
  // The flow is written only on failure, so a caller must test the pointer and return the flow
  // when it is null.
  if (!window) flow = c.fail(ScriptMessages::noObject());
  return window;
}

// Two different failures end here: with no window the flow already holds the error set by
// activeWindow, and a window without an edit box gives "not supported".
richtext::RichTextBox* activeEditBox(Application& app, ScriptCommand& c, ScriptFlow& flow) {
  DocumentWindow* window = activeWindow(app, c, flow);
  if (!window) return nullptr;
  richtext::RichTextBox* box = window->editBox();
  if (!box) flow = c.fail(ScriptMessages::notSupported());
  return box;
}

// The control with the focus in the active window, when it is a text box.
richtext::RichTextBox* activeControl(Application& app, ScriptCommand& c, ScriptFlow& flow) {
  DocumentWindow* window = activeWindow(app, c, flow);
  if (!window) return nullptr;
  // Follows the focus rather than the window's own edit box, so the box found here can be another
  // one than activeEditBox gives.
  richtext::RichTextBox* box = PublicTessarin::focusedTextBox(*window);
  if (!box) flow = c.fail(ScriptMessages::notSupported());
  return box;
}

// --- documents and windows -------------------------------------------------------

ScriptFlow codenew(Application& app, ScriptCommand&) {
  // The unnamed command parameter means that the line's arguments are not looked at; extra words
  // after a word of this kind change nothing.
  PublicTessarin(app).CreateCodeDoc();
  return ScriptFlow::Next;
}

ScriptFlow stylenew(Application& app, ScriptCommand&) {
  PublicTessarin(app).CreateStyleSheetDoc();
  return ScriptFlow::Next;
}

ScriptFlow activexnew(Application& app, ScriptCommand&) {
  PublicTessarin(app).CreateActiveXDoc();
  return ScriptFlow::Next;
}

ScriptFlow openfile(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // The opener is a callback that may be unset; the word then does nothing and the script goes on.
  // The joined text is used so that a path with blanks in it stays whole.
  if (app.openDocumentFile) app.openDocumentFile(blanksTrimmed(c.joined(1)));
  return ScriptFlow::Next;
}

ScriptFlow savefile(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // Kept in a variable because the same trimmed path is needed twice: for the save, and for
  // finding the reason if it fails.
  const QString path = blanksTrimmed(c.joined(1));
  return after(c, PublicTessarin(app).SaveDocument(path), path);
}

ScriptFlow savestyle(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  const QString path = blanksTrimmed(c.joined(1));
  return after(c, PublicTessarin(app).SaveStyleDoc(path), path);
}

ScriptFlow savescript(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  const QString path = blanksTrimmed(c.joined(1));
  ScriptFlow flow = ScriptFlow::Next;
  DocumentWindow* window = activeWindow(app, c, flow);
  if (!window) return flow;
  // The window type is optional. A window without one is turned away like one of another type; "x"
  // and "X" both pass.
  const auto kind = window->WindowType();
  if (!kind || kind->toUpper() != QLatin1String("X")) return c.fail(ScriptMessages::notSupported());
  // An unset callback counts as a failed save. If nothing is wrong with the path, saveError then
  // falls through to the device error.
  if (!app.saveScriptDocument || !app.saveScriptDocument(*window, path)) return c.fail(saveError(path));
  return ScriptFlow::Next;
}

ScriptFlow closeactive(Application& app, ScriptCommand&) {
  PublicTessarin(app).UnloadDoc();
  return ScriptFlow::Next;
}

ScriptFlow setfocus(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // The answer lies in the result's value, not in its ok flag, so this word reads the value itself
  // and does not go through after.
  if (!PublicTessarin(app).SetDocFocus(c.word(1)).value.toBool()) return c.error(QStringLiteral("PID not found."));
  return ScriptFlow::Next;
}

ScriptFlow cascade(Application& app, ScriptCommand&) {
  PublicTessarin(app).Cascade();
  return ScriptFlow::Next;
}

ScriptFlow tile(Application& app, ScriptCommand&) {
  PublicTessarin(app).Tile();
  return ScriptFlow::Next;
}

ScriptFlow arrangeicons(Application& app, ScriptCommand&) {
  PublicTessarin(app).ArrangeIcons();
  return ScriptFlow::Next;
}

ScriptFlow projectnew(Application& app, ScriptCommand&) {
  StartSitewarden(app);
  return ScriptFlow::Next;
}

ScriptFlow dienicely(Application& app, ScriptCommand&) {
  PublicTessarin(app).DieNicely();
  // Next, unlike dienow: the script is not cut short here and its following lines can still run.
  return ScriptFlow::Next;
}

ScriptFlow dienow(Application& app, ScriptCommand&) {
  PublicTessarin(app).DieNow();
  // Should the call come back, End keeps the script from running another line.
  return ScriptFlow::End;
}

// --- document information and files -------------------------------------------------

ScriptFlow getdocpath(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  ScriptFlow flow = ScriptFlow::Next;
  DocumentWindow* window = activeWindow(app, c, flow);
  // The window's caption is taken as the file's path, and only its path part is stored. Without a
  // window the variable is left as it was and the flow carries the failure.
  if (window) c.setOrCreate(c.word(1), PathOfFile(window->Caption()));
  return flow;
}

ScriptFlow getdocname(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  ScriptFlow flow = ScriptFlow::Next;
  DocumentWindow* window = activeWindow(app, c, flow);
  if (window) c.setOrCreate(c.word(1), window->Caption());
  return flow;
}

ScriptFlow path(Application&, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // Takes off closing slashes so that a script can add "/name" itself: "/opt/t//" becomes
  // "/opt/t". The size test keeps the root "/" from becoming an empty text.
  QString folder = platform::programFolder();
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  c.setOrCreate(c.word(1), folder);
  return ScriptFlow::Next;
}

ScriptFlow fileexists(Application& app, ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  const bool exists = CheckFileExists(app.state(), c.value(1));
  // The script gets a text, so it has to compare with "true" or "false" in lower case.
  c.setOrCreate(c.word(2), exists ? QStringLiteral("true") : QStringLiteral("false"));
  return ScriptFlow::Next;
}

// The file's links go to a text file beside it.  A relative name is taken in
// the program folder; an absolute one stays as it is.
ScriptFlow dumplinks(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  ScriptFlow flow = ScriptFlow::Next;
  DocumentWindow* window = activeWindow(app, c, flow);
  if (!window) return flow;
  // The path is worked out only once a window is known to be there; a false answer from StripLink
  // becomes the same error as for a window of the wrong kind.
  if (!window->StripLink(GeneralCommands::scriptPath(c.value(1)))) return c.fail(ScriptMessages::notSupported());
  return ScriptFlow::Next;
}

// --- the active editor's selection ---------------------------------------------------

template <typename Read>
ScriptFlow readBox(Application& app, ScriptCommand& c, Read read) {
  // Shared by the words that read the edit box. The reader runs only when there is a box and must
  // give a text, which is why the numbers are turned into texts in the lambdas. Without a box the
  // variable is neither set nor created.
  if (!c.require(1)) return ScriptFlow::End;
  ScriptFlow flow = ScriptFlow::Next;
  if (richtext::RichTextBox* box = activeEditBox(app, c, flow)) c.setOrCreate(c.word(1), read(*box));
  return flow;
}

ScriptFlow seltext(Application& app, ScriptCommand& c) {
  return readBox(app, c, [](richtext::RichTextBox& b) { return b.SelText(); });
}
ScriptFlow selstart(Application& app, ScriptCommand& c) {
  return readBox(app, c, [](richtext::RichTextBox& b) { return QString::number(b.SelStart()); });
}
ScriptFlow sellength(Application& app, ScriptCommand& c) {
  return readBox(app, c, [](richtext::RichTextBox& b) { return QString::number(b.SelLength()); });
}
ScriptFlow textlength(Application& app, ScriptCommand& c) {
  // Counts UTF-16 units, as QString does: a line break kept as "\r\n" counts two, and so does a
  // character outside the basic plane.
  return readBox(app, c, [](richtext::RichTextBox& b) { return QString::number(b.Text().size()); });
}

// A position or a length: a whole number, not negative.  One past the end
// leaves the caret at the end.
template <typename Write>
ScriptFlow writeBox(Application& app, ScriptCommand& c, Write write) {
  if (!c.require(1)) return ScriptFlow::End;
  ScriptFlow flow = ScriptFlow::Next;
  richtext::RichTextBox* box = activeEditBox(app, c, flow);
  if (!box) return flow;
  // The box is looked for before the number is read, so without a window the script hears of that
  // first, even if its number is bad too. Text that is no whole number fails with the error
  // toWhole gives; -1 is read well but fails as an invalid property value.
  const ScriptNumbers::Whole n = ScriptNumbers::toWhole(c.value(1));
  if (!n.ok()) return c.fail(n.error);
  if (n.value < 0) return c.fail(ScriptMessages::invalidPropertyValue());
  write(*box, static_cast<int>(n.value));
  return ScriptFlow::Next;
}

ScriptFlow startset(Application& app, ScriptCommand& c) {
  return writeBox(app, c, [](richtext::RichTextBox& b, int n) { b.setSelStart(n); });
}
ScriptFlow lengthset(Application& app, ScriptCommand& c) {
  return writeBox(app, c, [](richtext::RichTextBox& b, int n) { b.setSelLength(n); });
}

// These four leave finding the target to the facade; after turns what it reports into a script
// error.
ScriptFlow textcopy(Application& app, ScriptCommand& c) { return after(c, PublicTessarin(app).EditCopyText()); }
ScriptFlow textcut(Application& app, ScriptCommand& c) { return after(c, PublicTessarin(app).EditCutText()); }
ScriptFlow textpaste(Application& app, ScriptCommand& c) { return after(c, PublicTessarin(app).EditPasteText()); }
ScriptFlow textclear(Application& app, ScriptCommand& c) { return after(c, PublicTessarin(app).EditDeleteText()); }

// For the fixed texts below: they go to the window's edit box wherever the focus is, unlike
// inserttext and insertfilename.
ScriptFlow putInEditBox(Application& app, ScriptCommand& c, const QString& text) {
  ScriptFlow flow = ScriptFlow::Next;
  if (richtext::RichTextBox* box = activeEditBox(app, c, flow)) box->setSelText(text);
  return flow;
}

// Both characters go in as one text, so the pair is put in with a single change of the selection.
ScriptFlow insertcrlf(Application& app, ScriptCommand& c) { return putInEditBox(app, c, QStringLiteral("\r\n")); }
ScriptFlow insertspace(Application& app, ScriptCommand& c) { return putInEditBox(app, c, QStringLiteral(" ")); }
ScriptFlow insertquote(Application& app, ScriptCommand& c) { return putInEditBox(app, c, QStringLiteral("\"")); }

// --- inserting ------------------------------------------------------------------------

ScriptFlow putInActiveControl(Application& app, ScriptCommand& c, const QString& text) {
  // The twin of putInEditBox for the focused text box; when the focus is elsewhere nothing is
  // inserted and the script fails with "not supported".
  ScriptFlow flow = ScriptFlow::Next;
  if (richtext::RichTextBox* box = activeControl(app, c, flow)) box->setSelText(text);
  return flow;
}

// The joined text keeps its leading blank.
ScriptFlow inserttext(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  return putInActiveControl(app, c, c.joined(1));
}

ScriptFlow insertfilename(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // Trimmed before the quotes are added, so that no blank gets between a quote and the name: "
  // a.htm " goes in as "a.htm" in quotes.
  return putInActiveControl(app, c, QLatin1Char('"') + blanksTrimmed(c.joined(1)) + QLatin1Char('"'));
}

ScriptFlow inserttag(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  // The facade chooses where the tag goes; this handler only trims the text and passes a failure
  // on.
  return after(c, PublicTessarin(app).InsertHTMLTag(blanksTrimmed(c.joined(1))));
}

ScriptFlow insertshorttag(Application& app, ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  return after(c, PublicTessarin(app).InsertHTMLShortTag(blanksTrimmed(c.joined(1))));
}

const QHash<QString, Handler>& words() {
  // Built once, at the first call, and only read after that. The lookup is exact and the keys are
  // in lower case, so the command word must arrive in lower case. A new word needs a row here, or
  // run will not claim it; if a key is repeated, the later row wins.
  static const QHash<QString, Handler> table{
      {QStringLiteral("tessarin.codenew"), codenew},
      {QStringLiteral("tessarin.stylenew"), stylenew},
      {QStringLiteral("tessarin.activexnew"), activexnew},
      {QStringLiteral("tessarin.codenewex"), notAvailable},
      {QStringLiteral("tessarin.activexnewex"), notAvailable},
      {QStringLiteral("tessarin.flowchartnew"), notAvailable},
      {QStringLiteral("tessarin.openfile"), openfile},
      {QStringLiteral("tessarin.savefile"), savefile},
      {QStringLiteral("tessarin.savestyle"), savestyle},
      {QStringLiteral("tessarin.savescript"), savescript},
      {QStringLiteral("tessarin.closeactive"), closeactive},
      {QStringLiteral("tessarin.setfocus"), setfocus},
      {QStringLiteral("tessarin.cascade"), cascade},
      {QStringLiteral("tessarin.tile"), tile},
      {QStringLiteral("tessarin.arrangeicons"), arrangeicons},
      {QStringLiteral("tessarin.projectnew"), projectnew},
      {QStringLiteral("tessarin.dienicely"), dienicely},
      {QStringLiteral("tessarin.dienow"), dienow},
      {QStringLiteral("tessarin.getdocpath"), getdocpath},
      {QStringLiteral("tessarin.getdocname"), getdocname},
      {QStringLiteral("tessarin.path"), path},
      {QStringLiteral("tessarin.fileexists"), fileexists},
      {QStringLiteral("tessarin.dumplinks"), dumplinks},
      {QStringLiteral("tessarin.text.seltext"), seltext},
      {QStringLiteral("tessarin.text.selstart"), selstart},
      {QStringLiteral("tessarin.text.sellength"), sellength},
      {QStringLiteral("tessarin.text.length"), textlength},
      {QStringLiteral("tessarin.text.start.set"), startset},
      {QStringLiteral("tessarin.text.length.set"), lengthset},
      {QStringLiteral("tessarin.text.copy"), textcopy},
      {QStringLiteral("tessarin.text.cut"), textcut},
      {QStringLiteral("tessarin.text.paste"), textpaste},
      {QStringLiteral("tessarin.text.clear"), textclear},
      {QStringLiteral("tessarin.insertcrlf"), insertcrlf},
      {QStringLiteral("tessarin.insertspace"), insertspace},
      {QStringLiteral("tessarin.insertquote"), insertquote},
      {QStringLiteral("tessarin.inserttext"), inserttext},
      {QStringLiteral("tessarin.insertfilename"), insertfilename},
      {QStringLiteral("tessarin.inserttag"), inserttag},
      {QStringLiteral("tessarin.insertshorttag"), insertshorttag},
  };
  return table;
}

}  // namespace

// An empty answer differs from a failure: it lets the caller try the word elsewhere.
// "tessarin.tile" runs tile and gives Next, while a word with the right prefix but no row in the
// table still gives nullopt.
std::optional<ScriptFlow> run(Application& app, ScriptCommand& command) {
  const auto it = words().constFind(command.commandWord());
  if (it == words().constEnd()) return std::nullopt;
  return (*it)(app, command);
}

}  // namespace ApplicationCommands
