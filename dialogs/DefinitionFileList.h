#pragma once
// The list the frame and form wizards show their definition files in:
// numbered entries with the file name and its description.

#include <QList>
#include <QString>

#include "dialogs/DefinitionFile.h"

class QTreeWidget;
class QWidget;

QTreeWidget* DefinitionList(QWidget* parent, const QString& fileHeading);
void FillDefinitionList(QTreeWidget* list, const QList<DefinitionEntry>& entries);
// The chosen entry's file name; empty when none is chosen.
QString ChosenDefinition(const QTreeWidget* list);

