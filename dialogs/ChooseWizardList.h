#pragma once
// The wizard list that the new-document dialog and Choose Wizard share:
// the five built-in wizards at positions 0 to 4, then the external wizards,
// one for each ".tlc" file of the wizard directory (Wizards\WizardDirectory)
// in the order of its file list.  A ".tlc" file's first line is the name the
// lists show, its second the command line that starts the wizard.

#include <QString>
#include <QStringList>

class QListWidget;

inline constexpr int kBuiltInWizards = 5;
// "Normal Document Wizard", "Personal Home Page", "Corporate Home Page",
// "Software Archives", "Link Page".
QStringList BuiltInWizardNames();

// The wizard directory setting.
QString WizardDirectory();
// The external wizard files of `folder`, hidden ones included, sorted.
QStringList ExternalWizardFiles(const QString& folder);

// Appends the external wizards' names to `list`; with no wizard directory
// set, says so once and appends nothing.
void AppendExternalWizards(QListWidget& list);

// Starts the external wizard at list position `position` (5 or more) without
// waiting for it; its messages when it cannot.
void RunExternalWizard(int position);
