#include "frame/shared/Settings.h"

#include "platform/Registry.h"

const QString kSettingsKey = QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\CurrentVersion");
const QString kTagOverridesKey = QStringLiteral("Software\\Marlowen Software\\Tessarin 97\\Tags\\");

QString ReadSetting(const QString& /*app*/, const QString& section, const QString& key,
                    const QVariant& defaultValue) {
  QString stored = ReadRegValue(platform::HKEY_CURRENT_USER, kSettingsKey + QLatin1Char('\\') + section, key);
  if (stored.isEmpty()) return defaultValue.toString();
  return stored;
}

bool WriteSetting(const QString& app, const QString& section, const QString& key, const QVariant& value) {
  if (!value.isNull() && !value.canConvert<QString>()) return false;
  const QString text = value.toString();
  // The store's own result is not looked at: a failed write leaves the old
  // value, and the mirror still gets the new one.
  WriteRegValue(platform::HKEY_CURRENT_USER, kSettingsKey + QLatin1Char('\\') + section, key, text);
  platform::SettingsMirror::save(app, section, key, text);
  return true;
}
