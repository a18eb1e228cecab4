/*
 * Tests the chat window against a real server folder in a work directory, comparing the exact
 * bytes of chat.users and current.chat. Each test builds a Chat, which writes the settings, and
 * opens windows from it; ScriptedUi stands in for message boxes, and the script events seen are
 * collected by name. No test waits for the timer: ticks are made by calling ChatTimer_Timer.
 */
#include "project/ChatDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "frame/shared/Settings.h"
#include "project/DuovellTesting.h"
#include "platform/TextFile.h"
#include "script/DLLFunctions.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Written out here rather than shared with ChatDlg.cpp, so a changed wording there fails a test.
const QString kServerMessage =
    QStringLiteral("Invalid server path or server path not set.  Please set a server path in the options dialog.");
const QString kUserMessage = QStringLiteral("Invalid user ID.  Set it in the options dialog.");
const QString kEmailMessage = QStringLiteral("Invalid email address or not set.  Set it in the options dialog.");

void set(const char* section, const char* key, const QString& value) {
  WriteSetting(QString(), QLatin1String(section), QLatin1String(key), value);
}

// The marker tells a missing file from an empty one, which gives an empty array.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Members are destroyed in reverse order, so d goes before the scripted messages and the folders.
struct Chat {
  FreshFolders folders;
  ScriptedUi ui;
  DuovellApp d;
  QString server;

  // `unset`: a key left unwritten.
  explicit Chat(const QString& user = QStringLiteral("ann"), const char* unset = "") {
    server = folders.work() + "/server";
    QDir().mkpath(server);
    // qstrcmp gives 0 for equal names, so only the key named by unset is skipped; the default
    // empty name skips none.
    if (qstrcmp(unset, "Server")) set("Duovell\\LAN", "Server", server);
    if (qstrcmp(unset, "UserID")) set("Duovell", "UserID", user);
    if (qstrcmp(unset, "Email")) set("Duovell", "Email", user + "@example.org");
    d.watchAll();
  }
  QString count() const { return QString::fromLatin1(bytesOf(server + "/chat.users")); }
  QByteArray transcript() const { return bytesOf(server + "/current.chat"); }
  std::unique_ptr<ChatDlg> open() {
    auto w = std::make_unique<ChatDlg>(d.app);
    w->Form_Load();
    return w;
  }
};

TEST(ChatDlg, SettingsThatAreNotSetStopTheJoinWithTheirMessage) {
  const char* notSet[] = {"0", "", " ", nullptr};  // nullptr: never written
  const struct {
    const char* section;
    const char* key;
    const QString& message;
  } settings[] = {{"Duovell\\LAN", "Server", kServerMessage},
                  {"Duovell", "UserID", kUserMessage},
                  {"Duovell", "Email", kEmailMessage}};
  for (const auto& s : settings) {
    // Twelve cases in all; the other two settings stay valid, so the message must come from the
    // one under test.
    for (const char* value : notSet) {
      Chat chat(QStringLiteral("ann"), value ? "" : s.key);
      // Files of a chat already under way on the folder.
      ASSERT_TRUE(platform::writeFileAtomically(chat.server + "/chat.users", " 3 \r\n"));
      if (value) set(s.section, s.key, QLatin1String(value));
      // Form_Load shows its message inside open(), so the expectation has to be in place before.
      chat.ui.expectMsgBox(s.message);
      auto w = chat.open();
      EXPECT_FALSE(w->joined()) << s.key << " '" << (value ? value : "missing") << "'";
      EXPECT_EQ(chat.ui.pending(), 0);
      // Closing a window that did not join says nothing and changes nothing.
      w->close();
      EXPECT_EQ(chat.ui.shown().size(), 1u);
      EXPECT_EQ(chat.count(), QStringLiteral(" 3 \r\n"));
      EXPECT_FALSE(QFile::exists(chat.server + "/current.chat"));
      // No DV_CHAT_LOAD: that event comes only after a join, while the unload event fires for a
      // window that never joined too.
      EXPECT_EQ(chat.d.seen(), QStringList{"DV_CHAT_UNLOAD"});
      // Say in such a window does nothing.
      w->txtSay->setText(QStringLiteral("hello"));
      w->cmdSay_Click();
      EXPECT_EQ(w->txtSay->text(), QStringLiteral("hello"));
    }
  }
}

TEST(ChatDlg, TheCountFollowsTheWindowsAndTheLastLeaveDeletesBothFiles) {
  Chat chat;
  auto first = chat.open();
  ASSERT_TRUE(first->joined());
  EXPECT_EQ(chat.count(), QStringLiteral(" 1 \r\n"));
  // Empty rather than missing: joining has already created the transcript file.
  EXPECT_EQ(chat.transcript(), QByteArray());
  auto second = chat.open();
  EXPECT_EQ(chat.count(), QStringLiteral(" 2 \r\n"));
  second->close();
  EXPECT_EQ(chat.count(), QStringLiteral(" 1 \r\n"));
  first->close();
  EXPECT_FALSE(QFile::exists(chat.server + "/chat.users"));
  EXPECT_FALSE(QFile::exists(chat.server + "/current.chat"));
  EXPECT_FALSE(QFile::exists(chat.server + "/chat.lock"));
  EXPECT_EQ(chat.d.seen(), (QStringList{"DV_CHAT_LOAD", "DV_CHAT_LOAD", "DV_CHAT_UNLOAD", "DV_CHAT_UNLOAD"}));
  EXPECT_TRUE(chat.ui.shown().empty());
}

