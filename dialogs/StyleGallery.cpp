/*
 * Lets the user pick a published style and puts it into the active document. The base dialog hands
 * over the chosen record, whose field 3 names the preview picture and whose field 0 names the
 * style file. Applying works out the new page on a copy of the text, asking any questions
 * meanwhile, and then replays the logged insertions in the edit box.
 */
#include "dialogs/StyleGallery.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "dialogs/GalleryIndex.h"
#include "dialogs/StyleApply.h"
#include "editor/TagInsertion.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"

namespace {

const GalleryKind kStyles{
    "StyleGallery",
    "Style Gallery",
    "GAL_STYLE",
    "styles",
    "styles.def",
    4,
    "Error:  Style gallery not found.",
    "An error occured while loading the style gallery.",
    "The Style Gallery can help you quickly format your site to a new style.  Choose the style you would like to "
    "use below and click OK."};

}  // namespace

StyleGallery::StyleGallery(TessarinApp& app, QWidget* parent) : GalleryIndexDialog(app, kStyles, parent) {
  auto* side = new QWidget(this);
  auto* preview = new QGroupBox(QStringLiteral("Preview"), side);
  imgPreview = new QLabel(preview);
  imgPreview->setObjectName(QStringLiteral("imgPreview"));
  // The picture is stretched to the fixed 175 by 100, whatever its own proportions.
  imgPreview->setScaledContents(true);
  imgPreview->setFixedSize(175, 100);
  auto* p = new QVBoxLayout(preview);
  p->addWidget(imgPreview, 0, Qt::AlignCenter);
  auto* l = new QVBoxLayout(side);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(fraDescription, 1);
  l->addWidget(preview);
  arrange(side);
}

void StyleGallery::showFor(TessarinApp& app) {
  StyleGallery gallery(app);
  gallery.run();
}

void StyleGallery::showEntry(const QStringList& record) {
  GalleryIndexDialog::showEntry(record);
  // A picture that is not there, or would be outside the folder, leaves the
  // preview as it was.
  if (!IsGalleryFileName(record[3])) return;
  QPixmap picture;
  if (picture.load(QDir(folder()).filePath(record[3]))) imgPreview->setPixmap(picture);
}

bool StyleGallery::apply(const QStringList& record) {
  // The style file is read before the document changes, so one that cannot
  // be read changes nothing.
  if (!IsGalleryFileName(record[0])) return false;
  const std::optional<platform::TextFileContent> style =
      platform::readTextFile(QDir(folder()).filePath(record[0]));
  if (!style) return false;
  DocumentWindow* document = app().activeDocument();
  richtext::RichTextBox* box = document ? document->editBox() : nullptr;
  if (!box) return false;
  // Works on a copy of the text, so this code has not yet touched the box while a question is
  // open.
  const StyleApply::Result result =
      StyleApply::Apply(box->Text(), style->text, [](StyleApply::Question q) {
        return platform::ui().msgBox(StyleApply::questionText(q), platform::vbYesNo,
                                     StyleApply::questionTitle(q)) == platform::vbYes;
      });
  // Positions count in the text as the earlier insertions left it, so the order must stay. A
  // selection length of 0 makes each one an insertion and not a replacement.
  for (const StyleApply::Insertion& insertion : result.insertions) {
    box->setSelStart(static_cast<int>(insertion.position));
    box->setSelLength(0);
    TagInsertion::textAtCaret(*box, app().state(), insertion.text);
  }
  // After a No this is false, though the insertions made before it are now in the document.
  return !result.stopped;
}
