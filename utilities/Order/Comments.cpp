/*
 * Builds the page of optional questions and moves its answers between the widgets and the shared
 * order record. The constructor only lays out the fields, Form_Load() fills them from the record,
 * and store() writes them back. A field added to the page has to appear in all three places, or
 * its answer is lost between two openings.
 */
#include "utilities/Order/Comments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

Comments::Comments(OrderRecord& record, QWidget* parent)
    : StepDialog(record, QStringLiteral("Comments"), QStringLiteral("Comments"), true, parent) {
  text(QStringLiteral("We'd like to hear what you think about Tessarin.  Please fill in as many fields below as you "
                      "feel comfortable with.  Your feedback is always appreciated."));
  text(QStringLiteral("Where did you hear about Tessarin?"));
  comHear = new QComboBox(this);
  comHear->setObjectName(QStringLiteral("comHear"));
  // Editable, so a buyer can type a source that is not in the list.
  comHear->setEditable(true);
  comHear->setInsertPolicy(QComboBox::InsertAlphabetically);
  QStringList sources{QString(),
                      QStringLiteral("Book"),
                      QStringLiteral("List of Web Editors"),
                      QStringLiteral("Magazine Review"),
                      QStringLiteral("Other (Specify)"),
                      QStringLiteral("Other Internet Software Archive"),
                      QStringLiteral("Recommended by Friend"),
                      QStringLiteral("Search Engine"),
                      QStringLiteral("Web Shelf Software Archive"),
                      QStringLiteral("Marlowen Software Web Site"),
                      QStringLiteral("Tessarin 97 Home Page")};
  // Sorting keeps the empty entry at index 0, which leaves the box blank until something is
  // chosen. It also puts the list in the order that InsertAlphabetically relies on when a typed
  // entry is added.
  sources.sort(Qt::CaseInsensitive);
  comHear->addItems(sources);
  body()->addWidget(comHear);
  text(QStringLiteral("What is your favorite or most used feature in Tessarin?  What do you like about it?"));
  txtFav = lines("txtFav", 54);
  text(QStringLiteral("What is your least favorite feature?  What don't you like about it?  How could we improve it?"));
  txtLeast = lines("txtLeast", 54);
  text(QStringLiteral("Any other comments you might have about Tessarin:"));
  txtComments = lines("txtComments", 54);
  chkRecommend = new QCheckBox(QStringLiteral("&I'd recommend Tessarin to a friend."), this);
  chkRecommend->setObjectName(QStringLiteral("chkRecommend"));
  chkQuote = new QCheckBox(QStringLiteral("I like Tessarin!  You may &quote me in future articles and publications."), this);
  chkQuote->setObjectName(QStringLiteral("chkQuote"));
  body()->addWidget(chkRecommend);
  body()->addWidget(chkQuote);
  fieldsFirst(comHear, chkQuote);
  setFixedWidth(440);
}

void Comments::Form_Load() {
  // Since the box is editable, this sets the text even when no entry equals it, so a typed source
  // such as "A friend's blog" reappears.
  comHear->setCurrentText(record_.heardFrom);
  txtFav->setPlainText(record_.favourite);
  txtLeast->setPlainText(record_.leastFavourite);
  txtComments->setPlainText(record_.comments);
  // A value other than 0 ticks the box; store() writes back just 0 or 1.
  chkRecommend->setChecked(record_.recommend != 0);
  chkQuote->setChecked(record_.quote != 0);
}

// Returns true whatever was entered, because blank answers are allowed here. The step flags of the
// record stay untouched, so comments do not count as one of the three steps.
bool Comments::store() {
  record_.heardFrom = comHear->currentText();
  record_.favourite = txtFav->toPlainText();
  record_.leastFavourite = txtLeast->toPlainText();
  record_.comments = txtComments->toPlainText();
  record_.recommend = chkRecommend->isChecked() ? 1 : 0;
  record_.quote = chkQuote->isChecked() ? 1 : 0;
  return true;
}
