/*
 * Collects the answers for a company site on a row of slides and hands them to the site
 * generation. The constructor builds the slides and their controls; prepare then fills the
 * strategy list from the strategy file and shows the starting folder. While the wizard is open,
 * choosing a strategy looks up its description in the file again. createSite copies the controls
 * into a CorpSiteAnswers, runs CreateCorpSite with the wizard's progress steps, and opens the
 * first page after the wizard is hidden.
 */
#include "dialogs/CorpWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/CorpWizardSite.h"
#include "dialogs/CorpWizardStrategies.h"
#include "dialogs/SiteWizardFolders.h"
#include "dialogs/SiteWizardSteps.h"
#include "frame/shared/AppState.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "script/EventNames.h"

namespace {
// Object name and caption of each page box. The row number is the index into
// CorpSiteAnswers::pages and kCorpSitePages, so the three must keep one order: row 1, the site map
// box, switches sitemap.htm.
const char* const kPageBoxes[9][2] = {
    {"chkTitlePage", "Title Page"},           {"chkSitemap", "Site Map"},
    {"chkWhatsnew", "What's New Page"},       {"chkProducts", "Products Page"},
    {"chkLinkspage", "Links Page"},           {"chkSoftwaredownload", "Software Download Area"},
    {"chkCompanyInfo", "Company Information"}, {"chkProjectInfo", "Project Information"},
    {"chkSearchPage", "Search Page"}};
// Object name and caption of each part box, in the order of the CorpSitePart values that index
// CorpSiteAnswers::parts. Row 2 is TextLinks; moving a row alone would make a box switch another
// part.
const char* const kPartBoxes[6][2] = {{"chkCopyright", "Copyright Notice"}, {"chkLogo", "Company Logo"},
                                      {"chkTextlinks", "Text Links"},       {"chkDaterev", "Date of Revision"},
                                      {"chkVersion", "Page Version"},       {"chkLinkmain", "Link to Main Page"}};
}  // namespace

