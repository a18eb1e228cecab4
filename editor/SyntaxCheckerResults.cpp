/*
 * Shows checker findings in a flat two-column table and turns a click on a row into a selection in
 * the active document. Rows arrive through addRows, which hands them to the model; the view reads
 * them from there, and a click carries the row number back to the same list. Rows are only added
 * at the end, so a row keeps its number while the window lives.
 */
#include "editor/SyntaxCheckerResults.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

// The rows as one table: a check adds all of its rows in one insertion.
class SyntaxResultsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // A row has no children: the tree view also asks about rows as parents, and an answer above 0
  // would nest the table inside itself.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const SyntaxRow& row = rows[index.row()];
    return index.column() == 0 ? row.kind : row.explanation;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("Error") : QStringLiteral("Explanation");
  }
  void append(const QList<SyntaxRow>& more) {
    // The last index announced below is inclusive: 2 rows added to 3 are given as 3 to 4. An empty
    // list would put the last index before the first, which Qt does not accept.
    if (more.isEmpty()) return;
    beginInsertRows({}, int(rows.size()), int(rows.size() + more.size() - 1));
    rows += more;
    endInsertRows();
  }
  QList<SyntaxRow> rows;
};

SyntaxCheckerResults::SyntaxCheckerResults(TessarinApp& app, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), model_(new SyntaxResultsModel(this)), list_(new QTreeView(this)) {
  setObjectName(QStringLiteral("SyntaxCheckerResults"));
  setWindowTitle(QStringLiteral("Syntax Checker Results"));
  list_->setObjectName(QStringLiteral("ListView1"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setModel(model_);
  list_->header()->resizeSection(0, 110);
  list_->header()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  connect(list_, &QTreeView::clicked, this, [this](const QModelIndex& index) { ListView1_Click(index.row()); });
  resize(560, 260);
}

SyntaxCheckerResults::~SyntaxCheckerResults() = default;

void SyntaxCheckerResults::addRows(const QList<SyntaxRow>& rows) { model_->append(rows); }

const QList<SyntaxRow>& SyntaxCheckerResults::rows() const { return model_->rows; }

void SyntaxCheckerResults::ListView1_Click(int index) {
  if (index < 0 || index >= model_->rows.size()) return;
  const std::optional<int> line = model_->rows[index].line;
  DocumentWindow* doc = app_.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  if (!line || !box) return;
  // Hard lines, as the file numbers them, whatever the word wrap shows.
  richtext::RichTextModel& text = box->model();
  const int start = text.LineStart(*line - 1);
  if (start < 0) return;
  const int next = text.LineStart(*line);
  const int end = next < 0 ? text.length() : next;
  text.select(start, end - start);
}

void SyntaxCheckerResults::closeEvent(QCloseEvent* event) {
  FireScriptEvent(app_.script(), QStringLiteral("DL_SYNTAX_UNLOAD"));
  event->accept();
  // Deletes the window once control is back in the event loop, not inside its own event handler;
  // the checker's QPointer then turns null.
  deleteLater();
}
