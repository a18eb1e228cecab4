/*
 * Supplies the object gallery's names and messages to the shared gallery dialog and defines what
 * accepting an entry does: the file named by the record's first field is read and inserted into
 * the active document, and the text is then handed to the script engine.
 */
#include "dialogs/ObjGallery.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>

#include "dialogs/GalleryIndex.h"
#include "editor/TagInsertion.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/ScriptEvents.h"

namespace {

const GalleryKind kObjects{
    "ObjGallery",
    "Object Gallery",
    "GL_OBJ",
    "objects",
    "objects.def",
    3,
    "Error:  Object gallery not found.",
    "An error occured while loading the object gallery.",
    "The Object Gallery allows you to store code objects for use later in other documents.   Pick an object from "
    "the list at left, and click OK."};

}  // namespace

ObjGallery::ObjGallery(TessarinApp& app, QWidget* parent) : GalleryIndexDialog(app, kObjects, parent) {
  arrange(fraDescription);
}

void ObjGallery::showFor(TessarinApp& app) {
  // Lives on the stack, so the dialog is gone once run() returns.
  ObjGallery gallery(app);
  gallery.run();
}

bool ObjGallery::apply(const QStringList& record) {
  // An object's name never leads out of the gallery's folder.
  const QString path = QDir(folder()).filePath(record[0]);
  platform::LineInput input;
  // The name is tested first, and the short circuit keeps a rejected name from reaching the disk.
  // All three failures share one message.
  if (!IsGalleryFileName(record[0]) || !QFileInfo(path).isFile() || !input.open(path)) {
    platform::ui().msgBox(QStringLiteral("Object not found."));
    return false;
  }
  // Line ends are rebuilt as CR LF, so the last line gets one even if the file lacks it.
  QString text;
  while (!input.atEnd()) text += input.readLine() + QStringLiteral("\r\n");
  DocumentWindow* document = app().activeDocument();
  richtext::RichTextBox* box = document ? document->editBox() : nullptr;
  // With no document or edit box to write to, it gives up without a message.
  if (!box) return false;
  TagInsertion::textAtCaret(*box, app().state(), text);
  SetEventValue(app().script(), QStringLiteral("hi"), text);
  return true;
}
