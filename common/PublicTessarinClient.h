#pragma once
// The calling side of the main program's automation class, for Sitewarden
// and the test client.  The first call connects to the running main program,
// starting it when none runs, and waits until its frame has loaded (set-up
// or the tip of the day may be showing: the deadline is the caller's).  A
// member call itself has no deadline: it may show the user a modal window.
// The main program runs on when the client goes.

#include <QString>
#include <QStringList>
#include <memory>

#include "common/PublicTessarinMembers.h"
#include "platform/ServerActivation.h"

namespace platform {
class LocalClient;
}

class PublicTessarinClient {
 public:
  static constexpr int kDefaultDeadlineMs = 120000;

  // The main program's activation: its socket, its class, the program
  // beside this one.
  static platform::ServerActivation::Options activationOptions(int deadlineMs = kDefaultDeadlineMs);

  explicit PublicTessarinClient(int deadlineMs = kDefaultDeadlineMs);
  explicit PublicTessarinClient(platform::ServerActivation::Options options);
  ~PublicTessarinClient();
  PublicTessarinClient(const PublicTessarinClient&) = delete;
  PublicTessarinClient& operator=(const PublicTessarinClient&) = delete;

  // Calls a member by name with text arguments ("ProjectFile." names call a
  // member of a ProjectFile object, the object's path first).  A name that is
  // not a member or the wrong number of arguments fails here and sends
  // nothing.
  MemberResult call(const QString& member, const QStringList& arguments = {});

  // Whether the last connection had to start the program.
  bool startedProgram() const { return started_; }

 private:
  platform::ServerActivation activation_;
  std::unique_ptr<platform::LocalClient> client_;
  bool started_ = false;
};
