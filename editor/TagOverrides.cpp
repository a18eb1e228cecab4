#include "editor/TagOverrides.h"

#include "common/RegistryValue.h"
#include "frame/shared/Settings.h"

QString ReadTagOverride(const QString& category, const QString& item) {
  // The category may hold backslashes ("Document\Head\Meta Tags"); they name
  // nested keys, exactly as the key path does.
  const QString text = ReadRegValue(platform::HKEY_CURRENT_USER, kTagOverridesKey + category, item);
  return text.isEmpty() ? QStringLiteral("0") : text;
}

bool IsTagOverride(const QString& text) { return !text.isEmpty() && text != QLatin1String("0"); }
