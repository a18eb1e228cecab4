#pragma once
// One entry of a toolbar: a button or a separator.  Entries hold what the
// host gave them; the toolbar's child controls are drawn from them.

#include <QImage>
#include <QString>
#include <memory>

namespace kestova {

// A button face.  Shared, so that assigning a picture hands over the same
// picture, and exchanging two entries moves the reference, not the pixels.
using Picture = std::shared_ptr<const QImage>;

class Button {
 public:
  // Plain fields the host sets directly before calling Display.
  QString Key;
  bool UseMask = false;
  quint32 MaskColor = 0;  // blue-green-red

  qint16 ButtonType() const { return buttonType_; }
  void setButtonType(qint16 type) { buttonType_ = type; }
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  Picture Image() const { return image_; }
  void setImage(Picture image) { image_ = std::move(image); }
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption) { caption_ = caption; }

  // Only type 1 is a separator; any other number draws as a button.
  bool isSeparator() const { return buttonType_ == 1; }

 private:
  qint16 buttonType_ = 0;
  bool enabled_ = false;
  Picture image_;
  QString caption_;
};

}  // namespace kestova
