#pragma once
// The personal home page wizard's generation: one "index.htm" built in code,
// with the picture and the banner's logo copied beside it.

#include <QString>
#include <array>
#include <functional>

#include "dialogs/SiteWizardSteps.h"

struct PersonalSiteAnswers {
  QString name;
  QString email;  // collected only
  QString moreInfo;
  bool flashyTitle = true;
  bool picture = true;
  bool textFile = true;
  bool links = true;
  bool logo = true;
  QString picturePath;
  QString text;  // the included text as the box holds it
  std::array<QString, 4> descriptions;
  std::array<QString, 4> urls;
  QString targetFolder;
  QString webAddress;  // the banner's link
};

QString PersonalPageText(const PersonalSiteAnswers& answers);

void CreatePersonalSite(const PersonalSiteAnswers& answers, SiteWizardSteps& steps, const QString& programFolder,
                        const std::function<void(const QString& path)>& open);
