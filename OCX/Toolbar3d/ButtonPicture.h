#pragma once
// Button faces: read from a file or from the program's resources (":/..."),
// and drawn with the mask colour made transparent.

#include <QColor>
#include <QImage>
#include <QString>

#include "OCX/Toolbar3d/Button.h"

namespace kestova {

// The picture in a file or a resource; null when it cannot be read.
Picture LoadPicture(const QString& pathOrResource);

// The face as drawn: every pixel of exactly the mask colour (blue-green-red)
// becomes transparent when `useMask` is set.
QImage MaskedImage(const QImage& image, quint32 maskColor, bool useMask);

// A colour number as the bar stores it: blue-green-red, or a system colour
// (high bit set, low byte the system colour's index; 15 is the button face).
QColor ColorFromNumber(quint32 number);

}  // namespace kestova
