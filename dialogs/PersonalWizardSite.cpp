/*
 * Turns a set of answers into one HTML page and puts it in the target folder with the pictures it
 * shows. PersonalPageText builds the whole page in memory and touches no files. CreatePersonalSite
 * copies the picture and the logo if wanted, then writes the page and reports its path, passing
 * its file work through the step runner.
 */
#include "dialogs/PersonalWizardSite.h"

#include "dialogs/CorpWizardSite.h"
#include "dialogs/SiteWizardFiles.h"
#include "platform/Paths.h"

namespace {
const QString kCrlf = QStringLiteral("\r\n");
QString q(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
}  // namespace

QString PersonalPageText(const PersonalSiteAnswers& a) {
  QString p;
  p += QStringLiteral("<HTML>") + kCrlf + kCrlf + QStringLiteral("<HEAD>") + kCrlf + QStringLiteral("<TITLE>") +
       a.name + QStringLiteral("'s Web Page</TITLE>") + kCrlf + QStringLiteral("</HEAD>") + kCrlf + kCrlf;
  // Both branches open BODY and end with a rule; the shared last line closes BODY for either.
  if (a.flashyTitle) {
    p += QStringLiteral("<BODY BGCOLOR=#000000 TEXT=#FFFFFF>") + kCrlf;
    p += QStringLiteral("<BASEFONT SIZE=3 FACE=") + q(QStringLiteral("Verdana, Arial, Helvetica")) +
         QLatin1Char('>') + kCrlf;
    p += QStringLiteral("<CENTER>") + kCrlf;
    p += QStringLiteral("<EM><FONT SIZE=7 FACE=") + q(QStringLiteral("Verdana, Arial, Helvetica")) +
         QLatin1Char('>') + kCrlf;
    p += a.name + QStringLiteral("'s Web Page</FONT></EM>") + kCrlf;
    p += QStringLiteral("<HR>") + kCrlf + QStringLiteral("</CENTER>") + kCrlf + kCrlf;
  } else {
    p += QStringLiteral("<BODY BGCOLOR=#FFFFFF>") + kCrlf;
    p += QStringLiteral("<FONT SIZE=6 FACE=") + q(QStringLiteral("Arial, Verdana, Helvetica")) + QLatin1Char('>') +
         kCrlf;
    p += a.name + QStringLiteral("'s Web Page</FONT>") + kCrlf;
    p += QStringLiteral("<HR>") + kCrlf + kCrlf;
  }
  p += QStringLiteral("Hello and welcome to ") + a.name + QStringLiteral("'s web page!  ") + a.moreInfo + kCrlf +
       kCrlf;
  // The page refers to the bare file name because the picture is copied beside it: pics/me.gif is
  // written as me.gif. CreatePersonalSite derives the copy's name in the same way, and the two
  // must stay alike.
  if (a.picture)
    p += QStringLiteral("Here's a picture of me:  <IMG SRC=") + q(platform::fileNamePart(a.picturePath)) +
         QStringLiteral(" ALT=") + q(a.name) + QStringLiteral(" ALIGN=TOP>");
  p += kCrlf + kCrlf + QStringLiteral("<HR>") + kCrlf + kCrlf;
  if (a.textFile) p += a.text + kCrlf + kCrlf + QStringLiteral("<HR>") + kCrlf + kCrlf;
  // Row 0 must be complete, or there would be a heading over an empty list.
  if (a.links && !a.descriptions[0].isEmpty() && !a.urls[0].isEmpty()) {
    p += QStringLiteral("Some of my favorite links are: ") + kCrlf + QStringLiteral("<UL>") + kCrlf;
    for (size_t row = 0; row < 4; ++row) {
      // Stops at the first row lacking a description or an address. With rows 0, 1 and 3 filled
      // in, two links are written and row 3 is left out.
      if (a.descriptions[row].isEmpty() || a.urls[row].isEmpty()) break;
      p += QStringLiteral("\t<LI><A HREF=") + q(a.urls[row]) + QLatin1Char('>') + a.descriptions[row] +
           QStringLiteral("</A></LI>") + kCrlf;
    }
    p += QStringLiteral("</UL><BR>") + kCrlf + kCrlf;
  }
  if (a.logo) {
    p += QStringLiteral("<CENTER><FONT FACE=") + q(QStringLiteral("Helvetica, Arial, Times New Roman")) +
         QStringLiteral("SIZE=4>") + kCrlf + QStringLiteral("Created With") + kCrlf + QStringLiteral("</FONT><BR>") +
         kCrlf + QStringLiteral("<A HREF=") + q(a.webAddress) + QLatin1Char('>') + kCrlf +
         QStringLiteral("<IMG BORDER=0 SRC=") + q(QStringLiteral("mtlogo.gif")) + QStringLiteral(" ALT=") +
         q(QStringLiteral("Tessarin 97")) + QLatin1Char('>') + QStringLiteral("</A></CENTER>") + kCrlf;
  }
  p += kCrlf + kCrlf + QStringLiteral("</BODY></HTML>");
  return p;
}

// The page comes after the pictures it refers to, and opening comes last, when they are in place.
void CreatePersonalSite(const PersonalSiteAnswers& a, SiteWizardSteps& steps, const QString& programFolder,
                        const std::function<void(const QString& path)>& open) {
  const QString target = SiteTargetFolder(a.targetFolder);
  if (a.picture) {
    const QString name = platform::fileNamePart(a.picturePath);
    steps.run([&]() -> StepResult {
      // The name is checked before it is joined to the target folder. A name that fails is
      // reported as a file not found, with the path as the user gave it.
      if (!platform::isSafeName(name)) return StepFailure{53, QStringLiteral("File not found: ") + a.picturePath};
      return CopySiteFile(a.picturePath, platform::joinPath(target, name));
    });
  }
  if (a.logo)
    steps.run([&] {
      // The name of the copy must match the one in the page's logo image tag.
      return CopySiteFile(platform::joinPath(programFolder, QStringLiteral("mtlogo.gif")),
                          platform::joinPath(target, QStringLiteral("mtlogo.gif")));
    });
  const QString page = PersonalPageText(a);
  const QString index = platform::joinPath(target, QStringLiteral("index.htm"));
  steps.run([&] { return WriteSitePage(index, page); });
  // A stopped run does not call open, and the caller takes that silence to mean there is no page
  // to show.
  if (!steps.stopped() && open) open(index);
}
