#pragma once
// The seven pages of the Options dialog and their controls, each under its
// own name, so that the dialog and its binding table find them by name.  The
// pages carry no behaviour: OptionsDlg connects what acts.

class QTabWidget;
class QWidget;

// Fills `tabs` with "General", "Startup", "Editing", "Tools", "C.S.H.",
// "Duovell" (with its own tabs) and "Misc.".
void BuildOptionsPages(QTabWidget* tabs);
