/*
 * Collects the answers for a home page over a row of slides and hands them to the page generator.
 * The constructor builds the widgets, and skip() passes over slides whose feature is unchecked.
 * Small handlers keep the picture preview, the included text and the folder label up to date while
 * the user works. At the end createSite() takes a snapshot of the widgets through answers(), lets
 * CreatePersonalSite write the files, and opens the finished page if one was reported back.
 */
#include "dialogs/PersonalWizard.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/SiteWizardFiles.h"
#include "dialogs/SiteWizardFolders.h"
#include "dialogs/SiteWizardSteps.h"
#include "frame/FrameMenus.h"
#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "script/EventNames.h"

namespace {
// Boxes start checked, so no slide is skipped until the user switches a feature off. The layout
// takes the parentless box into the window that owns it.
QCheckBox* check(QVBoxLayout* box, const char* name, const QString& caption) {
  auto* c = new QCheckBox(caption);
  c->setObjectName(QLatin1String(name));
  c->setChecked(true);
  box->addWidget(c);
  return c;
}
}  // namespace

// The order of the addSlide calls matters, because skip() knows slides by position: Welcome is 0,
// About You 1, Features 2, and the picture, text file and links slides are 3, 4 and 5. Adding or
// moving a slide before these means changing skip() as well.
Wizard_Personal::Wizard_Personal(TessarinApp& app, QWidget* parent)
    : SiteWizard(app, QStringLiteral("Wizard_Personal"), QStringLiteral("Personal Home Page Wizard"),
                 ScriptEvents::WZ_PERSONAL_LOAD, ScriptEvents::WZ_PERSONAL_UNLOAD, parent) {
  QVBoxLayout* box = nullptr;
  addSlide(QStringLiteral("Welcome"), &box);
  addText(box, QStringLiteral(
                   "Welcome to the Personal Home Page Wizard!  It writes a home page about you from a few "
                   "answers."));
  addText(box, QStringLiteral("Click Next to go on, Back to change an earlier answer, or Cancel to leave."));
  box->addStretch();

  addSlide(QStringLiteral("About You"), &box);
  txtYourName = addField(box, QStringLiteral("txtYourName"), QStringLiteral("Name:"));
  txtEmail = addField(box, QStringLiteral("txtEmail"), QStringLiteral("E-Mail:"));
  box->addWidget(new QLabel(QStringLiteral("Breif Description of Yourself:")));
  txtMoreInfo = new QPlainTextEdit;
  txtMoreInfo->setObjectName(QStringLiteral("txtMoreInfo"));
  txtMoreInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->addWidget(txtMoreInfo, 1);

  addSlide(QStringLiteral("Features"), &box);
  chkFlashyTitle = check(box, "chkFlashyTitle", QStringLiteral("&Flashy title"));
  chkMyPict = check(box, "chkMyPict", QStringLiteral("&Picture of myself"));
  chkTextfile = check(box, "chkTextfile", QStringLiteral("&Contents of a text file"));
  chkLinks = check(box, "chkLinks", QStringLiteral("&Some links"));
  chkWpad = check(box, "chkWpad", QStringLiteral("&Logo of your favorite web page editor"));
  box->addStretch();

  addSlide(QStringLiteral("Picture of Myself"), &box);
  addText(box, QStringLiteral("Please tell the wizard where it can find a picture of you."));
  auto* row = new QHBoxLayout;
  txtPicture = new QLineEdit;
  txtPicture->setObjectName(QStringLiteral("txtPicture"));
  auto* choose = slideButton("cmdChoosePic", QStringLiteral("&Choose"));
  row->addWidget(txtPicture, 1);
  row->addWidget(choose);
  box->addLayout(row);
  auto* preview = new QGroupBox(QStringLiteral("Preview"));
  auto* previewBox = new QVBoxLayout(preview);
  imgPreview = new QLabel;
  imgPreview->setObjectName(QStringLiteral("imgPreview"));
  // The picture is stretched to the label, and the tiny minimum size keeps a large one from
  // forcing the window to grow.
  imgPreview->setScaledContents(true);
  imgPreview->setMinimumSize(1, 1);
  previewBox->addWidget(imgPreview);
  box->addWidget(preview, 1);
  connect(choose, &QPushButton::clicked, this, &Wizard_Personal::cmdChoosePic_Click);
  // textChanged is sent for typing and for setText alike, so the preview also follows a path set
  // by the Choose button.
  connect(txtPicture, &QLineEdit::textChanged, this, &Wizard_Personal::txtPicture_Change);

  addSlide(QStringLiteral("Text File To Include"), &box);
  row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("File:")));
  lblTextFile = new QLabel;
  lblTextFile->setObjectName(QStringLiteral("lblTextFile"));
  row->addWidget(lblTextFile, 1);
  auto* textfile = slideButton("cmdTextfile", QStringLiteral("..."));
  row->addWidget(textfile);
  box->addLayout(row);
  // Editable on purpose of use: answers() reads this box and not the file, so changes made here
  // reach the page.
  RichTextBox1 = new QPlainTextEdit;
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  box->addWidget(RichTextBox1, 1);
  connect(textfile, &QPushButton::clicked, this, &Wizard_Personal::cmdTextfile_Click);

  addSlide(QStringLiteral("Links"), &box);
  addText(box, QStringLiteral("You may enter up to 4 links using the form below.  Please fill it out from top to bottom."));
  auto* grid = new QGridLayout;
  QFont bold = font();
  bold.setBold(true);
  auto* d = new QLabel(QStringLiteral("Description"));
  auto* u = new QLabel(QStringLiteral("URL To Link"));
  d->setFont(bold);
  u->setFont(bold);
  grid->addWidget(d, 0, 0);
  grid->addWidget(u, 0, 1);
  // Grid row 0 holds the headings, so link i stands in row i + 1. The same index in both arrays
  // makes one link.
  for (int i = 0; i < 4; ++i) {
    txtDescription[static_cast<size_t>(i)] = new QLineEdit;
    txtDescription[static_cast<size_t>(i)]->setObjectName(QStringLiteral("txtDescription(%1)").arg(i));
    txtURL[static_cast<size_t>(i)] = new QLineEdit;
    txtURL[static_cast<size_t>(i)]->setObjectName(QStringLiteral("txtURL(%1)").arg(i));
    grid->addWidget(txtDescription[static_cast<size_t>(i)], i + 1, 0);
    grid->addWidget(txtURL[static_cast<size_t>(i)], i + 1, 1);
  }
  box->addLayout(grid);
  box->addStretch();

  addSlide(QStringLiteral("Path and Filename"), &box);
  addText(box, QStringLiteral(
                   "Please tell the wizard where you would like to store your web page.  If you want a new folder, "
                   "click the New Folder button."));
  folders = new SiteWizardFolders(QStringLiteral("Drive2"), QStringLiteral("Dir2"), startFolder());
  box->addWidget(folders, 1);
  auto* newFolder = slideButton("cmdNewFolder", QStringLiteral("&New Folder"));
  box->addWidget(newFolder);
  lblCurfolder = new QLabel;
  lblCurfolder->setObjectName(QStringLiteral("lblCurfolder"));
  lblCurfolder->setWordWrap(true);
  box->addWidget(lblCurfolder);
  connect(newFolder, &QPushButton::clicked, this, &Wizard_Personal::cmdNewFolder_Click);
  // Covers later changes of folder; the first path is put in the label by prepare().
  connect(folders, &SiteWizardFolders::changed, lblCurfolder, &QLabel::setText);

  addReadySlide();
  paintPicture(QStringLiteral("Personal Home Page"), QColor(0x90, 0x40, 0x20));
}

