/*
 * Exercises the cue-card window against a fake application. The beginner flag decides whether
 * ShowCueCard hands back a window at all, and the recorded load and unload events show when a
 * window comes and goes. Each test builds a CueFixture, drives the form by its handlers or by
 * clicking its named buttons, then reads the flag, the events and the HI cell. No event loop runs
 * here, so a closed window is gone only after its deferred delete has been delivered by hand.
 */
#include "frame/CueCards.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "frame/DocumentCommands.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

// The smallest document window "Create" can work on.
class TextWindow : public DocumentWindow {
 public:
  TextWindow(const QString& type, const QString& text) : type_(type) { box_.setText(text); }
  QWidget* widget() override { return &widget_; }
  QString Caption() const override { return QStringLiteral("Untitled"); }
  void setCaption(const QString&) override {}
  std::optional<QString> WindowType() const override { return type_; }
  richtext::RichTextBox* editBox() override { return &box_; }

 private:
  // The order of these members matters: box_ is given widget_ as its parent, so widget_ has to be
  // built before it, and because members are destroyed in reverse, box_ goes first and widget_
  // never has to deal with a child that is a plain member.
  QString type_;
  QWidget widget_;
  richtext::RichTextBox box_{&widget_};
};

// Both events are watched from the start, so seenEvents() holds the full load and unload history
// of a test.
struct CueFixture {
  FreshFolders folders;
  ScriptedUi ui;
  FakeTessarinApp app;
  CueFixture() {
    app.watch("WZ_CUECARDS_LOAD");
    app.watch("WZ_CUECARDS_UNLOAD");
  }
  // Runs while app is still alive, so a window that a test left open can raise its unload event
  // against it.
  ~CueFixture() {
    if (CueCards* open = FindCueCards(app)) open->Form_Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QString hi() const { return app.scriptState.variables.eventCellText(EventCell::HI); }
};

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// CreateWrapsTheActiveCodeEditorsText compares against these exactly, CR LF pairs included. The
// title differs from the one in PageSkeletonHead(), and no blank line follows <BODY>, so the two
// texts are not interchangeable.
const QString kHead = QStringLiteral("<HTML>\r\n\r\n<HEAD>\r\n<TITLE> Your Title Here </TITLE>\r\n</HEAD>\r\n<BODY>\r\n");
const QString kTail = QStringLiteral("</BODY>\r\n</HTML>");

}  // namespace

TEST(CueCards, LoadFollowsTheBeginnerFlagAndRaisesLoadWithHi) {
  for (bool beginner : {true, false}) {
    SCOPED_TRACE(beginner);
    CueFixture f;
    f.app.appState.beginner = beginner;
    // LO is filled beforehand to show that raising the load event writes HI and leaves LO as it
    // was.
    f.app.scriptState.variables.SetEventValue("lo", QStringLiteral("kept"));
    CueCards cards(f.app);
    cards.Form_Load();
    EXPECT_EQ(cards.chkBeginMode->isChecked(), beginner);
    EXPECT_TRUE(cards.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.app.seenEvents(), QStringList{"WZ_CUECARDS_LOAD"});
    EXPECT_EQ(f.hi(), beginner ? "1" : "0");
    EXPECT_EQ(f.app.scriptState.variables.eventCellText(EventCell::LO), "kept");
    // Loading sets the check box from the flag, and that must not count as a user's click that
    // writes the flag back.
    EXPECT_EQ(f.app.appState.beginner, beginner);
    cards.Form_Unload();
    flushDeletes();
  }
}

TEST(CueCards, OneWindowPerApplicationBringsTheRequestedCardForward) {
  CueFixture f;
  f.app.appState.beginner = true;
  CueCards* first = ShowCueCard(f.app, CueCards::FontSizes);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->frontCard(), 1);
  EXPECT_EQ(first->card(1)->objectName(), "card(1)");

  // With a window already open the call only changes the front card, from 1 to 0; the single load
  // event shows that nothing was loaded twice.
  CueCards* again = ShowCueCard(f.app, CueCards::RequiredTags);
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->frontCard(), 0);
  EXPECT_EQ(f.app.seenEvents(), QStringList{"WZ_CUECARDS_LOAD"});

  // Closing unloads it; the next card makes a new window.
  ModalDriver::click(*first, "cmdClose");
  EXPECT_EQ(f.hi(), "1");
  flushDeletes();
  EXPECT_EQ(FindCueCards(f.app), nullptr);
  CueCards* fresh = ShowCueCard(f.app, CueCards::RequiredTags);
  // The new pointer is not compared with first, which may be dangling by now; the second load
  // event is what proves that a new window was made.
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(f.app.seenEvents(), (QStringList{"WZ_CUECARDS_LOAD", "WZ_CUECARDS_UNLOAD", "WZ_CUECARDS_LOAD"}));

  // The title bar's close unloads it too.
  fresh->close();
  EXPECT_EQ(f.app.seenEvents().size(), 4);
  EXPECT_EQ(f.app.seenEvents().last(), "WZ_CUECARDS_UNLOAD");
}

