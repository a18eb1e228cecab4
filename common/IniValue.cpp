/*
 * Passes a buffer size of 255, which includes the terminator, hence the 254 characters.
 */
#include "common/IniValue.h"

#include "platform/ProfileString.h"

QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue) {
  return platform::GetPrivateProfileString(section, key, defaultValue, 255, file);
}
