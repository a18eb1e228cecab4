/*
 * Builds the dialog for the buyer's contact details on top of StepDialog, which supplies the
 * buttons and the body layout. The constructor only lays out empty boxes; Form_Load() then fills
 * them from the shared OrderRecord, and store(), run when OK is clicked, copies them back. Cancel
 * skips store(), so the record keeps what it held.
 */
#include "utilities/Order/Step1.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
QLineEdit* line(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  return e;
}
}  // namespace

Step1::Step1(OrderRecord& record, QWidget* parent)
    : StepDialog(record, QStringLiteral("Step1"), QStringLiteral("Step 1"), false, parent) {
  text(QStringLiteral("Please fill out and complete the following form.  Marlowen Software needs this information so "
                      "we can send you product updates."));
  auto* form = new QFormLayout;
  // The boxes are created in the order they appear, because Tab follows creation order;
  // fieldsFirst() only moves the buttons behind the last one.
  txtName = line(this, "txtName");
  txtTitle = line(this, "txtTitle");
  txtCompany = line(this, "txtCompany");
  form->addRow(QStringLiteral("Your Name:"), txtName);
  form->addRow(QStringLiteral("Title:"), txtTitle);
  form->addRow(QStringLiteral("Company:"), txtCompany);
  body()->addLayout(form);
  text(QStringLiteral("Your address (include City, State, and ZIP code).  If ordering outside the United States, "
                      "include all necessary information for us to reach you."));
  txtAddress = lines("txtAddress", 70);
  auto* phones = new QFormLayout;
  txtPhone = line(this, "txtPhone");
  txtWorkPhone = line(this, "txtWorkPhone");
  phones->addRow(QStringLiteral("Phone:"), txtPhone);
  phones->addRow(QStringLiteral("Work Phone:"), txtWorkPhone);
  body()->addLayout(phones);
  text(QStringLiteral("When you have completed this form, click OK to return to the main screen."));
  fieldsFirst(txtName, txtWorkPhone);
  setFixedWidth(420);
}

void Step1::Form_Load() {
  txtName->setText(record_.name);
  txtTitle->setText(record_.title);
  txtCompany->setText(record_.company);
  txtAddress->setPlainText(record_.address);
  txtPhone->setText(record_.phone);
  txtWorkPhone->setText(record_.workPhone);
}

bool Step1::store() {
  record_.name = txtName->text();
  record_.title = txtTitle->text();
  record_.company = txtCompany->text();
  record_.address = txtAddress->toPlainText();
  record_.phone = txtPhone->text();
  record_.workPhone = txtWorkPhone->text();
  // No box is checked, so empty ones complete the step too. frmOrder reads this flag to enable
  // Print, and cancelling a later visit leaves it set.
  record_.step1 = true;
  return true;
}
