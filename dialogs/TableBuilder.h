#pragma once
// The table wizard's text: a caption, one heading row from the grid's row 0
// and a row of cells for every further grid row.

#include <QList>
#include <QString>
#include <QStringList>

// `grid` holds the rows from row 0 (the column captions); every row has the
// same number of cells.
QString BuildWizardTable(const QString& caption, const QList<QStringList>& grid);
