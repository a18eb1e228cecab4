#pragma once
// The code editor window: one HTML document in a rich text box, coloured as
// it is typed and on refresh, with the tag toolbar, the share settings row and
// open-tag log in its hidden list, and four timers (the refresh after load,
// the document mirror, auto-save and document sharing).  Everything outside
// reaches it through the DocumentWindow contract on the frame's active child.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "editor/DocumentSharing.h"
#include "editor/TypingColors.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"

class EditorMenus;
class TagToolbar;
struct EditorCommands;
class QLabel;
class QTimer;
class TessarinApp;
class SnapshotText;
namespace kestova {
class Toolbar3d;
}

class editDlg : public QWidget, public DocumentWindow, public richtext::RichTextBoxEvents {
  Q_OBJECT

 public:
  explicit editDlg(TessarinApp& app, QWidget* parent = nullptr);
  ~editDlg() override;

  // Makes a window, loads it and hands it to the frame, which makes it the
  // active child: what NewCodeDocument does.  `configure` runs between
  // construction and the load, so that hooks the load calls are set.
  static editDlg* create(TessarinApp& app, const std::function<void(editDlg&)>& configure = {});

  TessarinApp& app() { return app_; }

  // --- DocumentWindow ---------------------------------------------------
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption_; }
  void setCaption(const QString& caption) override;
  QString Tag() const override { return tag_; }
  void setTag(const QString& tag) override { tag_ = tag; }
  std::optional<QString> WindowType() const override { return QStringLiteral("c"); }
  bool boolDirty() const override { return boolDirty_; }
  void setBoolDirty(bool dirty) override { boolDirty_ = dirty; }
  richtext::RichTextBox* editBox() override { return editBox_; }
  HiddenList* ListView1() override { return &listView1_; }
  kestova::Toolbar3d* ToolbarQuick() override { return toolbarQuick_; }
  QLabel* lblDuovell() override { return lblDuovell_; }
  bool DoSpell() override;
  bool DoFont() override;
  bool SaveTheFile() override;
  bool StripLink(const QString& path) override;
  bool DoResize() override;
  bool RefreshUserTags() override;
  int DVNumSeconds() const override { return dvNumSeconds_; }
  void setDVNumSeconds(int seconds) override { dvNumSeconds_ = seconds; }
  int DVCurSecond() const override { return dvCurSecond_; }
  void setDVCurSecond(int second) override { dvCurSecond_ = second; }

  // Hidden scratch surface of the open routine, and the refresh after load.
  richtext::RichTextBox* rchSuper() { return rchSuper_; }
  QTimer* Timer1() { return timer1_; }
  QTimer* Timer2() { return timer2_; }
  QTimer* tmrAutoSave() { return tmrAutoSave_; }
  QTimer* tmrDuovell() { return tmrDuovell_; }

  // --- Public variables ---------------------------------------------------
  bool needsRefresh = true;
  bool AutoSave = false;
  int AutoSaveInc = -1;
  int CurASInc = 0;
  int CurMinInc = 0;
  TypingColors typing;  // TagLog, DispTip, InTip, inQuotes and the in-tag flag

  // Tag bar alignment: 1 top, 2 bottom, 3 left, 4 right.
  int quickAlign() const { return quickAlign_; }
  void setQuickAlign(int align);
  bool tagBarVisible() const;
  void setTagBarVisible(bool visible);

  // How the document was read, so that saving keeps it.
  platform::Encoding fileEncoding = platform::Encoding::Utf8;
  platform::LineBreaks fileLineBreaks = platform::LineBreaks::CrLf;
  bool fileBom = false;

  // --- Public procedures ----------------------------------------------------
  void CheckTools();
  void UpdateMRUs(const QString& newmru);
  void DeleteMRUs();
  void LoadMRUs();
  // The refresh pass; "doit" forces it past the colour cache.
  void RefreshDocument(const QString& argument = QString());
  void LoadTCP(const QString& file);
  void SaveTCP(const QString& file);

  // The window's own menu bar and tag toolbar handlers.
  EditorMenus& menus() { return *menus_; }
  TagToolbar& tagBar() { return *tagBar_; }
  // What the program plugs into the menus: the other windows' commands and
  // the openers of the tag commands' dialogs.
  void setCommands(std::shared_ptr<const EditorCommands> commands);

  // Commands of the window's menu.
  void file_save();
  void file_saveas();
  void file_print();
  void file_close();
  void view_refresh();
  void format_preservecase();
  void edit_undo();
  void edit_cut();
  void edit_copy();
  void edit_paste();
  void edit_delete();
  void edit_selectall();
  void edit_find();
  void edit_replace();

  // Hooks for the neighbours that are built elsewhere: the tag tip window,
  // the document wizard, the Format pop-up, the spell checker and the font
  // command, the project tree's shortcut text.  Unset hooks do nothing.
  std::function<void(const QString&)> showTagTip;
  std::function<void(const QPoint&)> moveTagTip;  // twips, before keep-on-screen
  std::function<void()> hideTagTip;
  std::function<void()> showDocumentWizard;
  std::function<void(const QPoint&)> popupFormatMenu;
  std::function<void()> openSelection;  // Open Selected
  std::function<bool()> runSpellChecker;
  std::function<bool()> runFont;
  std::function<bool(const QString& path)> runStripLink;
  std::function<bool()> runRefreshUserTags;
  std::function<QString()> projectShortcutText;
  // The data type a node of the project window's tree is dragged with.
  static const QString kProjectNodeType;
  std::function<void()> clearThanksSwitch;
  std::function<void()> rebuildTools;
  std::function<void(bool load)> rebuildMRUs;
  // The sharing tick's TCP/IP step, with the row's action ("1" load this
  // window, "2" save it): the collaboration feature asks for or sends the
  // document over its connection.
  std::function<void(const QString& action)> sendPacket;

  // Whether Tools > Spell Checker and Tools > Syntax Checker are shown.
  bool spellCheckerShown = true;
  bool syntaxCheckerShown = true;

  // The per-window upper-case flag that stands in for the keyboard's Caps Lock.
  bool upperCaseOn() const { return typing.upperCase; }

  // --- Event handlers ---------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  void activated() override;
  void deactivated() override;
  void Form_Deactivate();
  void Form_Resize();
  // True when the close is cancelled.
  bool Form_QueryUnload();
  void Form_Unload();
  // Close request then unload; true when the window went.
  bool requestClose();
  void editBox_Change(bool textChanged);
  void Timer1_Timer();
  void Timer2_Timer();
  void tmrAutoSave_Timer();
  void tmrDuovell_Timer();

  // Window-level keys (the key preview) and the text's own.
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void Form_KeyUp(int& keyCode, int shift);
  void KeyDown(int& keyCode, int shift) override;
  void KeyPress(int& keyAscii) override;
  void KeyUp(int& keyCode, int shift) override;
  void MouseDown(int button, int shift, int x, int y) override;
  void MouseMove(int button, int shift, int x, int y) override;
  void DblClick() override;
  void OLEDragDrop(const QString& text, const QStringList& files) override;
  void Change(bool textChanged) override { editBox_Change(textChanged); }

  // The layout the resize handler last gave the text, in pixels.
  QRect textGeometry() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString setting(const QString& section, const QString& key, const QString& def) const;
  void log(const QString& text) const;
  QString drawPid();
  void showFrameBars(bool show);
  // Saves through the window's Save dialog or to the caption; false when it
  // did not save.
  bool saveToCaption();
  bool saveWithDialog();
  // File > Save's own dialog; empty when cancelled.
  QString askMenuSavePath(const QString& defaultExt);
  bool saveFromMenu(const QString& path);
  void writeMirror();
  TypingColors::Context typingContext();

  class KeyPreview;
  TessarinApp& app_;
  std::unique_ptr<KeyPreview> preview_;
  richtext::RichTextBox* editBox_;
  richtext::RichTextBox* rchSuper_;
  kestova::Toolbar3d* toolbarQuick_;
  EditorMenus* menus_;
  TagToolbar* tagBar_;
  QLabel* lblDuovell_;
  QTimer* timer1_;
  QTimer* timer2_;
  QTimer* tmrAutoSave_;
  QTimer* tmrDuovell_;
  HiddenList listView1_;
  QString caption_ = QStringLiteral("Untitled");
  QString tag_;
  bool boolDirty_ = false;
  int dvNumSeconds_ = 15;
  int dvCurSecond_ = 0;
  DocumentSharing::SharedFileMemo sharedFile_;
  int quickAlign_ = 1;
  bool tagBarShown_ = true;
  bool loaded_ = false;
  bool unloaded_ = false;
  bool saveDialogOpen_ = false;
};
