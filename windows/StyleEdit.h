#pragma once
// The style sheet editor window: one style sheet as a list of rules (the
// selector and its declarations), with the element toolbar beside it and a
// menu bar of its own.  The rules live in ListView1, the hidden list the open
// and save routines read and write; the window shows it in a two-column
// view.  It has no document id, no mirror row and no share settings row.

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "windows/EditorFrameBars.h"
#include "windows/WindowCommands.h"

class ElementBar;
class QMenuBar;
class RuleListView;
class TessarinApp;
class WindowMenus;
namespace kestova {
class Toolbar3d;
}
namespace richtext {
class RichTextBox;
}

class StyleEdit : public QWidget, public DocumentWindow {
  Q_OBJECT

 public:
  explicit StyleEdit(TessarinApp& app, QWidget* parent = nullptr);
  ~StyleEdit() override;

  // Makes a window, loads it and hands it to the frame: what
  // NewStyleDocument does.
  static StyleEdit* create(TessarinApp& app, std::shared_ptr<const WindowCommands> commands = {});

  TessarinApp& app() { return app_; }

  // --- DocumentWindow -------------------------------------------------------
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption_; }
  void setCaption(const QString& caption) override;
  std::optional<QString> WindowType() const override { return QStringLiteral("s"); }
  bool boolDirty() const override { return boolDirty_; }
  void setBoolDirty(bool dirty) override { boolDirty_ = dirty; }
  HiddenList* ListView1() override { return &rules_; }
  void activated() override { Form_Activate(); }

  // --- Controls -------------------------------------------------------------
  RuleListView* ruleList() const { return list_; }
  kestova::Toolbar3d* elementBar() const { return bar_; }
  ElementBar& elementBarMenus() const { return *barMenus_; }
  // The hidden box Print loads the sheet into.
  richtext::RichTextBox* printBox() const { return printBox_; }
  WindowMenus& menus() const { return *menus_; }
  QMenuBar* MenuBar() const;
  void setCommands(std::shared_ptr<const WindowCommands> commands);

  // The side the element toolbar stands on (1 top, 2 bottom, 3 left, 4
  // right) and whether it shows.
  int ElementAlign() const { return align_; }
  bool elementBarShown() const { return barShown_; }
  // The selected rule, counted from 1; 0 for none.
  int selectedRow() const;
  // Shows a rule again after the rule editor changed it.
  void refreshRow(int row);

  // Writes this window's rules to `path`; false when the file could not be
  // written.  What Save, the close question and the frame's Save use.
  bool saveTo(const QString& path);

  // --- Events ---------------------------------------------------------------
  void Form_Load();
  void Form_Resize();
  void Form_Activate();
  // True cancels the close.
  bool Form_QueryUnload();
  void Form_Unload();
  // The close question, then the unload; false when the window stays.
  bool requestClose();

  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyUp(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);

  void file_open_Click();
  void file_close_Click();
  void file_save_Click();
  void file_saveas_Click();
  void pub_style_Click();
  void file_print_Click();
  void file_exit_Click();
  void view_menu_Click();
  void view_file_Click();
  void view_format_Click();
  void view_usertb_Click();
  void style_new_Click();
  void style_edit_Click();
  void style_remove_Click();
  // Align > Top, Bottom, Left, Right (index 0 to 3).
  void align_item_Click(int index);
  void ElementBar_ButtonClick(const QString& key);

  // The Tools and recent-file entries (the frame's routines on this
  // window's menus).
  void CheckTools();
  void LoadMRUs();
  void DeleteMRUs();
  void UpdateMRUs(const QString& path);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  // Sets the side and thickness of the bar (sides outside 1 to 4 are 1).
  void placeBar(int align);
  // The save dialog with the filter given; the chosen path or nothing.
  std::optional<QString> askSavePath(const QString& filter, const QString& defaultExt);
  // Saves to `path`, which becomes the caption; a failure says so and puts
  // the caption back.
  bool saveAs(const QString& path);

  TessarinApp& app_;
  QString caption_ = QStringLiteral("Untitled");
  bool boolDirty_ = false;
  HiddenList rules_;
  WindowMenus* menus_;
  kestova::Toolbar3d* bar_;
  ElementBar* barMenus_;
  RuleListView* list_;
  richtext::RichTextBox* printBox_;
  EditorFrameBars::KeyPreview keys_;
  int align_ = 1;
  bool barShown_ = true;
  bool unloaded_ = false;
};
