#pragma once
// Pictures from the desktop's icon theme, for the buttons of standard
// commands.  A desktop without a theme of its own (a bare X session, the
// offscreen tests) still finds the freedesktop theme we install.

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// The theme's icon `name` (a standard icon name such as "document-open"),
// drawn at `iconSize` in the middle of a `canvas`-sized picture filled with
// `background` (a toolbar's mask colour, so that it shows through where the
// icon is clear).  A null image when no theme has the icon.
QImage themeIconPicture(const QString& name, QSize canvas, QSize iconSize, QRgb background);

}  // namespace platform
