/*
 * Checks a call against the member tables, connects if need be and sends it, turning each way it
 * can go wrong into a MemberResult. Refused marks a call stopped before the socket is touched;
 * Failed covers the activation, the exchange and the program's own errors.
 */
#include "common/PublicTessarinClient.h"

#include "common/ProjectFileMembers.h"
#include "platform/LocalClient.h"
#include "platform/LocalServer.h"

platform::ServerActivation::Options PublicTessarinClient::activationOptions(int deadlineMs) {
  platform::ServerActivation::Options o;
  o.socketPath = platform::localSocketPath(PublicTessarinMembers::kSocketName);
  o.serverClass = {PublicTessarinMembers::kProgId, PublicTessarinMembers::kClassId};
  o.fallbackProgram = PublicTessarinMembers::kServerProgram;
  o.readyRequest = PublicTessarinMembers::kReady;
  o.deadlineMs = deadlineMs;
  return o;
}

PublicTessarinClient::PublicTessarinClient(int deadlineMs) : PublicTessarinClient(activationOptions(deadlineMs)) {}

// client_ takes its path from activation_, since options has been moved from by then; activation_
// must therefore stay declared before client_.
PublicTessarinClient::PublicTessarinClient(platform::ServerActivation::Options options)
    : activation_(std::move(options)),
      client_(std::make_unique<platform::LocalClient>(activation_.options().socketPath)) {}

// Defined here because unique_ptr needs the complete LocalClient to delete it.
PublicTessarinClient::~PublicTessarinClient() = default;

MemberResult PublicTessarinClient::call(const QString& member, const QStringList& arguments) {
  using F = MemberResult::Failure;
  const PublicTessarinMembers::MemberInfo* info = PublicTessarinMembers::find(member);
  const ProjectFileMembers::MemberInfo* object = info ? nullptr : ProjectFileMembers::find(member);
  if (!info && !object)
    return MemberResult::failed(F::Refused, QStringLiteral("PublicTessarin has no member %1.").arg(member));
  const int count = info ? info->arguments : object->arguments;
  if (arguments.size() != count)
    return MemberResult::failed(
        F::Refused, QStringLiteral("%1 takes %2 arguments, not %3.").arg(member).arg(count).arg(arguments.size()));

  // Tested on each call, so a lost connection is renewed by the next one, and started_ then tells
  // of that newest activation.
  if (!client_->isConnected()) {
    const auto activated = activation_.activate(*client_);
    started_ = activated.started;
    if (!activated.ok) return MemberResult::failed(F::Failed, activated.error);
  }
  QVariantList wire;
  for (const QString& a : arguments) wire << a;
  const auto answer = client_->call(member, wire, -1);
  // No answer means the exchange itself broke, and the client holds the reason; an answer that is
  // not ok brings the program's own error text.
  if (!answer) return MemberResult::failed(F::Failed, client_->lastError());
  if (!answer->ok) return MemberResult::failed(F::Failed, answer->error);
  return MemberResult::success(answer->value);
}
