/*
 * Takes the number of copies, shows the price as the number is typed, and stores both in the
 * shared OrderRecord. A text change runs txtNum_Change(), which writes the product into lblTotal;
 * store() reads the total back from that label, so its text is data and must stay something
 * OrderMoney::parse() accepts.
 */
#include "utilities/Order/Step3.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/Services.h"
#include "utilities/Order/OrderMoney.h"

Step3::Step3(OrderRecord& record, QWidget* parent)
    : StepDialog(record, QStringLiteral("Step3"), QStringLiteral("Step 3"), true, parent) {
  text(QStringLiteral("We need to know how many copies you intend to order."));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Number of copies:"), this));
  txtNum = new QLineEdit(this);
  txtNum->setObjectName(QStringLiteral("txtNum"));
  txtNum->setFixedWidth(60);
  row->addWidget(txtNum);
  row->addWidget(new QLabel(QStringLiteral(" X $69.99 = "), this));
  lblTotal = new QLabel(this);
  lblTotal->setObjectName(QStringLiteral("lblTotal"));
  row->addWidget(lblTotal, 1);
  body()->addLayout(row);
  chkSpecial = new QCheckBox(this);
  chkSpecial->setObjectName(QStringLiteral("chkSpecial"));
  auto* special = new QLabel(
      QStringLiteral("&I'm interested in obtaining special or discounted rates for a large order bigger than five (5) "
                     "units.  I understand you will contact me by email, mail, or phone regarding this."),
      this);
  special->setWordWrap(true);
  special->setBuddy(chkSpecial);
  auto* specialRow = new QHBoxLayout;
  specialRow->addWidget(chkSpecial, 0, Qt::AlignTop);
  specialRow->addWidget(special, 1);
  body()->addLayout(specialRow);
  connect(txtNum, &QLineEdit::textChanged, this, &Step3::txtNum_Change);
  fieldsFirst(txtNum, chkSpecial);
  setFixedWidth(420);
}

// Text that is no whole number shows N/A and leaves chkSpecial as it was. Otherwise 4 disables the
// box and 5 enables it.
void Step3::txtNum_Change() {
  const auto n = OrderMoney::wholeNumber(txtNum->text());
  if (!n) {
    lblTotal->setText(QStringLiteral("N/A"));
    return;
  }
  lblTotal->setText(QStringLiteral("$") + OrderMoney::show(*n * OrderMoney::kUnitPriceCents));
  // Five already counts as a large order.
  chkSpecial->setEnabled(*n >= 5);
}

void Step3::Form_Load() {
  txtNum->setText(QString::number(record_.copies));
  // Called directly because setText() sends no textChanged when the text stays the same.
  txtNum_Change();
  // Has to follow txtNum_Change(), which would overwrite the stored total with a computed one.
  lblTotal->setText(OrderMoney::show(record_.totalCents));
  chkSpecial->setChecked(record_.special != 0);
}

bool Step3::store() {
  const auto copies = OrderMoney::wholeNumber(txtNum->text());
  const auto total = OrderMoney::parse(lblTotal->text());
  // The bounds are those of a signed 16-bit integer, so 32768 is refused and the cast below loses
  // nothing.
  if (!copies || *copies < -32768 || *copies > 32767 || !total) {
    platform::ui().msgBox(QStringLiteral("Please enter the number of copies as a whole number."));
    return false;
  }
  record_.copies = static_cast<int>(*copies);
  record_.totalCents = *total;
  record_.special = chkSpecial->isChecked() ? 1 : 0;
  record_.step3 = true;
  return true;
}
