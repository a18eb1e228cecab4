#include "Ferrymond/NetTransfer.h"

#include <QRegularExpression>
#include <chrono>
#include <future>

#include "Ferrymond/FtpCommands.h"
#include "Ferrymond/FtpEndpoint.h"
#include "Ferrymond/FtpSession.h"
#include "Ferrymond/PublishNames.h"
#include "Ferrymond/PublishSource.h"
#include "Ferrymond/SiteInfoFile.h"
#include "Ferrymond/Vars.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

NetTransfer::NetTransfer(Vars& vars, QWidget* parent)
    : TransferWindow(QStringLiteral("NetTransfer"), parent), vars_(vars) {}

NetTransfer::~NetTransfer() = default;

bool NetTransfer::pause() {
  showProgress();
  platform::ui().doEvents();
  return cancelled();
}

template <class F>
bool NetTransfer::onWorker(F work) {
  auto done = std::async(std::launch::async, std::move(work));
  while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) platform::ui().doEvents();
  return done.get();
}

std::optional<QStringList> NetTransfer::remoteFolder(const QStringList& current, const QString& path) {
  if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n')) || path.contains(QChar(0)))
    return std::nullopt;
  static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
  QStringList folder = (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))) ? QStringList{}
                                                                                                  : current;
  for (const QString& name : path.split(separators)) {
    if (name.isEmpty() || name == QLatin1String(".")) continue;
    if (name == QLatin1String("..")) return std::nullopt;
    folder << name;
  }
  return folder;
}

bool NetTransfer::run(FtpSession& session, const FtpCommand& command) {
  switch (command.kind) {
    case FtpCommand::Kind::Cd: {
      const auto folder = remoteFolder(cwd_, command.path);
      if (!folder) return false;
      cwd_ = *folder;
      return true;
    }
    case FtpCommand::Kind::Mkdir: {
      const auto folder = remoteFolder(cwd_, command.path);
      if (!folder) return false;
      if (*folder == cwd_) return true;  // names no folder of its own
      return onWorker([&session, f = *folder] { return session.makeFolder(f); });
    }
    case FtpCommand::Kind::Put: {
      auto path = remoteFolder({}, command.path);
      if (!path || path->isEmpty() || command.path.endsWith(QLatin1Char('/')) || !IsPublishableName(path->last()))
        return false;
      return onWorker([&session, local = command.local, p = *path] { return session.put(local, p); });
    }
    case FtpCommand::Kind::Close:
      onWorker([&session] {
        session.quit();
        return true;
      });
      return true;
  }
  return false;
}

void NetTransfer::Begin() {
  vars_.Error = false;
  failures_.clear();
  cwd_.clear();
  FtpEndpoint endpoint = FtpEndpoint::resolve(vars_);
  started(endpoint.display);
  FtpSession session(endpoint);
  endpoint.clearPassword();
  const auto stop = [&] {
    onWorker([&session] {
      session.quit();
      return true;
    });
    stopped();
  };
  if (pause()) return stop();

  const PublishSource project = PublishSource::read(pubFile_);
  pubFolder_ = kFtpBaseFolder;
  const QString infoFile = platform::joinPath(platform::programFolder(), QStringLiteral("~info.txt"));
  if (vars_.infoOn()) platform::writeTextFile(infoFile, SiteInfoText(pubFile_, project, QDateTime::currentDateTime()));
  const FtpPlan plan = MakeFtpPlan(project, vars_.createOn(), vars_.infoOn(), infoFile);

  const auto carryOut = [&](const FtpCommand& command) {
    if (!run(session, command)) {
      vars_.Error = true;
      failures_ << command.text;
    }
  };
  for (const FtpCommand& command : plan.opening) {
    carryOut(command);
    if (pause()) return stop();
  }
  const int n = project.NumFolders;
  const int step = n > 0 ? 100 / n : 0;
  for (const auto& folder : plan.folders) {
    for (const FtpCommand& command : folder) {
      carryOut(command);
      if (pause()) return stop();
    }
    folderDone(step);
  }
  carryOut(plan.closing);
  pause();
  platform::ui().msgBox(QStringLiteral("Publishing to the internet is completed."), platform::vbInformation,
                        QStringLiteral("Publish"));
  if (vars_.Error)
    platform::ui().msgBox(
        QStringLiteral("Errors occurred during publishing.  Check the destination folder to ensure all files were copied."),
        platform::vbExclamation, QStringLiteral("Errors"));
  stopped();
}
