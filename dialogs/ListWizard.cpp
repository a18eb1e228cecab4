/*
 * Lets the user put together a list and writes it as tags into a text box. The list widget holds
 * the items: loaded fills it and the combo box from the tokens of the selection, the buttons edit
 * it, and write reads both back and inserts the pieces from ListTokens::Write one after the other
 * at the caret. The combo box index and ListTokens::Type are cast into each other, so their orders
 * have to agree.
 */
#include "dialogs/ListWizard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "editor/TagInsertion.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"

using namespace DialogWidgets;
using ListTokens::Type;

namespace {

constexpr int kBlue = 0xFF0000;

// Keeps the enum's order, because the combo box index is cast to Type: index 3 has to be
// Directory.
QStringList typeNames() {
  QStringList out;
  for (Type t : {Type::Bulleted, Type::Numbered, Type::Menu, Type::Directory}) out << ListTokens::typeName(t);
  return out;
}

}  // namespace

ListWizard::ListWizard(TessarinApp& app, richtext::RichTextBox* target)
    : ElementDialog(app,
                    ElementDialogSpec::make("ListWizard", "ListWizard", "WZ_LIST",
                                            ElementDialogSpec::Source::Selection, InsertMode::TagRoutines),
                    target) {
  auto* welcome = new QLabel(QStringLiteral("Welcome to the ListWizard.  This wizard automates the creation of lists.  "
                                            "Choose a type of list, and then click on the text area below.  Type a "
                                            "list item, and hit enter to add it."),
                             this);
  welcome->setWordWrap(true);
  comList = comboBox(this, "comList", typeNames(), false);
  comList->setCurrentIndex(0);
  txtItem = lineEdit(this, "txtItem");
  lstListItems = new QListWidget(this);
  lstListItems->setObjectName(QStringLiteral("lstListItems"));
  lstListItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
  cmdAdd = button(this, "cmdAdd", QStringLiteral("&Add"));
  cmdRemove = button(this, "cmdRemove", QStringLiteral("&Remove"));
  cmdClear = button(this, "cmdClear", QStringLiteral("&Clear"));
  cmdOK->setText(QStringLiteral("&OK"));
  cmdCancel->setText(QStringLiteral("&Cancel"));
  // Enter adds the item typed.
  cmdOK->setDefault(false);
  // A focused auto-default button takes Enter for itself. With this off, Enter goes to cmdAdd even
  // while OK or Cancel has the focus.
  cmdOK->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);
  cmdAdd->setDefault(true);
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });

  auto* kind = new QHBoxLayout;
  kind->addWidget(new QLabel(QStringLiteral("I'm creating a"), this));
  kind->addWidget(comList);
  kind->addWidget(new QLabel(QStringLiteral("list. "), this));
  kind->addStretch();
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {cmdAdd, cmdRemove, cmdClear}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* entry = new QVBoxLayout;
  entry->addWidget(txtItem);
  entry->addWidget(lstListItems);
  auto* body = new QHBoxLayout;
  body->addLayout(entry, 1);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(welcome);
  layout->addLayout(kind);
  layout->addWidget(new QLabel(QStringLiteral("These are the items that I'd like in my list."), this));
  layout->addLayout(body);
  setMinimumSize(535, 347);
  txtItem->setFocus();
}

void ListWizard::showFor(TessarinApp& app) {
  ListWizard dialog(app);
  dialog.run();
}

// A token file that can't be read leaves the combo box and the list as they were.
void ListWizard::loaded(const QString& tokenFile) {
  const std::optional<platform::TextFileContent> tokens = platform::readTextFile(tokenFile);
  if (!tokens) return;
  // currentIndex is -1 when nothing is chosen, and the max turns that into Bulleted. Tokens
  // without a list give the passed type back.
  const ListTokens::List list =
      ListTokens::Read(tokens->text, static_cast<Type>(std::max(0, comList->currentIndex())));
  comList->setCurrentIndex(static_cast<int>(list.type));
  lstListItems->addItems(list.items);
}

// Blank and repeated items are kept as typed. Selecting the text afterwards lets the next item be
// typed straight over it.
void ListWizard::cmdAdd_Click() {
  lstListItems->addItem(txtItem->text());
  txtItem->selectAll();
  txtItem->setFocus();
}

void ListWizard::cmdRemove_Click() {
  const int current = lstListItems->currentRow();
  if (current < 0) {
    platform::ui().beep();
    return;
  }
  // takeItem gives up the widget's ownership of the row, so it has to be deleted here.
  delete lstListItems->takeItem(current);
}

void ListWizard::cmdClear_Click() { lstListItems->clear(); }

QStringList ListWizard::items() const { return entries(lstListItems); }

QString ListWizard::write(const ElementText&) {
  richtext::RichTextBox& box = *target();
  const bool colouring = TagInsertion::readColours().colouring;
  const int chosen = comList->currentIndex();
  const Type type = static_cast<Type>(chosen);
  QString written;
  int item = 0;
  // With no choice the index is -1 and the null type leaves out the list tags. The items are read
  // once, before the loop, so moving the current row inside it doesn't change what is written.
  for (const ListTokens::Piece& piece : ListTokens::Write(chosen >= 0 ? &type : nullptr, items())) {
    if (piece.tag) {
      // Moves the highlight along with the writing. A closing tag's text is /li and doesn't match,
      // so two items give rows 0 and 1.
      if (piece.text == QLatin1String("li")) lstListItems->setCurrentRow(item++);
      if (colouring) box.setSelColor(kBlue);
      TagInsertion::shortTag(box, app().state(), piece.text);
      written += QLatin1Char('<') + piece.text.toUpper() + QLatin1Char('>');
    } else {
      if (colouring) box.setSelColor(0);
      TagInsertion::textAtCaret(box, app().state(), piece.text);
      written += piece.text;
    }
  }
  // A list with a type ends in a coloured closing tag, so the colour is set back for whatever is
  // inserted next.
  if (colouring) box.setSelColor(0);
  return written;
}
