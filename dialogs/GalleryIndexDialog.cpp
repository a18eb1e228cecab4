/*
 * Runs a gallery from its index file: `run` loads the records, shows the dialog modally and
 * unloads it. Each list item carries its record's number, which List1_Click and cmdOK_Click use to
 * find the record again in `records_`. What an entry does on OK is left to the derived gallery's
 * `apply`.
 */
#include "dialogs/GalleryIndexDialog.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "dialogs/GalleryIndex.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

// No control-menu box: the title alone.
GalleryIndexDialog::GalleryIndexDialog(TessarinApp& app, const GalleryKind& kind, QWidget* parent)
    : InsertionDialog(app, kind.name, kind.caption, kind.events, parent,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      kind_(kind) {
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  fraDescription = new QGroupBox(QStringLiteral("Description"), this);
  txtDescription = new QPlainTextEdit(fraDescription);
  txtDescription->setObjectName(QStringLiteral("txtDescription"));
  txtDescription->setReadOnly(true);
  txtDescription->setTabChangesFocus(true);
  auto* d = new QVBoxLayout(fraDescription);
  d->addWidget(txtDescription);
  // Follows the current row rather than clicks, so moving by keyboard or from code also shows the
  // entry.
  connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
}

void GalleryIndexDialog::arrange(QWidget* side) {
  auto* welcome = new QLabel(QLatin1String(kind_.welcome), this);
  welcome->setWordWrap(true);
  auto* body = new QHBoxLayout;
  body->addWidget(List1, 1);
  body->addWidget(side, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(welcome);
  layout->addLayout(body, 1);
  layout->addLayout(buttonRow());
  setMinimumSize(436, 275);
}

QString GalleryIndexDialog::folder() const {
  return QDir(platform::programFolder()).filePath(QLatin1String(kind_.folder));
}

void GalleryIndexDialog::run() {
  Form_Load();
  platform::ui().showModal(*this);
  Form_Unload();
}

void GalleryIndexDialog::Form_Load() {
  const QString index = QDir(folder()).filePath(QLatin1String(kind_.index));
  if (!CheckFileExists(app().state(), index)) {
    platform::ui().msgBox(QLatin1String(kind_.notFound));
    // The dialog still opens after this, with an empty list, and no load event is raised.
    return;
  }
  const std::optional<platform::TextFileContent> text = platform::readTextFile(index);
  // An index that exists but cannot be read counts as damaged, with no records.
  const GalleryIndex read = text ? ReadGalleryIndex(text->text, kind_.lines) : GalleryIndex{{}, false};
  // Set before a row becomes current, because List1_Click looks the entry up here.
  records_ = read.records;
  for (qsizetype i = 0; i < records_.size(); ++i) {
    auto* item = new QListWidgetItem(records_[i][1], List1);
    // Numbers start at 1, so the 0 that toInt gives for missing data matches no record.
    item->setData(Qt::UserRole, static_cast<int>(i + 1));
  }
  // The complete records stay listed and can be chosen, but no row is preselected and the load
  // event is left out.
  if (!read.complete) {
    platform::ui().msgBox(QLatin1String(kind_.damaged));
    return;
  }
  // Making the row current calls List1_Click, so the description is in place before the load
  // event.
  if (!records_.isEmpty()) List1->setCurrentRow(0);
  fire("_LOAD");
}

void GalleryIndexDialog::List1_Click() {
  const QListWidgetItem* item = List1->currentItem();
  if (!item) return;
  const int number = item->data(Qt::UserRole).toInt();
  if (number >= 1 && number <= records_.size()) showEntry(records_[number - 1]);
}

// A record holds the file name, the title and the description in that order, so a gallery's
// `lines` must be at least 3.
void GalleryIndexDialog::showEntry(const QStringList& record) { txtDescription->setPlainText(record[2]); }

void GalleryIndexDialog::cmdOK_Click() {
  if (unloaded()) return;
  const QListWidgetItem* item = List1->currentItem();
  if (!item) return;
  const int number = item->data(Qt::UserRole).toInt();
  // When `apply` returns false the gallery stays open, with no OK event, for another choice.
  if (number < 1 || number > records_.size() || !apply(records_[number - 1])) return;
  fire("_OK");
  hide();
  Form_Unload();
}
