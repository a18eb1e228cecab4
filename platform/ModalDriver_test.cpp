// The window-driving helpers other tests rely on, used the way they are meant
// to be: inside a ScriptedUi modal driver.
#include "tests/support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "tests/support/ScriptedUi.h"

namespace {

// A small dialog of the kind the suite's windows are: named controls and an OK
// button that reads them.
class SampleDlg : public QDialog {
 public:
  SampleDlg() {
    setObjectName(QStringLiteral("SampleDlg"));
    auto* layout = new QVBoxLayout(this);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    chkShow = new QCheckBox(QStringLiteral("&Show"), this);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    lstItems->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    cboKind = new QComboBox(this);
    cboKind->setObjectName(QStringLiteral("cboKind"));
    cboKind->addItems({QStringLiteral("A"), QStringLiteral("B")});
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    for (QWidget* w : {static_cast<QWidget*>(txtTitle), static_cast<QWidget*>(chkShow),
                       static_cast<QWidget*>(lstItems), static_cast<QWidget*>(cboKind), static_cast<QWidget*>(ok)})
      layout->addWidget(w);
    // Result is filled in before the window hides, so it can be read as soon as the modal call
    // returns. The four texts go through one arg() call, which substitutes in a single pass, so a
    // "%2" typed into the title stays as typed. With no current row in the list the third field is
    // empty instead of a null item being read.
    connect(ok, &QPushButton::clicked, this, [this] {
      result = QStringLiteral("%1|%2|%3|%4")
                   .arg(txtTitle->text(), chkShow->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                        lstItems->currentItem() ? lstItems->currentItem()->text() : QString(),
                        cboKind->currentText());
      hide();
    });
  }
  QLineEdit* txtTitle;
  QCheckBox* chkShow;
  QListWidget* lstItems;
  QComboBox* cboKind;
  QString result;
};

// Fills in each control by object name, presses OK and reads back what the dialog itself saw, so a
// helper that returned true without changing its control would still fail the last check.
TEST(ModalDriver, DrivesTheNamedControlsOfAWindow) {
  ScriptedUi ui;
  SampleDlg dlg;
  // Registered before showModal, because the handler has to be in place when the window comes up.
  // The name is the object name set in the constructor.
  ui.expectModal(QStringLiteral("SampleDlg"), [](QWidget& w) {
    EXPECT_TRUE(ModalDriver::setText(w, QStringLiteral("txtTitle"), QStringLiteral("My page")));
    EXPECT_TRUE(ModalDriver::setChecked(w, QStringLiteral("chkShow"), true));
    EXPECT_TRUE(ModalDriver::pickItem(w, QStringLiteral("lstItems"), QStringLiteral("Two")));
    // Rows count from zero, so row 1 of the combo box is "B".
    EXPECT_TRUE(ModalDriver::pickRow(w, QStringLiteral("cboKind"), 1));
    EXPECT_NE(ModalDriver::findAs<QLineEdit>(w, QStringLiteral("txtTitle")), nullptr);
    // The button's text is "&OK"; the caption is given without the mnemonic mark.
    EXPECT_TRUE(ModalDriver::clickCaption(w, QStringLiteral("OK")));
  });
  platform::ui().showModal(dlg);
  EXPECT_EQ(dlg.result, QStringLiteral("My page|1|Two|B"));
}

// EXPECT_NONFATAL_FAILURE passes when its statement reports exactly one non-fatal failure
// containing the given text. The dialog is never shown here.
TEST(ModalDriver, MissingControlsFailTheTest) {
  SampleDlg dlg;
  EXPECT_NONFATAL_FAILURE(ModalDriver::click(dlg, QStringLiteral("cmdNone")), "no child \"cmdNone\"");
  EXPECT_NONFATAL_FAILURE(ModalDriver::click(dlg, QStringLiteral("txtTitle")), "is not a button");
  EXPECT_NONFATAL_FAILURE(ModalDriver::pickItem(dlg, QStringLiteral("lstItems"), QStringLiteral("Four")),
                          "no entry \"Four\"");
  // The list has three entries, rows 0 to 2, so 3 is the first row out of range.
  EXPECT_NONFATAL_FAILURE(ModalDriver::pickRow(dlg, QStringLiteral("lstItems"), 3), "no row 3");
  // The name is found, but a check box is the wrong kind of control for setText.
  EXPECT_NONFATAL_FAILURE(ModalDriver::setText(dlg, QStringLiteral("chkShow"), QStringLiteral("x")),
                          "takes no text");
}

}  // namespace
