/*
 * Carries out automation calls on the running program. invoke picks the method for a member; the
 * method passes the work to a shared routine or to a hook of the Application. Those that need a
 * window or text box first go through one of the with... helpers and return its error unchanged.
 * invoke does not look at phase(), so that is left to the caller. Most hooks may be unset, and the
 * member then still reports success; the two save members fail instead.
 */
#include "frame/PublicTessarin.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/Tessarin.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "platform/richtext/RichTextBox.h"

using Member = PublicTessarinMembers::Member;
using Failure = MemberResult::Failure;

namespace {

// Also serves as the go-ahead from the with... helpers, whose callers look only at `ok`.
MemberResult done() { return MemberResult::success(); }
MemberResult text(const QString& t) { return MemberResult::success(t); }
MemberResult boolean(bool b) { return MemberResult::success(b); }

}  // namespace

PublicTessarin::Phase PublicTessarin::phase() const {
  if (!app_.hasFrame()) return Phase::Starting;
  Tessarin& frame = app_.frame();
  // Tested before loadEnded(), because a frame that finished loading and has since unloaded would
  // otherwise count as Ready.
  if (frame.unloaded()) return Phase::Ended;
  return frame.loadEnded() ? Phase::Ready : Phase::Starting;
}

MemberResult PublicTessarin::noWindow() {
  return MemberResult::failed(Failure::NoWindow, QStringLiteral("No document window is active."));
}

MemberResult PublicTessarin::notSupported(const QString& what) {
  return MemberResult::failed(Failure::NotSupported, what);
}

// The cast gives null both when no control is active and when the active one is of another type.
richtext::RichTextBox* PublicTessarin::focusedTextBox(DocumentWindow& window) {
  return qobject_cast<richtext::RichTextBox*>(window.ActiveControl());
}

// `box` may be used only when the result is ok. With no active window it is left as the caller set
// it, which is why callers start it at null.
MemberResult PublicTessarin::withEditBox(richtext::RichTextBox*& box) {
  DocumentWindow* window = app_.activeDocument();
  if (!window) return noWindow();
  box = window->editBox();
  if (!box) return notSupported(QStringLiteral("The active window has no code editor text."));
  return done();
}

// Stricter than withEditBox: the text box must have the focus, but it need not be the window's
// editBox.
MemberResult PublicTessarin::withFocusedTextBox(richtext::RichTextBox*& box) {
  DocumentWindow* window = app_.activeDocument();
  if (!window) return noWindow();
  box = focusedTextBox(*window);
  if (!box) return notSupported(QStringLiteral("No text box of the active window has the focus."));
  return done();
}

// `window` is set even when its kind is wrong, so callers have to test the result and not the
// pointer.
MemberResult PublicTessarin::withWindowOfType(const char* type, DocumentWindow*& window) {
  window = app_.activeDocument();
  if (!window) return noWindow();
  const auto kind = window->WindowType();
  // A window that reports no kind fails as well. Case is ignored, so "c" accepts a window of kind
  // "C".
  if (!kind || kind->toUpper() != QLatin1String(type).toString().toUpper())
    return notSupported(QStringLiteral("The active window is not of the kind \"%1\".").arg(QLatin1String(type)));
  return done();
}

void PublicTessarin::keepEditBoxFocused(DocumentWindow* window) {
  if (!window || !app_.hasFrame() || app_.frame().isActiveWindow()) return;
  if (richtext::RichTextBox* box = window->editBox()) box->setFocus();
}

// A null window gives an empty text as a success, not an error.
MemberResult PublicTessarin::pid(DocumentWindow* window) { return text(window ? window->Tag() : QString()); }

// --- windows --------------------------------------------------------------------

MemberResult PublicTessarin::ArrangeIcons() {
  ArrangeWindowIcons(app_);
  return done();
}

MemberResult PublicTessarin::Cascade() {
  CascadeWindows(app_);
  return done();
}

MemberResult PublicTessarin::Tile() {
  TileWindows(app_);
  return done();
}

