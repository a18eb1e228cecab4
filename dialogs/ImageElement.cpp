/*
 * Writes the text of an IMG tag, measures pictures and copies a picture into a folder. The
 * functions share no state; a size from PictureSize can go straight into the tag, where an invalid
 * one drops HEIGHT and WIDTH. Failures come back as an invalid size or nullopt, without a message.
 */
#include "dialogs/ImageElement.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {
// No clip-art picture is this big; a bigger file is not read into memory.
constexpr qint64 kMaxPictureBytes = 64LL * 1024 * 1024;
}  // namespace

QString BuildImageTag(const ImageTag& t) {
  QString tag = QStringLiteral("<IMG SRC=\"") + t.src + QLatin1Char('"');
  if (t.altAlways || !t.alt.isEmpty()) tag += QStringLiteral(" ALT=\"") + t.alt + QLatin1Char('"');
  if (!t.align.isEmpty()) tag += QStringLiteral(" ALIGN=") + t.align;
  if (t.isMap) tag += QStringLiteral(" ISMAP");
  if (t.size.isValid())
    tag += QStringLiteral(" HEIGHT=%1 WIDTH=%2").arg(t.size.height()).arg(t.size.width());
  return tag + QLatin1Char('>');
}

QSize PictureSize(const QString& path) {
  if (path.isEmpty()) return {};
  QImageReader reader(path);
  return reader.canRead() ? reader.size() : QSize();
}

std::optional<QString> CopyPictureInto(const QString& picture, const QString& folder) {
  const QString name = platform::fileNamePart(picture);
  if (!platform::isSafeName(name)) return std::nullopt;
  const QString target = platform::joinPath(folder, name);
  const QFileInfo from(picture);
  const QFileInfo to(target);
  if (!from.isFile()) return std::nullopt;
  // Canonical paths resolve links and dots, so one file reached by two routes is recognised and
  // not written over itself.
  if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return target;
  if (from.size() > kMaxPictureBytes) return std::nullopt;
  QFile in(picture);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = in.readAll();
  // A short read, or a file whose size changed after it was measured, must not replace the target.
  if (bytes.size() != from.size()) return std::nullopt;
  if (!platform::writeFileAtomically(target, bytes)) return std::nullopt;
  return target;
}
