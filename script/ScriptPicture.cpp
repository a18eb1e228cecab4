/*
 * Tests the path, then the detected format, then decodes, stopping at the first failure with an
 * error and a null image.
 */
#include "script/ScriptPicture.h"

#include <QFileInfo>
#include <QImageReader>

#include "script/ScriptMessages.h"

ScriptPicture ScriptPicture::load(const QString& path) {
  ScriptPicture p;
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) {
    p.error = ScriptMessages::fileNotFound();
    return p;
  }
  QImageReader reader(path);
  // The content decides, never the file's extension.
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  static const QByteArray allowed[] = {"bmp", "gif", "ico", "jpeg", "png"};
  if (std::find(std::begin(allowed), std::end(allowed), format) == std::end(allowed)) {
    p.error = ScriptMessages::invalidPicture();
    return p;
  }
  // A damaged file can pass the format test and fail here; the reset drops anything partly
  // decoded.
  if (!reader.read(&p.image) || p.image.isNull()) {
    p.image = QImage();
    p.error = ScriptMessages::invalidPicture();
  }
  return p;
}
