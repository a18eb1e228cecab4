#pragma once
// "Syntax Checker Results": the list of what a check found, kept while the
// window stays open, so that each new check adds its rows below.  A click on
// a row selects that row's line in the active code editor.

#include <QList>
#include <QWidget>

#include "editor/SyntaxRules.h"

class QTreeView;
class TessarinApp;
class SyntaxResultsModel;

class SyntaxCheckerResults : public QWidget {
  Q_OBJECT
 public:
  explicit SyntaxCheckerResults(TessarinApp& app, QWidget* parent = nullptr);
  ~SyntaxCheckerResults() override;

  void addRows(const QList<SyntaxRow>& rows);
  const QList<SyntaxRow>& rows() const;
  QTreeView* ListView1() const { return list_; }

  // Selects the line of row `index` (from 0) in the active editor; a row
  // without a line, or a line the text does not have, leaves it as it was.
  void ListView1_Click(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TessarinApp& app_;
  SyntaxResultsModel* model_;
  QTreeView* list_;
};
