/*
 * Asks for the buyer's email address and two choices about mailings, and keeps them in the shared
 * OrderRecord. Form_Load() turns the record's numbers into check marks, and store() turns the
 * marks back into numbers when OK is clicked. Form_Load() has to run before the dialog is shown,
 * or the boxes show the constructor's settings instead of the record's.
 */
#include "utilities/Order/Step2.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

Step2::Step2(OrderRecord& record, QWidget* parent)
    : StepDialog(record, QStringLiteral("Step2"), QStringLiteral("Step 2"), true, parent) {
  text(QStringLiteral("We need to know some information about your email and your email account.  Please fill this "
                      "form out and then click OK."));
  txtEmail = new QLineEdit(this);
  txtEmail->setObjectName(QStringLiteral("txtEmail"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Your Email Address:"), txtEmail);
  body()->addLayout(form);
  text(QStringLiteral("Marlowen Software will *NOT* give your email address OR personal information to ANY "
                      "companies.  We think our customers deserve privacy, and that's exactly what we intend to give "
                      "them.  No one likes unsolicited email arriving in their mailbox."));
  // Checked in the design; the load clears them from the record.
  chkUpdate = new QCheckBox(QStringLiteral("&I'd like to receive periodic product information by email."), this);
  chkUpdate->setObjectName(QStringLiteral("chkUpdate"));
  chkUpdate->setChecked(true);
  chkPUp = new QCheckBox(QStringLiteral("I'd like to be notified when a new version of Tessarin is &released."), this);
  chkPUp->setObjectName(QStringLiteral("chkPUp"));
  chkPUp->setChecked(true);
  body()->addWidget(chkUpdate);
  body()->addWidget(chkPUp);
  fieldsFirst(txtEmail, chkPUp);
  setFixedWidth(420);
}

void Step2::Form_Load() {
  txtEmail->setText(record_.email);
  // Any value other than 0 shows as a check mark, while store() writes just 1 or 0.
  chkUpdate->setChecked(record_.subscribe != 0);
  chkPUp->setChecked(record_.notify != 0);
}

bool Step2::store() {
  record_.email = txtEmail->text();
  record_.subscribe = chkUpdate->isChecked() ? 1 : 0;
  record_.notify = chkPUp->isChecked() ? 1 : 0;
  // The address is taken as typed, so an empty one completes the step as well.
  record_.step2 = true;
  return true;
}
