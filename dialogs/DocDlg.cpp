/*
 * Edits a document's head and body settings on four tabs. The path is a circle: loaded parses the
 * source into a DocumentHead, showFields spreads it over the controls, fields() gathers it again,
 * and build and write put the new text over the start of the document. Between those steps
 * colours_ holds the colour of each element, as the value box shows one at a time, and bodyExtra_
 * carries a value that has no control. The flag showing_ keeps a colour set by code from being
 * taken for typing.
 */
#include "dialogs/DocDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/ColourPreview.h"
#include "dialogs/DialogWidgets.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"

using namespace DialogWidgets;

namespace {

ElementDialogSpec documentSpec() {
  ElementDialogSpec s = ElementDialogSpec::make("DocDlg", "Document", "DL_DOCUMENT", ElementDialogSpec::Source::Document,
                                                InsertMode::Uncoloured);
  s.placement = ElementDialogSpec::Placement::WindowSystem;
  return s;
}

// The element list, sorted as it shows.
const struct {
  const char* text;
  // An index into colours_, not a row number: Text is at row 2 here whatever its value in
  // DocumentHead.
  int element;
} kElements[] = {{"Active Hyperlink", DocumentHead::ActiveLink},
                 {"Background", DocumentHead::Background},
                 {"Text", DocumentHead::Text},
                 {"Unvisited Hyperlink", DocumentHead::Link},
                 {"Visited Hyperlink", DocumentHead::VisitedLink}};

}  // namespace

// Gives -1 for a row outside the table, which includes the -1 that Qt reports when no row is
// current. The 5 here and in rowOfElement must follow the number of entries in kElements.
int DocDlg::elementOfRow(int row) { return row >= 0 && row < 5 ? kElements[row].element : -1; }
int DocDlg::rowOfElement(int element) {
  for (int row = 0; row < 5; ++row)
    if (kElements[row].element == element) return row;
  return -1;
}

