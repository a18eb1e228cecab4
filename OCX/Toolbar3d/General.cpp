/*
 * Builds a small dialog that edits the height, width and tall setting of the first selected bar.
 * Selecting bars fills the fields from that bar; user edits set the changed state, which also
 * enables Apply. Apply, or OK when something has changed, writes the fields back to the bar and
 * clears that state. The filling_ flag separates the page's own updates from user edits.
 */
#include "OCX/Toolbar3d/General.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "OCX/Toolbar3d/ChildInput.h"
#include "OCX/Toolbar3d/Toolbar3d.h"

namespace kestova {

namespace {

// A property's text as a whole number, as the property itself converts it.
std::optional<int> wholeNumber(const QString& text) {
  // Blanks around the number are dropped. " 400 " gives 400, while "2.5", "wide" and an empty text
  // give no value.
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}
}  // namespace

General::General(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("General"));
  setWindowTitle(QStringLiteral("General"));
  const int pageHeight = 3495;
  // The extra 40 pixels hold the row of buttons: a gap of 6, the buttons of 26 and 8 left below.
  setFixedSize(PixelsX(5925), PixelsY(pageHeight) + 40);

  chkTall = new QCheckBox(QStringLiteral("&Tall Toolbar"), this);
  chkTall->setObjectName(QStringLiteral("chkTall"));
  chkTall->setGeometry(PixelRect(90, 120, 2700, 285));
  lblButtonHeight = new QLabel(QStringLiteral("ButtonHeight:"), this);
  lblButtonHeight->setObjectName(QStringLiteral("lblButtonHeight"));
  lblButtonHeight->setGeometry(PixelRect(90, 770, 2700, 240));
  txtButtonHeight = new QLineEdit(this);
  txtButtonHeight->setObjectName(QStringLiteral("txtButtonHeight"));
  txtButtonHeight->setGeometry(PixelRect(90, 1020, 2700, 330));
  lblButtonWidth = new QLabel(QStringLiteral("ButtonWidth:"), this);
  lblButtonWidth->setObjectName(QStringLiteral("lblButtonWidth"));
  lblButtonWidth->setGeometry(PixelRect(90, 1420, 2700, 240));
  txtButtonWidth = new QLineEdit(this);
  txtButtonWidth->setObjectName(QStringLiteral("txtButtonWidth"));
  txtButtonWidth->setGeometry(PixelRect(90, 1670, 2700, 330));

  // With no designer around it, the page brings its own OK, Cancel and Apply.
  const int buttonsTop = PixelsY(pageHeight) + 6;
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
  cmdApply->setObjectName(QStringLiteral("cmdApply"));
  const int w = 80;
  const int right = width() - 8;
  // The row is laid out from the right edge: Apply starts 80 pixels left of `right`, Cancel 166
  // and OK 252, which leaves gaps of 6 between them.
  cmdApply->setGeometry(right - w, buttonsTop, w, 26);
  cmdCancel->setGeometry(right - 2 * w - 6, buttonsTop, w, 26);
  cmdOK->setGeometry(right - 3 * w - 12, buttonsTop, w, 26);
  cmdApply->setEnabled(false);
  cmdOK->setDefault(true);

  connect(txtButtonHeight, &QLineEdit::textChanged, this, [this] { txtButtonHeight_Change(); });
  connect(txtButtonWidth, &QLineEdit::textChanged, this, [this] { txtButtonWidth_Change(); });
  // clicked is raised by the user or by click(), not by setChecked, so filling the box from code
  // does not reach this handler.
  connect(chkTall, &QCheckBox::clicked, this, [this] { chkTall_Click(); });
  connect(cmdApply, &QPushButton::clicked, this, [this] { PropertyPage_ApplyChanges(); });
  // Without a change, OK only closes the page and writes nothing to the bar.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    if (changed_) PropertyPage_ApplyChanges();
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void General::setSelectedControls(const QList<Toolbar3d*>& controls) {
  selected_.clear();
  // A QPointer turns null when its bar is destroyed, so the page may outlive the bar; filling and
  // applying then return without touching anything.
  for (Toolbar3d* c : controls) selected_.append(QPointer<Toolbar3d>(c));
  PropertyPage_SelectionChanged();
}

void General::setChanged(bool changed) {
  changed_ = changed;
  cmdApply->setEnabled(changed);
}

void General::PropertyPage_SelectionChanged() {
  Toolbar3d* bar = selected_.isEmpty() ? nullptr : selected_.first().data();
  if (!bar) return;
  // setText raises textChanged at once, and the flag keeps those calls from marking the page as
  // changed. It has to be cleared again before the user can type, or edits would go unnoticed.
  filling_ = true;
  txtButtonHeight->setText(QString::number(bar->ButtonHeight()));
  txtButtonWidth->setText(QString::number(bar->ButtonWidth()));
  chkTall->setChecked(bar->Tall());
  filling_ = false;
  setChanged(false);
}

void General::PropertyPage_ApplyChanges() {
  Toolbar3d* bar = selected_.isEmpty() ? nullptr : selected_.first().data();
  if (!bar) return;
  // Each property on its own: a text that is no whole number (or one the bar
  // refuses) leaves that property as it was and the others still go through.
  if (const std::optional<int> width = wholeNumber(txtButtonWidth->text())) bar->setButtonWidth(*width);
  if (const std::optional<int> height = wholeNumber(txtButtonHeight->text())) bar->setButtonHeight(*height);
  // A check box has no invalid content, so this property is written on every apply, whatever
  // became of the two texts.
  bar->setTall(chkTall->isChecked());
  setChanged(false);
}

void General::txtButtonHeight_Change() {
  if (!filling_) setChanged(true);
}

void General::txtButtonWidth_Change() {
  if (!filling_) setChanged(true);
}

void General::chkTall_Click() {
  if (!filling_) setChanged(true);
}

}  // namespace kestova
