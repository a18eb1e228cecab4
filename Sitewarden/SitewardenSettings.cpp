/*
 * Converts between stored texts and typed settings. Reading asks for each key with a default text,
 * then parses the answer with a second default for text that does not read, and clamps where a
 * range applies. The truth reader takes both words and numbers, so it reads the "0" and "1"
 * defaults as well as the True and False that write stores.
 */
#include "Sitewarden/SitewardenSettings.h"

#include "platform/Registry.h"

namespace {

const QString kApp = QStringLiteral("TNSitewarden");
const QString kSection = QStringLiteral("General");

QString stored(const QString& key, const QString& defaultValue) {
  return platform::SettingsMirror::read(kApp, kSection, key, defaultValue);
}

// Takes whole numbers only: "45.5" gives the default.
int number(const QString& text, int defaultValue) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok ? n : defaultValue;
}

bool truth(const QString& text, bool defaultValue) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const double n = t.toDouble(&ok);
  return ok ? n != 0 : defaultValue;
}

QString truthText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

SitewardenSettings SitewardenSettings::read() {
  SitewardenSettings s;
  s.barLeft = number(stored("BarLeft", "0"), 0);
  const QString split = stored("Split", "not");
  // "130" becomes 100 and "wide" becomes 45; "not" is also what a missing key gives.
  s.split = split == QLatin1String("not") ? 45 : std::clamp(number(split, 45), 0, 100);
  s.view = std::clamp(number(stored("View", "3"), 3), 0, 3);
  s.headersHidden = truth(stored("ShowColumns", "0"), false);
  // Any whole number but 0 counts as 1.
  s.rootLines = number(stored("RootLines", "0"), 0) != 0 ? 1 : 0;
  s.showToolbar = truth(stored("ShowToolbar", "1"), true);
  s.showStatus = truth(stored("ShowStatus", "1"), true);
  return s;
}

void SitewardenSettings::write() const {
  const auto save = [](const char* key, const QString& value) {
    platform::SettingsMirror::save(kApp, kSection, QString::fromLatin1(key), value);
  };
  save("Split", QString::number(split));
  save("View", QString::number(view));
  save("ShowColumns", truthText(headersHidden));
  save("RootLines", QString::number(rootLines));
  save("ShowToolbar", truthText(showToolbar));
  save("ShowStatus", truthText(showStatus));
}
