#pragma once
// The automation class on the program's socket: a request names a member
// and carries its arguments as texts; the answer carries the member's bool,
// text or nothing, or an error.  A request with a wrong name, a wrong count
// or an argument that is not a text is answered with an error and runs
// nothing; so is a member call before the frame has loaded ("not ready") or
// after it has unloaded.  The request "Ready" tells a starting client when
// members can be called.

#include <QStringList>
#include <functional>
#include <optional>

#include "common/ProjectFileMembers.h"
#include "common/PublicTessarinMembers.h"
#include "frame/PublicTessarin.h"
#include "platform/LocalServer.h"

class AutomationServer {
 public:
  using Invoke = std::function<MemberResult(PublicTessarinMembers::Member, const QStringList&)>;
  using PhaseOf = std::function<PublicTessarin::Phase()>;

  static const QString kNotReady;
  static const QString kEnded;

  // Over the program's own facade.
  explicit AutomationServer(PublicTessarin& facade);
  // Over any member runner (tests and the fuzz target give their own).
  AutomationServer(PhaseOf phase, Invoke invoke);

  platform::LocalResponse handle(const platform::LocalRequest& request) const;

  // The creatable class ProjectFile (common/ProjectFileMembers.h): its
  // requests go to `invoke` under the same rules; without one they are
  // refused.
  using ProjectFileInvoke = std::function<MemberResult(ProjectFileMembers::Member, const QStringList&)>;
  void setProjectFileClass(ProjectFileInvoke invoke) { projectFile_ = std::move(invoke); }

 private:
  // The arguments as texts, or the answer that refuses the call.
  std::optional<platform::LocalResponse> refusal(const platform::LocalRequest& request, int arguments,
                                                 PublicTessarin::Phase phase, QStringList& texts) const;
  platform::LocalResponse handleProjectFile(const platform::LocalRequest& request, PublicTessarin::Phase phase) const;

  PhaseOf phase_;
  Invoke invoke_;
  ProjectFileInvoke projectFile_;
};
