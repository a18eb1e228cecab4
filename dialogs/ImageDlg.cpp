/*
 * Builds an image tag from one of three pages: a local file, a remote address or a clipart
 * picture. The page showing when OK is clicked decides which build function runs; the others'
 * entries are ignored. The clipart page also copies its picture into the document's folder, so it
 * needs a document that has been saved. A result of `stay` leaves the dialog open for a
 * correction, while closeWithoutInsert ends it with the page's text untouched.
 */
#include "dialogs/ImageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/AlignmentPreview.h"
#include "dialogs/ClipartGallery.h"
#include "dialogs/DialogWidgets.h"
#include "dialogs/ImageElement.h"
#include "dialogs/LinkAddress.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "platform/Paths.h"
#include "platform/Services.h"

using namespace DialogWidgets;

namespace {

// The node's key is kept under its own role, apart from the text shown; in this dialog a picture's
// key is its file path.
constexpr int kKeyRole = Qt::UserRole + 1;

ElementDialogSpec imageSpec() {
  return ElementDialogSpec::make("ImageDlg", "Image", "DL_IMAGE", ElementDialogSpec::Source::None, InsertMode::Coloured);
}

QStringList alignments() {
  return {QStringLiteral("None"), QStringLiteral("Bottom"), QStringLiteral("Middle"), QStringLiteral("Top"),
          QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")};
}

// The caption that marks a document without a file of its own. It also stands for the caption in
// buildLocal when there is no document.
const QString kUntitled = QStringLiteral("Untitled");

}  // namespace

ImageDlg::ImageDlg(TessarinApp& app, richtext::RichTextBox* target) : ElementDialog(app, imageSpec(), target) {
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));

  auto* local = new QWidget;
  txtFilename = lineEdit(local, "txtFilename");
  cmdBrowse = button(local, "cmdBrowse", QStringLiteral("..."));
  txtAlt = lineEdit(local, "txtAlt");
  cboAlign = comboBox(local, "cboAlign", alignments(), false);
  chkIsMap = checkBox(local, "chkIsMap", QStringLiteral("&This image is an image map"));
  picLocal = new AlignmentPreview(local);
  picLocal->setObjectName(QStringLiteral("picLocal"));
  auto* file = new QHBoxLayout;
  file->addWidget(txtFilename);
  file->addWidget(cmdBrowse);
  auto* localForm = new QFormLayout;
  localForm->addRow(label(local, QStringLiteral("Image &Filename:"), txtFilename), file);
  localForm->addRow(QStringLiteral("&Alternate Text:"), txtAlt);
  localForm->addRow(QStringLiteral("Text A&lignment:"), cboAlign);
  localForm->addRow(chkIsMap);
  auto* localLayout = new QHBoxLayout(local);
  localLayout->addLayout(localForm);
  localLayout->addWidget(picLocal);
  TabStrip1->addTab(local, QStringLiteral("Local Image"));

  auto* remote = new QWidget;
  txtURL = lineEdit(remote, "txtURL", QStringLiteral("http://"));
  txtRemoteAlt = lineEdit(remote, "txtRemoteAlt");
  cboRemoteAlign = comboBox(remote, "cboRemoteAlign", alignments(), false);
  chkRemoteIsMap = checkBox(remote, "chkRemoteIsMap", QStringLiteral("T&his image is an image map"));
  picRemote = new AlignmentPreview(remote);
  picRemote->setObjectName(QStringLiteral("picRemote"));
  auto* remoteForm = new QFormLayout;
  remoteForm->addRow(QStringLiteral("Image &URL:"), txtURL);
  remoteForm->addRow(QStringLiteral("Alternate Te&xt:"), txtRemoteAlt);
  remoteForm->addRow(QStringLiteral("Text Ali&gnment:"), cboRemoteAlign);
  remoteForm->addRow(chkRemoteIsMap);
  auto* remoteLayout = new QHBoxLayout(remote);
  remoteLayout->addLayout(remoteForm);
  remoteLayout->addWidget(picRemote);
  TabStrip1->addTab(remote, QStringLiteral("Remote Image"));

  auto* gallery = new QWidget;
  TreeView1 = new QTreeWidget(gallery);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  picGallery = new QLabel(gallery);
  picGallery->setObjectName(QStringLiteral("picGallery"));
  picGallery->setFixedSize(160, 160);
  picGallery->setAlignment(Qt::AlignCenter);
  picGallery->setFrameShape(QFrame::StyledPanel);
  auto* galleryLayout = new QHBoxLayout(gallery);
  galleryLayout->addWidget(TreeView1);
  galleryLayout->addWidget(picGallery);
  TabStrip1->addTab(gallery, QStringLiteral("Clipart Gallery"));

  connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
  connect(cboAlign, &QComboBox::currentTextChanged, this, [this] { cboAlign_Change(); });
  connect(cboRemoteAlign, &QComboBox::currentTextChanged, this, [this] { cboRemoteAlign_Change(); });
  connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabStrip1);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The combo boxes were filled before their signals were connected, so the previews are given the
  // starting alignments by hand.
  cboAlign_Change();
  cboRemoteAlign_Change();
  txtFilename->setFocus();
}

