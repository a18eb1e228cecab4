/*
 * Turns the wizard's answers into a site on disk: CreateSoftwareSite drives the file work, and the
 * two page functions only build strings for it. The order matters: the head of the site file is
 * written first because the Folder= and File= lines are appended to it, and the files are copied
 * before the category pages are built because those pages show the sizes of the copies. The disk
 * work goes through the shared SiteWizardSteps, and once that reports stopped, the overwrite
 * question, the category pages and the final opening are left out.
 */
#include "dialogs/SoftwareWizardSite.h"

#include "dialogs/CorpWizardSite.h"
#include "dialogs/SiteWizardFiles.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Ui.h"

namespace {

const QString kCrlf = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("\t");

QString q(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

QString baseFont() {
  return QStringLiteral("<BASEFONT SIZE=3 FACE=") + q(QStringLiteral("Verdana, Arial, Helvetica")) +
         QLatin1Char('>');
}

}  // namespace

// Without a tree the page is still complete, only its category list is empty.
QString SoftwareIndexPage(const SoftwareSiteAnswers& a) {
  const QString& site = a.siteName;
  QString p;
  p += QStringLiteral("<HTML>") + kCrlf + kCrlf + QStringLiteral("<HEAD>") + kCrlf + QStringLiteral("<TITLE> ") +
       site + QStringLiteral(" </TITLE>") + kCrlf;
  p += baseFont() + kCrlf + QStringLiteral("</HEAD>") + kCrlf + kCrlf;
  p += QStringLiteral("<BODY BGCOLOR=#FFFFFF>") + kCrlf + QStringLiteral("<CENTER><FONT SIZE=7 FACE=") +
       q(QStringLiteral("Arial, Verdana, Helvetica")) + QLatin1Char('>') + kCrlf + site + kCrlf +
       QStringLiteral("</FONT><HR>") + kCrlf + QStringLiteral("</CENTER>") + kCrlf + kCrlf;
  p += QStringLiteral("Welcome to ") + site +
       QStringLiteral(
           "!  This site contains many files for a variety of uses.  These files have been categorized for your "
           "ease of use.  Please feel free to browse and download as you please.  <B>Remember:</B> Most of these "
           "programs are shareware, and require you to pay a certain licence fee after so many days of use.  "
           "Please support shareware authors!") +
       kCrlf + kCrlf + QStringLiteral("<P>") + kCrlf + kCrlf;
  p += QStringLiteral("Here's a listing of all the site categories we offer at ") + site + QLatin1Char(':') + kCrlf +
       QStringLiteral("<HR>") + kCrlf + kCrlf + QStringLiteral("<UL>") + kCrlf;
  if (a.tree) {
    for (int c = 0; c < a.tree->categoryCount(); ++c) {
      // The link is in lower case while the label keeps the user's spelling: Tools gives a link to
      // tools.htm labelled Tools. CreateSoftwareSite lowers the name in the same way when it
      // writes the page, so both must change together, or the links break where file names are
      // case sensitive.
      const QString name = a.tree->categoryName(c);
      p += kTab + QStringLiteral("<LI><A HREF=") + q(name.toLower() + QStringLiteral(".htm")) + QLatin1Char('>') +
           name + QStringLiteral("</A></LI>") + kCrlf;
    }
  }
  p += QStringLiteral("</UL>") + kCrlf + QStringLiteral("<HR>") + kCrlf;
  p += QStringLiteral("Thanks for visiting ") + site +
       QStringLiteral(".  If you have any questions or comments, feel free to E-Mail the webmaster, ") +
       a.webmasterName + QStringLiteral(", at <A HREF=") + q(QStringLiteral("mailto:") + a.webmasterEmail) +
       QLatin1Char('>') + a.webmasterEmail + QStringLiteral("</A>.  Thanks again for visiting!") + kCrlf + kCrlf +
       QStringLiteral("<HR>");
  p += QStringLiteral("<CENTER><FONT FACE=") + q(QStringLiteral("Helvetica, Arial, Times New Roman")) +
       QStringLiteral("SIZE=4>") + kCrlf + QStringLiteral("Created With") + kCrlf + QStringLiteral("</FONT><BR>") +
       kCrlf + QStringLiteral("<A HREF=") + q(a.webAddress) + QLatin1Char('>') + kCrlf +
       QStringLiteral("<IMG BORDER=0 SRC=") + q(QStringLiteral("mtlogo.gif")) + QStringLiteral(" ALT=") +
       q(QStringLiteral("Tessarin 97")) + QLatin1Char('>') + QStringLiteral("</A></CENTER>") + kCrlf + kCrlf;
  p += QStringLiteral("</BODY></HTML>");
  return p;
}

// `sizes` runs parallel to `fileNames` and is indexed without a check, so it needs at least as
// many entries. The names are bare file names, not paths, because each is put after the category's
// folder to form the link.
QString SoftwareCategoryPage(const QString& category, const QStringList& fileNames,
                             const std::vector<std::optional<qint64>>& sizes) {
  QString p;
  p += QStringLiteral("<HTML>") + kCrlf + kCrlf + QStringLiteral("<HEAD>") + kCrlf + QStringLiteral("<TITLE> ") +
       category + QStringLiteral(" </TITLE>") + kCrlf + baseFont() + kCrlf + QStringLiteral("</HEAD>") + kCrlf +
       kCrlf;
  p += QStringLiteral("<BODY BGCOLOR=#FFFFFF>") + kCrlf + kCrlf + QStringLiteral("<FONT SIZE=5>") + kCrlf + category +
       QStringLiteral("</FONT><HR>") + kCrlf + kCrlf;
  p += QStringLiteral("Here are the files we have for the category <I>") + category + QStringLiteral("</I>") + kCrlf +
       QStringLiteral("<P>") + kCrlf + kCrlf;
  p += QStringLiteral("<TABLE BORDER=1>") + kCrlf + kTab + QStringLiteral("<CAPTION><BIG>") + category +
       QStringLiteral("</BIG></CAPTION>") + kCrlf;
  p += kTab + QStringLiteral("<TR VALIGN=MIDDLE ALIGN=CENTER>") + kCrlf;
  for (const char* heading : {"<TH><B>Name</B></TH>", "<TH><B>Description</B></TH>", "<TH><B>Size</B></TH>"})
    p += kTab + kTab + QLatin1String(heading) + kCrlf;
  p += kTab + QStringLiteral("</TR>") + kCrlf + kCrlf;
  const QString folder = category.toLower();
  for (qsizetype i = 0; i < fileNames.size(); ++i) {
    const QString& name = fileNames[i];
    p += kTab + QStringLiteral("<TR VALIGN=MIDDLE ALIGN=CENTER>") + kCrlf;
    // Category Tools and file ZipIt.EXE give the link tools/ZipIt.EXE. Only the folder is lowered,
    // matching the folder and the copy that CreateSoftwareSite makes.
    p += kTab + kTab + QStringLiteral("<TD><A HREF=") + q(folder + QLatin1Char('/') + name) + QLatin1Char('>') +
         name + QStringLiteral("</A></TD>") + kCrlf;
    // Each row gets this same placeholder. A description typed into the page by hand lasts only
    // until the site is generated into the same folder again.
    p += kTab + kTab + QStringLiteral("<TD>") + kCrlf + kTab + kTab + kTab +
         QStringLiteral("A description of this file should go here.") + kCrlf + kTab + kTab +
         QStringLiteral("</TD>") + kCrlf;
    const auto& size = sizes[static_cast<size_t>(i)];
    // The size is a plain count without digit grouping, so 1234 shows as 1234 bytes. An unknown
    // size leaves a row of two cells under three headings.
    if (size) p += kTab + kTab + QStringLiteral("<TD>") + QString::number(*size) + QStringLiteral(" bytes</TD>") + kCrlf;
    p += kTab + QStringLiteral("</TR>") + kCrlf + kCrlf;
  }
  p += kCrlf + kCrlf + QStringLiteral("</TABLE><HR>") + kCrlf + QStringLiteral("<A HREF=") +
       q(QStringLiteral("index.htm")) + QStringLiteral(">Back</A> to the main page.<BR>") + kCrlf + kCrlf +
       QStringLiteral("</BODY></HTML>");
  return p;
}

void CreateSoftwareSite(const SoftwareSiteAnswers& a, SiteWizardSteps& steps, const QString& programFolder,
                        const std::function<void(const QString& path)>& open) {
  const QString target = SiteTargetFolder(a.targetFolder);
  const QString siteFile = platform::joinPath(target, QStringLiteral("site.sad"));
  // Stands in for a missing tree, so that the loops below simply run zero times. It has to live as
  // long as `tree`, which may refer to it.
  const SoftwareWizardCategories empty;
  const SoftwareWizardCategories& tree = a.tree ? *a.tree : empty;

  steps.run([&] {
    const QString head = QStringLiteral("SiteName=") + a.siteName + kCrlf + QStringLiteral("WebmasterName=") +
                         a.webmasterName + kCrlf + QStringLiteral("WebmasterEmail=") + a.webmasterEmail + kCrlf +
                         QStringLiteral("SiteFolder=") + target + kCrlf;
    return WriteSiteFile(siteFile, head.toUtf8());
  });
  steps.run([&] { return CheckFolder(target); });

  SiteFileAppender appender;
  // All categories come before any file, so each folder has been attempted before a copy goes into
  // it, and the Folder= lines stand ahead of the File= lines.
  for (int c = 0; c < tree.categoryCount(); ++c) {
    const QString name = tree.categoryName(c);
    // The step captures `name` by reference, so it has to run before this pass of the loop ends.
    steps.quiet([&] { return MakeFolder(platform::joinPath(target, name.toLower())); });
    steps.quiet([&] { return appender.append(siteFile, QStringLiteral("Folder=") + name); });
  }
  steps.quiet([&] {
    return CopySiteFile(platform::joinPath(programFolder, QStringLiteral("mtlogo.gif")),
                        platform::joinPath(target, QStringLiteral("mtlogo.gif")));
  });
  // Files go in placing order across all categories, not category by category. Two sources with
  // one file name in the same category, such as a/Setup.exe and b/Setup.exe, share one
  // destination.
  for (const auto& placed : tree.placedFiles()) {
    const QString name = platform::fileNamePart(placed.path);
    const QString folder = platform::joinPath(target, tree.categoryName(placed.category).toLower());
    steps.quiet([&]() -> StepResult {
      // A name from a site file that would leave the category's folder is not copied.
      if (!platform::isSafeName(name)) return StepFailure{53, QStringLiteral("File not found: ") + placed.path};
      return CopySiteFile(placed.path, platform::joinPath(folder, name));
    });
    // The line records the full source path, not the copy's place, and is a step of its own,
    // separate from the copy.
    steps.quiet([&] { return appender.append(siteFile, QStringLiteral("File=") + placed.path); });
  }
  appender.close();

  const QString index = SoftwareIndexPage(a);
  const QString indexPath = platform::joinPath(target, QStringLiteral("index.htm"));
  bool writeIndex = true;
  // Only the modify option asks, and only about the index; a new site writes it straight away. The
  // category pages further down are written without a question.
  if (a.modify && !steps.stopped())
    writeIndex = platform::ui().msgBox(
                     QStringLiteral("Do you want to overwrite the existing INDEX.HTM file in the target folder?"),
                     platform::vbYesNo, QStringLiteral("Overwrite")) == platform::vbYes;
  if (writeIndex) steps.run([&] { return WriteSitePage(indexPath, index); });

  for (int c = 0; c < tree.categoryCount() && !steps.stopped(); ++c) {
    const QString name = tree.categoryName(c);
    const QString folder = platform::joinPath(target, name.toLower());
    QStringList fileNames;
    std::vector<std::optional<qint64>> sizes;
    for (const QString& path : tree.filesOf(c)) {
      const QString file = platform::fileNamePart(path);
      fileNames.append(file);
      qint64 size = 0;
      // Measures the copy in the target, not the source. A copy that failed quietly above
      // therefore comes to light here, in a step that can ask the user. An unsafe name was never
      // copied and fails again with the same code 53.
      const bool known = steps.run([&]() -> StepResult {
        if (!platform::isSafeName(file)) return StepFailure{53, QStringLiteral("File not found: ") + path};
        return FileSize(platform::joinPath(folder, file), size);
      });
      // Adds one entry per file, known or not, which keeps `sizes` parallel to `fileNames`.
      sizes.push_back(known ? std::optional<qint64>(size) : std::nullopt);
    }
    const QString page = SoftwareCategoryPage(name, fileNames, sizes);
    const QString pagePath = platform::joinPath(target, name.toLower() + QStringLiteral(".htm"));
    steps.run([&] { return WriteSitePage(pagePath, page); });
  }
  // The index is opened even when the user chose to keep the old one, but not after a stop.
  if (!steps.stopped() && open) open(indexPath);
}
