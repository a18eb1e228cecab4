#pragma once
// The class TransMan: its one method Upload publishes a saved site project
// to a folder (type 0) or an FTP server (type 1) in a window of its own and
// is answered when that window has closed.  Failures of the transfer are
// the user's to read in Ferrymond's boxes; the caller only hears when a
// transfer is refused before it starts: a target folder that is no full
// path, or a second Upload while a project is being published.

#include <QString>
#include <functional>

#include "Ferrymond/Vars.h"
#include "platform/LocalServer.h"

struct UploadArguments;
class FolderTransfer;
class NetTransfer;

class TransMan {
 public:
  static const QString kBusyMessage;
  static const QString kRelativeTargetMessage;

  // Answers a request of the socket: "Ready" and "Upload".
  platform::LocalResponse handle(const platform::LocalRequest& request);
  platform::LocalResponse Upload(UploadArguments arguments);

  bool busy() const { return busy_; }
  const Vars& vars() const { return vars_; }

  // Run once a transfer's window has closed.
  std::function<void()> transferEnded;
  // Tests see each transfer window before it begins.
  std::function<void(FolderTransfer&)> beforeFolderTransfer;
  std::function<void(NetTransfer&)> beforeNetTransfer;

  // The target folder a caller means: one trailing separator dropped, but
  // never from "/".  Empty when it is no full path.
  static QString targetFolder(const QString& location);

 private:
  Vars vars_;
  bool busy_ = false;
};
