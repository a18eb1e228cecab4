#pragma once
// The site information file "info.txt" that a publication may put beside
// the site: 16 lines, each ended by CR LF.

#include <QDateTime>
#include <QString>

struct PublishSource;

// The transfer manager's own version, as line 6 shows it.
inline const QString kFerrymondVersion = QStringLiteral("1.0.0");

QString SiteInfoText(const QString& projectFile, const PublishSource& project, const QDateTime& now);
