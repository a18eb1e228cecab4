#pragma once
// The User Tags palette: a small always-on-top tool window listing the user
// tags; a double click writes one into the active document.  Modeless; it
// reads the list once per opening.

#include <QWidget>
#include <optional>

class QMenu;
class QAction;
class QTreeWidget;
class TessarinApp;

class ViewUserTag : public QWidget {
  Q_OBJECT

 public:
  explicit ViewUserTag(TessarinApp& app, QWidget* parent = nullptr);

  // Shows the palette, loading it when it is not loaded.
  static ViewUserTag* showFor(TessarinApp& app);

  void Form_Load();
  void Form_Unload();
  void ListView1_DblClick();
  void ListView1_MouseDown(int button, const QPoint& at);
  void mnuInsert_Click();
  void mnuEdit_Click();

  QTreeWidget* ListView1;  // columns "Name" and "Tag"
  QMenu* mnuPopup;
  QAction* mnuInsert;  // the default item
  QAction* mnuEdit;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Writes the selected row's text over the active document's selection;
  // the text written, or nullopt when nothing was.
  std::optional<QString> insertSelected();

  TessarinApp& app_;
  bool unloaded_ = false;
};
