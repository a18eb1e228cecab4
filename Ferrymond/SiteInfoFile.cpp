/*
 * Builds the text as a list of lines joined by CR LF and adds one more at the end, because join
 * puts separators only between lines. The caller passes the time in, and storing the result is
 * left to it.
 */
#include "Ferrymond/SiteInfoFile.h"

#include <QStringList>

#include "Ferrymond/PublishSource.h"

QString SiteInfoText(const QString& projectFile, const PublishSource& project, const QDateTime& now) {
  // Pads a label to 15 columns so that the values line up: "Notes:" gets nine spaces, "Project
  // Name:" two.
  const auto label = [](const char* text) { return QString::fromLatin1(text).leftJustified(15, QLatin1Char(' ')); };
  const QStringList lines{
      QStringLiteral("Project Statistics"),
      projectFile,
      now.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral("  ") + now.toString(QStringLiteral("HH:mm:ss")),
      QString(),
      QStringLiteral("Tessarin Sitewarden"),
      QStringLiteral("Version ") + kFerrymondVersion,
      QString(),
      QString(32, QLatin1Char('-')),
      QString(),
      label("Project Name:") + project.Name,
      label("Base URL:") + project.BaseURL,
      label("Index File:") + project.IndexFile,
      label("Version:") + project.Version,
      label("Copyright:") + project.Copyright,
      label("Created by:") + project.Creator,
      label("Notes:") + project.Notes,
  };
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