void ImageDlg::showFor(TessarinApp& app) {
  ImageDlg dialog(app);
  dialog.run();
}

void ImageDlg::showClipart(TessarinApp& app) {
  ImageDlg dialog(app);
  // Must be set before `run`, because afterLoad applies it; a call to setTab here would be
  // overridden by that.
  dialog.startTab_ = GalleryTab;
  dialog.run();
}

// Pages are numbered from 1 here and from 0 in the tab widget: the clipart page has index 2 and is
// tab 3.
int ImageDlg::tab() const { return TabStrip1->currentIndex() + 1; }
void ImageDlg::setTab(int tab) { TabStrip1->setCurrentIndex(tab - 1); }

// Resets both alignments, fills the tree and then turns to the starting page, so the clipart page
// already has its nodes when it comes up.
void ImageDlg::afterLoad() {
  cboAlign->setCurrentText(QStringLiteral("None"));
  cboRemoteAlign->setCurrentText(QStringLiteral("None"));
  fillTree();
  setTab(startTab_);
}

void ImageDlg::fillTree() {
  TreeView1->clear();
  std::vector<QTreeWidgetItem*> items;
  for (const ClipartNode& n : ReadClipartGallery(ClipartImagesFolder())) {
    // A node names its parent by position in the list, and a negative value means a top-level
    // node. `items` grows in step with the list, so a parent must come before its children: a node
    // with parent 0 hangs under the first item.
    QTreeWidgetItem* item = n.parent < 0 ? new QTreeWidgetItem(TreeView1) : new QTreeWidgetItem(items[n.parent]);
    item->setText(0, n.text);
    item->setData(0, kKeyRole, n.key);
    items.push_back(item);
  }
}

// No node gives an empty key, so callers can pass the tree's current item without testing it
// first.
QString ImageDlg::nodeKey(const QTreeWidgetItem* node) { return node ? node->data(0, kKeyRole).toString() : QString(); }

// Searches the whole tree from the top and returns the first match, or null when no node has the
// key.
QTreeWidgetItem* ImageDlg::node(const QString& key) const {
  for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
    if (nodeKey(*it) == key) return *it;
  return nullptr;
}

void ImageDlg::cmdBrowse_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Images|*.gif;*.jpg;*.jif|GIF Images|*.gif|JPEG Images|*.jpg;*.jif|All Files|*.*|");
  request.defaultExt = QStringLiteral(".gif");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist;
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showOpen(request);
  // Cancelling leaves the filename and the preview as they were.
  if (!chosen || chosen->fileName.isEmpty()) return;
  txtFilename->setText(chosen->fileName);
  const QPixmap picture(chosen->fileName);
  // A file that does not load as a picture still goes into the box, and the preview keeps the
  // picture it had.
  if (!picture.isNull()) picLocal->setPicture(picture);
}

void ImageDlg::cboAlign_Change() { picLocal->setAlignment(cboAlign->currentText()); }
void ImageDlg::cboRemoteAlign_Change() { picRemote->setAlignment(cboRemoteAlign->currentText()); }

