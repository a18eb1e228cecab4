/*
 * Wraps one Qt widget per script control and hides the differences between the kinds behind a
 * common set of calls. The constructor builds the widget with its defaults and keeps it hidden;
 * load() then applies a dialog record and shows it. The kind is fixed at construction, and the
 * static casts in load() and value() rely on makeWidget() having built the matching class. Filling
 * a list, loading and selecting run with the widget's signals blocked, so changes made by code do
 * not look like a user's.
 */
#include "script/ScriptControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "script/DialogInfoFile.h"
#include "script/ScriptPicture.h"
#include "script/ScriptPictureBox.h"
#include "script/ScriptUnits.h"

namespace {

// A user's click turns a check box on or off; only a file or a script greys it.
class ScriptCheckBox : public QCheckBox {
 public:
  // Three states are switched on so that grey can be set by code; nextCheckState() below keeps
  // clicks from reaching it.
  explicit ScriptCheckBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

 protected:
  // A click on a grey box checks it, since anything but checked turns to checked; Qt's own cycle
  // would step through grey as well.
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

QWidget* makeWidget(ControlKind kind, QWidget* parent) {
  switch (kind) {
    case ControlKind::Button:
      return new QPushButton(QStringLiteral("Button"), parent);
    case ControlKind::Label: {
      auto* l = new QLabel(QStringLiteral("Label"), parent);
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return l;
    }
    case ControlKind::Picture:
      return new ScriptPictureBox(true, parent);
    case ControlKind::TextBox:
      return new QLineEdit(QStringLiteral("Text box"), parent);
    case ControlKind::TextArea: {
      auto* t = new QPlainTextEdit(QStringLiteral("Text area"), parent);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      t->setLineWrapMode(QPlainTextEdit::NoWrap);
      return t;
    }
    case ControlKind::CheckBox:
      return new ScriptCheckBox(parent);
    case ControlKind::Option:
      return new QRadioButton(QStringLiteral("Option"), parent);
    case ControlKind::Combo: {
      auto* c = new QComboBox(parent);
      c->setEditable(true);
      // Typed text stays text: Enter adds no entry.
      c->setInsertPolicy(QComboBox::NoInsert);
      c->setEditText(QStringLiteral("Combo"));
      return c;
    }
    case ControlKind::List:
      return new QListWidget(parent);
    case ControlKind::HScroll:
    case ControlKind::VScroll: {
      auto* s = new QScrollBar(kind == ControlKind::HScroll ? Qt::Horizontal : Qt::Vertical, parent);
      // The position changes when the thumb is let go; dragging scrolls.
      s->setTracking(false);
      s->setRange(0, 32767);
      // A click beside the thumb moves the value by 1, where Qt's default page step is 10.
      s->setPageStep(1);
      return s;
    }
    case ControlKind::Image:
      return new ScriptPictureBox(false, parent);
  }
  // Reached only for a value outside the kinds above. The constructor uses the result at once, so
  // a new kind needs its own case.
  return nullptr;
}

}  // namespace

ScriptControl::ScriptControl(ControlKind kind, int index, QWidget* parent)
    : kind_(kind), index_(index), widget_(makeWidget(kind, parent)) {
  // The check box is the one captioned widget whose constructor here takes no text, so its default
  // caption is set afterwards.
  if (kind == ControlKind::CheckBox) static_cast<QCheckBox*>(widget_)->setText(QStringLiteral("Check box"));
  // An explicitly hidden child stays hidden when its parent is shown, so the control appears only
  // once load() shows it.
  widget_->hide();
}

// Deleting a child widget also takes it off its parent, so it is not deleted twice. The pointer is
// a plain one, so the control has to be destroyed before the parent widget is.
ScriptControl::~ScriptControl() { delete widget_; }

// Lists and text areas are Qt scroll areas, whose mouse events arrive at the viewport child;
// watching the outer widget would miss them. For the other kinds the widget itself is returned.
QWidget* ScriptControl::mouseWidget() const {
  if (auto* list = qobject_cast<QListWidget*>(widget_)) return list->viewport();
  if (auto* area = qobject_cast<QPlainTextEdit*>(widget_)) return area->viewport();
  return widget_;
}

// The array is indexed by the kind's integer value, so its order must follow the enum's. If the
// count grows without a new entry here, the last element is a null pointer.
const char* ScriptControl::prefix(ControlKind kind) {
  static const char* const prefixes[kControlKindCount] = {"BTN", "LBL", "PIC", "TXT", "TXA", "CHK",
                                                          "OPT", "COM", "LST", "HSB", "VSB", "IMG"};
  return prefixes[static_cast<int>(kind)];
}

bool ScriptControl::xInLParam(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::TextArea || kind == ControlKind::CheckBox ||
         kind == ControlKind::Option;
}

// Returns an empty string on success, otherwise the picture's error text.
QString ScriptControl::load(const DialogRecord& r) {
  QImage picture;
  if (!r.picture.isEmpty()) {
    ScriptPicture p = ScriptPicture::load(r.picture);
    // The picture is read before anything is changed, so a failure leaves the control with its old
    // properties and visibility.
    if (!p.ok()) return p.error;
    picture = p.image;
  }
  // Signals stay quiet while the file sets the values: no row waits yet.
  const QSignalBlocker quiet(widget_);
  switch (kind_) {
    case ControlKind::Button:
      static_cast<QPushButton*>(widget_)->setText(r.text);
      break;
    case ControlKind::Label:
      static_cast<QLabel*>(widget_)->setText(r.text);
      break;
    case ControlKind::Picture:
    case ControlKind::Image: {
      auto* box = static_cast<ScriptPictureBox*>(widget_);
      box->autoRedraw = r.autoRedraw;
      box->autoSize = r.autoSize;
      box->setStretch(r.stretch);
      box->setPicture(picture);
      break;
    }
    case ControlKind::TextBox:
      static_cast<QLineEdit*>(widget_)->setText(r.text);
      break;
    case ControlKind::TextArea:
      static_cast<QPlainTextEdit*>(widget_)->setPlainText(r.text);
      break;
    case ControlKind::CheckBox: {
      auto* c = static_cast<QCheckBox*>(widget_);
      // 0 is unchecked, 1 is checked and any other number is grey. value() gives grey back as 2,
      // so a record's 7 would read as 2.
      c->setCheckState(r.state == 0 ? Qt::Unchecked : r.state == 1 ? Qt::Checked : Qt::PartiallyChecked);
      c->setText(r.text);
      break;
    }
    case ControlKind::Option: {
      auto* o = static_cast<QRadioButton*>(widget_);
      o->setText(r.text);
      o->setChecked(r.selected);
      break;
    }
    case ControlKind::Combo:
      static_cast<QComboBox*>(widget_)->setEditText(r.text);
      break;
    case ControlKind::List: {
      // Selects the entry of that text; a list just loaded has none.
      auto* l = static_cast<QListWidget*>(widget_);
      const auto found = l->findItems(r.text, Qt::MatchExactly);
      // Of several entries with the same text the first is taken; with no match the selection
      // stays as it was.
      if (!found.isEmpty()) l->setCurrentItem(found.front());
      break;
    }
    case ControlKind::HScroll:
    case ControlKind::VScroll: {
      auto* s = static_cast<QScrollBar*>(widget_);
      // A minimum above the maximum turns the bar round.
      const bool reversed = r.min > r.max;
      // A record with min 100 and max 0 gets the range 0 to 100, drawn and operated from the other
      // end, so the value itself needs no conversion.
      s->setInvertedAppearance(reversed);
      s->setInvertedControls(reversed);
      // The bounds are sorted because Qt, given a maximum below the minimum, would make the
      // minimum the only legal value.
      s->setRange(std::min(r.min, r.max), std::max(r.min, r.max));
      // Must follow setRange(), because the value is clamped to the range in force: a record's -5
      // would become 0 under the constructor's 0 to 32767.
      s->setValue(r.value);
      break;
    }
  }
  // Twips become pixels per axis: the flag is false for left and width, true for top and height.
  widget_->setGeometry(ScriptUnits::toPixels(r.left, false), ScriptUnits::toPixels(r.top, true),
                       ScriptUnits::toPixels(r.width, false), ScriptUnits::toPixels(r.height, true));
  if (kind_ == ControlKind::Picture) {
    auto* box = static_cast<ScriptPictureBox*>(widget_);
    // Comes after setGeometry(), which would otherwise put the record's size back. The position
    // stays, and without a picture the record's size stands; Image controls are not resized here.
    if (box->autoSize && !picture.isNull()) box->resize(box->pictureSize());
  }
  widget_->show();
  return {};
}

QString ScriptControl::value() const {
  switch (kind_) {
    case ControlKind::TextBox:
      return static_cast<QLineEdit*>(widget_)->text();
    case ControlKind::TextArea:
      // Qt separates lines with a bare LF, while scripts get CR LF: "a", LF, "b" is returned with
      // a CR before the LF.
      return static_cast<QPlainTextEdit*>(widget_)->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    case ControlKind::CheckBox: {
      const Qt::CheckState s = static_cast<QCheckBox*>(widget_)->checkState();
      return QString::number(s == Qt::Unchecked ? 0 : s == Qt::Checked ? 1 : 2);
    }
    case ControlKind::Option:
      return static_cast<QRadioButton*>(widget_)->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    case ControlKind::HScroll:
    case ControlKind::VScroll:
      return QString::number(static_cast<QScrollBar*>(widget_)->value());
    case ControlKind::Combo:
      return static_cast<QComboBox*>(widget_)->currentText();
    case ControlKind::List: {
      auto* l = static_cast<QListWidget*>(widget_);
      // Reads the selection rather than the current row, so a list with nothing selected gives an
      // empty string.
      const auto selected = l->selectedItems();
      return selected.isEmpty() ? QString() : selected.front()->text();
    }
    case ControlKind::Button:
      return static_cast<QPushButton*>(widget_)->text();
    case ControlKind::Label:
      return static_cast<QLabel*>(widget_)->text();
    case ControlKind::Picture:
    case ControlKind::Image:
      return {};
  }
  return {};
}

void ScriptControl::addItem(const QString& text) {
  const QSignalBlocker quiet(widget_);
  if (auto* l = qobject_cast<QListWidget*>(widget_)) {
    l->addItem(text);
  } else if (auto* c = qobject_cast<QComboBox*>(widget_)) {
    // The first entry would become the combo box's text; its text stays.
    const QString typed = c->currentText();
    // Taken before the insertion, because Qt makes the first entry added to an empty combo box the
    // current one. An index of -1 means the text was typed or preset, and it is put back below;
    // with an entry already chosen nothing needs restoring.
    const int current = c->currentIndex();
    c->addItem(text);
    if (current < 0) {
      c->setCurrentIndex(-1);
      c->setEditText(typed);
    }
  }
}

int ScriptControl::itemCount() const {
  if (auto* l = qobject_cast<QListWidget*>(widget_)) return l->count();
  if (auto* c = qobject_cast<QComboBox*>(widget_)) return c->count();
  return 0;
}

void ScriptControl::select(int position) {
  const QSignalBlocker quiet(widget_);
  if (auto* l = qobject_cast<QListWidget*>(widget_)) {
    if (position < 0) {
      l->clearSelection();
      // Clearing the selection leaves the current row in place, so that is reset separately.
      l->setCurrentRow(-1);
    } else {
      l->setCurrentRow(position);
    }
  } else if (auto* c = qobject_cast<QComboBox*>(widget_)) {
    // A negative position leaves the combo box without a current entry, which also empties its
    // edit text.
    c->setCurrentIndex(position);
  }
}
