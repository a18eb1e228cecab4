#pragma once
// The Chat Window: everybody whose settings name the same server folder
// talks in one transcript kept there.  Opening it joins the chat (when the
// server folder, user id and e-mail address are set), a timer rereads the
// transcript every second, Say appends a line, closing leaves.

#include <QString>
#include <QWidget>
#include <memory>

#include "platform/richtext/RichTextBox.h"

class ChatFolder;
class Duovell;
class QLineEdit;
class QPushButton;
class QTimer;
class TessarinApp;

class ChatDlg : public QWidget, public richtext::RichTextBoxEvents {
  Q_OBJECT
 public:
  explicit ChatDlg(TessarinApp& app, QWidget* parent = nullptr);
  ~ChatDlg() override;

  void Form_Load();
  void ChatTimer_Timer();
  void cmdSay_Click();
  void Form_Resize();
  // Leaves the chat (once) and raises the unload event.
  void Form_Unload();

  bool joined() const { return joined_; }

  richtext::RichTextBox* txtChat = nullptr;
  QWidget* Picture1 = nullptr;
  QLineEdit* txtSay = nullptr;
  QPushButton* cmdSay = nullptr;
  QTimer* ChatTimer = nullptr;

  void Change(bool textChanged) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TessarinApp& app_;
  std::unique_ptr<ChatFolder> folder_;
  QString userId_, email_;
  bool joined_ = false;
  bool unloaded_ = false;
  // Set while the box was typed into since the transcript was last shown.
  bool edited_ = false;
  bool settingText_ = false;
};

// Opens the one Chat Window, modeless or modal; an open one is brought to
// the front instead.
void ShowChatWindow(Duovell& duovell, bool modal);
