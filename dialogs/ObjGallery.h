#pragma once
// The object gallery: the stored pieces of code of "objects/objects.def".
// OK writes the chosen one over the selection.

#include "dialogs/GalleryIndexDialog.h"

class ObjGallery : public GalleryIndexDialog {
  Q_OBJECT

 public:
  explicit ObjGallery(TessarinApp& app, QWidget* parent = nullptr);
  static void showFor(TessarinApp& app);

 protected:
  bool apply(const QStringList& record) override;
};
