/*
 * Holds one constant table and gives it out whole, by name or by enum value. The lookup by name
 * compares texts, while info turns the enum value straight into an index, so the rows and the
 * Member enum must keep the same order. The table is fixed at compile time, and the pointers and
 * references handed out stay valid as long as the program runs.
 */
#include "common/PublicTessarinMembers.h"

#include <array>

namespace PublicTessarinMembers {

namespace {

using M = Member;
using R = ResultKind;

// Each row sits at its enum value less one: ArrangeIcons, 1, at index 0 and GetRelative, 35, at
// index 34. With a row too few the array would still compile, its last entry zeroed and its name
// null.
constexpr std::array<MemberInfo, 35> kMembers{{
    {M::ArrangeIcons, "ArrangeIcons", 0, R::None},
    {M::Cascade, "Cascade", 0, R::None},
    {M::CreateActiveXDoc, "CreateActiveXDoc", 0, R::None},
    {M::CreateCodeDoc, "CreateCodeDoc", 0, R::None},
    {M::CreateFlowchartDoc, "CreateFlowchartDoc", 0, R::None},
    {M::CreateProjectDoc, "CreateProjectDoc", 0, R::None},
    {M::CreateStyleSheetDoc, "CreateStyleSheetDoc", 0, R::None},
    {M::CreateVisualDoc, "CreateVisualDoc", 0, R::None},
    {M::DoesFileExist, "DoesFileExist", 1, R::Bool},
    {M::EditCopyText, "EditCopyText", 0, R::None},
    {M::EditCutText, "EditCutText", 0, R::None},
    {M::EditDeleteText, "EditDeleteText", 0, R::None},
    {M::EditPasteText, "EditPasteText", 0, R::None},
    {M::EditSelectAllText, "EditSelectAllText", 0, R::None},
    {M::InsertHTMLShortTag, "InsertHTMLShortTag", 1, R::None},
    {M::InsertHTMLTag, "InsertHTMLTag", 1, R::None},
    {M::InsertText, "InsertText", 1, R::None},
    {M::OpenDocument, "OpenDocument", 1, R::None},
    {M::OpenDocumentEx, "OpenDocumentEx", 2, R::None},
    {M::RemovePath, "RemovePath", 1, R::Text},
    {M::SaveDocument, "SaveDocument", 1, R::None},
    {M::SaveStyleDoc, "SaveStyleDoc", 1, R::None},
    {M::StatusBarText, "StatusBarText", 1, R::None},
    {M::Tile, "Tile", 0, R::None},
    {M::UnloadDoc, "UnloadDoc", 0, R::None},
    {M::DieNicely, "DieNicely", 0, R::None},
    {M::DieNow, "DieNow", 0, R::None},
    {M::CreateCodeDocEx, "CreateCodeDocEx", 0, R::Text},
    {M::CreateLPEDocEx, "CreateLPEDocEx", 0, R::Text},
    {M::CreateActiveXDocEx, "CreateActiveXDocEx", 0, R::Text},
    {M::SetDocFocus, "SetDocFocus", 1, R::Bool},
    {M::FindWindow, "FindWindow", 1, R::Text},
    {M::GetFilename, "GetFilename", 1, R::Text},
    {M::GetPath, "GetPath", 1, R::Text},
    {M::GetRelative, "GetRelative", 2, R::Text},
}};

}  // namespace

std::span<const MemberInfo> members() { return kMembers; }

// The comparison is case-sensitive: "Tile" is found, "tile" gives nullptr.
const MemberInfo* find(const QString& name) {
  for (const MemberInfo& m : kMembers)
    if (name == QLatin1String(m.name)) return &m;
  return nullptr;
}

// Takes named enumerators only, as the index is not checked: Tile, 24, reads index 23.
const MemberInfo& info(Member member) { return kMembers[static_cast<size_t>(member) - 1]; }

}  // namespace PublicTessarinMembers
