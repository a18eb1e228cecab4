/*
 * Turns one request into at most one member call and one answer. The name is looked up among the
 * facade's members first and then among those of ProjectFile; both ways pass through the same
 * check of count, types and phase before anything runs. The phase is read once per request and
 * handed on, so one request is judged by one phase.
 */
#include "frame/AutomationServer.h"

namespace PT = PublicTessarinMembers;
using platform::LocalResponse;

const QString AutomationServer::kNotReady = QStringLiteral("not ready");
const QString AutomationServer::kEnded = QStringLiteral("Tessarin 97 has closed its frame and takes no more calls.");

// Both lambdas hold the facade by reference, so it must outlive this object.
AutomationServer::AutomationServer(PublicTessarin& facade)
    : AutomationServer([&facade] { return facade.phase(); },
                       [&facade](PT::Member m, const QStringList& a) { return facade.invoke(m, a); }) {}

AutomationServer::AutomationServer(PhaseOf phase, Invoke invoke)
    : phase_(std::move(phase)), invoke_(std::move(invoke)) {}

LocalResponse AutomationServer::handle(const platform::LocalRequest& request) const {
  const PublicTessarin::Phase phase = phase_();
  // Answered before any check, so a client can ask in every phase; Starting and Ended both give
  // false.
  if (request.method == PT::kReady) return LocalResponse::success(phase == PublicTessarin::Phase::Ready);

  const PT::MemberInfo* info = PT::find(request.method);
  if (!info) return handleProjectFile(request, phase);
  QStringList arguments;
  if (auto refused = refusal(request, info->arguments, phase, arguments)) return *refused;

  // The answer goes out before the program ends, so the caller is not left
  // waiting for one that can never come.
  if (info->member == PT::Member::DieNow) {
    LocalResponse response = LocalResponse::success();
    // A copy, so that the callback does not depend on this object when it runs.
    Invoke invoke = invoke_;
    response.afterSent = [invoke] { invoke(PT::Member::DieNow, {}); };
    return response;
  }

  const MemberResult result = invoke_(info->member, arguments);
  if (!result.ok) return LocalResponse::failure(result.error);
  // The declared kind decides the answer's type, whatever the runner gave; for None the value is
  // dropped.
  switch (info->result) {
    case PT::ResultKind::None: return LocalResponse::success();
    case PT::ResultKind::Bool: return LocalResponse::success(result.value.toBool());
    case PT::ResultKind::Text: return LocalResponse::success(result.value.toString());
  }
  return LocalResponse::success();
}

// The phase comes last, so a malformed call hears of its own mistake even while the frame is
// loading. The texts are complete only when nullopt is returned.
std::optional<LocalResponse> AutomationServer::refusal(const platform::LocalRequest& request, int arguments,
                                                       PublicTessarin::Phase phase, QStringList& texts) const {
  if (request.arguments.size() != arguments)
    return LocalResponse::failure(QStringLiteral("%1 takes %2 arguments, not %3.")
                                      .arg(request.method)
                                      .arg(arguments)
                                      .arg(request.arguments.size()));
  for (const QVariant& a : request.arguments) {
    // Nothing is converted: the number 42 is refused, though QVariant could make "42" of it.
    if (a.typeId() != QMetaType::QString)
      return LocalResponse::failure(QStringLiteral("The arguments of %1 are texts.").arg(request.method));
    texts << a.toString();
  }
  if (phase == PublicTessarin::Phase::Starting) return LocalResponse::failure(kNotReady);
  if (phase == PublicTessarin::Phase::Ended) return LocalResponse::failure(kEnded);
  return std::nullopt;
}

LocalResponse AutomationServer::handleProjectFile(const platform::LocalRequest& request,
                                                  PublicTessarin::Phase phase) const {
  const ProjectFileMembers::MemberInfo* info = ProjectFileMembers::find(request.method);
  if (!info) return LocalResponse::failure(QStringLiteral("PublicTessarin has no member %1.").arg(request.method));
  // Comes before the argument check, so without a runner even a malformed call gets this answer.
  if (!projectFile_)
    return LocalResponse::failure(QStringLiteral("The class %1 is not available.").arg(ProjectFileMembers::kProgId));
  QStringList arguments;
  if (auto refused = refusal(request, info->arguments, phase, arguments)) return *refused;
  const MemberResult result = projectFile_(info->member, arguments);
  if (!result.ok) return LocalResponse::failure(result.error);
  // Each member of this class answers with a bool, so no kind is looked up.
  return LocalResponse::success(result.value.toBool());
}
