#pragma once
// The program's INI reader: choose a file and section, then read keys.

#include <QString>

struct AppState;

void SelectIniSection(AppState& state, const QString& section, const QString& file);
// One key of the selected section (at most 254 characters); the default for a
// missing key, the empty text for a key present but empty.  Before any
// selection it shows the "INI Logic Error" box and returns the empty text.
QString ReadIniValue(AppState& state, const QString& key, const QString& defaultValue);
void ShowIniNotSelected();
