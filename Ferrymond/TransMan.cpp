/*
 * Turns a socket request into one transfer: handle() picks the member and unpacks the arguments,
 * then Upload() copies the options into vars_ and runs the window for the type. The transfer
 * windows are given vars_, so one transfer at a time may use it, which busy_ ensures. Paths that
 * get past the busy check all meet at the end of Upload, where the password is cleared and busy_
 * released.
 */
#include "Ferrymond/TransMan.h"

#include "Ferrymond/FolderTransfer.h"
#include "Ferrymond/NetTransfer.h"
#include "common/TransMan.h"
#include "platform/Services.h"

const QString TransMan::kBusyMessage =
    QStringLiteral("Another project is being published.  Publish this project when it has finished.");
const QString TransMan::kRelativeTargetMessage =
    QStringLiteral("The target folder must be a full path.  Nothing was published.");

// Chops first and checks afterwards: "/srv/site/" gives "/srv/site", "/" stays because of the size
// test, and "site/" or an empty text gives an empty result.
QString TransMan::targetFolder(const QString& location) {
  QString folder = location;
  if (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) folder.chop(1);
  if (!folder.startsWith(QLatin1Char('/'))) return {};
  return folder;
}

platform::LocalResponse TransMan::handle(const platform::LocalRequest& request) {
  if (request.method == TransManNames::kReady) return platform::LocalResponse::success(true);
  if (request.method == TransManNames::kUpload) {
    QString error;
    auto arguments = UploadArguments::fromWire(request.arguments, &error);
    if (!arguments) return platform::LocalResponse::failure(error);
    return Upload(std::move(*arguments));
  }
  return platform::LocalResponse::failure(QStringLiteral("TransMan has no member %1.").arg(request.method));
}

platform::LocalResponse TransMan::Upload(UploadArguments a) {
  if (busy_) {
    a.clearPassword();
    return platform::LocalResponse::failure(kBusyMessage);
  }
  busy_ = true;
  vars_.CreateFolders = a.bCreateFolders;
  vars_.Overwrite = a.bOverwrite;
  vars_.InfoFile = a.bInfoFile;
  platform::LocalResponse answer = platform::LocalResponse::success();
  switch (a.iType) {
    case 0: {
      const QString folder = targetFolder(a.lpLocationData);
      if (folder.isEmpty()) {
        answer = platform::LocalResponse::failure(kRelativeTargetMessage);
        // Leaves the switch instead of returning, so that the cleanup below still runs and busy_
        // does not stay set.
        break;
      }
      FolderTransfer window(vars_);
      window.setPubFile(a.Filename);
      window.setPubFolder(folder);
      if (beforeFolderTransfer) beforeFolderTransfer(window);
      window.Begin();
      break;
    }
    case 1: {
      vars_.Location = a.lpLocationData;
      // The Given flags keep an argument left out apart from one passed as empty text, since both
      // leave the same empty string.
      vars_.PortGiven = a.Port.has_value();
      vars_.Port = a.Port.value_or(QString());
      vars_.UserGiven = a.UserName.has_value();
      vars_.UserName = a.UserName.value_or(QString());
      vars_.PasswordGiven = a.Password.has_value();
      vars_.Password = a.Password.value_or(QString());
      vars_.ProxyGiven = a.Proxy.has_value();
      vars_.Proxy = a.Proxy.value_or(QString());
      a.clearPassword();
      {
        // The inner block destroys the window before clearFtp() empties the values it was given.
        NetTransfer window(vars_);
        window.setPubFile(a.Filename);
        window.setPubFolder(a.lpLocationData);
        if (beforeNetTransfer) beforeNetTransfer(window);
        window.Begin();
      }
      vars_.clearFtp();
      break;
    }
    default:
      platform::ui().msgBox(QStringLiteral("Invalid call to this function."));
      break;
  }
  a.clearPassword();
  busy_ = false;
  // Comes after busy_ is released, so a handler sees busy() as false. It also runs after a refused
  // target or an unknown type.
  if (transferEnded) transferEnded();
  return answer;
}
