#include "dialogs/VHyperlink.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "dialogs/LinkAddress.h"
#include "dialogs/UrlHistory.h"
#include "frame/FrameMenus.h"
#include "frame/shared/DocumentWindow.h"
#include "platform/BrowserControl.h"
#include "platform/Services.h"

using namespace DialogWidgets;

namespace {

ElementDialogSpec linkSpec() {
  return ElementDialogSpec::make("VHyperlink", "Hyperlink", "DL_LINK", ElementDialogSpec::Source::None,
                                 InsertMode::TagRoutines, "A");
}

QString href(const QString& address) { return QStringLiteral("A HREF=\"") + address + QLatin1Char('"'); }

}  // namespace

VHyperlink::VHyperlink(TessarinApp& app, richtext::RichTextBox* target) : ElementDialog(app, linkSpec(), target) {
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  TabStrip1->setMinimumWidth(520);

  auto* location = new QWidget;
  optDisk = option(location, QStringLiteral("optDisk"), QStringLiteral("&Disk File"));
  txtFilename = lineEdit(location, "txtFilename");
  cmdChoose = button(location, "cmdChoose", QStringLiteral("&Choose"));
  txtTarget = lineEdit(location, "txtTarget");
  optRemote = option(location, QStringLiteral("optRemote"), QStringLiteral("&Remote Location"));
  txtURL = lineEdit(location, "txtURL", QStringLiteral("http://"));
  cmdSurf = button(location, "cmdSurf", QStringLiteral("&Surf"));
  txtRemoteTarget = lineEdit(location, "txtRemoteTarget");
  lblHistory = new QLabel(QStringLiteral("History:"), location);
  lstHistory = new QListWidget(location);
  lstHistory->setObjectName(QStringLiteral("lstHistory"));
  fraBrowser = new QWidget(location);
  fraBrowser->setObjectName(QStringLiteral("fraBrowser"));
  // The browser takes the list's place at the list's size.
  lstHistory->setFixedHeight(260);
  fraBrowser->setFixedHeight(260);
  fraBrowser->hide();
  new QVBoxLayout(fraBrowser);
  fraBrowser->layout()->setContentsMargins(0, 0, 0, 0);

  auto* grid = new QGridLayout;
  grid->addWidget(optDisk, 0, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Filename:"), location), 1, 0);
  grid->addWidget(txtFilename, 1, 1);
  grid->addWidget(cmdChoose, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Target:"), location), 2, 0);
  grid->addWidget(txtTarget, 2, 1);
  grid->addWidget(optRemote, 3, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("URL:"), location), 4, 0);
  grid->addWidget(txtURL, 4, 1);
  grid->addWidget(cmdSurf, 4, 2);
  grid->addWidget(new QLabel(QStringLiteral("Target:"), location), 5, 0);
  grid->addWidget(txtRemoteTarget, 5, 1);
  auto* locationLayout = new QVBoxLayout(location);
  locationLayout->addLayout(grid);
  locationLayout->addWidget(lblHistory);
  locationLayout->addWidget(lstHistory);
  locationLayout->addWidget(fraBrowser);
  TabStrip1->addTab(location, QStringLiteral("Disk or Remote Location"));

  auto* project = new QWidget;
  txtProject = lineEdit(project, "txtProject");
  cmdChooseProject = button(project, "cmdChooseProject", QStringLiteral("C&hoose"));
  lstProject = new QListWidget(project);
  lstProject->setObjectName(QStringLiteral("lstProject"));
  lstProject->setEnabled(false);
  auto* projectRow = new QHBoxLayout;
  projectRow->addWidget(new QLabel(QStringLiteral("Project Filename:"), project));
  projectRow->addWidget(txtProject);
  projectRow->addWidget(cmdChooseProject);
  auto* projectLayout = new QVBoxLayout(project);
  projectLayout->addLayout(projectRow);
  projectLayout->addWidget(lstProject);
  TabStrip1->addTab(project, QStringLiteral("Project File"));

  auto* anchors = new QWidget;
  optExisting = option(anchors, QStringLiteral("optExisting"), QStringLiteral("&Existing Anchor"));
  txtAnchor = lineEdit(anchors, "txtAnchor");
  optNew = option(anchors, QStringLiteral("optNew"), QStringLiteral("&New Anchor"));
  txtName = lineEdit(anchors, "txtName");
  auto* anchorLayout = new QFormLayout(anchors);
  anchorLayout->addRow(optExisting, txtAnchor);
  anchorLayout->addRow(optNew, txtName);
  TabStrip1->addTab(anchors, QStringLiteral("In-Document Anchors"));

  txtHyperText = lineEdit(this, "txtHyperText");
  auto* text = new QFormLayout;
  text->addRow(QStringLiteral("Hyper text (blue text):"), txtHyperText);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabStrip1);
  layout->addLayout(text);
  layout->addLayout(buttonRow());
  layout->setSizeConstraint(QLayout::SetFixedSize);

  optDisk->setChecked(true);
  optExisting->setChecked(true);
  enableOptions();
  for (QRadioButton* o : {optDisk, optRemote, optExisting, optNew})
    connect(o, &QRadioButton::toggled, this, [this] { enableOptions(); });
  connect(cmdChoose, &QPushButton::clicked, this, [this] { cmdChoose_Click(); });
  connect(cmdChooseProject, &QPushButton::clicked, this, [this] { cmdChooseProject_Click(); });
  connect(cmdSurf, &QPushButton::clicked, this, [this] { cmdSurf_Click(); });
  connect(lstHistory, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { lstHistory_Click(e); });
  connect(txtProject, &QLineEdit::textChanged, this, [this] { txtProject_Change(); });
  txtURL->installEventFilter(this);
}

