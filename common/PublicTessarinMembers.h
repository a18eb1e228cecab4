#pragma once
// The main program's automation class PublicTessarin as its server, its
// clients and Sitewarden all see it: the names it is registered under, the
// socket it answers on, and its 35 members in interface order with their
// argument counts and result kinds.  Clients bind to that order, so it never
// changes.
//
// On the wire a call is a request whose method is the member's name and
// whose arguments are texts; the answer carries a bool, a text or nothing.

#include <QString>
#include <QVariant>
#include <span>

namespace PublicTessarinMembers {

// The class name clients create it by.
inline const QString kProgId = QStringLiteral("Tessarin97.PublicTessarin");
// The class identifier the name stands for in HKEY_CLASSES_ROOT.
inline const QString kClassId = QStringLiteral("{7A3C51E2-4B9D-4E06-9C1F-2D8B60A4E913}");
// The socket in the runtime folder; the single-instance check shares it.
inline const QString kSocketName = QStringLiteral("tessarin.sock");
// The program to start when the class is not registered (found beside the
// client).
inline const QString kServerProgram = QStringLiteral("Tessarin.exe");
// Asked while the program starts: true once its frame has loaded.
inline const QString kReady = QStringLiteral("Ready");

enum class Member : int {
  ArrangeIcons = 1,
  Cascade,
  CreateActiveXDoc,
  CreateCodeDoc,
  CreateFlowchartDoc,
  CreateProjectDoc,
  CreateStyleSheetDoc,
  CreateVisualDoc,
  DoesFileExist,
  EditCopyText,
  EditCutText,
  EditDeleteText,
  EditPasteText,
  EditSelectAllText,
  InsertHTMLShortTag,
  InsertHTMLTag,
  InsertText,
  OpenDocument,
  OpenDocumentEx,
  RemovePath,
  SaveDocument,
  SaveStyleDoc,
  StatusBarText,
  Tile,
  UnloadDoc,
  DieNicely,
  DieNow,
  CreateCodeDocEx,
  CreateLPEDocEx,
  CreateActiveXDocEx,
  SetDocFocus,
  FindWindow,
  GetFilename,
  GetPath,
  GetRelative,
};

enum class ResultKind { None, Bool, Text };

struct MemberInfo {
  Member member;
  const char* name;
  int arguments;
  ResultKind result;
};

// All 35, in interface order.
std::span<const MemberInfo> members();
// The member of exactly that name; nullptr for none.
const MemberInfo* find(const QString& name);
const MemberInfo& info(Member member);

}  // namespace PublicTessarinMembers

// What one member call gives back: its value, or why it failed.  `failure`
// sorts the failures for callers that answer each kind in their own way (the
// script commands); `error` is the text a client sees.
struct MemberResult {
  enum class Failure {
    None,
    NoWindow,      // no active document window
    NotSupported,  // the active window is of the wrong kind or lacks the control
    Failed,        // the routine itself failed (a save that did not write)
    Refused,       // the call itself was wrong, or came at the wrong time
  };

  bool ok = true;
  QVariant value;
  QString error;
  Failure failure = Failure::None;

  static MemberResult success(const QVariant& value = {}) { return {true, value, {}, Failure::None}; }
  static MemberResult failed(Failure why, const QString& error) { return {false, {}, error, why}; }
};