DocDlg::DocDlg(TessarinApp& app, richtext::RichTextBox* target) : ElementDialog(app, documentSpec(), target) {
  // No close box: OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));

  // The pages are made without a parent; addTab hands each one to TabStrip1, which then owns it.
  auto* general = new QWidget;
  txtTitle = lineEdit(general, "txtTitle");
  txtAuthor = lineEdit(general, "txtAuthor");
  txtEmail = lineEdit(general, "txtEmail");
  // Editable, so a document type that is not among the offered ones can still be shown and
  // returned.
  cboDocType = comboBox(general, "cboDocType", DocumentHead::docTypes(), true);
  cboDocType->setMinimumWidth(360);
  auto* generalForm = new QFormLayout(general);
  generalForm->addRow(QStringLiteral("Document &Title:"), txtTitle);
  generalForm->addRow(QStringLiteral("&Author:"), txtAuthor);
  generalForm->addRow(QStringLiteral("Author &Email:"), txtEmail);
  generalForm->addRow(QStringLiteral("&Document Type:"), cboDocType);
  TabStrip1->addTab(general, QStringLiteral("General"));

  auto* colors = new QWidget;
  picPreview = new ColourPreview(colors);
  picPreview->setObjectName(QStringLiteral("picPreview"));
  lstElement = new QListWidget(colors);
  lstElement->setObjectName(QStringLiteral("lstElement"));
  // Rows are added in table order and must stay so, because elementOfRow and rowOfElement
  // translate by position.
  for (const auto& e : kElements) lstElement->addItem(QLatin1String(e.text));
  txtValue = lineEdit(colors, "txtValue", QStringLiteral("#000000"));
  auto* colorsLayout = new QGridLayout(colors);
  // Spans three rows, so the preview stands beside the label, the list and the value box together.
  colorsLayout->addWidget(picPreview, 0, 0, 3, 1);
  colorsLayout->addWidget(new QLabel(QStringLiteral("Element:"), colors), 0, 1);
  colorsLayout->addWidget(lstElement, 1, 1);
  auto* value = new QFormLayout;
  value->addRow(QStringLiteral("&Value:"), txtValue);
  colorsLayout->addLayout(value, 2, 1);
  TabStrip1->addTab(colors, QStringLiteral("Colors"));

  auto* appearance = new QWidget;
  chkBackground = checkBox(appearance, "chkBackground", QStringLiteral("&Use background image"));
  txtBackground = lineEdit(appearance, "txtBackground");
  // Agrees with the unticked box; afterwards showFields and chkBackground_Click keep the two in
  // step.
  txtBackground->setEnabled(false);
  lstCustom = new QListWidget(appearance);
  lstCustom->setObjectName(QStringLiteral("lstCustom"));
  cmdAddCustom = button(appearance, "cmdAddCustom", QStringLiteral("&Add..."));
  cmdRemoveCustom = button(appearance, "cmdRemoveCustom", QStringLiteral("&Remove"));
  auto* customButtons = new QHBoxLayout;
  customButtons->addStretch();
  customButtons->addWidget(cmdAddCustom);
  customButtons->addWidget(cmdRemoveCustom);
  auto* appearanceLayout = new QVBoxLayout(appearance);
  appearanceLayout->addWidget(chkBackground);
  appearanceLayout->addWidget(new QLabel(QStringLiteral("Filename or URL for image:"), appearance));
  appearanceLayout->addWidget(txtBackground);
  appearanceLayout->addWidget(new QLabel(QStringLiteral("Custom head tags:"), appearance));
  appearanceLayout->addWidget(lstCustom);
  appearanceLayout->addLayout(customButtons);
  TabStrip1->addTab(appearance, QStringLiteral("Appearance"));

  auto* server = new QWidget;
  lstMeta = new QListWidget(server);
  lstMeta->setObjectName(QStringLiteral("lstMeta"));
  cmdAddMeta = button(server, "cmdAddMeta", QStringLiteral("A&dd..."));
  cmdRemoveMeta = button(server, "cmdRemoveMeta", QStringLiteral("R&emove"));
  auto* metaButtons = new QHBoxLayout;
  metaButtons->addStretch();
  metaButtons->addWidget(cmdAddMeta);
  metaButtons->addWidget(cmdRemoveMeta);
  auto* serverLayout = new QVBoxLayout(server);
  serverLayout->addWidget(new QLabel(QStringLiteral("META tags:"), server));
  serverLayout->addWidget(lstMeta);
  serverLayout->addLayout(metaButtons);
  TabStrip1->addTab(server, QStringLiteral("Server Information"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabStrip1);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Connected once all the controls exist, because the handlers reach beyond their sender: a new
  // row here changes txtValue and the preview.
  connect(lstElement, &QListWidget::currentRowChanged, this, [this] { lstElement_Click(); });
  // Unlike textEdited, textChanged also fires on setText, which is why showing_ is needed.
  connect(txtValue, &QLineEdit::textChanged, this, [this] { txtValue_Change(); });
  connect(picPreview, &ColourPreview::elementClicked, this, [this](int e) { picPreview_Click(e); });
  connect(chkBackground, &QCheckBox::toggled, this, [this] { chkBackground_Click(); });
  connect(cmdAddCustom, &QPushButton::clicked, this, [this] { cmdAddCustom_Click(); });
  connect(cmdRemoveCustom, &QPushButton::clicked, this, [this] { cmdRemoveCustom_Click(); });
  connect(cmdAddMeta, &QPushButton::clicked, this, [this] { cmdAddMeta_Click(); });
  connect(cmdRemoveMeta, &QPushButton::clicked, this, [this] { cmdRemoveMeta_Click(); });
  // Starts from an empty DocumentHead, which also gives the preview its first colours.
  showFields({});
}

void DocDlg::showFor(TessarinApp& app) {
  DocDlg dialog(app);
  dialog.run();
}

void DocDlg::loaded(const QString&) {
  // The fields come from the document's own text, read as the head reader
  // reads it, so that what is carried over and what is read agree.
  showFields(ReadDocumentHead(source()));
}

DocumentHead DocDlg::fields() const {
  DocumentHead h;
  h.docType = cboDocType->currentText();
  h.title = txtTitle->text();
  h.author = txtAuthor->text();
  h.email = txtEmail->text();
  h.meta = entries(lstMeta);
  h.custom = entries(lstCustom);
  h.useBackground = chkBackground->isChecked();
  // Passed on even when the box is unticked; useBackground carries that state separately.
  h.background = txtBackground->text();
  h.colours = colours_;
  // Handed through as showFields received it; leaving it out would drop it from the value that
  // build uses.
  h.bodyExtra = bodyExtra_;
  return h;
}

void DocDlg::showFields(const DocumentHead& h) {
  showing_ = true;
  setComboText(cboDocType, h.docType);
  txtTitle->setText(h.title);
  txtAuthor->setText(h.author);
  txtEmail->setText(h.email);
  lstMeta->clear();
  lstMeta->addItems(h.meta);
  lstCustom->clear();
  lstCustom->addItems(h.custom);
  chkBackground->setChecked(h.useBackground);
  txtBackground->setText(h.background);
  // Set directly as well, since toggled does not fire when the tick stays as it was.
  txtBackground->setEnabled(h.useBackground);
  colours_ = h.colours;
  bodyExtra_ = h.bodyExtra;
  showing_ = false;
  updatePreview();
}

// The preview is given the whole set of colours, so this has to follow every change to colours_
// that should show.
void DocDlg::updatePreview() { picPreview->setColours(colours_); }

void DocDlg::lstElement_Click() {
  const int element = elementOfRow(lstElement->currentRow());
  // With no current row the index would be -1, outside colours_.
  if (element < 0) return;
  // The setText below fires textChanged; the flag makes txtValue_Change return at once, so loading
  // a colour does not count as an edit.
  showing_ = true;
  txtValue->setText(colours_[static_cast<size_t>(element)]);
  showing_ = false;
  updatePreview();
}

void DocDlg::txtValue_Change() {
  const int element = elementOfRow(lstElement->currentRow());
  // Text typed while no element is selected has no colour to go to and is not stored.
  if (showing_ || element < 0) return;
  // Stored at every keystroke as it stands, so on the way to "#FF0000" the partial "#FF" is held
  // and previewed too.
  colours_[static_cast<size_t>(element)] = txtValue->text();
  updatePreview();
}

void DocDlg::picPreview_Click(int element) {
  // An element missing from the table gives row -1, which clears the current row; lstElement_Click
  // then returns early.
  lstElement->setCurrentRow(rowOfElement(element));
  // Clicking the element that is already current changes no row and raises no signal, so the value
  // box is reloaded by this call. After a real row change the handler runs a second time with the
  // same result.
  lstElement_Click();
}

void DocDlg::chkBackground_Click() { txtBackground->setEnabled(chkBackground->isChecked()); }

void DocDlg::cmdAddCustom_Click() {
  const QString tag =
      platform::ui().inputBox(QStringLiteral("Please type the custom tag you want to insert."), QStringLiteral("Custom Tag"));
  // An empty answer adds no entry.
  if (!tag.isEmpty()) lstCustom->addItem(tag);
}

void DocDlg::cmdRemoveCustom_Click() {
  // An entry can be current without being selected, so both are tested. Deleting the item also
  // takes it out of the list.
  if (QListWidgetItem* entry = lstCustom->currentItem(); entry && entry->isSelected()) delete entry;
}

void DocDlg::cmdAddMeta_Click() {
  const QString tag = platform::ui().inputBox(QStringLiteral("Type the meta tag and any attributes it has into the box below."),
                                              QStringLiteral("Meta Tag"));
  if (!tag.isEmpty()) lstMeta->addItem(tag);
}

void DocDlg::cmdRemoveMeta_Click() {
  QListWidgetItem* entry = lstMeta->currentItem();
  if (!entry || !entry->isSelected()) return;
  // The match may be anywhere in the entry, minds letter case and needs no closing quote, so
  // longer names that begin with Generator are kept as well.
  if (entry->text().contains(QLatin1String("HTTP-EQUIV=\"Generator"))) {
    platform::ui().msgBox(QStringLiteral("Cannot delete the Generator item."));
    return;
  }
  delete entry;
}

// The complete head goes into the first of the three parts, and the other two stay empty.
ElementDialog::Built DocDlg::build() { return {Built::Outcome::Insert, {BuildDocumentHead(fields()), {}, {}}}; }

QString DocDlg::write(const ElementText& element) {
  richtext::RichTextBox* box = target();
  // The selection must be made before the base class writes, so that the new head replaces the old
  // one. If HeadReplaceLength gives 120, characters 0 to 119 are selected and the text after them
  // stays outside the selection.
  box->model().select(0, static_cast<int>(HeadReplaceLength(box->Text())));
  return ElementDialog::write(element);
}
