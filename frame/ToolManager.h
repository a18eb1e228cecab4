#pragma once
// The Tool Manager: edits the Tools menus' list of outside programs.  Its
// list is the working copy; nothing is stored before OK, which writes the
// whole list, numbered from 1 in list order.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct AppState;

class ToolManager : public QDialog {
  Q_OBJECT
 public:
  explicit ToolManager(const AppState& state, QWidget* parent = nullptr);
  ~ToolManager() override;

  void Form_Load();
  void ListView1_Click(QTreeWidgetItem* item);
  void txtTitle_Change();
  void txtPath_Change();
  void ListView1_AfterLabelEdit(QTreeWidgetItem* item);
  void cmdAddTool_Click();
  void cmdRemove_Click();
  void cmdChoosePath_Click();
  void cmdOk_Click();
  void cmdCancel_Click();

  QTreeWidget* ListView1 = nullptr;
  QLineEdit* txtTitle = nullptr;
  QLineEdit* txtPath = nullptr;
  QPushButton* cmdChoosePath = nullptr;
  QPushButton* cmdAddTool = nullptr;
  QPushButton* cmdRemove = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  QTreeWidgetItem* selected() const;
  void addRow(const QString& title, const QString& path);

  const AppState& state_;
};

// Opens the Tool Manager modally.
void ShowToolManager(const AppState& state, QWidget* parent = nullptr);
