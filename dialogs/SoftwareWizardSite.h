#pragma once
// The software archives wizard's generation: the site file, a folder per
// category holding copies of its files, the logo, the index page listing the
// categories and one page per category listing its files with their sizes.
// A category's folder, page and links all use its name in lower case; a
// file's link keeps the file's own name.

#include <QString>
#include <functional>

#include "dialogs/SiteWizardSteps.h"
#include "dialogs/SoftwareWizardCategories.h"

struct SoftwareSiteAnswers {
  QString siteName;
  QString webmasterName;
  QString webmasterEmail;
  QString targetFolder;
  bool modify = false;
  const SoftwareWizardCategories* tree = nullptr;
  // The banner's link.
  QString webAddress;
};

QString SoftwareIndexPage(const SoftwareSiteAnswers& answers);
// One category's page; `sizes` gives each file's size, nullopt where it
// could not be had (the row then has no size cell).
QString SoftwareCategoryPage(const QString& category, const QStringList& fileNames,
                             const std::vector<std::optional<qint64>>& sizes);

// The whole generation; `programFolder` holds "mtlogo.gif", `open` opens the
// index page at the end.
void CreateSoftwareSite(const SoftwareSiteAnswers& answers, SiteWizardSteps& steps, const QString& programFolder,
                        const std::function<void(const QString& path)>& open);
