/*
 * Offers a list of destinations and, on OK, copies the active window's text into a newly made
 * window. The choice is recognised by the caption of the list item, so the captions added in the
 * constructor and those compared in cmdOK_Click must stay the same. The chosen caption is also
 * what a script receives in HI with the OK event. OK, Cancel, the close box and showFor all end in
 * Form_Unload, which reports the unloading once.
 */
#include "windows/ImportDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "windows/DialogParts.h"

namespace {

constexpr int kTwipsPerPixel = 15;

void fire(TessarinApp& app, const char* event) { FireScriptEvent(app.script(), QLatin1String(event)); }

}  // namespace

ImportDlg::ImportDlg(TessarinApp& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("ImportDlg"));
  setWindowTitle(QStringLiteral("Import Into"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Label1 = new QLabel(QStringLiteral("Choose a location to import this script into."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  lstImport = new QListWidget(this);
  lstImport->setObjectName(QStringLiteral("lstImport"));
  lstImport->addItems({QStringLiteral("New Code Editor Window"), QStringLiteral("New Lumenpane Editor Window"),
                       QStringLiteral("New ActiveX Script Window"), QStringLiteral("Windows Notepad"),
                       QStringLiteral("Windows Wordpad")});
  // No line starts out chosen, so pressing OK at once gives an empty target.
  lstImport->setCurrentRow(-1);
  QHBoxLayout* buttons = OkCancelRow(*this, cmdOK, cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(lstImport);
  layout->addLayout(buttons);
  // 5025 / 15 is 335 pixels wide and 4575 / 15 is 305 high.
  setFixedSize(5025 / kTwipsPerPixel, 4575 / kTwipsPerPixel);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void ImportDlg::showFor(TessarinApp& app) {
  ImportDlg dialog(app, app.frameWindow());
  dialog.Form_Load();
  platform::ui().showModal(dialog);
  dialog.Form_Unload();
}

void ImportDlg::Form_Load() {
  if (QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
  }
  fire(app_, "DL_IMPORT_LOAD");
}

void ImportDlg::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  fire(app_, "DL_IMPORT_UNLOAD");
}

// Esc is not Cancel here.
void ImportDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own handler would reject the dialog on Esc, so the key must not reach it.
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ImportDlg::cmdOK_Click() {
  QListWidgetItem* chosen = lstImport->currentItem();
  // An item can be current without being selected, so both are tested before its caption counts as
  // the choice.
  const QString target = chosen && chosen->isSelected() ? chosen->text() : QString();
  if (target == QLatin1String("New Lumenpane Editor Window")) {
    platform::ui().msgBox(QStringLiteral("The Lumenpane Editor is not yet implemented."));
    // Leaves before any event or hide, so the dialog stays open for another choice.
    return;
  }
  // The source is fetched before a new window is made, because that window may become the active
  // one. Without a document or a text box source is null and both copies are skipped.
  DocumentWindow* script = app_.activeDocument();
  richtext::RichTextBox* source = script ? script->RichTextBox1() : nullptr;
  if (target == QLatin1String("New Code Editor Window") && source) {
    hide();
    // Rich text carries the colours along; the script window below gets the bare text instead.
    const QString rich = source->TextRTF();
    DocumentWindow* code = app_.NewCodeDocument();
    if (richtext::RichTextBox* box = code ? code->editBox() : nullptr) box->setTextRTF(rich);
  } else if (target == QLatin1String("New ActiveX Script Window") && source) {
    hide();
    const QString plain = source->Text();
    DocumentWindow* copy = app_.NewScriptDocument();
    if (richtext::RichTextBox* box = copy ? copy->RichTextBox1() : nullptr) box->setText(plain);
  }
  // Set before the event fires, so that its script can read the target.
  SetEventValue(app_.script(), QStringLiteral("HI"), target);
  fire(app_, "DL_IMPORT_OK");
  hide();
  Form_Unload();
}

void ImportDlg::cmdCancel_Click() {
  fire(app_, "DL_IMPORT_CANCEL");
  hide();
  Form_Unload();
}

void ImportDlg::closeEvent(QCloseEvent* event) {
  // The close box sends the unload event but no cancel event.
  QDialog::closeEvent(event);
  Form_Unload();
}
