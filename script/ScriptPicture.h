#pragma once
// Picture files of the script window (its icon, the `picture` command, the
// picture boxes and images of a dialog file).  They are read through Qt's
// readers within their allocation limit, and only in the formats a picture
// of the system can have: BMP, GIF, ICO, JPEG and PNG.  Metafiles, any other
// format and damaged files fail.

#include <QImage>
#include <QString>

struct ScriptPicture {
  QImage image;
  QString error;  // the platform's description; empty when the picture was read
  bool ok() const { return error.isEmpty(); }

  static ScriptPicture load(const QString& path);
};
