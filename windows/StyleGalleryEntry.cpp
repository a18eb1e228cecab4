/*
 * Turns the sheet in a document window into three writes in the styles folder: the thumbnail, the
 * entry file with the rules, and the index record. The questions come first, so a cancel leaves
 * the disk untouched. The index is written last, so a record is added just when both files it
 * names have been written.
 */
#include "windows/StyleGalleryEntry.h"

#include <QFile>

#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

std::optional<QByteArray> readBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

}  // namespace

QString StyleEntryName(const QString& sheetFileName) {
  const qsizetype dot = sheetFileName.lastIndexOf(u'.');
  // Position 0 counts as no extension too: ".css" becomes ".css.style", not ".style".
  if (dot <= 0) return sheetFileName + QStringLiteral(".style");
  return sheetFileName.left(dot + 1) + QStringLiteral("style");
}

void PublishToStyleGallery(TessarinApp& app, DocumentWindow& window) {
  platform::Ui& ui = platform::ui();
  const QString title = QStringLiteral("Publish to Style Gallery");
  if (ui.msgBox(QStringLiteral("This action will create a new Style Gallery entry out of this style sheet.  This "
                               "document must be saved to continue.  You will need one thumbnail of the results of "
                               "the Style sheet in a 175x100 pixel GIF or JPEG image.  Do you want to continue?"),
                platform::vbYesNo, title) != platform::vbYes)
    return;
  const QString caption = window.Caption();
  if (caption == QLatin1String("Untitled")) {
    ui.msgBox(QStringLiteral("This document needs to be saved before you can continue."));
    return;
  }
  const QString name = ui.inputBox(QStringLiteral("What do you wish to call this style?"), QStringLiteral("Name"),
                                   QStringLiteral("Untitled"));
  // An empty answer ends it like a cancel. The name goes into the index record and plays no part
  // in the file names, which come from the caption and the picture.
  if (name.isEmpty()) return;
  const QString description =
      ui.inputBox(QStringLiteral("Enter a description for this style."), QStringLiteral("Description"), QString());
  if (description.isEmpty()) return;
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Select Thumbnail");
  request.filter = QStringLiteral("GIF Images|*.gif|JPEG Images|*.jpg|All Files|*.*|");
  request.defaultExt = QStringLiteral(".gif");
  request.flags = 6150;
  const std::optional<platform::FileDialogResult> chosen = ui.showOpen(request);
  if (!chosen || chosen->fileName.isEmpty()) return;

  // Every name below is the bare file name, so nothing is written outside
  // the gallery's folder.
  const QString styles = platform::programFolder() + QStringLiteral("/styles/");
  const QString thumbnail = StripPath(app.state(), chosen->fileName);
  // The picture is held in memory before the write starts, so choosing one that already lies in
  // the styles folder writes back its own bytes.
  const std::optional<QByteArray> picture = readBytes(chosen->fileName);
  if (thumbnail.isEmpty() || !picture || !platform::writeFileAtomically(styles + thumbnail, *picture)) return;

  const QString entry = StyleEntryName(StripPath(app.state(), caption));
  QString text = QStringLiteral("css is") + kCrLf + QStringLiteral("{") + kCrLf;
  // Without a list the block is written with no rules in it. Items count from 1; "BODY" with
  // "color: navy; " in its first sub-item gives the line "BODY {color: navy; }".
  if (const HiddenList* rules = window.ListView1())
    for (int i = 1; i <= rules->count(); ++i)
      text += rules->item(i)->text + QStringLiteral(" {") + rules->item(i)->subItem(1) + QStringLiteral("}") + kCrLf;
  text += QStringLiteral("}") + kCrLf;
  if (!platform::writeTextFile(styles + entry, text)) return;

  // The record goes at the end of the index, which is replaced whole so that
  // a failed write leaves the old one.
  const QString index = styles + QStringLiteral("styles.def");
  QByteArray def;
  // A missing index starts a new one, but one that exists and cannot be opened ends the work:
  // going on would replace the old records with the new one alone.
  if (QFile::exists(index)) {
    const std::optional<QByteArray> old = readBytes(index);
    if (!old) return;
    def = *old;
  }
  // Without this, an index ending in "old.gif" would run on into "old.gifsite.style", and the
  // lines after it would no longer fall into groups of four.
  if (!def.isEmpty() && !def.endsWith('\n')) def += "\r\n";
  def += (entry + kCrLf + name + kCrLf + description + kCrLf + thumbnail + kCrLf).toUtf8();
  if (!platform::writeFileAtomically(index, def)) return;

  ui.msgBox(QStringLiteral("Style successfully added to Style Gallery."));
}
