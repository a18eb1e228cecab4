/*
 * Finds request names by exact match in a small fixed table. The argument counts include the
 * object's path, so AddFile's 6 means the path and five texts of its own.
 */
#include "common/ProjectFileMembers.h"

#include <array>

namespace ProjectFileMembers {

namespace {

using R = PublicTessarinMembers::ResultKind;

constexpr std::array<MemberInfo, 3> kMembers{{
    {Member::AddFile, "ProjectFile.AddFile", 6, R::Bool},
    {Member::OpenProject, "ProjectFile.OpenProject", 1, R::Bool},
    {Member::SaveProject, "ProjectFile.SaveProject", 1, R::Bool},
}};

}  // namespace

std::span<const MemberInfo> members() { return kMembers; }

const MemberInfo* find(const QString& requestName) {
  for (const MemberInfo& m : kMembers)
    if (requestName == QLatin1String(m.name)) return &m;
  return nullptr;
}

}  // namespace ProjectFileMembers
