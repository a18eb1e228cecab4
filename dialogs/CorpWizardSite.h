#pragma once
// The corporate site wizard's generation: the pictures of the chosen
// strategy, then each page asked for from the strategy's template with the
// company's data and the chosen parts put in place of the markers, and the
// first page opened in a code editor.

#include <QDate>
#include <QString>
#include <array>
#include <functional>

#include "dialogs/SiteWizardSteps.h"

struct CorpSitePage {
  const char* file;   // template and output file name
  const char* label;  // text-link label
  int progress;       // the progress bar after the page
};
// The nine pages in their fixed order.
extern const std::array<CorpSitePage, 9> kCorpSitePages;

// The parts of each page, in the order of their check boxes.
enum CorpSitePart { Copyright, Logo, TextLinks, DateRevision, Version, LinkMain };

struct CorpSiteAnswers {
  QString companyName;
  QString location;
  QString webmasterEmail;
  QString domainName;
  QString webSpaceSize;  // collected only
  std::array<bool, 9> pages{};
  std::array<bool, 6> parts{};
  QString targetFolder;  // one trailing separator is dropped
  QString strategy;      // empty: none chosen
  QDate today;           // the copyright year and the revision date
};

enum class CorpSiteOutcome { NoStrategy, Generated };

// Replaces every `marker` in `text` by `value`, searching on after each
// inserted value (so a value is never searched again for the same marker).
QString ReplaceMarker(const QString& text, const QString& marker, const QString& value);

// The page text of one template after the ten markers.
QString CorpSitePageText(const QString& templateText, const CorpSiteAnswers& answers);

// The whole generation.  `programFolder` holds Wizards/CorpWizard/<strategy>;
// `open` opens the first page written.
CorpSiteOutcome CreateCorpSite(const CorpSiteAnswers& answers, SiteWizardSteps& steps, const QString& programFolder,
                               const std::function<void(const QString& path)>& open);

// The target folder as generation uses it: one trailing "/" or "\" removed,
// never the root's own.
QString SiteTargetFolder(const QString& folder);