bool Wizard_Personal::prepare() {
  lblCurfolder->setText(folders->path());
  return true;
}

// The slide numbers follow the order of creation in the constructor. A skipped slide's widgets
// keep their contents, and the check box alone decides whether the page uses them.
bool Wizard_Personal::skip(int slide) const {
  switch (slide) {
    case 3:
      return !chkMyPict->isChecked();
    case 4:
      return !chkTextfile->isChecked();
    case 5:
      return !chkLinks->isChecked();
    default:
      return false;
  }
}

void Wizard_Personal::cmdChoosePic_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Images|*.gif;*.jpg|All Files|*.*|");
  request.defaultExt = QStringLiteral("gif");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  // Cancelling keeps the path already there.
  if (const auto chosen = platform::ui().showOpen(request)) txtPicture->setText(chosen->fileName);
}

// Runs on each change of the text, so half-typed paths are normal here. A path that names no file,
// or a file that does not load as a picture, leaves the earlier preview standing.
void Wizard_Personal::txtPicture_Change() {
  const QString path = txtPicture->text();
  if (!CheckFileExists(app_.state(), path)) return;
  QPixmap picture;
  if (picture.load(path)) imgPreview->setPixmap(picture);
}

void Wizard_Personal::cmdTextfile_Click() {
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Choose Text File");
  request.filter = QStringLiteral("Text Files|*.txt|All Files|*.*|");
  request.defaultExt = QStringLiteral("txt");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  const auto chosen = platform::ui().showOpen(request);
  // Cancelling leaves the text already in the box.
  if (!chosen) return;
  QString text;
  // A result that holds a value is a failure; the box is then left as it was.
  if (ReadLinesCrLf(chosen->fileName, text)) return;
  RichTextBox1->setPlainText(text);
}

void Wizard_Personal::cmdNewFolder_Click() { folders->newFolder(); }

// Copies the fields of unchecked features too, as the flags beside them tell the generator what to
// use. Working from a plain copy keeps the generator free of widgets.
PersonalSiteAnswers Wizard_Personal::answers() const {
  PersonalSiteAnswers a;
  a.name = txtYourName->text();
  a.email = txtEmail->text();
  // Qt gives plain text with bare LF line ends, while the page is written with CR LF throughout,
  // hence the conversion here and for the included text.
  a.moreInfo = platform::toCrLf(txtMoreInfo->toPlainText());
  a.flashyTitle = chkFlashyTitle->isChecked();
  a.picture = chkMyPict->isChecked();
  a.textFile = chkTextfile->isChecked();
  a.links = chkLinks->isChecked();
  a.logo = chkWpad->isChecked();
  a.picturePath = txtPicture->text();
  a.text = platform::toCrLf(RichTextBox1->toPlainText());
  for (size_t i = 0; i < 4; ++i) {
    a.descriptions[i] = txtDescription[i]->text();
    a.urls[i] = txtURL[i]->text();
  }
  a.targetFolder = folders->path();
  // The address behind the logo is taken from the menu entry of that name, so the two agree.
  a.webAddress = FrameMenus::webAddress(QStringLiteral("onweb_item(0)"));
  return a;
}

bool Wizard_Personal::createSite() {
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(platform::vbHourglass);
  SiteWizardSteps steps = makeSteps();
  QString opened;
  // The callback just notes the path. Opening waits until the wizard is hidden, so the document
  // does not come up behind it.
  CreatePersonalSite(answers(), steps, programFolder, [&opened](const QString& path) { opened = path; });
  hide();
  // The path is still empty if the steps were stopped, and then nothing is opened. The opener is a
  // replaceable function that may be unset.
  if (!opened.isEmpty() && openDocumentFile) openDocumentFile(opened);
  ui.setMousePointer(platform::vbDefault);
  return true;
}
