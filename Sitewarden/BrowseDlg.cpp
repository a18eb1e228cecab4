/*
 * Lets the user pick a folder from a tree whose top is chosen in a combo box, and writes the
 * choice into the publish dialog. drive_ holds the last top that could be opened: it is what a
 * failed change goes back to and what counts as the choice while no folder in the tree is current.
 * The constructor sets the starting folder before it connects the combo box, so the change handler
 * answers only later changes.
 */
#include "Sitewarden/BrowseDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "Sitewarden/DialogParts.h"
#include "Sitewarden/PublishDlg.h"
#include "platform/Services.h"

BrowseDlg::BrowseDlg(PublishDlg& publish) : QDialog(&publish), publish_(publish) {
  setObjectName(QStringLiteral("BrowseDlg"));
  setWindowTitle(QStringLiteral("Browse"));
  DialogParts::fixedBorder(*this);
  auto* label = new QLabel(QStringLiteral("Choose a folder to publish this project to."), this);
  label->setObjectName(QStringLiteral("Label1"));
  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Drive1->addItems({QStringLiteral("/"), QDir::homePath()});
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath(QStringLiteral("/"));
  Dir1 = new QTreeView(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Dir1->setModel(folders_);
  // Column 0 holds the folder names; the model's other columns are hidden.
  for (int c = 1; c < folders_->columnCount(); ++c) Dir1->hideColumn(c);
  Dir1->header()->hide();
  Dir1->setMinimumHeight(220);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(Drive1);
  layout->addWidget(Dir1, 1);
  layout->addLayout(DialogParts::okCancel(*this, cmdOK, cmdCancel, QStringLiteral("&OK")));
  connect(cmdOK, &QPushButton::clicked, this, &BrowseDlg::cmdOK_Click);
  connect(Dir1, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) { Dir1->setExpanded(i, true); });

  // The list starts at the program's current folder, under the place that holds it.
  const QString current = QDir::currentPath();
  const QString home = QDir::homePath();
  // The added slash keeps a folder that merely begins like the home folder out: with home
  // /home/user, /home/user/site starts under home but /home/user2 under "/".
  drive_ = (current == home || current.startsWith(home + QLatin1Char('/'))) ? home : QStringLiteral("/");
  Drive1->setCurrentText(drive_);
  Dir1->setRootIndex(folders_->index(drive_));
  openFolder(current);
  connect(Drive1, &QComboBox::currentTextChanged, this, &BrowseDlg::Drive1_Change);
  setMinimumWidth(360);
}

void BrowseDlg::Drive1_Change() {
  const QString drive = Drive1->currentText();
  if (!QDir(drive).exists()) {
    platform::ui().msgBox(QStringLiteral("The folder %1 cannot be read.").arg(drive), platform::vbCritical,
                          QStringLiteral("Browse"));
    // Without the blocker, putting the old text back would emit currentTextChanged and enter this
    // handler again.
    const QSignalBlocker quiet(Drive1);
    Drive1->setCurrentText(drive_);
    return;
  }
  drive_ = drive;
  Dir1->setRootIndex(folders_->index(drive_));
  // With no current folder, openFolder() answers the new top instead of a folder from the old one.
  Dir1->setCurrentIndex(QModelIndex());
}

QString BrowseDlg::openFolder() const {
  const QModelIndex index = Dir1->currentIndex();
  return index.isValid() ? folders_->filePath(index) : drive_;
}

void BrowseDlg::openFolder(const QString& path) {
  const QModelIndex index = folders_->index(path);
  // A path the model cannot find leaves the current folder as it was.
  if (!index.isValid()) return;
  Dir1->setCurrentIndex(index);
  Dir1->scrollTo(index);
}

void BrowseDlg::cmdOK_Click() {
  QString folder = openFolder();
  // Drops a trailing slash, "/site/" becoming "/site", but keeps the root "/", which would
  // otherwise end up empty.
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  publish_.txtFolder->setText(folder);
  accept();
}
