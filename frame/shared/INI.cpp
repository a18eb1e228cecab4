/*
 * Keeps the chosen section and file in the application state, where later key reads find them
 * until another selection replaces them.
 */
#include "frame/shared/INI.h"

#include "frame/shared/AppState.h"
#include "platform/ProfileString.h"
#include "platform/Services.h"

void SelectIniSection(AppState& state, const QString& section, const QString& file) {
  state.ini.section = section.trimmed();
  state.ini.file = file.trimmed();
  state.ini.selected = true;
}

QString ReadIniValue(AppState& state, const QString& key, const QString& defaultValue) {
  if (!state.ini.selected) {
    ShowIniNotSelected();
    return {};
  }
  // The size of 255 includes the terminating null, so a value of 300 characters comes back as its
  // first 254.
  return platform::GetPrivateProfileString(state.ini.section, key, defaultValue, 255, state.ini.file);
}

void ShowIniNotSelected() {
  platform::ui().msgBox(QStringLiteral("[Section] and FileName Not Registered in Private.Ini!"),
                        platform::vbCritical, QStringLiteral("INI Logic Error"));
}
