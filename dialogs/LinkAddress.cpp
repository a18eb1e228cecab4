/*
 * Turns a local file name into the address written into the document. LinkSettings::read() takes
 * the stored settings, MakeLinkAddress() works from them without showing anything, and a fallback
 * it had to use comes back as a notice. The caller passes that notice to ShowLinkNotice(), so the
 * address can be computed without a box appearing.
 */
#include "dialogs/LinkAddress.h"

#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace {

// A stored "0" counts as no value, just like an empty text.
bool unset(const QString& value) { return value.isEmpty() || value == QLatin1String("0"); }

}  // namespace

LinkSettings LinkSettings::read() {
  auto linking = [](const char* key, const char* def) {
    return ReadSetting(QString(), QStringLiteral("Linking"), QLatin1String(key), QLatin1String(def));
  };
  LinkSettings s;
  bool ok = false;
  // Text that is not a number falls back to type 0, the relative address.
  s.linkType = linking("LinkType", "0").trimmed().toInt(&ok);
  if (!ok) s.linkType = 0;
  s.defaultURL = linking("DefaultURL", "");
  // An empty text is stored as one blank, which means unset too.
  if (s.defaultURL.trimmed().isEmpty()) s.defaultURL.clear();
  s.specialImage = linking("SpecialImage", "0") == QLatin1String("1");
  s.imagePath = linking("ImagePath", "/images");
  if (s.imagePath.trimmed().isEmpty()) s.imagePath.clear();
  return s;
}

LinkAddress MakeLinkAddress(const LinkSettings& settings, const QString& file, const QString& documentCaption,
                            bool image) {
  const QString name = platform::fileNamePart(file);
  switch (settings.linkType) {
    case 1: {
      LinkAddress result;
      QString base = settings.defaultURL;
      if (unset(base)) {
        base = QLatin1String(kPlaceholderURL);
        result.notice = LinkAddress::Notice::NoDefaultURL;
      }
      // A blank image path was cleared by read(), so it ends up as "/images" here.
      if (image && settings.specialImage)
        base += unset(settings.imagePath) ? QStringLiteral("/images") : settings.imagePath;
      result.address = base + QLatin1Char('/') + name;
      return result;
    }
    case 2:
      return {name, LinkAddress::Notice::None};
    case 3:
      return {file, LinkAddress::Notice::None};
    default:
      // The caption serves as the base of the relative address, and an untitled document has none
      // to offer.
      if (documentCaption == QLatin1String("Untitled")) return {name, LinkAddress::Notice::Untitled};
      return {MakeRelativeURL(documentCaption, file), LinkAddress::Notice::None};
  }
}

void ShowLinkNotice(LinkAddress::Notice notice) {
  switch (notice) {
    case LinkAddress::Notice::None:
      return;
    case LinkAddress::Notice::Untitled:
      platform::ui().msgBox(
          QStringLiteral("This document is untitled.  Tessarin cannot compute a relative URL because it has no base "
                         "URL to work from.  Tessarin will now insert the filename minus the path into your "
                         "document."));
      return;
    case LinkAddress::Notice::NoDefaultURL:
      platform::ui().msgBox(QStringLiteral("No default URL specified.  Tessarin will use %1 in its place.  You can "
                                           "set the default URL in the Options dialog.")
                                .arg(QLatin1String(kPlaceholderURL)));
      return;
  }
}
