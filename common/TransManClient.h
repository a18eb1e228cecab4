#pragma once
// The calling side of the transfer manager's TransMan.  Upload connects
// (starting Ferrymond when nobody answers), then waits for as long as the
// transfer runs: the call is answered when the transfer window has closed,
// and ends early only when Ferrymond goes.

#include <QString>

#include "common/TransMan.h"
#include "platform/ServerActivation.h"

class TransManClient {
 public:
  static constexpr int kDefaultDeadlineMs = 60000;

  enum class Outcome {
    Published,    // the transfer ran (whatever became of its items)
    Unreachable,  // no transfer manager could be started, or it went away
    Refused,      // it answered, and would not publish this (`error` says why)
  };
  struct Result {
    Outcome outcome = Outcome::Unreachable;
    QString error;
  };

  static platform::ServerActivation::Options activationOptions(int deadlineMs = kDefaultDeadlineMs);

  explicit TransManClient(platform::ServerActivation::Options options = activationOptions());

  Result Upload(const UploadArguments& arguments) const;

 private:
  platform::ServerActivation activation_;
};
