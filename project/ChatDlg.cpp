/*
 * Runs a chat window over a ChatFolder: Form_Load checks the settings and joins, a timer copies
 * the folder's transcript into the box, and Say appends a line to the folder. What is said shows
 * up only with the next tick, since Say does not touch the transcript box. joined_ and unloaded_
 * guard the handlers, and folder_ is set only once a join succeeded. Form_Unload leaves the chat,
 * with the destructor as a fallback.
 */
#include "project/ChatDlg.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "project/ChatFolder.h"
#include "project/Duovell.h"
#include "project/DuovellSettings.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {

constexpr int kTwipsPerPixel = 15;
// Whole pixels, rounded down: 6000 twips give 400, 1000 give 66.
int px(int twips) { return twips / kTwipsPerPixel; }

const QString kProtocolError = QStringLiteral(
    "An error occured while trying to execute the chat protocol with another computer.  Try again.");

}  // namespace

ChatDlg::ChatDlg(TessarinApp& app, QWidget* parent) : QWidget(parent, Qt::Window), app_(app) {
  setObjectName(QStringLiteral("ChatDlg"));
  setWindowTitle(QStringLiteral("Chat Window"));
  txtChat = new richtext::RichTextBox(this);
  txtChat->setObjectName(QStringLiteral("txtChat"));
  txtChat->setEvents(this);
  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  txtSay = new QLineEdit(Picture1);
  txtSay->setObjectName(QStringLiteral("txtSay"));
  txtSay->setToolTip(QStringLiteral("Enter what you want to say here."));
  cmdSay = new QPushButton(QStringLiteral("&Say"), Picture1);
  cmdSay->setObjectName(QStringLiteral("cmdSay"));
  cmdSay->setDefault(true);
  ChatTimer = new QTimer(this);
  ChatTimer->setObjectName(QStringLiteral("ChatTimer"));
  ChatTimer->setInterval(1000);
  connect(ChatTimer, &QTimer::timeout, this, &ChatDlg::ChatTimer_Timer);
  connect(cmdSay, &QPushButton::clicked, this, &ChatDlg::cmdSay_Click);
  // The Say button is the default button: Enter in the box says.
  connect(txtSay, &QLineEdit::returnPressed, this, &ChatDlg::cmdSay_Click);
  resize(px(6000), px(4500));
  // The window opens ready to say something.
  setTabOrder(txtSay, cmdSay);
  setTabOrder(cmdSay, txtChat);
  txtSay->setFocus();
}

ChatDlg::~ChatDlg() {
  // The box is a child widget and is destroyed after this class's own part, so it must stop
  // calling back here first.
  txtChat->setEvents(nullptr);
  // A program that ends with the window open still leaves the chat, quietly.
  if (joined_ && folder_) folder_->leave();
}

void ChatDlg::Form_Load() {
  const QString server = DuovellSettings::serverFolder();
  if (server.isEmpty()) {
    platform::ui().msgBox(QStringLiteral(
        "Invalid server path or server path not set.  Please set a server path in the options dialog."));
    return;
  }
  userId_ = DuovellSettings::userId();
  if (userId_.isEmpty()) {
    platform::ui().msgBox(QStringLiteral("Invalid user ID.  Set it in the options dialog."));
    return;
  }
  email_ = DuovellSettings::email();
  if (email_.isEmpty()) {
    platform::ui().msgBox(QStringLiteral("Invalid email address or not set.  Set it in the options dialog."));
    return;
  }
  // Kept local until join() succeeds, so a failed join leaves folder_ empty and the timer stopped.
  auto folder = std::make_unique<ChatFolder>(server);
  if (!folder->join()) {
    platform::ui().msgBox(kProtocolError);
    return;
  }
  folder_ = std::move(folder);
  joined_ = true;
  ChatTimer->start();
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DV_CHAT_LOAD));
}

void ChatDlg::ChatTimer_Timer() {
  if (!joined_ || unloaded_) return;
  bool changed = false;
  if (!folder_->readTranscript(changed)) return;
  platform::ui().doEvents();
  // doEvents() may have let the window close, so the state is checked again before the box is
  // touched.
  if (!joined_ || unloaded_) return;
  if (!changed && !edited_) return;
  const QString transcript = folder_->transcript();
  edited_ = false;
  if (txtChat->Text() == transcript) return;
  // Keeps Change() from taking this update for typing and firing a second event; the one below
  // covers it.
  settingText_ = true;
  txtChat->setText(transcript);
  settingText_ = false;
  txtChat->setSelStart(int(transcript.size()));
  txtChat->ensureCaretVisible();
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DV_CHAT_CHANGE));
}

void ChatDlg::Change(bool textChanged) {
  if (!textChanged || settingText_) return;
  edited_ = true;
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DV_CHAT_CHANGE));
}

void ChatDlg::cmdSay_Click() {
  // Only a window that joined the chat has a transcript to say into.
  if (!joined_ || unloaded_) return;
  QString said = txtSay->text();
  // One utterance is one line of the transcript, whatever was pasted.
  said.replace(QLatin1String("\r\n"), QLatin1String(" "));
  said.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (!folder_->say(userId_ + QStringLiteral(":  ") + said)) {
    platform::ui().msgBox(kProtocolError);
    return;
  }
  // HI is set before the event so that a script handling it can read the words, as typed and
  // without the user id.
  SetEventValue(app_.script(), QStringLiteral("HI"), txtSay->text());
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DV_CHAT_SAY));
  txtSay->clear();
  txtSay->setFocus();
}

// Does its work once however often it is called: ShowChatWindow calls it again after a modal
// window that closeEvent may have handled. The unload event fires even if the chat was never
// joined.
void ChatDlg::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  ChatTimer->stop();
  if (joined_) {
    joined_ = false;
    if (folder_->leave() == ChatFolder::Leave::NoCountFile)
      platform::ui().msgBox(QStringLiteral("The chat server has shut down abnormally."));
  }
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DV_CHAT_UNLOAD));
}

void ChatDlg::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void ChatDlg::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

// A 400 by 300 window gets a 22 pixel bar under a 278 pixel transcript; txtSay is 400 - 66 - 3 =
// 331 wide and the button starts at 334. The maximums keep a tiny window from giving negative
// sizes.
void ChatDlg::Form_Resize() {
  const int w = width(), h = height();
  const int bar = px(330);
  Picture1->setGeometry(0, h - bar, w, bar);
  txtChat->setGeometry(0, 0, w, std::max(0, h - bar));
  txtChat->setRightMargin(std::max(0, w * kTwipsPerPixel - 100));
  const int button = px(1000);
  const int say = std::max(0, w - button - px(50));
  txtSay->setGeometry(0, 0, say, bar);
  cmdSay->setGeometry(say + px(50), 0, button, bar);
}

void ShowChatWindow(Duovell& duovell, bool modal) {
  if (ChatDlg* open = duovell.chat) {
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  auto* chat = new ChatDlg(duovell.app(), duovell.app().frameWindow());
  // Stored before Form_Load, whose message boxes and script event could lead back here; a second
  // call then finds this window.
  duovell.chat = chat;
  chat->Form_Load();
  if (!modal) {
    // A modeless window deletes itself on closing; the modal one is deleted below once showModal
    // returns.
    chat->setAttribute(Qt::WA_DeleteOnClose);
    chat->show();
    return;
  }
  platform::ui().showModal(*chat);
  chat->Form_Unload();
  delete chat;
}