TEST(ChatDlg, ADeletedCountFileIsReportedAtCloseAndKeepsTheTranscript) {
  Chat chat;
  auto w = chat.open();
  w->txtSay->setText(QStringLiteral("still here"));
  w->cmdSay_Click();
  // With the count file gone, leave() answers NoCountFile: the window shows its warning and the
  // transcript is kept.
  QFile::remove(chat.server + "/chat.users");
  chat.ui.expectMsgBox(QStringLiteral("The chat server has shut down abnormally."));
  w->close();
  EXPECT_EQ(chat.ui.pending(), 0);
  EXPECT_EQ(chat.transcript(), QByteArray("ann:  still here\r\n"));
}

TEST(ChatDlg, SayAppendsOneLineAndTheTickShowsIt) {
  Chat chat;
  auto w = chat.open();
  w->txtSay->setText(QStringLiteral("hello"));
  w->cmdSay->click();
  EXPECT_EQ(chat.transcript(), QByteArray("ann:  hello\r\n"));
  EXPECT_EQ(chat.d.app.scriptState.variables.eventCellText(EventCell::HI), QStringLiteral("hello"));
  EXPECT_TRUE(w->txtSay->text().isEmpty());
  // A pasted line break stays inside one line of the transcript.
  w->txtSay->setText(QStringLiteral("two\r\nlines\nhere\r"));
  w->cmdSay_Click();
  // The CR LF, the lone LF and the lone CR each became one space, the last one left at the end of
  // the line.
  EXPECT_EQ(chat.transcript(), QByteArray("ann:  hello\r\nann:  two lines here \r\n"));
  // Drops the load and say events, so the checks below see only what the ticks and typing cause.
  chat.d.app.host.seen.clear();

  w->ChatTimer_Timer();
  EXPECT_EQ(w->txtChat->Text(), QStringLiteral("ann:  hello\r\nann:  two lines here \r\n"));
  EXPECT_EQ(w->txtChat->SelStart(), w->txtChat->Text().size());
  EXPECT_EQ(chat.d.seen(), QStringList{"DV_CHAT_CHANGE"});
  // Nothing new: the box stays as it is.
  w->ChatTimer_Timer();
  EXPECT_EQ(chat.d.seen(), QStringList{"DV_CHAT_CHANGE"});
  // Typing into the transcript is undone by the next tick.
  w->txtChat->setSelStart(0);
  // setSelText goes through Change(), which fires the second event and sets edited_; that makes
  // the next tick restore the box although the file has not changed.
  w->txtChat->setSelText(QStringLiteral("typed "));
  EXPECT_EQ(chat.d.seen(), (QStringList{"DV_CHAT_CHANGE", "DV_CHAT_CHANGE"}));
  w->ChatTimer_Timer();
  EXPECT_EQ(w->txtChat->Text(), QStringLiteral("ann:  hello\r\nann:  two lines here \r\n"));
  w->close();
}

TEST(ChatDlg, TwoWindowsOnOneFolderHearEachOther) {
  Chat chat;
  // Each window reads the user id once, in Form_Load, so the setting changed below reaches only b.
  auto a = chat.open();
  set("Duovell", "UserID", QStringLiteral("other"));
  auto b = chat.open();
  a->txtSay->setText(QStringLiteral("hello"));
  a->cmdSay_Click();
  b->txtSay->setText(QStringLiteral("hi ann"));
  b->cmdSay_Click();
  a->ChatTimer_Timer();
  b->ChatTimer_Timer();
  const QString both = QStringLiteral("ann:  hello\r\nother:  hi ann\r\n");
  EXPECT_EQ(a->txtChat->Text(), both);
  EXPECT_EQ(b->txtChat->Text(), both);
  b->close();
  a->close();
  EXPECT_FALSE(QFile::exists(chat.server + "/current.chat"));
}

TEST(ChatDlg, ServerPathsTakeEitherSeparator) {
  Chat chat;
  QString windows = chat.server;
  windows.replace(QLatin1Char('/'), QLatin1Char('\\'));
  set("Duovell\\LAN", "Server", windows);
  auto w = chat.open();
  EXPECT_TRUE(w->joined());
  // The count is read through the forward-slash path, so the join with backslashes reached the
  // same folder.
  EXPECT_EQ(chat.count(), QStringLiteral(" 1 \r\n"));
  w->close();
}

}  // namespace
