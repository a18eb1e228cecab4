#include "Ferrymond/FtpCommands.h"

#include "Ferrymond/PublishSource.h"

namespace {

FtpCommand cd(const QString& path) { return {FtpCommand::Kind::Cd, QStringLiteral("CD ") + path, path, {}}; }
FtpCommand mkdir(const QString& path) {
  return {FtpCommand::Kind::Mkdir, QStringLiteral("MKDIR ") + path, path, {}};
}
FtpCommand put(const QString& local, const QString& remote) {
  return {FtpCommand::Kind::Put, QStringLiteral("PUT ") + local + QStringLiteral(" /") + remote, QLatin1Char('/') + remote,
          local};
}

}  // namespace

QStringList FtpPlan::texts() const {
  QStringList out;
  for (const FtpCommand& c : opening) out << c.text;
  for (const auto& folder : folders)
    for (const FtpCommand& c : folder) out << c.text;
  out << closing.text;
  return out;
}

FtpPlan MakeFtpPlan(const PublishSource& project, bool createFolders, bool infoFile, const QString& localInfoFile) {
  FtpPlan plan;
  const QString& base = kFtpBaseFolder;
  plan.opening << cd(QStringLiteral("/"));
  if (createFolders) plan.opening << mkdir(base);
  plan.opening << cd(base);
  if (infoFile) plan.opening << put(localInfoFile, base + QStringLiteral("/info.txt"));
  for (const PublishFolder& folder : project.folders) {
    QList<FtpCommand> commands;
    QString path = folder.path;
    if (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    if (createFolders) commands << cd(QLatin1Char('/') + base) << mkdir(path);
    QString remoteFolder = base + QLatin1Char('/') + path;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/'))) remoteFolder += QLatin1Char('/');
    for (const PublishItem& item : folder.items) commands << put(item.source, remoteFolder + item.name);
    plan.folders << commands;
  }
  plan.closing = {FtpCommand::Kind::Close, QStringLiteral("CLOSE"), {}, {}};
  return plan;
}