void ImageDlg::TreeView1_NodeClick(QTreeWidgetItem* item) {
  const QString key = nodeKey(item);
  // Folders, and the empty key of no node at all, are not files and clear the preview.
  if (!QFileInfo(key).isFile()) {
    picGallery->clear();
    return;
  }
  // Leaves the preview as it is, unlike the cases above and below that clear it.
  if (IsGalleryFile(key)) return;
  const QPixmap picture(key);
  if (picture.isNull()) {
    picGallery->clear();
    return;
  }
  // Fits the picture into the 160 by 160 label with its proportions kept: 320 by 200 becomes 160
  // by 100. Small pictures are enlarged in the same way.
  picGallery->setPixmap(picture.scaled(picGallery->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

ElementDialog::Built ImageDlg::build() {
  switch (tab()) {
    case RemoteTab:
      return buildRemote();
    case GalleryTab:
      return buildGallery();
    // Any other tab number is treated as the local page.
    default:
      return buildLocal();
  }
}

ElementDialog::Built ImageDlg::buildLocal() {
  const QString file = txtFilename->text();
  if (file.isEmpty()) {
    platform::ui().msgBox(QStringLiteral("You must enter a filename before you can click OK."));
    return Built::stay();
  }
  DocumentWindow* doc = document();
  // The address is worked out from the file and the document's caption, so the tag may hold
  // something other than what was typed. The notice that comes with it is shown before the tag is
  // built.
  const LinkAddress link = MakeLinkAddress(LinkSettings::read(), file, doc ? doc->Caption() : kUntitled, true);
  ShowLinkNotice(link.notice);
  ImageTag tag;
  tag.src = link.address;
  tag.alt = txtAlt->text();
  tag.align = cboAlign->currentText();
  tag.isMap = chkIsMap->isChecked();
  // Measured from the path as entered, not from the address written into the tag.
  tag.size = PictureSize(file);
  // An image has no end tag, so the whole tag goes in as the opening part and the other two stay
  // empty.
  return {Built::Outcome::Insert, {BuildImageTag(tag), {}, {}}};
}

ElementDialog::Built ImageDlg::buildRemote() {
  if (txtURL->text().isEmpty()) {
    platform::ui().msgBox(QStringLiteral("You must enter a valid URL before you can click OK."));
    return Built::stay();
  }
  // `size` is left at its default, since the picture is not fetched to be measured.
  ImageTag tag;
  tag.src = txtURL->text();
  tag.alt = txtRemoteAlt->text();
  tag.align = cboRemoteAlign->currentText();
  tag.isMap = chkRemoteIsMap->isChecked();
  return {Built::Outcome::Insert, {BuildImageTag(tag), {}, {}}};
}

ElementDialog::Built ImageDlg::buildGallery() {
  const QString picture = nodeKey(TreeView1->currentItem());
  // OK needs a picture file. No selection, a folder and a key that IsGalleryFile accepts all end
  // in a beep, with the dialog still open.
  if (picture.isEmpty() || !QFileInfo(picture).isFile() || IsGalleryFile(picture)) {
    platform::ui().beep();
    return Built::stay();
  }
  DocumentWindow* doc = document();
  if (!doc) return Built::closeWithoutInsert();
  // The picture is copied beside the document, and a document still called "Untitled" has no
  // folder to copy into.
  if (doc->Caption() == kUntitled) {
    const int answer = platform::ui().msgBox(
        QStringLiteral("You must save this document before you can use the clipart gallery.  Do you want to do this "
                       "now?"),
        platform::vbYesNo, QStringLiteral("Document Not Saved"));
    if (answer != platform::vbYes) return Built::closeWithoutInsert();
    doc->SaveTheFile();
    // The document is asked for again after the save rather than trusted to be the same. If there
    // is none, or its caption is still "Untitled", there is no folder to copy into and the dialog
    // closes without inserting.
    doc = document();
    if (!doc || doc->Caption() == kUntitled) return Built::closeWithoutInsert();
  }
  // The caption is used as the document's full file name, and its folder part is where the copy
  // goes.
  const std::optional<QString> copy = CopyPictureInto(picture, PathOfFile(doc->Caption()));
  if (!copy) {
    platform::ui().msgBox(QStringLiteral("The picture could not be copied into the document's folder."));
    // A failed copy inserts nothing, so the page gets no tag for a picture that is not there; the
    // user can choose again or cancel.
    return Built::stay();
  }
  ImageTag tag;
  // The copy lies in the document's own folder, so its bare name is enough: a copy at
  // C:\site\cat.gif gives "cat.gif". The name comes from the copy, not from the gallery file.
  tag.src = platform::fileNamePart(*copy);
  // This page has no alternate text box, so `alt` keeps its default and this flag is set, which
  // the other two pages leave alone.
  tag.altAlways = true;
  tag.size = PictureSize(*copy);
  return {Built::Outcome::Insert, {BuildImageTag(tag), {}, {}}};
}

// Hands on the written text as "hi" and the number of the page it came from as "lo", which is 1
// for the local page.
void ImageDlg::setCells(const QString& written) {
  setCell("hi", written);
  setCell("lo", tab());
}