MemberResult PublicTessarin::UnloadDoc() {
  CloseActiveDocument(app_);
  return done();
}

MemberResult PublicTessarin::CreateActiveXDoc() {
  app_.NewScriptDocument();
  return done();
}

MemberResult PublicTessarin::CreateCodeDoc() {
  CreateCodeDocEx();
  return done();
}

MemberResult PublicTessarin::CreateFlowchartDoc() {
  app_.NewFlowchartDocument();
  return done();
}

MemberResult PublicTessarin::CreateProjectDoc() {
  // Without the hook nothing opens, and the call still succeeds.
  if (app_.showProjectWindow) app_.showProjectWindow();
  return done();
}

MemberResult PublicTessarin::CreateStyleSheetDoc() {
  app_.NewStyleDocument();
  return done();
}

MemberResult PublicTessarin::CreateVisualDoc() {
  app_.NewGraphicalDocument();
  return done();
}

// CreateCodeDoc runs this too and drops the PID.
MemberResult PublicTessarin::CreateCodeDocEx() {
  DocumentWindow* window = app_.NewCodeDocument();
  keepEditBoxFocused(window);
  return pid(window);
}

// The visual page editor is no window of the contract: its PID is empty.
MemberResult PublicTessarin::CreateLPEDocEx() { return pid(app_.NewGraphicalDocument()); }

MemberResult PublicTessarin::CreateActiveXDocEx() { return pid(app_.NewScriptDocument()); }

MemberResult PublicTessarin::SetDocFocus(const QString& PID) {
  // The frame comes first in the walk, and its Tag is empty.
  if (PID.isEmpty() && app_.hasFrame()) {
    app_.frame().activateWindow();
    return boolean(true);
  }
  for (DocumentWindow* window : app_.documents()) {
    // Tags are compared exactly, case included, and the first match ends the search.
    if (window->Tag() != PID) continue;
    QWidget* contents = window->widget();
    // Only a document whose widget sits directly in an MDI subwindow can be activated there. For
    // others this step is skipped and the answer is still true.
    auto* sub = contents ? qobject_cast<QMdiSubWindow*>(contents->parentWidget()) : nullptr;
    if (sub && app_.hasFrame()) {
      // Restored first, so that the document does not become active while still minimized.
      if (sub->isMinimized()) sub->showNormal();
      app_.frame().mdiArea()->setActiveSubWindow(sub);
    }
    keepEditBoxFocused(window);
    return boolean(true);
  }
  return boolean(false);
}

// Compares whole captions without regard to case, the frame's first. The frame and a caption that
// is not found both give an empty text, so the caller cannot tell them apart by the result.
MemberResult PublicTessarin::FindWindow(const QString& caption) {
  const QString wanted = caption.toUpper();
  if (Tessarin::kCaption.toUpper() == wanted) return text(QString());
  for (DocumentWindow* window : app_.documents())
    if (window->Caption().toUpper() == wanted) return text(window->Tag());
  return text(QString());
}

// --- documents ------------------------------------------------------------------

MemberResult PublicTessarin::OpenDocument(const QString& Filename) {
  // A file that does not exist is no error to the caller: the result is a success without a value.
  if (!CheckFileExists(app_.state(), Filename)) return done();
  if (app_.openDocumentFile) app_.openDocumentFile(Filename);
  // The active document is asked for only now, because opening the file may have changed it.
  keepEditBoxFocused(app_.activeDocument());
  return done();
}

MemberResult PublicTessarin::OpenDocumentEx(const QString& Filename, const QString& Doctype) {
  if (!CheckFileExists(app_.state(), Filename)) return done();
  // The visual page editor opens the file it was given, without asking.
  if (Doctype == QLatin1String("G")) {
    if (app_.openVisualDocument) app_.openVisualDocument(Filename);
    return done();
  }
  return OpenDocument(Filename);
}

