/*
 * Builds the whole page as one string with CRLF line ends: the heading, a greeting with mail
 * links, the list and a closing line. It touches no window and reports its progress through a
 * callback, so it needs only the answers.
 */
#include "dialogs/LinksWizardPage.h"

QString LinksPageText(const LinksPageAnswers& a, const std::function<void(int)>& progress) {
  const QString crlf = QStringLiteral("\r\n");
  // Puts an attribute value in double quotes, so an address with blanks stays one value.
  const auto q = [](const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); };
  QString p;
  p += QStringLiteral("<HTML>") + crlf + crlf + QStringLiteral("<HEAD>") + crlf + QStringLiteral("<TITLE>") +
       a.siteName + QStringLiteral("</TITLE>") + crlf + QStringLiteral("</HEAD>") + crlf + crlf;
  p += QStringLiteral("<BODY BGCOLOR=#FFFFFF>") + crlf + crlf + QStringLiteral("<CENTER>") + crlf +
       QStringLiteral("<H1>") + crlf + a.siteName + crlf + QStringLiteral("</H1>") + crlf + QStringLiteral("<HR>") +
       crlf + QStringLiteral("</CENTER>") + crlf + crlf;
  p += QStringLiteral("Welcome to <A HREF=") + q(QStringLiteral("mailto:") + a.webmasterEmail) + QLatin1Char('>') +
       a.webmasterName +
       QStringLiteral(
           "'s</A> Link page.  Below is a list of my favorite links.  Click on one to visit!  If you have any links "
           "that you'd like to add to this growing list, please <A HREF=") +
       q(QStringLiteral("mailto:") + a.webmasterEmail) + QStringLiteral(">E-Mail</A> the webmaster!") + crlf;
  p += crlf + QStringLiteral("<HR>") + crlf + crlf + QStringLiteral("<UL>") + crlf;
  int value = 0;
  for (const auto& row : a.rows) {
    // Counted before the row is checked, so skipped rows move the progress too and fifty rows
    // always end at 100.
    value += 2;
    // The callback may be left out, and calling an empty std::function would throw.
    if (progress) progress(value);
    const QString& title = row[0];
    const QString& url = row[1];
    const QString& description = row[2];
    // One missing field drops the whole row: a title and URL without a description give no entry.
    if (title.isEmpty() || url.isEmpty() || description.isEmpty()) continue;
    p += QStringLiteral("\t<LI><A HREF=") + q(url) + QLatin1Char('>') + title + QStringLiteral("</A> - ") +
         description + QStringLiteral("</LI>") + crlf;
  }
  p += QStringLiteral("</UL>") + crlf + crlf + QStringLiteral("<HR>") + crlf + crlf +
       QStringLiteral("Thanks for visiting!  Come back again!") + crlf + crlf + QStringLiteral("</BODY></HTML>");
  return p;
}
