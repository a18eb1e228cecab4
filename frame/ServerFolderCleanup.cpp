#include "frame/ServerFolderCleanup.h"

#include <QDir>
#include <QFile>

#include "platform/Paths.h"

int CleanUpServerFolder(const QString& serverFolder, const QString& userId) {
  const QString id = userId;
  if (id.trimmed().isEmpty() || id.contains(QLatin1String(".."))) return 0;
  for (QChar c : id)
    if (c == u'*' || c == u'?' || c == u'[' || c == u']' || c == u'/' || c == u'\\' || c == u'\0') return 0;
  const QString folder = platform::toSlashes(serverFolder);
  if (folder.trimmed().isEmpty()) return 0;
  QDir dir(folder);
  if (!dir.exists()) return 0;
  const QString prefix = id + QLatin1Char('.');
  // The files everybody on the folder shares are nobody's own, whatever the
  // user id ("chat" would otherwise take the chat with it).
  const QStringList shared = {QStringLiteral("chat.users"), QStringLiteral("current.chat"),
                              QStringLiteral("users.dat"), QStringLiteral("chat.lock")};
  int deleted = 0;
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!name.startsWith(prefix) || name.size() == prefix.size() || shared.contains(name)) continue;
    if (QFile::remove(dir.filePath(name))) ++deleted;
  }
  return deleted;
}