MemberResult PublicTessarin::SaveDocument(const QString& Filename) {
  DocumentWindow* window = nullptr;
  // The kind is checked before the hook is called, so a style sheet is never handed to the code
  // save routine.
  if (MemberResult r = withWindowOfType("c", window); !r.ok) return r;
  // An unset hook counts as a failed save, so success means that the save routine itself answered
  // true.
  if (!app_.saveCodeDocument || !app_.saveCodeDocument(*window, Filename))
    return MemberResult::failed(Failure::Failed, QStringLiteral("The document could not be saved to %1.").arg(Filename));
  return done();
}

MemberResult PublicTessarin::SaveStyleDoc(const QString& Filename) {
  DocumentWindow* window = nullptr;
  if (MemberResult r = withWindowOfType("s", window); !r.ok) return r;
  if (!app_.saveStyleDocument || !app_.saveStyleDocument(*window, Filename))
    return MemberResult::failed(Failure::Failed,
                                QStringLiteral("The style sheet could not be saved to %1.").arg(Filename));
  return done();
}

MemberResult PublicTessarin::DoesFileExist(const QString& FileToCheck) {
  // An empty name is answered with false without asking CheckFileExists.
  return boolean(!FileToCheck.isEmpty() && CheckFileExists(app_.state(), FileToCheck));
}

// --- the active document's text ----------------------------------------------------

MemberResult PublicTessarin::EditCopyText() {
  richtext::RichTextBox* box = nullptr;
  // The box only proves that a text box has the focus; copySelection is given no box. Cutting and
  // pasting work the same way.
  if (MemberResult r = withFocusedTextBox(box); !r.ok) return r;
  if (app_.copySelection) app_.copySelection();
  return done();
}

MemberResult PublicTessarin::EditCutText() {
  richtext::RichTextBox* box = nullptr;
  if (MemberResult r = withFocusedTextBox(box); !r.ok) return r;
  if (app_.cutSelection) app_.cutSelection();
  return done();
}

MemberResult PublicTessarin::EditPasteText() {
  richtext::RichTextBox* box = nullptr;
  if (MemberResult r = withFocusedTextBox(box); !r.ok) return r;
  if (app_.pasteClipboard) app_.pasteClipboard();
  return done();
}

MemberResult PublicTessarin::EditDeleteText() {
  richtext::RichTextBox* box = nullptr;
  if (MemberResult r = withEditBox(box); !r.ok) return r;
  // Puts an empty text in place of the selection. It works on the window's editBox, so the focus
  // may be elsewhere.
  box->setSelText(QString());
  return done();
}

MemberResult PublicTessarin::EditSelectAllText() {
  richtext::RichTextBox* box = nullptr;
  if (MemberResult r = withEditBox(box); !r.ok) return r;
  // The editBox has to exist, but unlike copying this does not require it to have the focus.
  if (app_.selectAllText) app_.selectAllText();
  return done();
}

MemberResult PublicTessarin::InsertText(const QString& newText) {
  richtext::RichTextBox* box = nullptr;
  if (MemberResult r = withFocusedTextBox(box); !r.ok) return r;
  box->setText(newText);
  return done();
}

MemberResult PublicTessarin::InsertHTMLShortTag(const QString& Tag) {
  richtext::RichTextBox* box = nullptr;
  if (MemberResult r = withEditBox(box); !r.ok) return r;
  if (app_.insertShortTag) app_.insertShortTag(Tag);
  return done();
}

MemberResult PublicTessarin::InsertHTMLTag(const QString& Tag) {
  richtext::RichTextBox* box = nullptr;
  if (MemberResult r = withEditBox(box); !r.ok) return r;
  if (app_.insertPairedTag) app_.insertPairedTag(Tag);
  return done();
}

MemberResult PublicTessarin::StatusBarText(const QString& newText) {
  // Needs no document window, so it cannot fail for want of one.
  SetStatusText(app_.state(), newText);
  return done();
}

// --- paths ------------------------------------------------------------------------

MemberResult PublicTessarin::RemovePath(const QString& path) {
  // An empty path gives an empty text without reaching StripPath. GetFilename shares this routine
  // and so the same rule.
  return text(path.isEmpty() ? QString() : StripPath(app_.state(), path));
}

