/*
 * Reads the site file back in two stages: ReadSoftwareSiteFile limits and decodes the bytes, and
 * ParseSoftwareSiteFile works on the text alone. A repeated single-value key keeps its last value,
 * while Folder and File lines add up.
 */
#include "dialogs/SoftwareWizardSiteFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/TextFile.h"

SoftwareSiteFile ParseSoftwareSiteFile(const QString& text) {
  SoftwareSiteFile site;
  for (const QString& line : platform::splitLines(text)) {
    if (line.contains(QLatin1Char(';'))) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    const QStringView key = QStringView(line).left(eq);
    const QString value = line.mid(eq + 1);
    if (key == QLatin1String("SiteName"))
      site.siteName = value;
    else if (key == QLatin1String("WebmasterName"))
      site.webmasterName = value;
    else if (key == QLatin1String("WebmasterEmail"))
      site.webmasterEmail = value;
    else if (key == QLatin1String("SiteFolder"))
      site.siteFolder = value;
    else if (key == QLatin1String("Folder"))
      site.folders.append(value);
    else if (key == QLatin1String("File"))
      site.files.append(value);
  }
  return site;
}

std::optional<SoftwareSiteFile> ReadSoftwareSiteFile(const QString& path) {
  QFile file(path);
  const QFileInfo info(path);
  // A missing file has size 0 here, passes, and is caught by the failing open.
  if (info.isDir() || info.size() > kSiteFileLimit) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Asks for one byte more than the limit, so a file that grew after the size check still shows as
  // too big. Exactly 16 MiB passes.
  const QByteArray bytes = file.read(kSiteFileLimit + 1);
  if (bytes.size() > kSiteFileLimit) return std::nullopt;
  return ParseSoftwareSiteFile(platform::decodeText(bytes));
}
