#pragma once
// The main program's creatable class ProjectFile as automation clients see
// it.  Its members, in interface order, are AddFile, OpenProject, the
// ProjectFile property (get and set) and SaveProject.  An object holds nothing
// but its ProjectFile path, so a client's object keeps the path itself and
// every call carries it: on the program's automation socket a call is a
// request named "ProjectFile." and the member, whose first argument is the
// object's path and the rest the member's own texts.  The program makes an
// object for the call, sets its path and runs the member.  The answer is the
// member's bool, or an error (AddFile's when its node cannot be added).

#include <QString>
#include <span>

#include "common/PublicTessarinMembers.h"

namespace ProjectFileMembers {

inline const QString kProgId = QStringLiteral("Tessarin97.ProjectFile");
inline const QString kClassId = QStringLiteral("{5E0B9C47-2F6A-4D18-8B3E-71C4A9D2F056}");
// Requests for the class start with this.
inline const QString kPrefix = QStringLiteral("ProjectFile.");

enum class Member : int { AddFile = 1, OpenProject, SaveProject };

struct MemberInfo {
  Member member;
  const char* name;  // on the wire, "ProjectFile.AddFile"
  int arguments;     // the path included
  PublicTessarinMembers::ResultKind result;
};

// The members a call can reach, in interface order.
std::span<const MemberInfo> members();
// The member of exactly that request name; nullptr for none.
const MemberInfo* find(const QString& requestName);

}  // namespace ProjectFileMembers
