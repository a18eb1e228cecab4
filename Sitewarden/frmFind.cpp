/*
 * Searches the main window's project from a resume point, folder_ and item_, and moves that point
 * past each hit so that repeated clicks go forward through the project. cmdFind_Click() tests a
 * folder's own fields and then its items in order, and showHit() selects the result in the main
 * window. New Search, or a search that finds nothing more, puts the point back to folder 1, item
 * 1.
 */
#include "Sitewarden/frmFind.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Sitewarden/ItemList.h"
#include "Sitewarden/ShortDate.h"
#include "Sitewarden/frmMain.h"
#include "platform/Services.h"

namespace {

// The order fixes the row numbers: cmdFind_Click() uses 0 to 8 by position, so moving a name here
// means renumbering the matches() calls.
const char* const kLookIn[] = {"Folder Names",   "Folder Pathnames", "Item Names",    "Item Filenames", "Item Types",
                               "Created Dates",  "Modified Dates",   "Item Versions", "Item Notes"};

}  // namespace

frmFind::frmFind(frmMain& window) : QDialog(&window), w_(window) {
  setObjectName(QStringLiteral("frmFind"));
  setWindowTitle(QStringLiteral("Find"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  auto* form = new QFormLayout;
  txtFind = new QLineEdit(this);
  txtFind->setObjectName(QStringLiteral("txtFind"));
  form->addRow(QStringLiteral("Find What:"), txtFind);
  lstLookin = new QListWidget(this);
  lstLookin->setObjectName(QStringLiteral("lstLookin"));
  for (const char* text : kLookIn) {
    auto* row = new QListWidgetItem(QString::fromLatin1(text), lstLookin);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    row->setCheckState(Qt::Unchecked);
  }
  form->addRow(QStringLiteral("Look In:"), lstLookin);
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  cmdFind->setObjectName(QStringLiteral("cmdFind"));
  cmdFind->setDefault(true);
  cmdNewSearch = new QPushButton(QStringLiteral("&New Search"), this);
  cmdNewSearch->setObjectName(QStringLiteral("cmdNewSearch"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  // Escape and the Cancel button both end in close(); the main window sets delete-on-close, so
  // that destroys the dialog and its resume point.
  cmdCancel->setShortcut(Qt::Key_Escape);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdFind);
  buttons->addWidget(cmdNewSearch);
  buttons->addWidget(cmdCancel);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(form, 1);
  layout->addLayout(buttons);
  connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
  connect(cmdNewSearch, &QPushButton::clicked, this, &frmFind::cmdNewSearch_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

void frmFind::setLookIn(int row, bool on) {
  if (QListWidgetItem* item = lstLookin->item(row)) item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool frmFind::checked(int row) const {
  const QListWidgetItem* item = lstLookin->item(row);
  return item && item->checkState() == Qt::Checked;
}

void frmFind::cmdNewSearch_Click() {
  for (int row = 0; row < lstLookin->count(); ++row) setLookIn(row, false);
  txtFind->clear();
  folder_ = item_ = 1;
}

void frmFind::showHit(int folder, int item) {
  w_.selectFolder(folder);
  // Refilled even if the folder was already selected, when the tree reports no change. This clears
  // the list, so the row can be selected only afterwards.
  w_.RefreshItemList();
  if (item > 0) {
    w_.ListView1->setSelectedRow(item);
    w_.ListView1->ensureVisible(item);
  }
  platform::ui().doEvents();
}

void frmFind::cmdFind_Click() {
  const QString wanted = txtFind->text().toUpper();
  // An unticked row matches nothing. Whole texts are compared, so INDEX finds Index but not
  // index.html, and an empty search text finds empty fields.
  const auto matches = [&](int row, const QString& field) { return checked(row) && field.toUpper() == wanted; };
  const SiteProject& project = w_.project();
  for (int i = std::max(1, folder_); i <= project.NumFolders(); ++i) {
    const Folder& folder = *project.FolderAt(i);
    if (matches(0, folder.FolderName) || matches(1, folder.FolderPath)) {
      showHit(i, 0);
      folder_ = i + 1;
      item_ = 1;
      return;
    }
    int from = i == folder_ ? item_ : 1;
    // The folder may have lost items since the last hit: with item_ at 5 and 3 items left, the
    // search starts at 1 again.
    if (from > folder.NumItems()) from = 1;
    for (int j = from; j <= folder.NumItems(); ++j) {
      const FolderItem& it = *folder.ItemAt(j);
      if (matches(2, it.Description) || matches(3, it.Filename) || matches(4, it.ItemType) ||
          matches(5, ShortDateText(it.Created)) || matches(6, ShortDateText(it.Modified)) ||
          matches(7, it.Version) || matches(8, it.Comments)) {
        showHit(i, j);
        // A hit on item 2 of 5 in folder 3 leaves folder 3, item 3 as the next start; a hit on
        // item 5 leaves folder 4, item 1.
        if (j < folder.NumItems()) {
          folder_ = i;
          item_ = j + 1;
        } else {
          folder_ = i + 1;
          item_ = 1;
        }
        return;
      }
    }
  }
  platform::ui().msgBox(QStringLiteral("The item you specified was not found."), platform::vbInformation,
                        QStringLiteral("Not Found"));
  folder_ = item_ = 1;
}
