#pragma once
// The style gallery: the published styles of "styles/styles.def".  OK
// comments out the page's style block and puts the chosen style in a new one
// before "</HEAD>".

#include "dialogs/GalleryIndexDialog.h"

class QLabel;

class StyleGallery : public GalleryIndexDialog {
  Q_OBJECT

 public:
  explicit StyleGallery(TessarinApp& app, QWidget* parent = nullptr);
  static void showFor(TessarinApp& app);

  QLabel* imgPreview;

 protected:
  void showEntry(const QStringList& record) override;
  bool apply(const QStringList& record) override;
};
