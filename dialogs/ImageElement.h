#pragma once
// The IMG element the image dialog writes, the size of a picture, and the
// copying of a clip-art picture next to a document.

#include <QSize>
#include <QString>
#include <optional>

struct ImageTag {
  QString src;
  QString alt;
  bool altAlways = false;  // ALT="" too (the gallery's)
  QString align;           // written as it stands, "None" included; empty: none
  bool isMap = false;
  QSize size;              // HEIGHT and WIDTH when valid
};

// "<IMG SRC="src" ALT="alt" ALIGN=align ISMAP HEIGHT=h WIDTH=w>".
QString BuildImageTag(const ImageTag& tag);

// The picture's size in pixels from its header alone; invalid when the file
// cannot be read as a picture.
QSize PictureSize(const QString& path);

// Copies `picture` into `folder` under its own name, replacing a file of
// that name through a temporary file.  A picture already there is left as
// it is.  The path it now has there, or nullopt when it could not be copied.
std::optional<QString> CopyPictureInto(const QString& picture, const QString& folder);
