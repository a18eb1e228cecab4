/*
 * Steps the user through four pages, with page_ as the one record of where the wizard stands: the
 * Next and Back handlers change it and UpdateSlides then brings the buttons and the visible page
 * into line. Showing page 1 reads the package file named on page 0 into package_ and fills the
 * tick list. Finish leads to Doit, which turns package_, the ticks and the backup choice into a
 * plan and runs the installer on it. While that runs, installing_ is set and both the close and
 * key handlers refuse to act. Form_Load supplies the starting texts and has to be called once the
 * window is constructed.
 */
#include "utilities/Renewick/frmRenw.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/FileExists.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "utilities/Renewick/Confinement.h"
#include "utilities/Renewick/InstallPlan.h"
#include "utilities/Renewick/Installer.h"

namespace {

const QString kCategoriesText = QStringLiteral(
    "The installation information file you chose will update the following categories of files.  If you do not "
    "want to update a category, remove the check mark next to it.");
const QString kMissingText = QStringLiteral(
    "The file you specified does not exist.  Click the Back button to return to the previous page and make another "
    "selection.");
const QString kInvalidText = QStringLiteral(
    "The file you specified is an old or invalid setup file.  Click the Back button to make another selection.");

QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setWordWrap(true);
  return l;
}

// With auto-default on, a focused QPushButton would click itself on Return; with it off, the key
// can reach the window's keyPressEvent, which takes it as Next.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

// The wizard's picture, drawn rather than shipped: a deep blue field with a
// band of light and the suite's name across its foot.
QPixmap wizardPicture(int width, int height) {
  QPixmap pixmap(width, height);
  QPainter p(&pixmap);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0.0, QColor(12, 30, 90));
  sky.setColorAt(1.0, QColor(40, 110, 170));
  // A new QPixmap holds undefined pixels, so the gradient has to cover the whole rectangle before
  // anything else is drawn.
  p.fillRect(pixmap.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 40, 200));
  // In a picture of 150 by 200 pixels this is a disc of radius 50 round the point (75, 66).
  p.drawEllipse(QPoint(width / 2, height / 3), width / 3, width / 3);
  // Text is drawn with the pen, which was switched off to give the disc no outline, so it must be
  // set again here.
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setBold(true);
  font.setPointSize(14);
  p.setFont(font);
  p.drawText(QRect(0, height - 60, width, 50), Qt::AlignCenter, QStringLiteral("Tessarin 97"));
  return pixmap;
}

}  // namespace

