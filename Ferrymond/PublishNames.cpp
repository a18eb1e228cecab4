#include "Ferrymond/PublishNames.h"

#include <QRegularExpression>

#include "platform/Paths.h"

namespace {

bool isSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

bool hasControl(const QString& s) {
  return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

}  // namespace

std::optional<QStringList> PublishFolderNames(const QString& folderPath) {
  QString path = folderPath;
  if (!path.isEmpty() && isSeparator(path[0])) path.remove(0, 1);
  if (!path.isEmpty() && isSeparator(path[0])) return std::nullopt;
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
  if (drive.match(path).hasMatch() || hasControl(path)) return std::nullopt;
  QStringList names;
  for (const QString& part : path.split(QRegularExpression(QStringLiteral("[/\\\\]")))) {
    if (part.isEmpty() || part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) return std::nullopt;
    names << part;
  }
  return names;
}

bool IsPublishableName(const QString& name) { return platform::isSafeName(name) && !hasControl(name); }

QString RefusedNameMessage(const QString& name) {
  return QStringLiteral("The name \"%1\" cannot be published inside the target folder.  Continuing to publish project.")
      .arg(name);
}