MemberResult PublicTessarin::GetFilename(const QString& Filename) { return RemovePath(Filename); }

MemberResult PublicTessarin::GetPath(const QString& Filename) {
  return text(Filename.isEmpty() ? QString() : PathOfFile(Filename));
}

MemberResult PublicTessarin::GetRelative(const QString& BaseURL, const QString& Modifier) {
  // Both parts are needed; if either is empty, the result is an empty text and still a success.
  if (BaseURL.isEmpty() || Modifier.isEmpty()) return text(QString());
  return text(MakeRelativeURL(BaseURL, Modifier));
}

// --- the end ----------------------------------------------------------------------

// As the user closes the frame: each document asks about its changes, and a
// Cancel there keeps the program running.
MemberResult PublicTessarin::DieNicely() {
  // close() can be turned down, and the result is a success either way. A caller that must know
  // can look at phase(), which gives Ended once the frame has unloaded.
  if (app_.hasFrame()) app_.frame().close();
  return done();
}

MemberResult PublicTessarin::DieNow() {
  // Does not go through the frame's close(), so it also works when there is no frame.
  app_.EndProgramNow();
  return done();
}

// --- dispatch ---------------------------------------------------------------------

MemberResult PublicTessarin::invoke(Member member, const QStringList& a) {
  // value() gives an empty string past the end of the list, so a short list cannot be read out of
  // range. OpenDocumentEx called with only a name gets an empty type and therefore acts as
  // OpenDocument.
  const QString a0 = a.value(0), a1 = a.value(1);
  // There is no default case, so a compiler can warn when a new member is added to the enum but
  // not here.
  switch (member) {
    case Member::ArrangeIcons: return ArrangeIcons();
    case Member::Cascade: return Cascade();
    case Member::CreateActiveXDoc: return CreateActiveXDoc();
    case Member::CreateCodeDoc: return CreateCodeDoc();
    case Member::CreateFlowchartDoc: return CreateFlowchartDoc();
    case Member::CreateProjectDoc: return CreateProjectDoc();
    case Member::CreateStyleSheetDoc: return CreateStyleSheetDoc();
    case Member::CreateVisualDoc: return CreateVisualDoc();
    case Member::DoesFileExist: return DoesFileExist(a0);
    case Member::EditCopyText: return EditCopyText();
    case Member::EditCutText: return EditCutText();
    case Member::EditDeleteText: return EditDeleteText();
    case Member::EditPasteText: return EditPasteText();
    case Member::EditSelectAllText: return EditSelectAllText();
    case Member::InsertHTMLShortTag: return InsertHTMLShortTag(a0);
    case Member::InsertHTMLTag: return InsertHTMLTag(a0);
    case Member::InsertText: return InsertText(a0);
    case Member::OpenDocument: return OpenDocument(a0);
    case Member::OpenDocumentEx: return OpenDocumentEx(a0, a1);
    case Member::RemovePath: return RemovePath(a0);
    case Member::SaveDocument: return SaveDocument(a0);
    case Member::SaveStyleDoc: return SaveStyleDoc(a0);
    case Member::StatusBarText: return StatusBarText(a0);
    case Member::Tile: return Tile();
    case Member::UnloadDoc: return UnloadDoc();
    case Member::DieNicely: return DieNicely();
    case Member::DieNow: return DieNow();
    case Member::CreateCodeDocEx: return CreateCodeDocEx();
    case Member::CreateLPEDocEx: return CreateLPEDocEx();
    case Member::CreateActiveXDocEx: return CreateActiveXDocEx();
    case Member::SetDocFocus: return SetDocFocus(a0);
    case Member::FindWindow: return FindWindow(a0);
    case Member::GetFilename: return GetFilename(a0);
    case Member::GetPath: return GetPath(a0);
    case Member::GetRelative: return GetRelative(a0, a1);
  }
  // Reached only by a number outside the cases above, such as one cast from a caller's value.
  return MemberResult::failed(Failure::Refused, QStringLiteral("No such member."));
}