VHyperlink::~VHyperlink() { delete browser_; }

void VHyperlink::showFor(TessarinApp& app) {
  VHyperlink dialog(app);
  dialog.run();
}

int VHyperlink::tab() const { return TabStrip1->currentIndex() + 1; }
void VHyperlink::setTab(int tab) { TabStrip1->setCurrentIndex(tab - 1); }

void VHyperlink::optDisk_Click() { optDisk->setChecked(true); }
void VHyperlink::optRemote_Click() { optRemote->setChecked(true); }
void VHyperlink::optExisting_Click() { optExisting->setChecked(true); }
void VHyperlink::optNew_Click() { optNew->setChecked(true); }

void VHyperlink::enableOptions() {
  const bool disk = optDisk->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{txtFilename, cmdChoose, txtTarget}) w->setEnabled(disk);
  for (QWidget* w : std::initializer_list<QWidget*>{txtURL, cmdSurf, txtRemoteTarget}) w->setEnabled(!disk);
  txtAnchor->setEnabled(optExisting->isChecked());
  txtName->setEnabled(optNew->isChecked());
}

void VHyperlink::beforeLoadEvent() {
  lstHistory->clear();
  lstHistory->addItems(UrlHistory::listed(UrlHistory::read(UrlHistory::path())));
}

void VHyperlink::afterLoad() { txtHyperText->setEnabled(!openingOnly()); }

void VHyperlink::cmdChoose_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Web Pages|*.htm;*.html|All Files|*.*|");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist;
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showOpen(request);
  if (chosen && !chosen->fileName.isEmpty()) txtFilename->setText(chosen->fileName);
}

void VHyperlink::cmdChooseProject_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Tessarin Projects|*.tnp|All Files|*.*|");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist;
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showOpen(request);
  if (chosen && !chosen->fileName.isEmpty()) txtProject->setText(chosen->fileName);
}

void VHyperlink::lstHistory_Click(QListWidgetItem* entry) {
  if (!entry || entry->text() == QLatin1String(UrlHistory::kNone)) return;
  (optDisk->isChecked() ? txtFilename : txtURL)->setText(entry->text());
}

void VHyperlink::txtProject_Change() {
  const QString path = txtProject->text().trimmed();
  platform::Ui& ui = platform::ui();
  const int pointer = ui.mousePointer();
  ui.setMousePointer(platform::vbHourglass);
  bool reread = false;
  const bool exists = project_.load(path, &reread);
  ui.setMousePointer(pointer);
  lstProject->setEnabled(exists);
  if (!exists || !reread) return;
  lstProject->clear();
  const QIcon page = style()->standardIcon(QStyle::SP_FileIcon);
  for (const QString& entry : project_.entries()) new QListWidgetItem(page, entry, lstProject);
}

