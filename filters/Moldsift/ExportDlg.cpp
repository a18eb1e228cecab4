/*
 * Adds the template options to the shared filter dialog and turns them into one HtmlToTemplate
 * call. The constructor builds the controls and Form_Load fills the template list. Check1 decides
 * both whether that list can be used and whether convert looks at it, so a selection left in the
 * list has no effect once the box is cleared.
 */
#include "filters/Moldsift/ExportDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QVBoxLayout>
#include <dlfcn.h>

#include "common/FileExists.h"
#include "filters/Moldsift/FTXTMod.h"
#include "platform/FileListBox.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Services.h"

namespace moldsift {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to this file.
const QString kBoundTemplateMissing = QStringLiteral("The template you chose to bind to does not exist.");

namespace {

FileFilterDialog::Design exportDesign() {
  FileFilterDialog::Design d;
  d.name = QStringLiteral("ExportDlg");
  d.caption = QStringLiteral("Export Template");
  d.fromLabel = QStringLiteral("HTML file for data:");
  d.toLabel = QStringLiteral("Template file to write to:");
  d.from = {false, QStringLiteral("Choose HTML File"), QStringLiteral("Web Pages|*.htm;*.html|All Files|*.*|"),
            QStringLiteral(".htm")};
  d.to = {true, QStringLiteral("Choose Template File"), QStringLiteral("Template Files|*.htp|All Files|*.*|"),
          QStringLiteral(".htp")};
  d.widthTwips = 4725;
  d.heightTwips = 3165;
  d.aboutTitle = QStringLiteral("Tessarin Template Export Filter");
  d.version = QStringLiteral(MOLDSIFT_VERSION);
  return d;
}

}  // namespace

ExportDlg::ExportDlg(QWidget* parent) : FileFilterDialog(exportDesign(), parent) {
  Frame1 = new QGroupBox(QStringLiteral("Options"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  chkAskTitle = new QCheckBox(QStringLiteral("Ask user for &title"), Frame1);
  chkAskTitle->setObjectName(QStringLiteral("chkAskTitle"));
  chkAskTitle->setChecked(true);
  Check1 = new QCheckBox(QStringLiteral("&Bind to template:"), Frame1);
  Check1->setObjectName(QStringLiteral("Check1"));
  File1 = new platform::FileListBox(Frame1);
  File1->setObjectName(QStringLiteral("File1"));
  File1->setEnabled(false);
  auto* column = new QVBoxLayout(Frame1);
  column->addWidget(chkAskTitle);
  column->addWidget(Check1);
  column->addWidget(File1);
  optionsArea()->addWidget(Frame1);
  // clicked comes from the user or from click(), not from setChecked(), so code that sets the box
  // directly must call Check1_Click itself to keep the list in step.
  connect(Check1, &QCheckBox::clicked, this, &ExportDlg::Check1_Click);
  // Form_Load uses File1, so it can run only after the controls are made.
  Form_Load();
  fitToDesign();
}

QString ExportDlg::moduleFolder() {
  Dl_info info{};
  // Looking up the address of this very function gives the file it was loaded from, and
  // absolutePath drops the file name: "/a/b/x.so" gives "/a/b".
  if (dladdr(reinterpret_cast<void*>(&ExportDlg::moduleFolder), &info) && info.dli_fname)
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
  return platform::programsFolder();
}

void ExportDlg::Form_Load() {
  QString folder = platform::SettingsMirror::read(QStringLiteral("Tessarin97"), QStringLiteral("General"),
                                                  QStringLiteral("TessarinPath"))
                       .trimmed();
  // The setting was trimmed, so one holding just blanks counts as missing too.
  if (folder.isEmpty()) folder = moduleFolder();
  File1->setPattern(QStringLiteral("*.htp"));
  File1->setPath(folder);
}

void ExportDlg::Check1_Click() { File1->setEnabled(Check1->isChecked()); }

FileFilterDialog::Outcome ExportDlg::convert(const QString& from, const QString& to) {
  QString bound;
  if (Check1->isChecked()) {
    bound = platform::joinPath(File1->path(), File1->FileName());
    // An empty name means nothing is selected. The file check catches a template that was deleted
    // after the list was filled.
    if (File1->FileName().isEmpty() || !FileExists(bound)) {
      platform::ui().msgBox(kBoundTemplateMissing);
      return Outcome::Refused;
    }
  }
  // With Check1 cleared, bound is still empty, which HtmlToTemplate takes as no template to bind.
  return HtmlToTemplate(from, to, bound, chkAskTitle->isChecked()) ? Outcome::Done : Outcome::Failed;
}

}  // namespace moldsift
