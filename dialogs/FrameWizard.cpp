/*
 * Lists the frame definition files (*.fdf) of the "Frame" folder and turns the chosen one into the
 * element to insert. The list is filled in beforeLoadEvent, not in the constructor, so a dialog
 * that has only been constructed shows no entries. `build` takes the chosen file name and reads
 * that file from the same folder.
 */
#include "dialogs/FrameWizard.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/DefinitionFileList.h"
#include "platform/Folders.h"

FrameWizard::FrameWizard(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app,
                    ElementDialogSpec::make("FrameWizard", "FrameWizard", "WZ_FRAME", ElementDialogSpec::Source::None,
                                            InsertMode::Coloured),
                    target) {
  auto* text = new QLabel(QStringLiteral("What kind of framed document are you creating?  Please choose a type from "
                                         "the list.  If you received frame definition files from the internet, and "
                                         "they are in your Tessarin 97's Frame directory, they will appear here."),
                          this);
  text->setWordWrap(true);
  lstFrames = DefinitionList(this, QStringLiteral("Filename"));
  lstFrames->setObjectName(QStringLiteral("lstFrames"));
  // The object name ends in a small k, unlike the member's, so a look-up by name has to use
  // "cmdOk".
  cmdOK->setObjectName(QStringLiteral("cmdOk"));
  cmdOK->setText(QStringLiteral("&OK"));
  cmdCancel->setText(QStringLiteral("&Cancel"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(lstFrames, 1);
  layout->addLayout(buttonRow());
  setMinimumSize(463, 267);
}

void FrameWizard::showFor(TessarinApp& app) {
  FrameWizard dialog(app);
  dialog.run();
}

QString FrameWizard::folder() { return QDir(platform::programFolder()).filePath(QStringLiteral("Frame")); }

void FrameWizard::beforeLoadEvent() {
  FillDefinitionList(lstFrames, ListDefinitionFiles(folder(), QStringLiteral("*.fdf")));
}

ElementDialog::Built FrameWizard::build() {
  const QString chosen = ChosenDefinition(lstFrames);
  // No choice, or a definition that cannot be read, inserts nothing and keeps the dialog open.
  if (chosen.isEmpty()) return Built::stay();
  const std::optional<Definition> definition = ReadDefinitionFile(QDir(folder()).filePath(chosen), 1);
  if (!definition) return Built::stay();
  // The whole body goes in as the opening part; with the other two empty, whole() gives the body
  // unchanged.
  return {Built::Outcome::Insert, {definition->body, {}, {}}};
}