TEST(CueCards, UncheckingBeginnersModeStopsFurtherCards) {
  CueFixture f;
  f.app.appState.beginner = true;
  CueCards* cards = ShowCueCard(f.app, CueCards::RequiredTags);
  ASSERT_NE(cards, nullptr);
  ASSERT_TRUE(cards->chkBeginMode->isChecked());

  ModalDriver::click(*cards, "chkBeginMode");
  EXPECT_FALSE(f.app.appState.beginner);
  // A refused card also leaves the open window alone: card 0 stays in front although card 1 was
  // asked for.
  EXPECT_EQ(ShowCueCard(f.app, CueCards::FontSizes), nullptr);
  EXPECT_EQ(cards->frontCard(), 0);

  ModalDriver::click(*cards, "cmdClose");
  // HI was "1" at load and reads "0" now, so the unload event takes the flag as it stands at
  // closing.
  EXPECT_EQ(f.hi(), "0");
  flushDeletes();
  EXPECT_EQ(ShowCueCard(f.app, CueCards::RequiredTags), nullptr);
  EXPECT_EQ(f.app.seenEvents(), (QStringList{"WZ_CUECARDS_LOAD", "WZ_CUECARDS_UNLOAD"}));

  // Checking it again turns cards back on.
  CueCards again(f.app);
  again.Form_Load();
  ModalDriver::click(again, "chkBeginMode");
  EXPECT_TRUE(f.app.appState.beginner);
  again.Form_Unload();
}

TEST(CueCards, CreateWrapsTheActiveCodeEditorsText) {
  struct Case {
    QString type;
    QString text;
    QString expected;
  };
  // The upper-case "C" shows that case does not matter in the window type, and the empty text that
  // nothing is put between the two halves.
  const Case cases[] = {
      {"c", "Hello", kHead + "Hello" + kTail},
      {"C", "", kHead + kTail},
      {"c", "a\r\nb\r\n", kHead + "a\r\nb\r\n" + kTail},
      {"s", "Hello", "Hello"},  // only a code editor takes the tags
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.type + ":" + c.text).toStdString());
    CueFixture f;
    auto* window = new TextWindow(c.type, c.text);
    f.app.addDocument(window);
    // The caret stands inside the text, at 2 of 5 for "Hello", so tags inserted at the caret
    // instead of around the whole text would fail the comparison.
    window->editBox()->setSelStart(static_cast<int>(c.text.size() / 2));
    CueCards cards(f.app);
    ModalDriver::click(cards, "cmdCard0");
    EXPECT_EQ(window->editBox()->Text(), c.expected);
    cards.Form_Unload();
    flushDeletes();
  }

  // Without any document window the button does nothing.
  CueFixture f;
  CueCards cards(f.app);
  cards.cmdCard0_Click();
  EXPECT_EQ(f.app.activeDocument(), nullptr);
  cards.Form_Unload();
}

TEST(CueCards, GoButtonsOpenTheHelpContents) {
  CueFixture f;
  // Takes the place of the real starter for this test, so the clicks are recorded and no browser
  // opens.
  RecordingStarter starter;
  CueCards cards(f.app);
  ModalDriver::click(cards, "cmdGo0");
  ModalDriver::click(cards, "Command1");
  ASSERT_EQ(starter.starts().size(), 2u);
  for (const RecordingStarter::Start& start : starter.starts()) {
    EXPECT_EQ(start.kind, "desktop");
    EXPECT_EQ(start.arguments, QStringList{HelpContentsPage()});
  }
  cards.Form_Unload();
}
