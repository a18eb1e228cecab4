/*
 * Collects the publishing choices, hands them to the transfer manager and acts on its answer.
 * cmdPublish_Click tidies and checks the folder, fills the arguments, waits for the upload and,
 * only if it was published, lets runCommands start the typed lines. A folder that fails the check
 * leaves the dialog open, while every outcome of an upload closes it. The main window is marked as
 * publishing for the length of the upload call.
 */
#include "Sitewarden/PublishDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Sitewarden/BrowseDlg.h"
#include "Sitewarden/DialogParts.h"
#include "Sitewarden/frmMain.h"
#include "common/TransManClient.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/ProgramStarter.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

const QString PublishDlg::kCommandFile = QStringLiteral("~sitewrd.tmp");

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text) {
  auto* l = new QLabel(QString::fromLatin1(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  return l;
}

// Each option starts out checked, so a user who never opens the Options page publishes with all
// three on.
QCheckBox* check(QWidget* parent, const char* name, const char* text) {
  auto* c = new QCheckBox(QString::fromLatin1(text), parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setChecked(true);
  return c;
}

}  // namespace

PublishDlg::PublishDlg(frmMain& window) : QDialog(&window), w_(window) {
  setObjectName(QStringLiteral("PublishDlg"));
  setWindowTitle(QStringLiteral("Publish Project"));
  DialogParts::fixedBorder(*this);
  TabStrip1 = new QTabWidget(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));

  auto* location = new QWidget(TabStrip1);
  auto* l = new QVBoxLayout(location);
  l->addWidget(label(location, "Label1", "You may choose to publish your project to a folder as well as the internet."));
  optPub[0] = new QRadioButton(QStringLiteral("Publish my project to a &folder."), location);
  optPub[0]->setObjectName(QStringLiteral("optPub(0)"));
  optPub[0]->setChecked(true);
  l->addWidget(optPub[0]);
  l->addWidget(label(location, "Label2", "Type a folder name, or push the three dot button to browse for one."));
  auto* folderRow = new QHBoxLayout;
  txtFolder = new QLineEdit(location);
  txtFolder->setObjectName(QStringLiteral("txtFolder"));
  cmdChooseFolder = new QPushButton(QStringLiteral("..."), location);
  cmdChooseFolder->setObjectName(QStringLiteral("cmdChooseFolder"));
  // Keeps Enter in the folder field from opening the folder browser.
  cmdChooseFolder->setAutoDefault(false);
  folderRow->addWidget(txtFolder, 1);
  folderRow->addWidget(cmdChooseFolder);
  l->addLayout(folderRow);
  // The internet option of this version is shown and does nothing.
  optPub[1] = new QRadioButton(QStringLiteral("Publish my project to the &internet."), location);
  optPub[1]->setObjectName(QStringLiteral("optPub(1)"));
  optPub[1]->setEnabled(false);
  l->addWidget(optPub[1]);
  l->addWidget(label(location, "Label3",
                     "Type an internet address, including the http://, of the URL you want to publish this project to."));
  auto* urlRow = new QHBoxLayout;
  txtURL = new QLineEdit(QStringLiteral("http://"), location);
  txtURL->setObjectName(QStringLiteral("txtURL"));
  txtURL->setEnabled(false);
  cmdAdvanced = new QPushButton(QStringLiteral("&Settings..."), location);
  cmdAdvanced->setObjectName(QStringLiteral("cmdAdvanced"));
  cmdAdvanced->setEnabled(false);
  urlRow->addWidget(txtURL, 1);
  urlRow->addWidget(cmdAdvanced);
  l->addLayout(urlRow);
  l->addStretch(1);
  TabStrip1->addTab(location, QStringLiteral("Location"));

  auto* options = new QWidget(TabStrip1);
  auto* o = new QVBoxLayout(options);
  o->addWidget(label(options, "Label4", "The following settings will be used to publish your project."));
  auto* files = new QGroupBox(QStringLiteral("Files and Folders"), options);
  auto* f = new QVBoxLayout(files);
  chkCreateFolders = check(files, "chkCreateFolders", "&Create folders as needed");
  chkOverwrite = check(files, "chkOverwrite", "&Overwrite files by default");
  chkSiteinfo = check(files, "chkSiteinfo", "&Publish a site information file");
  f->addWidget(chkCreateFolders);
  f->addWidget(chkOverwrite);
  f->addWidget(chkSiteinfo);
  o->addWidget(files);
  auto* special = new QGroupBox(QStringLiteral("Special Commands"), options);
  auto* s = new QVBoxLayout(special);
  s->addWidget(label(special, "Label5", "Type commands you want executed after upload, one on each line."));
  txtCommands = new QPlainTextEdit(special);
  txtCommands->setObjectName(QStringLiteral("txtCommands"));
  txtCommands->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtCommands->setFixedHeight(110);
  s->addWidget(txtCommands);
  o->addWidget(special);
  TabStrip1->addTab(options, QStringLiteral("Options"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabStrip1);
  // Passes in both button pointers to be set, so the object name and the connection for cmdPublish
  // have to come after it.
  layout->addLayout(DialogParts::okCancel(*this, cmdPublish, cmdCancel, QStringLiteral("&Publish")));
  cmdPublish->setObjectName(QStringLiteral("cmdPublish"));
  connect(cmdPublish, &QPushButton::clicked, this, &PublishDlg::cmdPublish_Click);
  connect(cmdChooseFolder, &QPushButton::clicked, this, &PublishDlg::cmdChooseFolder_Click);
  txtFolder->setFocus();
  setMinimumWidth(460);
}

void PublishDlg::cmdChooseFolder_Click() {
  // The browser is given this dialog itself, and no result is read back here. The dialog lives on
  // the stack, so it must be shown modally and be finished before this method returns.
  BrowseDlg browse(*this);
  platform::ui().showModal(browse);
}

void PublishDlg::cmdPublish_Click() {
  QString folder = txtFolder->text();
  // One trailing separator is dropped and the field is updated to match: "/srv/site/" becomes
  // "/srv/site". The size test spares a lone "/", which would otherwise become empty and be
  // refused below.
  if (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))) {
    folder.chop(1);
    txtFolder->setText(folder);
  }
  // Only a path from the root passes. An empty field, "site" and "C:\site" are all refused, before
  // any state has been changed.
  if (!folder.startsWith(QLatin1Char('/'))) {
    platform::ui().msgBox(QStringLiteral("Type a folder name, or push the three dot button to browse for one."));
    return;
  }
  UploadArguments args;
  // The transfer manager gets the path of the project file, not the project in memory, so it can
  // publish only what has been saved there.
  args.Filename = w_.projectPath();
  args.iType = 0;
  args.lpLocationData = folder;
  // The options travel as the numbers 1 and 0 rather than as booleans.
  args.bCreateFolders = chkCreateFolders->isChecked() ? 1 : 0;
  args.bOverwrite = chkOverwrite->isChecked() ? 1 : 0;
  args.bInfoFile = chkSiteinfo->isChecked() ? 1 : 0;

  // The flag and both buttons are set before the call and put back straight after it, ahead of the
  // switch. The message boxes and the commands below therefore run with the window in its normal
  // state again. An early return added in between would leave the buttons disabled.
  w_.setPublishing(true);
  cmdPublish->setEnabled(false);
  cmdCancel->setEnabled(false);
  const TransManClient::Result result = TransManClient(w_.transManActivation).Upload(args);
  w_.setPublishing(false);
  cmdPublish->setEnabled(true);
  cmdCancel->setEnabled(true);
  switch (result.outcome) {
    case TransManClient::Outcome::Published:
      // The commands are meant for after the upload, so this is the only branch that starts them.
      runCommands();
      break;
    case TransManClient::Outcome::Refused:
      platform::ui().msgBox(result.error, platform::vbExclamation);
      break;
    case TransManClient::Outcome::Unreachable:
      platform::ui().msgBox(QStringLiteral("The transfer manager could not be started.  Nothing was published."),
                            platform::vbCritical);
      break;
  }
  // Reached for all three outcomes; after a refusal the user has to open the dialog again to
  // retry.
  accept();
}

// Goes by way of a file: the text is written out whole, then read back and started line by line,
// in the order typed. If the file cannot be written or opened, no command starts.
void PublishDlg::runCommands() {
  const QString file = platform::joinPath(platform::programFolder(), kCommandFile);
  if (!platform::writeTextFile(file, txtCommands->toPlainText() + QStringLiteral("\r\n"))) return;
  platform::LineInput in;
  if (!in.open(file)) return;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    // Blank lines are passed over, including any that the added line end produces. Three lines
    // "a", "" and "b" therefore start two programs. The trimmed text serves only for this test;
    // the line is started as it was typed.
    if (line.trimmed().isEmpty()) continue;
    platform::startCommandLine(platform::starter(), line, {}, platform::vbNormalFocus);
  }
}
