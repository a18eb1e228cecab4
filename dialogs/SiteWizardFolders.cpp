/*
 * Shows one folder model, folders_, in two lists: the places and the folder rows. A choice in
 * either list goes through setPath, which moves the model, rebuilds the lists with fill and then
 * emits `changed`. The widgets only mirror the model, so code that changes folders_ must call fill
 * afterwards.
 */
#include "dialogs/SiteWizardFolders.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/Paths.h"
#include "platform/PlacesList.h"
#include "platform/Services.h"
#include "platform/Ui.h"

SiteWizardFolders::SiteWizardFolders(const QString& driveName, const QString& dirName, const QString& start,
                                     QWidget* parent)
    : QWidget(parent), folders_(start) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(3);
  drive_ = new QComboBox(this);
  drive_->setObjectName(driveName);
  for (const platform::Place& place : platform::places()) drive_->addItem(place.name, place.path);
  dir_ = new QListWidget(this);
  dir_->setObjectName(dirName);
  box->addWidget(drive_);
  box->addWidget(dir_, 1);
  fill();
  // `activated` comes from the user's choice only, so the setCurrentIndex in fill does not lead
  // back into Drive_Change.
  connect(drive_, &QComboBox::activated, this, &SiteWizardFolders::Drive_Change);
  connect(dir_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Dir_Change(dir_->row(item)); });
}

void SiteWizardFolders::fill() {
  dir_->clear();
  for (const auto& row : folders_.rows()) {
    // Two spaces for each level: a row at depth 2 starts with four.
    auto* item = new QListWidgetItem(QString(row.depth * 2, QLatin1Char(' ')) + (row.open ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) + row.name);
    item->setData(Qt::UserRole, row.path);
    dir_->addItem(item);
  }
  dir_->setCurrentRow(folders_.currentRow());
  // The place the folder is on.
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < drive_->count(); ++i) {
    const QString place = drive_->itemData(i).toString();
    // The slash keeps /home/web from claiming /home/website. The longest match wins: with places /
    // and /home/web, the folder /home/web/site selects /home/web. With no match the drive list
    // stays as it is.
    const bool under = path() == place || path().startsWith(place.endsWith(QLatin1Char('/')) ? place : place + QLatin1Char('/'));
    if (under && place.size() > bestLength) {
      best = i;
      bestLength = place.size();
    }
  }
  if (best >= 0) drive_->setCurrentIndex(best);
}

bool SiteWizardFolders::setPath(const QString& path) {
  if (!folders_.setPath(path)) return false;
  fill();
  emit changed(folders_.path());
  return true;
}

void SiteWizardFolders::Drive_Change(int index) {
  if (index < 0 || index >= drive_->count()) return;
  // A place that cannot be read leaves the list where it was.
  if (!setPath(drive_->itemData(index).toString())) fill();
}

void SiteWizardFolders::Dir_Change(int row) {
  // `row` counts in folders_.rows(), which fill keeps in the same order as the list.
  if (row < 0 || row >= folders_.rows().size()) return;
  setPath(folders_.rows()[row].path);
}

void SiteWizardFolders::newFolder() {
  const QString name =
      platform::ui().inputBox(QStringLiteral("Enter a name for this new directory."), QStringLiteral("New Directory"));
  if (name.isEmpty() || !platform::isSafeName(name)) return;
  if (!QDir(path()).mkdir(name)) return;
  // The current folder stays the same, so the lists are rebuilt but `changed` is not emitted.
  folders_.refresh();
  fill();
}
