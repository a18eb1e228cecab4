#pragma once
// The script editor window: one script in a rich text box that colours
// comments and strings as they are typed and bolds keywords, a menu bar of
// its own with the script commands (Insert Procedure, Import Into, Check
// Script, Test) and second views in a code or script editor on the same
// document.  It has a document id, a mirror row and a share settings row, as
// a code editor has.

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "editor/DocumentSharing.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "platform/richtext/RichTextBox.h"
#include "windows/ScriptTypingColors.h"
#include "windows/WindowCommands.h"

class QMenuBar;
class QTimer;
class TessarinApp;
class WindowMenus;

class ActiveX : public QWidget, public DocumentWindow, public richtext::RichTextBoxEvents {
  Q_OBJECT

 public:
  explicit ActiveX(TessarinApp& app, QWidget* parent = nullptr);
  ~ActiveX() override;

  // Makes a window, loads it and hands it to the frame: what
  // NewScriptDocument does.
  static ActiveX* create(TessarinApp& app, std::shared_ptr<const WindowCommands> commands = {});

  TessarinApp& app() { return app_; }

  // --- DocumentWindow -------------------------------------------------------
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption_; }
  void setCaption(const QString& caption) override;
  QString Tag() const override { return tag_; }
  void setTag(const QString& tag) override { tag_ = tag; }
  std::optional<QString> WindowType() const override { return QStringLiteral("x"); }
  bool boolDirty() const override { return boolDirty_; }
  void setBoolDirty(bool dirty) override { boolDirty_ = dirty; }
  richtext::RichTextBox* RichTextBox1() override { return box_; }
  HiddenList* ListView1() override { return &listView1_; }
  int DVNumSeconds() const override { return dvNumSeconds_; }
  void setDVNumSeconds(int seconds) override { dvNumSeconds_ = seconds; }
  int DVCurSecond() const override { return dvCurSecond_; }
  void setDVCurSecond(int second) override { dvCurSecond_ = second; }
  void activated() override { Form_Activate(); }

  // --- Controls -------------------------------------------------------------
  WindowMenus& menus() const { return *menus_; }
  QMenuBar* MenuBar() const;
  QTimer* Timer2() const { return timer2_; }
  QTimer* tmrDuovell() const { return tmrDuovell_; }
  ScriptTypingColors typing;
  void setCommands(std::shared_ptr<const WindowCommands> commands);

  // Writes the text to `path` and its colours beside it; false when either
  // could not be written (the user has been told).
  bool saveTo(const QString& path);

  // --- Events ---------------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  bool Form_QueryUnload();  // true cancels the close
  void Form_Unload();
  bool requestClose();  // false when the window stays
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyUp(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void RichTextBox1_Change(bool textChanged);
  void Timer2_Timer();
  void tmrDuovell_Timer();

  void file_open_Click();
  void file_close_Click();
  void file_save_Click();
  void file_saveas_Click();
  void file_print_Click();
  void file_text_Click();  // File > Test
  void file_exit_Click();
  void edit_menu_Click();
  void edit_selectall_Click();
  void view_menu_Click();
  void view_code_Click();
  void view_script_Click();
  void view_usertb_Click();
  void edit_checkscript_Click();

  void CheckTools();
  void LoadMRUs();
  void DeleteMRUs();
  void UpdateMRUs(const QString& path);

  // --- RichTextBoxEvents (the text box) -------------------------------------
  void KeyPress(int& keyAscii) override;
  void Change(bool textChanged) override { RichTextBox1_Change(textChanged); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class WindowKeys;
  void buildMenus();
  std::optional<QString> askPath(const QString& filter, int filterIndex, const QString& defaultExt,
                                 const QString& title, bool save);
  // Writes the plain text to the program folder's test page and starts the
  // browser on it.
  void testInBrowser();
  // View > Code and View > Script: a window made by `make` whose `box` shows
  // this document.
  void secondView(DocumentWindow* (TessarinApp::*make)(), richtext::RichTextBox* (DocumentWindow::*box)());

  TessarinApp& app_;
  QString caption_ = QStringLiteral("Untitled");
  QString tag_;
  bool boolDirty_ = false;
  richtext::RichTextBox* box_;
  std::unique_ptr<WindowKeys> keys_;
  HiddenList listView1_;
  int dvNumSeconds_ = 15;
  int dvCurSecond_ = 0;
  QTimer* timer2_;
  QTimer* tmrDuovell_;
  WindowMenus* menus_;
  DocumentSharing::MirrorFollower follower_;
  DocumentSharing::SharedFileMemo sharedFile_;
  bool unloaded_ = false;
};
