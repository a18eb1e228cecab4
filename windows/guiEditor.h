#pragma once
// The visual page editor window: a page shown as formatted text that the user
// edits directly, with the page title in a box above it.  The page lives only
// in frame 0, objText(0); opening and saving it as HTML are the RTFMan
// routines.  It has no window type, no document id and no changed flag, and
// closing it discards the page without asking.

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/MenuTree.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"

class QLineEdit;
class QMenu;
class TessarinApp;

// What the program plugs into the window's menus: the frame's routines by
// item name ("file_new", "window_cascade", "help_contents", "view_options").
// Items nobody provides stay disabled.
struct GuiEditorCommands {
  QHash<QString, std::function<void()>> commands;
};

class guiEditor : public QWidget, public DocumentWindow, public richtext::RichTextBoxEvents {
  Q_OBJECT

 public:
  explicit guiEditor(TessarinApp& app, QWidget* parent = nullptr);
  ~guiEditor() override;

  // Makes a window, loads it and hands it to the frame, where it opens
  // maximised: what NewGraphicalDocument does.
  static guiEditor* create(TessarinApp& app, std::shared_ptr<const GuiEditorCommands> commands = {});

  TessarinApp& app() { return app_; }

  // --- DocumentWindow -----------------------------------------------------
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption_; }
  void setCaption(const QString& caption) override;
  richtext::RichTextBox* objText(int index) override { return index == 0 ? objText0_ : nullptr; }
  QLineEdit* txtTitle() override { return txtTitle_; }
  QWidget* picToolbox() override { return picToolbox_; }

  // The frame the text commands act on: -1 until a frame had the focus.
  int CurTextbox = -1;
  richtext::RichTextBox* currentFrame() { return objText(CurTextbox); }

  // How the page was read, so that saving writes it back the same way.
  platform::Encoding fileEncoding = platform::Encoding::Utf8;
  bool fileBom = false;

  // Frame 0 below the title bar, over the rest of the window.
  void placeFrame();
  // Makes this the frame's active window, with the focus in frame 0.
  void focusPage();

  // --- Menus -----------------------------------------------------------------
  QMenuBar* MenuBar() const { return menus_.bar(); }
  QAction* item(const QString& name) const { return menus_.item(name); }
  QMenu* menu(const QString& name) const { return menus_.menu(name); }
  void setCommands(std::shared_ptr<const GuiEditorCommands> commands);

  // --- Events -------------------------------------------------------------
  void Form_Load();
  void Form_Resize();
  void file_open_Click();
  void file_close_Click();
  void file_saveas_Click();
  void file_exit_Click();
  void view_properties_Click();
  void obj_create_hr_Click();
  void text_bold_Click();
  void text_italic_Click();
  void text_underline_Click();
  void text_strike_Click();
  void text_font_Click();
  void text_para_Click();
  void text_color_Click();
  void window_menu_Click();

  // Frame 0's events: any focus, click or press makes it the current frame.
  void MouseDown(int button, int shift, int x, int y) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  QAction* add(QMenu* menu, const char* name, const char* caption, const char* shortcut,
               std::function<void()> action);
  // An item whose command lives in another window.
  QAction* addForeign(QMenu* menu, const char* name, const char* caption, const char* shortcut = "");
  void toggle(bool richtext::CharFormat::*attribute, void (richtext::RichTextModel::*set)(bool));

  TessarinApp& app_;
  QString caption_ = QStringLiteral("Graphical Editor - [Untitled]");
  QWidget* picToolbox_ = nullptr;
  QLineEdit* txtTitle_ = nullptr;
  richtext::RichTextBox* objText0_ = nullptr;
  MenuTree menus_;
  QStringList foreign_;
  QList<QAction*> windowItems_;
  std::shared_ptr<const GuiEditorCommands> commands_;
};