// Creates the widgets, then lays them out, then connects them; the connections need the buttons
// that buildPages makes.
frmRenw::frmRenw(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmRenw"));
  setWindowTitle(QStringLiteral("System Updater"));
  platform::Ui& ui = platform::ui();
  const int tx = ui.twipsPerPixelX();
  const int ty = ui.twipsPerPixelY();

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Sizes are given in twips and divided down to pixels: at 15 twips per pixel this picture is 150
  // by 200.
  Image1->setPixmap(wizardPicture(2250 / tx, 3000 / ty));
  // A QLabel has no clicked signal, so the window watches the label's events and eventFilter picks
  // out the mouse release.
  Image1->installEventFilter(this);
  picSlide = new QStackedWidget(this);
  picSlide->setObjectName(QStringLiteral("picSlide"));
  // picSlide must exist by now, because buildPages ends by adding the pages to it.
  buildPages();

  cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdBack = button(this, "cmdBack", QStringLiteral("< &Back"));
  cmdNext = button(this, "cmdNext", QStringLiteral("&Next >"));
  cmdNext->setDefault(true);
  cmdBack->setEnabled(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(picSlide, 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdBack);
  buttons->addWidget(cmdNext);
  grid->addLayout(buttons, 1, 1);
  grid->setColumnStretch(1, 1);

  connect(cmdFile, &QPushButton::clicked, this, &frmRenw::cmdFile_Click);
  connect(chkAutoBack, &QCheckBox::clicked, this, &frmRenw::chkAutoBack_Click);
  connect(cmdNext, &QPushButton::clicked, this, &frmRenw::cmdNext_Click);
  connect(cmdBack, &QPushButton::clicked, this, &frmRenw::cmdBack_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmRenw::cmdCancel_Click);
  connect(cmdDetails, &QPushButton::clicked, this, &frmRenw::cmdDetails_Click);
  connect(cmdFinish, &QPushButton::clicked, this, &frmRenw::cmdFinish_Click);

  const QSize designed(5955 / tx, 2985 / ty);
  // At 15 twips per pixel the designed size is 397 by 199. expandedTo takes the larger value in
  // each direction, so the window becomes 577 wide and as high as the layout needs, but not below
  // 199.
  setFixedSize(designed.expandedTo(QSize(designed.width() + 180, layout()->sizeHint().height())));
}

// The pages are made without a parent and belong to picSlide once the loop at the end has added
// them. Each label, field and button is a child of its page and goes with it.
void frmRenw::buildPages() {
  auto* page0 = new QWidget;
  page0->setObjectName(QStringLiteral("picSlide(0)"));
  Label1 = label(page0, "Label1",
                 QStringLiteral("Welcome to the Tessarin 97 System Update Tool.  This tool will update your "
                                "installation of Tessarin with new versions of files."));
  Label3 = label(page0, "Label3",
                 QStringLiteral("The System Update Tool first needs to know the location of the installation "
                                "information file you want to use."));
  Label2 = label(page0, "Label2", QStringLiteral("Name of installation information file:"));
  txtFilename = new QLineEdit(page0);
  txtFilename->setObjectName(QStringLiteral("txtFilename"));
  cmdFile = button(page0, "cmdFile", QStringLiteral("..."));
  cmdFile->setFixedWidth(cmdFile->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
  Label4 = label(page0, "Label4", QStringLiteral("Click Next to proceed."));
  auto* l0 = new QGridLayout(page0);
  l0->addWidget(Label1, 0, 0, 1, 2);
  l0->addWidget(Label3, 1, 0, 1, 2);
  l0->addWidget(Label2, 2, 0, 1, 2);
  l0->addWidget(txtFilename, 3, 0);
  l0->addWidget(cmdFile, 3, 1);
  l0->addWidget(Label4, 4, 0, 1, 2);
  l0->setRowStretch(5, 1);

  auto* page1 = new QWidget;
  page1->setObjectName(QStringLiteral("picSlide(1)"));
  // Left empty because UpdateSlides writes either the instructions or the reason for a refusal
  // here on each visit to page 1.
  lblCat = label(page1, "lblCat", QString());
  lstUpdate = new QListWidget(page1);
  lstUpdate->setObjectName(QStringLiteral("lstUpdate"));
  lblDetail = label(page1, "lblDetail", QStringLiteral("Click Details to get more information on this category."));
  cmdDetails = button(page1, "cmdDetails", QStringLiteral("&Details"));
  auto* l1 = new QGridLayout(page1);
  l1->addWidget(lblCat, 0, 0, 1, 2);
  l1->addWidget(lstUpdate, 1, 0, 1, 2);
  l1->addWidget(lblDetail, 2, 0);
  l1->addWidget(cmdDetails, 2, 1);
  l1->setRowStretch(1, 1);

  auto* page2 = new QWidget;
  page2->setObjectName(QStringLiteral("picSlide(2)"));
  Label7 = label(page2, "Label7",
                 QStringLiteral("During the installation, some files may need to be replaced with a newer version.  "
                                "The System Update Tool can automatically make a backup copy of replaced files, if "
                                "you wish."));
  chkAutoBack = new QCheckBox(QStringLiteral("&Back up replaced files to:"), page2);
  chkAutoBack->setObjectName(QStringLiteral("chkAutoBack"));
  // Ticked to match txtBackup, which starts enabled. chkAutoBack_Click keeps the two in step, but
  // it hangs on the clicked signal, which setChecked does not emit.
  chkAutoBack->setChecked(true);
  txtBackup = new QLineEdit(page2);
  txtBackup->setObjectName(QStringLiteral("txtBackup"));
  Label8 = label(page2, "Label8", QStringLiteral("Click Next to proceed."));
  auto* l2 = new QVBoxLayout(page2);
  l2->addWidget(Label7);
  l2->addWidget(chkAutoBack);
  l2->addWidget(txtBackup);
  l2->addWidget(Label8);
  l2->addStretch(1);

  auto* page3 = new QWidget;
  page3->setObjectName(QStringLiteral("picSlide(3)"));
  Label9 = label(page3, "Label9",
                 QStringLiteral("The System Update Tool now has all the information it needs to begin installing the "
                                "selected information file.  If you wish to review your changes, use the back button "
                                "to return to previous pages."));
  Label10 = label(page3, "Label10", QStringLiteral("When you're ready to install, click Finish."));
  cmdFinish = button(page3, "cmdFinish", QStringLiteral("&Finish"));
  lblProg = label(page3, "lblProg", QStringLiteral("Percent Complete:"));
  ProgressBar1 = new QProgressBar(page3);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  // The progress widgets stay hidden until cmdFinish_Click shows them; Doit hides them again when
  // it ends without finishing an installation.
  lblProg->hide();
  ProgressBar1->hide();
  auto* l3 = new QVBoxLayout(page3);
  l3->addWidget(Label9);
  l3->addWidget(Label10);
  l3->addWidget(cmdFinish, 0, Qt::AlignLeft);
  l3->addWidget(lblProg);
  l3->addWidget(ProgressBar1);
  l3->addStretch(1);

  // The order of this list gives page_ its meaning, since UpdateSlides uses page_ directly as the
  // stack's index.
  for (QWidget* page : {page0, page1, page2, page3}) picSlide->addWidget(page);
}

// Only puts the path into the field; whether the file exists or is valid is first checked when
// page 1 is shown.
void frmRenw::Form_Load(const QString& commandLine) {
  txtBackup->setText(platform::joinPath(platform::programFolder(), QStringLiteral("Backup")));
  if (!commandLine.isEmpty()) txtFilename->setText(commandLine);
  page_ = 0;
  UpdateSlides();
}

// Has to follow each change of page_. Page 1 is evaluated afresh on each visit, whether by Next
// from page 0 or by Back from page 2, so a file changed in the meantime is noticed.
void frmRenw::UpdateSlides() {
  cmdBack->setEnabled(page_ > 0);
  cmdNext->setEnabled(page_ < 3);
  picSlide->setCurrentIndex(page_);
  if (page_ != 1) return;
  lblCat->setText(kCategoriesText);
  // Undoes the hiding that an earlier refuseCategories may have left behind.
  for (QWidget* w : {static_cast<QWidget*>(lstUpdate), static_cast<QWidget*>(lblDetail),
                     static_cast<QWidget*>(cmdDetails)})
    w->show();
  cmdNext->setEnabled(true);
  if (!FileExists(txtFilename->text())) {
    refuseCategories(kMissingText);
    return;
  }
  showCategories();
}

// Leaves Back and Cancel as the ways on from page 1. Dropping package_ also means that the next
// valid package cannot count as the same one, so its list is built anew with every tick set.
void frmRenw::refuseCategories(const QString& why) {
  package_.reset();
  lblCat->setText(why);
  cmdNext->setEnabled(false);
  lstUpdate->hide();
  lblDetail->hide();
  cmdDetails->hide();
}

void frmRenw::showCategories() {
  auto read = Package::read(txtFilename->text());
  // The order matters: *read may be touched only once the read has succeeded. A package whose
  // target folder is not accepted for the program folder is refused here, before any category is
  // listed.
  if (!read || !read->signatureValid() ||
      !Confinement::installFolder(platform::programFolder(), read->installTo())) {
    refuseCategories(kInvalidText);
    return;
  }
  // The same package again keeps the user's ticks; another one starts with all ticked.
  const bool same = package_ && package_->sameAs(*read);
  // The comparison must come before this move, which overwrites the package it compares with.
  package_ = std::move(read);
  if (same) return;
  lstUpdate->clear();
  const int n = package_->numCat();
  // Categories count from 1 and list rows from 0, so category i lands in row i - 1. ticks() and
  // cmdDetails_Click both depend on that order.
  for (int i = 1; i <= n; ++i) {
    // Passing the list as parent both appends the item and hands over its ownership.
    auto* item = new QListWidgetItem(package_->categoryLine(i), lstUpdate);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}

// Reads the rows as they stand, even when the list is hidden, since refuseCategories hides it
// without clearing it.
QList<bool> frmRenw::ticks() const {
  QList<bool> out;
  for (int r = 0; r < lstUpdate->count(); ++r) out << (lstUpdate->item(r)->checkState() == Qt::Checked);
  return out;
}

void frmRenw::cmdFile_Click() {
  platform::FileDialogRequest r;
  r.filter = QStringLiteral("Installation Information|*.tni|All Files|*.*");
  r.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly |
            platform::cdlOFNOverwritePrompt;
  // A cancelled dialog returns no value and leaves the path already in the field untouched.
  if (const auto chosen = platform::ui().showOpen(r)) txtFilename->setText(chosen->fileName);
}

void frmRenw::chkAutoBack_Click() { txtBackup->setEnabled(chkAutoBack->isChecked()); }

void frmRenw::cmdNext_Click() {
  // Keeps page_ within 0 to 3 for callers that do not go through the button, which UpdateSlides
  // disables on the last page.
  if (page_ >= 3) return;
  ++page_;
  UpdateSlides();
}

void frmRenw::cmdBack_Click() {
  if (page_ <= 0) return;
  --page_;
  UpdateSlides();
}

// Goes through closeEvent, so a cancel during an installation is refused there.
void frmRenw::cmdCancel_Click() { close(); }

void frmRenw::cmdDetails_Click() {
  platform::Ui& ui = platform::ui();
  // Checked again because the file may have gone since page 1 read it, even though package_ still
  // holds its contents.
  if (!FileExists(txtFilename->text())) {
    ui.msgBox(QStringLiteral("Unexpected error:  File does not exist."));
    return;
  }
  // currentRow() is -1 when no row is current, which asks for category 0; the second row, 1, asks
  // for category 2.
  const int i = lstUpdate->currentRow() + 1;
  // Prefers the package as page 1 read it, so the text shown belongs to the list on screen and not
  // to a file edited since.
  const auto package = package_ ? package_ : Package::read(txtFilename->text());
  if (!package) return;
  ui.msgBox(package->categoryDetails(i), platform::vbOKOnly, package->categoryName(i));
}

void frmRenw::cmdFinish_Click() {
  // Shown before Doit starts, because Doit's early exits are what hide the two again.
  lblProg->show();
  ProgressBar1->show();
  ProgressBar1->setValue(0);
  Doit();
}

void frmRenw::Image1_Click() {
  platform::ui().msgBox(QStringLiteral("Tessarin 97 System Update Tool\r\nMade by Marlowen Software for Tessarin 97."));
}

// Switching on enables all six buttons first and leaves UpdateSlides to correct them: on page 3,
// Next is enabled for a moment and then disabled again.
void frmRenw::enableButtons(bool on) {
  for (QPushButton* b : {cmdCancel, cmdBack, cmdNext, cmdFinish, cmdFile, cmdDetails}) b->setEnabled(on);
  if (on) UpdateSlides();
}

// Makes its checks first and starts the installer only when all have passed. Each failed check
// shows a message, hides the progress widgets and returns with the wizard still open.
void frmRenw::Doit() {
  platform::Ui& ui = platform::ui();
  const auto stop = [this] {
    lblProg->hide();
    ProgressBar1->hide();
  };
  if (!FileExists(txtFilename->text())) {
    ui.msgBox(QStringLiteral("Unexpected error:  File does not exist"));
    stop();
    return;
  }
  if (chkAutoBack->isChecked()) {
    if (txtBackup->text().isEmpty()) {
      ui.msgBox(QStringLiteral("Cannot backup any files because no backup location was specified in the wizard.  "
                               "The wizard will now stop and allow you to choose a location."));
      stop();
      // Jumps straight to the page that holds txtBackup; UpdateSlides then shows it and enables
      // Next again.
      page_ = 2;
      UpdateSlides();
      return;
    }
    QString folder = txtBackup->text();
    // Removes one trailing separator, so "/kept/" becomes "/kept", while a lone "/" stays because
    // of the size test. The result goes back into the field, which is where the plan below reads
    // it.
    if (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))) {
      folder.chop(1);
      txtBackup->setText(folder);
    }
  }
  // Page 1 normally leaves package_ filled; this read serves a call made while it is empty.
  if (!package_) package_ = Package::read(txtFilename->text());
  if (!package_) {
    ui.msgBox(QStringLiteral("Unexpected error:  File does not exist"));
    stop();
    return;
  }
  const InstallPlan plan =
      ::plan(*package_, ticks(), {chkAutoBack->isChecked(), txtBackup->text()}, platform::programFolder());
  if (!plan.error.isEmpty()) {
    ui.msgBox(plan.error);
    stop();
    return;
  }
  // While it installs, the wizard stays responsive but cannot be left or driven.
  installing_ = true;
  enableButtons(false);
  // Set before the run because QProgressBar ignores values outside its range.
  ProgressBar1->setMaximum(static_cast<int>(plan.categories.size()));
  Installer installer(plan);
  installer.progress = [this](int done) { ProgressBar1->setValue(done); };
  // Events are still handled during this call, so the window's own handlers can be entered before
  // it returns; installing_ is what they test.
  const Installer::Result result = installer.run();
  // Must be cleared before the close() at the end, which closeEvent would otherwise refuse.
  installing_ = false;
  // A stopped run shows no closing message and leaves the wizard on its page with the buttons
  // working again.
  if (result == Installer::Result::Stopped) {
    enableButtons(true);
    stop();
    return;
  }
  // Lets pending events, such as repainting the progress bar, be handled before the message box
  // opens. After the box the window closes, whether or not there were failures.
  ui.doEvents();
  ui.msgBox(Installer::closingMessage(installer.failures()), Installer::closingStyle(installer.failures()),
            QStringLiteral("Installation"));
  close();
}

// Every way of closing the window passes through here: the title bar, Cancel, Escape and Doit's
// own close().
void frmRenw::closeEvent(QCloseEvent* event) {
  if (installing_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void frmRenw::keyPressEvent(QKeyEvent* event) {
  if (installing_) return;
  if (event->key() == Qt::Key_Escape) {
    cmdCancel_Click();
    return;
  }
  // Testing the button keeps the keyboard to the same rules as the mouse: Return does not get past
  // a refused package on page 1 and does nothing here on page 3.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cmdNext->isEnabled()) {
    cmdNext_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Returning true consumes the release on the picture; everything else goes on to the base class.
bool frmRenw::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    Image1_Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
