#pragma once
// The automation class PublicTessarin: one method per member, each handing
// its work to the program's shared routine for it, so that a member does what
// the same command does inside the program.  It keeps no state: every call
// looks at the frame and its active document window afresh.  Members that
// need a window of some kind fail with an error value and show nothing.

#include <QString>
#include <QStringList>

#include "common/PublicTessarinMembers.h"

class Application;
class DocumentWindow;
namespace richtext {
class RichTextBox;
}

class PublicTessarin {
 public:
  // Whether the program takes member calls: not while it starts (until its
  // frame's load has ended) and not after its frame has unloaded.
  enum class Phase { Starting, Ready, Ended };

  explicit PublicTessarin(Application& app) : app_(app) {}

  Phase phase() const;

  // Runs member `member` with its arguments (as many as the member takes;
  // the caller has checked that).
  MemberResult invoke(PublicTessarinMembers::Member member, const QStringList& arguments);

  MemberResult ArrangeIcons();
  MemberResult Cascade();
  MemberResult CreateActiveXDoc();
  MemberResult CreateCodeDoc();
  MemberResult CreateFlowchartDoc();
  MemberResult CreateProjectDoc();
  MemberResult CreateStyleSheetDoc();
  MemberResult CreateVisualDoc();
  MemberResult DoesFileExist(const QString& FileToCheck);
  MemberResult EditCopyText();
  MemberResult EditCutText();
  MemberResult EditDeleteText();
  MemberResult EditPasteText();
  MemberResult EditSelectAllText();
  MemberResult InsertHTMLShortTag(const QString& Tag);
  MemberResult InsertHTMLTag(const QString& Tag);
  MemberResult InsertText(const QString& text);
  MemberResult OpenDocument(const QString& Filename);
  MemberResult OpenDocumentEx(const QString& Filename, const QString& Doctype);
  MemberResult RemovePath(const QString& text);
  MemberResult SaveDocument(const QString& Filename);
  MemberResult SaveStyleDoc(const QString& Filename);
  MemberResult StatusBarText(const QString& text);
  MemberResult Tile();
  MemberResult UnloadDoc();
  MemberResult DieNicely();
  MemberResult DieNow();
  MemberResult CreateCodeDocEx();
  MemberResult CreateLPEDocEx();
  MemberResult CreateActiveXDocEx();
  MemberResult SetDocFocus(const QString& PID);
  MemberResult FindWindow(const QString& text);
  MemberResult GetFilename(const QString& Filename);
  MemberResult GetPath(const QString& Filename);
  MemberResult GetRelative(const QString& BaseURL, const QString& Modifier);

  // The errors members give, for the script commands' sake.
  static MemberResult noWindow();
  static MemberResult notSupported(const QString& what);

  // The active window's focused control when it is a rich text box.
  static richtext::RichTextBox* focusedTextBox(DocumentWindow& window);

 private:
  // The active window's editBox, or the error that says why there is none.
  MemberResult withEditBox(richtext::RichTextBox*& box);
  MemberResult withFocusedTextBox(richtext::RichTextBox*& box);
  MemberResult withWindowOfType(const char* type, DocumentWindow*& window);
  // A window just made or focused keeps its editBox as the control with the
  // focus while the frame is not the active window (the caller is elsewhere,
  // so nothing else would give it the focus).
  void keepEditBoxFocused(DocumentWindow* window);
  static MemberResult pid(DocumentWindow* window);

  Application& app_;
};
