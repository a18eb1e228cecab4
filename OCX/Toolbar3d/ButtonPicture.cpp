/*
 * Loads button pictures, makes their mask colour transparent and turns stored colour numbers into
 * Qt colours. The functions keep no state; system colours are looked up in the application's
 * palette at each call, so a colour obtained earlier does not follow a later palette change.
 */
#include "OCX/Toolbar3d/ButtonPicture.h"

#include <QApplication>
#include <QPalette>
#include <memory>

namespace kestova {

Picture LoadPicture(const QString& pathOrResource) {
  auto image = std::make_shared<QImage>();
  if (pathOrResource.isEmpty() || !image->load(pathOrResource)) return nullptr;
  return image;
}

QImage MaskedImage(const QImage& image, quint32 maskColor, bool useMask) {
  if (!useMask || image.isNull()) return image;
  // A 32-bit format with alpha lets the loop treat each pixel as one QRgb and clear it. The
  // caller's image stays unchanged.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb mask = qRgb(static_cast<int>(maskColor & 0xFF), static_cast<int>((maskColor >> 8) & 0xFF),
                         static_cast<int>((maskColor >> 16) & 0xFF));
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Alpha is left out of the comparison, so a half-transparent pixel of the mask colour is
      // cleared as well.
      if ((line[x] & 0x00FFFFFFu) == (mask & 0x00FFFFFFu)) line[x] = 0;
    }
  }
  return out;
}

QColor ColorFromNumber(quint32 number) {
  if (number & 0x80000000u) {
    const QPalette palette = QApplication::palette();
    switch (number & 0xFF) {
      case 5: return palette.color(QPalette::Base);          // window background
      case 8: return palette.color(QPalette::Text);          // window text
      case 16: return palette.color(QPalette::Mid);          // button shadow
      case 18: return palette.color(QPalette::ButtonText);
      case 20: return palette.color(QPalette::Light);        // button highlight
      default: return palette.color(QPalette::Button);       // 15, the button face
    }
  }
  return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                static_cast<int>((number >> 16) & 0xFF));
}

}  // namespace kestova