bool VHyperlink::startBrowser() {
  if (browser_) return true;
  browser_ = platform::createBrowser(fraBrowser);
  if (!browser_) return false;
  fraBrowser->layout()->addWidget(browser_->widget());
  connect(browser_, &platform::BrowserControl::beforeNavigate, this,
          [this](const QString& url, bool*) { txtURL->setText(url); });
  connect(browser_, &platform::BrowserControl::navigateComplete, this,
          [this](const QString&) { txtURL->setText(browser_->locationURL()); });
  connect(browser_, &platform::BrowserControl::newWindow, this, [](const QString&, bool* cancel) {
    platform::ui().msgBox(QStringLiteral("Web browsing within Tessarin is limited to one window only."));
    *cancel = true;
  });
  return true;
}

void VHyperlink::cmdSurf_Click() {
  platform::Ui& ui = platform::ui();
  if (!surfing_) {
    const int answer = ui.msgBox(
        QStringLiteral("You are about to enter Surf Mode.  Surf Mode enables you to surf the internet to find a "
                       "particular resource, and then paste the URL back into the Hyperlink dialog, allowing you to "
                       "quickly link to other documents on the world wide web.\n\nWhen you are in Surf Mode, changing "
                       "the URL in the URL text box next to the surf button will change the location you are "
                       "currently visiting.  When you have finished surfing, click Surf again to return to normal "
                       "operation.\n\nAre you sure you want to switch to surf mode now?"),
        platform::vbYesNo | platform::vbInformation, QStringLiteral("Surf Mode"));
    // Without a browser there is no surf mode; that is all.
    if (answer != platform::vbYes || !startBrowser()) return;
    surfing_ = true;
    fraBrowser->show();
    lblHistory->hide();
    lstHistory->hide();
    cmdOK->setDefault(false);
    browser_->setHomePage(FrameMenus::webAddress(QStringLiteral("onweb_item(0)")));
    browser_->goHome();
    return;
  }
  const int answer = ui.msgBox(QStringLiteral("Really quit surf mode?"), platform::vbYesNo | platform::vbQuestion,
                               QStringLiteral("End Surf Mode?"));
  if (answer != platform::vbYes) return;
  surfing_ = false;
  browser_->stop();
  fraBrowser->hide();
  lblHistory->show();
  lstHistory->show();
  cmdOK->setDefault(true);
}

bool VHyperlink::txtURL_Enter() {
  if (!surfing_ || !browser_) return false;
  browser_->navigate(txtURL->text());
  return true;
}

bool VHyperlink::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtURL && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && txtURL_Enter()) return true;
  }
  return ElementDialog::eventFilter(watched, event);
}

std::optional<QString> VHyperlink::tagText() {
  platform::Ui& ui = platform::ui();
  switch (tab()) {
    case LocationTab:
      if (optDisk->isChecked()) {
        const QString file = txtFilename->text();
        if (file.isEmpty()) {
          ui.msgBox(QStringLiteral("You must enter a filename before you can click OK."));
          return std::nullopt;
        }
        DocumentWindow* doc = document();
        const LinkAddress link = MakeLinkAddress(LinkSettings::read(), file,
                                                 doc ? doc->Caption() : QStringLiteral("Untitled"), false);
        ShowLinkNotice(link.notice);
        return href(link.address + txtTarget->text());
      } else {
        const QString url = txtURL->text();
        if (url.isEmpty()) {
          ui.msgBox(QStringLiteral("You must enter a URL before you can click OK."));
          return std::nullopt;
        }
        UrlHistory::write(UrlHistory::path(), entries(lstHistory), url);
        return href(url + txtRemoteTarget->text());
      }
    case ProjectTab: {
      const QListWidgetItem* entry = lstProject->currentItem();
      if (!entry || !entry->isSelected()) {
        ui.msgBox(QStringLiteral("You must choose a project item before you can click OK."));
        return std::nullopt;
      }
      return href(entry->text());
    }
    default:
      if (optExisting->isChecked()) return href(QLatin1Char('#') + txtAnchor->text());
      return QStringLiteral("A NAME=\"") + txtName->text() + QLatin1Char('"');
  }
}

ElementDialog::Built VHyperlink::build() {
  const std::optional<QString> tag = tagText();
  if (!tag) return Built::stay();
  return {Built::Outcome::Insert,
          {QLatin1Char('<') + *tag + QLatin1Char('>'), txtHyperText->text(), QStringLiteral("</A>")}};
}

void VHyperlink::setCells(const QString& written) {
  setCell("hi", written);
  setCell("lo", tab());
}
