/*
 * Builds the table as one string of CR LF lines with no break after the end tag, putting caption
 * and cell text in unchanged, markup included.
 */
#include "dialogs/TableBuilder.h"

QString BuildWizardTable(const QString& caption, const QList<QStringList>& grid) {
  const QString br = QStringLiteral("\r\n");
  QString out = QStringLiteral("<TABLE BORDER=1>") + br + QStringLiteral("\t<CAPTION><FONT SIZE=5><B>") + caption +
                QStringLiteral("</B></FONT></CAPTION>") + br + QStringLiteral("\t<TR>") + br;
  // front() needs a row to exist; an empty grid still gets its heading row, just without cells.
  if (!grid.isEmpty())
    for (const QString& cell : grid.front()) out += QStringLiteral("\t\t<TH>") + cell + QStringLiteral("</TH>") + br;
  out += QStringLiteral("\t</TR>") + br;
  for (qsizetype row = 1; row < grid.size(); ++row) {
    out += QStringLiteral("\t<TR>") + br;
    for (const QString& cell : grid[row]) out += QStringLiteral("\t\t<TD>") + cell + QStringLiteral("</TD>") + br;
    out += QStringLiteral("\t</TR>") + br;
  }
  return out + QStringLiteral("</TABLE>");
}
