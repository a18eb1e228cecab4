/*
 * Generates the company site from a strategy's templates. CreateCorpSite copies the pictures, then
 * for each page wanted reads the template, passes it through CorpSitePageText and writes the
 * result under the same file name. File work goes through SiteWizardSteps, as run for steps whose
 * failure is put to the user and as quiet for those that may fail unnoticed. The page table sets
 * the order of the pages, of the text links and of the progress values.
 */
#include "dialogs/CorpWizardSite.h"

#include "dialogs/SiteWizardFiles.h"
#include "platform/Paths.h"

// Indexed in step with CorpSiteAnswers::pages. The progress values must rise to 100, as they are
// set one after another.
const std::array<CorpSitePage, 9> kCorpSitePages = {{
    {"index.htm", "Index", 15},
    {"sitemap.htm", "Site Map", 30},
    {"whatsnew.htm", "What's New?", 45},
    {"products.htm", "Products", 60},
    {"links.htm", "Links", 75},
    {"software.htm", "Software", 83},
    {"info.htm", "Company Info", 92},
    {"project.htm", "Projects", 97},
    {"search.htm", "Search", 100},
}};

// Only one separator goes: "/site/" becomes "/site" and "/site//" becomes "/site/". The length
// test keeps a lone "/" whole.
QString SiteTargetFolder(const QString& folder) {
  if (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
    return folder.left(folder.size() - 1);
  return folder;
}

// The marker must not be empty: it would be found again at the same position and the loop would
// not end. With the value "A%CompanyName%B", "[%CompanyName%]" becomes "[A%CompanyName%B]", since
// the search goes on behind the inserted text.
QString ReplaceMarker(const QString& text, const QString& marker, const QString& value) {
  qsizetype at = text.indexOf(marker);
  if (at < 0) return text;
  QString out;
  out.reserve(text.size() + value.size());
  qsizetype from = 0;
  while (at >= 0) {
    out += QStringView(text).mid(from, at - from);
    out += value;
    from = at + marker.size();
    at = text.indexOf(marker, from);
  }
  out += QStringView(text).mid(from);
  return out;
}

namespace {

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// One link for each page asked for, so no link leads to a page left out. Each ends in " | ", the
// last one too.
QString textLinks(const CorpSiteAnswers& a) {
  QString links;
  for (size_t i = 0; i < kCorpSitePages.size(); ++i) {
    if (!a.pages[i]) continue;
    links += QStringLiteral("<A HREF=") + quoted(QLatin1String(kCorpSitePages[i].file)) + QLatin1Char('>') +
             QLatin1String(kCorpSitePages[i].label) + QStringLiteral("</A> | ");
  }
  return links;
}

}  // namespace

QString CorpSitePageText(const QString& templateText, const CorpSiteAnswers& a) {
  // A part not chosen yields an empty value, so its marker is still removed from the page.
  const auto part = [&a](CorpSitePart p, const QString& value) { return a.parts[p] ? value : QString(); };
  const QString markers[10][2] = {
      {QStringLiteral("%CompanyName%"), a.companyName},
      {QStringLiteral("%CompanyLocation%"), a.location},
      {QStringLiteral("%WebmasterEmail%"), a.webmasterEmail},
      {QStringLiteral("%CompanyURL%"), a.domainName},
      {QStringLiteral("%CopyrightString%"),
       part(Copyright, QStringLiteral("Copyright &copy; ") + a.today.toString(QStringLiteral("yyyy")) +
                           QLatin1Char(' ') + a.companyName + QStringLiteral(".  All Rights Reserved."))},
      {QStringLiteral("%CompanyLogo%"),
       part(Logo, QStringLiteral("<IMG SRC=") + quoted(QStringLiteral("./images/logo.jpg")) +
                      QStringLiteral(" WIDTH=150 HEIGHT=50 ALT=") + quoted(QStringLiteral("Logo")) +
                      QLatin1Char('>'))},
      {QStringLiteral("%TextLinks%"), part(TextLinks, textLinks(a))},
      {QStringLiteral("%PageRevision%"),
       part(DateRevision, QStringLiteral("<FONT SIZE=1>") + a.today.toString(QStringLiteral("MM-dd-yyyy")) +
                              QStringLiteral("</FONT>"))},
      {QStringLiteral("%PageVersion%"), part(Version, QStringLiteral("<FONT SIZE=1>Version 1.0</FONT>"))},
      {QStringLiteral("%PageLinks%"),
       part(LinkMain, QStringLiteral("<A HREF=") + quoted(QStringLiteral("index.htm")) + QStringLiteral(">Home</A>"))},
  };
  // The markers are replaced one after another over the whole text, so their order counts: a
  // company name holding "%CompanyLocation%" has it filled in, while a location holding
  // "%CompanyName%" keeps it as it stands.
  QString text = templateText;
  for (const auto& m : markers) text = ReplaceMarker(text, m[0], m[1]);
  return text;
}

CorpSiteOutcome CreateCorpSite(const CorpSiteAnswers& a, SiteWizardSteps& steps, const QString& programFolder,
                               const std::function<void(const QString& path)>& open) {
  if (a.strategy.isEmpty()) return CorpSiteOutcome::NoStrategy;
  const QString strategyFolder =
      platform::joinPath(platform::joinPath(programFolder, QStringLiteral("Wizards/CorpWizard")), a.strategy);
  const QString target = SiteTargetFolder(a.targetFolder);
  const auto inTarget = [&target](const QString& name) { return platform::joinPath(target, name); };

  steps.run([&] { return CheckFolder(target); });

  const QString images = inTarget(QStringLiteral("images"));
  // Quiet, because the folder may be there already from an earlier run, and pages can be written
  // without the pictures.
  steps.quiet([&] { return MakeFolder(images); });
  for (const char* picture : {"bg.jpg", "logo.jpg"}) {
    const QString name = QLatin1String(picture);
    steps.quiet([&] { return CopySiteFile(platform::joinPath(strategyFolder, name), platform::joinPath(images, name)); });
  }

  steps.setProgress(5);
  QString first;
  for (size_t i = 0; i < kCorpSitePages.size(); ++i) {
    const QString file = QLatin1String(kCorpSitePages[i].file);
    if (a.pages[i]) {
      QString templateText;
      steps.run([&] { return ReadLinesCrLf(platform::joinPath(strategyFolder, file), templateText); });
      const QString page = CorpSitePageText(templateText, a);
      const QString output = inTarget(file);
      steps.run([&] { return WriteSitePage(output, page); });
      if (first.isEmpty()) first = output;
    }
    // Set for skipped pages too, so the bar reaches 100 whichever pages are chosen.
    steps.setProgress(kCorpSitePages[i].progress);
  }
  // A run the user stopped opens nothing, even if a first page was noted before.
  if (steps.stopped()) return CorpSiteOutcome::Generated;
  if (!first.isEmpty() && open) open(first);
  return CorpSiteOutcome::Generated;
}
