/*
 * Builds the window from a Design and carries an OK through: the boxes' texts are checked, handed
 * to the derived class's convert, and its Outcome decides whether the window closes. result_ is
 * filled just before accept and emptied on the way out through Cancel, which Esc also reaches by
 * way of reject. Options that a derived class adds to options_ come after this constructor has
 * fixed the size, so fitToDesign has to run again to make room for them.
 */
#include "common/FileFilterDialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/FileExists.h"
#include "platform/Services.h"

const QString kFilterMissingValues =
    QStringLiteral("On or more required values from this dialog are missing.  Please fill them in and try again.");
const QString kFilterErrors = QStringLiteral("Errors occured during this operation.");

QString filterFileMissing(const QString& path) {
  return QStringLiteral("The file ") + path + QStringLiteral(" does not exist.");
}

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  // QDialog makes its push buttons auto-default, so Enter would press whichever has the focus;
  // with that off, Enter goes to the one default button, OK.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// CustomizeWindowHint with just the title hint gives a title bar without the usual system menu and
// close button. The design is copied, as the pickers and the About box read it long after
// construction.
FileFilterDialog::FileFilterDialog(const Design& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), design_(design) {
  setObjectName(design.name);
  setWindowTitle(design.caption);
  setModal(true);

  Label1 = new QLabel(design.fromLabel, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  txtFrom = new QLineEdit(this);
  txtFrom->setObjectName(QStringLiteral("txtFrom"));
  cmdFromDot = button(this, "cmdFromDot", QStringLiteral("..."));
  Label2 = new QLabel(design.toLabel, this);
  Label2->setObjectName(QStringLiteral("Label2"));
  txtTo = new QLineEdit(this);
  txtTo->setObjectName(QStringLiteral("txtTo"));
  cmdToDot = button(this, "cmdToDot", QStringLiteral("..."));
  cmdOK = button(this, "cmdOK", QStringLiteral("&OK"));
  cmdOK->setDefault(true);
  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdAbout = button(this, "cmdAbout", QStringLiteral("&About"));
  for (QPushButton* dot : {cmdFromDot, cmdToDot}) dot->setFixedWidth(dot->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 2);
  grid->addWidget(txtFrom, 1, 0);
  grid->addWidget(cmdFromDot, 1, 1);
  grid->addWidget(Label2, 2, 0, 1, 2);
  grid->addWidget(txtTo, 3, 0);
  grid->addWidget(cmdToDot, 3, 1);
  // The options layout starts empty in row 4. Row 5 below it takes the stretch, so spare height
  // gathers under the options instead of pulling the file boxes apart.
  options_ = new QVBoxLayout;
  grid->addLayout(options_, 4, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdAbout);
  buttons->addStretch(1);
  grid->addLayout(buttons, 0, 2, 6, 1);
  grid->setRowStretch(5, 1);

  connect(cmdFromDot, &QPushButton::clicked, this, &FileFilterDialog::cmdFromDot_Click);
  connect(cmdToDot, &QPushButton::clicked, this, &FileFilterDialog::cmdToDot_Click);
  connect(cmdOK, &QPushButton::clicked, this, &FileFilterDialog::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &FileFilterDialog::cmdCancel_Click);
  connect(cmdAbout, &QPushButton::clicked, this, &FileFilterDialog::cmdAbout_Click);
  fitToDesign();
}

// Turns the design's twips into pixels: at 15 twips per pixel the default 4725 by 1245 becomes 315
// by 83. Width and height are then each raised to the layout's hint where that is larger, and the
// result is fixed, so the user cannot resize the window.
void FileFilterDialog::fitToDesign() {
  platform::Ui& ui = platform::ui();
  const QSize designed(design_.widthTwips / ui.twipsPerPixelX(), design_.heightTwips / ui.twipsPerPixelY());
  setFixedSize(designed.expandedTo(layout()->sizeHint()));
}

void FileFilterDialog::showEvent(QShowEvent* event) {
  // Centred on the screen, whoever owns it.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // The move has to come first: QDialog places a window over its parent when it is shown without
  // having been moved.
  QDialog::showEvent(event);
}

void FileFilterDialog::pick(const Picker& picker, QLineEdit* box) {
  platform::FileDialogRequest r;
  r.title = picker.title;
  r.filter = picker.filter;
  r.defaultExt = picker.defaultExt;
  // File must exist (open only), path must exist, hide read-only, ask before overwriting.
  r.flags = platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly | platform::cdlOFNOverwritePrompt |
            (picker.save ? 0 : platform::cdlOFNFileMustExist);
  platform::Ui& ui = platform::ui();
  const auto chosen = picker.save ? ui.showSave(r) : ui.showOpen(r);
  // Cancelling the file dialog leaves the box's text as it was.
  if (chosen) box->setText(chosen->fileName);
}

void FileFilterDialog::cmdFromDot_Click() { pick(design_.from, txtFrom); }

void FileFilterDialog::cmdToDot_Click() { pick(design_.to, txtTo); }

void FileFilterDialog::cmdOK_Click() {
  platform::Ui& ui = platform::ui();
  const QString from = txtFrom->text();
  const QString to = txtTo->text();
  if (from.isEmpty() || to.isEmpty()) {
    ui.msgBox(kFilterMissingValues);
    return;
  }
  // Only the source is tested here; what to do about the target is up to convert.
  if (!FileExists(from)) {
    ui.msgBox(filterFileMissing(from));
    return;
  }
  switch (convert(from, to)) {
    case Outcome::Done:
      // Set before accept, so that whoever is told of the closing already finds the path.
      result_ = to;
      accept();
      return;
    case Outcome::Failed:
      ui.msgBox(kFilterErrors);
      return;
    case Outcome::Refused:
      return;
  }
}

void FileFilterDialog::cmdCancel_Click() {
  // An earlier OK may have left a path here if the same dialog is shown again.
  result_.clear();
  // The base class is named because the overridden reject calls this method; a plain reject()
  // would recurse without end.
  QDialog::reject();
}

void FileFilterDialog::reject() { cmdCancel_Click(); }

void FileFilterDialog::cmdAbout_Click() {
  platform::ui().msgBox(design_.aboutTitle + QStringLiteral("\r\nVersion ") + design_.version +
                        QStringLiteral("\r\n\r\nA plug-in of Tessarin 97, made by Marlowen Software."));
}