CorpWizard::CorpWizard(TessarinApp& app, QWidget* parent)
    : SiteWizard(app, QStringLiteral("CorpWizard"), QStringLiteral("Corporate Home Page Wizard"),
                 ScriptEvents::WZ_CORP_LOAD, ScriptEvents::WZ_CORP_UNLOAD, parent) {
  // Each addSlide call points this at the new slide's layout, so the controls added next land on
  // that slide. The order of the calls is the order of the slides, which showSlide(3) in
  // createSite relies on.
  QVBoxLayout* box = nullptr;
  addSlide(QStringLiteral("Welcome"), &box);
  addText(box, QStringLiteral(
                   "Welcome to the Corporate Home Page Wizard!  This wizard builds a small web site for your "
                   "company from a few answers."));
  addText(box, QStringLiteral(
                   "Click Next to go on to the next step, or Back to change an earlier answer.  If you wish to "
                   "cancel this wizard and return to Tessarin, you can click the Cancel button."));
  addText(box, QStringLiteral("When you are ready to proceed, click Next."));
  box->addStretch();

  addSlide(QStringLiteral("Your Company Name"), &box);
  txtCompanyName = addField(box, QStringLiteral("txtCompanyName"), QStringLiteral("Company Name:"));
  txtLocation = addField(box, QStringLiteral("txtLocation"), QStringLiteral("City and State:"));
  txtWebmasterEmail = addField(box, QStringLiteral("txtWebmasterEmail"), QStringLiteral("Webmaster E-Mail:"));
  box->addStretch();

  addSlide(QStringLiteral("Your Place on the Web"), &box);
  txtDomainName = addField(box, QStringLiteral("txtDomainName"), QStringLiteral("Our Domain Name:"));
  txtDomainName->setText(QStringLiteral("www.yourcompany.example"));
  box->addWidget(new QLabel(QStringLiteral("Size of Web Space:")));
  auto* sizeRow = new QHBoxLayout;
  comWebSpaceSize = new QComboBox;
  comWebSpaceSize->setObjectName(QStringLiteral("comWebSpaceSize"));
  // Editable, so a size outside the list can be typed as well. createSite reads the current text,
  // not the chosen index, and so takes both kinds of answer.
  comWebSpaceSize->setEditable(true);
  comWebSpaceSize->addItems({QStringLiteral("(Unlimited)"), QStringLiteral("1"), QStringLiteral("2"),
                             QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
                             QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("40"),
                             QStringLiteral("50"), QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("75"),
                             QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("100")});
  comWebSpaceSize->setCurrentText(QStringLiteral("50"));
  sizeRow->addWidget(comWebSpaceSize);
  sizeRow->addWidget(new QLabel(QStringLiteral("megabytes.")));
  box->addLayout(sizeRow);
  box->addStretch();

  addSlide(QStringLiteral("Web Strategy"), &box);
  addText(box, QStringLiteral(
                   "Your web strategy is your design idea or goal for this web site.  Tessarin can create many "
                   "different strategies, including no strategy."));
  lstStrategy = new QListWidget;
  lstStrategy->setObjectName(QStringLiteral("lstStrategy"));
  lstStrategy->setMaximumHeight(48);
  box->addWidget(lstStrategy);
  auto* frame = new QGroupBox(QStringLiteral("Strategy Description"));
  auto* frameBox = new QVBoxLayout(frame);
  lblStrategyDescription = new QLabel;
  lblStrategyDescription->setObjectName(QStringLiteral("lblStrategyDescription"));
  lblStrategyDescription->setWordWrap(true);
  lblStrategyDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  frameBox->setContentsMargins(4, 2, 4, 2);
  frameBox->addWidget(lblStrategyDescription);
  box->addWidget(frame, 1);
  // The description follows the chosen (selected) strategy, not the focus.
  connect(lstStrategy, &QListWidget::itemSelectionChanged, this, [this] { lstStrategy_Click(); });

  addSlide(QStringLiteral("Components of Your Site"), &box);
  // The boxes are made without a parent; adding them to the slide's layout gives them one, and the
  // parent then deletes them.
  for (size_t i = 0; i < chkPages.size(); ++i) {
    chkPages[i] = new QCheckBox(QLatin1String(kPageBoxes[i][1]));
    chkPages[i]->setObjectName(QLatin1String(kPageBoxes[i][0]));
    box->addWidget(chkPages[i]);
  }
  box->addStretch();

  addSlide(QStringLiteral("Components of Each Page"), &box);
  for (size_t i = 0; i < chkParts.size(); ++i) {
    chkParts[i] = new QCheckBox(QLatin1String(kPartBoxes[i][1]));
    chkParts[i]->setObjectName(QLatin1String(kPartBoxes[i][0]));
    box->addWidget(chkParts[i]);
  }
  box->addStretch();

  addSlide(QStringLiteral("Folder to Create In"), &box);
  folders = new SiteWizardFolders(QStringLiteral("Drive1"), QStringLiteral("Dir1"), startFolder());
  box->addWidget(folders, 1);
  cmdNewDir = slideButton("cmdNewDir", QStringLiteral("&New Directory"));
  box->addWidget(cmdNewDir);
  lblCurDir = new QLabel;
  lblCurDir->setObjectName(QStringLiteral("lblCurDir"));
  lblCurDir->setWordWrap(true);
  box->addWidget(lblCurDir);
  connect(cmdNewDir, &QPushButton::clicked, this, &CorpWizard::cmdNewDir_Click);
  // Keeps the label on the current folder from here on. The first path is set by prepare, because
  // the label is empty until the folder control reports a change.
  connect(folders, &SiteWizardFolders::changed, lblCurDir, &QLabel::setText);

  addReadySlide();
  paintPicture(QStringLiteral("Corporate Home Page"), QColor(0x20, 0x40, 0x90));
}

QString CorpWizard::strategyFile() const {
  return platform::joinPath(programFolder, QStringLiteral("Strategy.dat"));
}

// Called both while the list is being filled and on a later choice. Before the wizard is visible
// there is nothing to reject, so LoadStrat's false result, passed on by prepare, stops the load
// instead; once it is visible, reject closes it.
void CorpWizard::strategyMissing() {
  platform::ui().msgBox(QStringLiteral("Strategy file does not exist.  Please reinstall Tessarin."));
  if (isVisible()) reject();
}

bool CorpWizard::prepare() {
  // A missing strategy file closes the wizard during its load: its load
  // event is then not raised, its unload event is.
  if (!LoadStrat()) return false;
  lblCurDir->setText(folders->path());
  return true;
}

// Adds the names in file order. lstStrategy_Click uses the row as an index into the same file, so
// sorting the list or leaving an entry out here would show the wrong description.
bool CorpWizard::LoadStrat() {
  const auto strategies = ReadCorpStrategies(strategyFile());
  if (!strategies) {
    strategyMissing();
    return false;
  }
  // With signals blocked, filling the list and clearing the current row do not run
  // lstStrategy_Click, which would read the file again. The list starts with nothing chosen, so
  // the user has to pick a strategy.
  lstStrategy->blockSignals(true);
  for (const CorpStrategy& s : *strategies) lstStrategy->addItem(s.name);
  lstStrategy->setCurrentRow(-1);
  lstStrategy->blockSignals(false);
  return true;
}

// Reads the file anew for each choice, as only the names are kept in the list. An empty selection
// leaves the last description standing, and a file that has gone since the load closes the wizard.
void CorpWizard::lstStrategy_Click() {
  const QList<QListWidgetItem*> chosen = lstStrategy->selectedItems();
  if (chosen.isEmpty()) return;
  const int row = lstStrategy->row(chosen.first());
  const auto strategies = ReadCorpStrategies(strategyFile());
  if (!strategies) {
    strategyMissing();
    return;
  }
  // The file may have become shorter since the list was filled; a row past its end then shows an
  // empty description instead of reading out of range.
  lblStrategyDescription->setText(row < strategies->size() ? strategies->at(row).description : QString());
}

void CorpWizard::cmdNewDir_Click() { folders->newFolder(); }

// Returns false only when no strategy is chosen, before the folder is recorded or a file is
// written. In the other case it returns true, also when the steps were stopped or no page was
// asked for; the outcome of CreateCorpSite is not looked at.
bool CorpWizard::createSite() {
  platform::Ui& ui = platform::ui();
  ui.setMousePointer(platform::vbHourglass);
  CorpSiteAnswers a;
  a.companyName = txtCompanyName->text();
  a.location = txtLocation->text();
  a.webmasterEmail = txtWebmasterEmail->text();
  a.domainName = txtDomainName->text();
  a.webSpaceSize = comWebSpaceSize->currentText();
  for (size_t i = 0; i < chkPages.size(); ++i) a.pages[i] = chkPages[i]->isChecked();
  for (size_t i = 0; i < chkParts.size(); ++i) a.parts[i] = chkParts[i]->isChecked();
  a.targetFolder = folders->path();
  const QList<QListWidgetItem*> chosen = lstStrategy->selectedItems();
  a.strategy = chosen.isEmpty() ? QString() : chosen.first()->text();
  a.today = QDate::currentDate();
  if (a.strategy.isEmpty()) {
    // Slide 3, counted from 0, is "Web Strategy", so the user is back at the list when the message
    // appears. The pointer is reset first, or the hourglass would stay up during the message.
    showSlide(3);
    ui.setMousePointer(platform::vbDefault);
    ui.msgBox(QStringLiteral("No strategy chosen.  Please choose a strategy."));
    return false;
  }
  // The shared state gets the folder in the same trimmed form that CreateCorpSite writes to.
  app_.state().siteWizardFolder = SiteTargetFolder(a.targetFolder);
  SiteWizardSteps steps = makeSteps();
  ProgressBar1->show();
  QString opened;
  // The callback only notes the path. Opening waits until the pointer is back to normal and the
  // wizard is hidden, so the document does not open behind it. The path stays empty when no page
  // was asked for or the steps were stopped.
  CreateCorpSite(a, steps, programFolder, [&opened](const QString& path) { opened = path; });
  ui.setMousePointer(platform::vbDefault);
  ProgressBar1->hide();
  hide();
  if (!opened.isEmpty() && openDocumentFile) openDocumentFile(opened);
  return true;
}
