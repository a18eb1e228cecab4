// The script window with real widgets offscreen: what each kind of control
// raises for the user's mouse and keys, with which handle and cells; the order
// of key preview; the first show; closing from a script of the window's own;
// paints and the drawing that survives them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "frame/shared/AppState.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "script/Execution.h"
#include "script/QScriptMain.h"
#include "script/ScriptEvents.h"
#include "script/ScriptPictureBox.h"
#include "script/ScriptWindowHolder.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

std::string joined(const QStringList& l) { return l.join(QStringLiteral(" | ")).toStdString(); }

// Scripts record what they see with "rec WORDS...": the values of the words.
class WindowHost : public ScriptHost {
 public:
  // With no edit box here, commands that need one, such as sort, fail instead of changing any
  // text.
  ScriptTextBox* activeEditBox() override { return nullptr; }
  ScriptWindow* scriptWindow(ScriptContext& c) override { return holder.window(c); }
  ScriptWindow* existingScriptWindow() override { return holder.existing(); }
  // Answers just the word rec. The empty optional for other words leaves them to their usual
  // handlers, which is how window.show and line still work in these tests.
  std::optional<ScriptFlow> runCommand(ScriptCommand& c) override {
    if (c.commandWord() != QLatin1String("rec")) return std::nullopt;
    QStringList words;
    // Arguments count from 1. A word that names a variable is recorded as its value, so hi and lo
    // give the event's cells, while a word such as made is recorded as itself.
    for (int i = 1; i <= c.argumentCount(); ++i) words << c.value(i);
    seen << words.join(QLatin1Char(' '));
    return ScriptFlow::Next;
  }
  QStringList seen;
  ScriptWindowHolder holder;
};

class ExecutionTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so state, host and app exist before context
  // receives them, and context is destroyed ahead of all three. Keep context last.
  ExecutionTest() : context(state, host, app) {}

  // Each call makes a fresh interpreter over the same context, so windows, event rows and
  // variables left by one script are there for the next. The script has finished when this
  // returns.
  void run(const QString& script) { QScriptMain(context).RunScript(script, QString(), QStringLiteral("clear")); }
  // Loads a dialog file of these lines into a shown window.
  Execution& load(const QStringList& dialog) {
    const QString path = platform::programFolder() + QStringLiteral("/test.dlg");
    // One list item becomes one line, with a line end after the last too. An empty QString in the
    // list is therefore a blank line that holds its place as a field.
    EXPECT_TRUE(platform::writeTextFile(path, dialog.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    run(QStringLiteral("loaddlg test.dlg"));
    Execution* w = host.holder.existing();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // A row whose script records the event's name and the four cells.
  void watch(const QString& event, const QString& handle = QStringLiteral("1")) {
    // For BTN_CLICK the row's script is "rec BTN_CLICK hi lo wparam lparam", so the entry in seen
    // starts with the event's name and goes on with the cells.
    state.events.addRow(event, handle, QStringLiteral("rec ") + event + QStringLiteral(" hi lo wparam lparam\r\n"));
  }
  // Handling one event can post another, so a single pass may leave work queued; the tests take
  // three before they look.
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  FreshFolders folders;
  ScriptedUi ui;
  ScriptState state;
  WindowHost host;
  AppState app;
  ScriptContext context;
};

TEST_F(ExecutionTest, EveryKindRaisesItsEventsWithItsHandleAndCells) {
  // One control of each of eleven kinds, so every handle is 1. The number of fields depends on the
  // kind: BUTTON has five lines after its name, PICTURE seven. A line left out or added makes the
  // following fields be read in the wrong places.
  Execution& w = load({QStringLiteral("BUTTON"), QStringLiteral("B"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("375"), QStringLiteral("1200"), QStringLiteral("LABEL"), QStringLiteral("L"),
                       QStringLiteral("450"), QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1200"),
                       QStringLiteral("TEXTBOX"), QStringLiteral("t"), QStringLiteral("900"), QStringLiteral("0"),
                       QStringLiteral("375"), QStringLiteral("1200"), QStringLiteral("CHECKBOX"), QStringLiteral("0"),
                       QStringLiteral("C"), QStringLiteral("1350"), QStringLiteral("0"), QStringLiteral("300"),
                       QStringLiteral("1200"), QStringLiteral("OPTION"), QStringLiteral("O"), QStringLiteral("0"),
                       QStringLiteral("1800"), QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("1200"),
                       QStringLiteral("PICTURE"), QStringLiteral("0"), QStringLiteral("0"), QString(),
                       QStringLiteral("0"), QStringLiteral("1500"), QStringLiteral("600"), QStringLiteral("600"),
                       QStringLiteral("IMAGE"), QStringLiteral("0"), QString(), QStringLiteral("900"),
                       QStringLiteral("1500"), QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("LIST"),
                       QString(), QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("900"),
                       QStringLiteral("1200"), QStringLiteral("HSCROLL"), QStringLiteral("0"), QStringLiteral("10"),
                       QStringLiteral("0"), QStringLiteral("2300"), QStringLiteral("0"), QStringLiteral("255"),
                       QStringLiteral("1200"), QStringLiteral("COMBO"), QStringLiteral("c"), QStringLiteral("2700"),
                       QStringLiteral("0"), QStringLiteral("315"), QStringLiteral("1200"), QStringLiteral("TEXTAREA"),
                       QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("3000"), QStringLiteral("900"),
                       QStringLiteral("1200")});
  // The list needs two entries because the LST_CLICK case clicks the second one, item(1).
  run(QStringLiteral("list.additem 1 first\r\nlist.additem 1 second\r\ncombo.additem 1 red\r\n"));
  settle();

  // Presses without releasing, so a mouse-down case does not go on to complete a click. The
  // modifiers feed LO: Ctrl is expected as 2.
  const auto press = [](QWidget* on, QPoint at, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(on, Qt::LeftButton, mods, at);
  };
  const auto click = [](QWidget* on, QPoint at) { QTest::mouseClick(on, Qt::LeftButton, {}, at); };
  // Builds the event by hand because QTest::mouseMove takes no modifiers. With no button down and
  // Shift held, the script should read HI 0 and LO 1.
  const auto move = [](QWidget* on, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, at, on->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(on, &e);
  };
  // Positions are in pixels and the cells in twips, 15 to the pixel here. A press at 5, 6 on the
  // button gives 75 and 90; a move to 3, 4 on the text box gives 60 and 45, since x goes into
  // LPARAM there.
  const struct Case {
    const char* event;
    std::function<void()> act;
    const char* seen;  // the event, then HI, LO, WPARAM, LPARAM as the script read them
  } cases[] = {
      // x into WPARAM and y into LPARAM, in twips relative to the control.
      {"BTN_MOUSEDOWN", [&] { press(w.cmdButton(1), {5, 6}, Qt::ControlModifier); }, "BTN_MOUSEDOWN 1 2 75 90"},
      {"BTN_CLICK", [&] { click(w.cmdButton(1), {5, 6}); }, "BTN_CLICK"},
      {"LBL_CLICK", [&] { click(w.lblLabel(1), {2, 3}); }, "LBL_CLICK"},
      {"LBL_DBLCLICK", [&] { QTest::mouseDClick(w.lblLabel(1), Qt::LeftButton, {}, {2, 3}); }, "LBL_DBLCLICK"},
      {"PIC_MOUSEUP", [&] { QTest::mouseRelease(w.picPicture(1), Qt::RightButton, {}, {4, 4}); },
       "PIC_MOUSEUP 2 0 60 60"},
      {"IMG_CLICK", [&] { click(w.imgImage(1), {1, 1}); }, "IMG_CLICK"},
      // Text boxes, text areas, check and option buttons take x into LPARAM.
      {"TXT_MOUSEMOVE", [&] { move(w.txtText(1), {3, 4}); }, "TXT_MOUSEMOVE 0 1 60 45"},
      {"TXA_MOUSEDOWN", [&] { press(w.txtArea(1)->viewport(), {10, 2}); }, "TXA_MOUSEDOWN 1 0"},
      {"CHK_MOUSEDOWN", [&] { press(w.chkCheck(1), {2, 1}); }, "CHK_MOUSEDOWN 1 0 15 30"},
      {"CHK_CLICK", [&] { click(w.chkCheck(1), {5, 5}); }, "CHK_CLICK"},
      {"OPT_CLICK", [&] { click(w.optOption(1), {5, 5}); }, "OPT_CLICK"},
      {"TXT_CHANGE", [&] { QTest::keyClicks(w.txtText(1), QStringLiteral("x")); }, "TXT_CHANGE"},
      {"LST_CLICK", [&] { click(w.lstList(1)->viewport(), w.lstList(1)->visualItemRect(w.lstList(1)->item(1)).center()); },
       "LST_CLICK"},
      {"HSB_CHANGE", [&] { w.hsbScroll(1)->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, "HSB_CHANGE"},
      {"HSB_SCROLL",
       [&] {
         // Qt reports a slider as moved by the user only while it is down, so the position is set
         // between the press and the release. Without the first call this would be a plain change
         // of value.
         w.hsbScroll(1)->setSliderDown(true);
         w.hsbScroll(1)->setSliderPosition(5);
         w.hsbScroll(1)->setSliderDown(false);
       },
       "HSB_SCROLL"},
      {"COM_CHANGE", [&] { QTest::keyClicks(w.comCombo(1)->lineEdit(), QStringLiteral("z")); }, "COM_CHANGE"},
      {"EXEC_MOUSEDOWN", [&] { press(&w, {200, 7}); }, "EXEC_MOUSEDOWN 1 0 3000 105"},
  };
  for (const Case& c : cases) {
    // Cells the previous raiser left must not pass for this one's.
    SetEventValue(context, QStringLiteral("wparam"), QString());
    SetEventValue(context, QStringLiteral("lparam"), QString());
    // Just this one row is in the table while the case runs, so other events of the same gesture,
    // such as the mouse-down before a click, leave no entry.
    watch(QString::fromLatin1(c.event));
    host.seen.clear();
    c.act();
    settle();
    // This must stop the test when nothing was recorded, because front() on an empty list is not
    // allowed.
    ASSERT_FALSE(host.seen.isEmpty()) << c.event << " was not raised";
    const QString first = host.seen.front();
    // A prefix is enough: cases that name only the event leave its cells unchecked, and
    // TXA_MOUSEDOWN checks only HI and LO.
    EXPECT_TRUE(first.startsWith(QString::fromLatin1(c.seen))) << c.event << ": " << first.toStdString();
    // Catches an event raised twice for one action, which the look at the first entry would miss.
    EXPECT_EQ(host.seen.size(), 1) << c.event << ": " << joined(host.seen);
    // Takes out the row added above, the last in the table, so the next case starts without it.
    state.events.removeRow(state.events.rows().back().id);
  }
}

TEST_F(ExecutionTest, OnlyTheClickedButtonsScriptRunsOncePerClick) {
  Execution& w = load({QStringLiteral("BUTTON"), QStringLiteral("One"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("375"), QStringLiteral("1200"), QStringLiteral("BUTTON"), QStringLiteral("Two"),
                       QStringLiteral("450"), QStringLiteral("0"), QStringLiteral("375"), QStringLiteral("1200")});
  // Both buttons have a row for the same event, and only the handle tells them apart. Two clicks
  // on the second must give exactly two entries and none from the first.
  run(QStringLiteral("on BTN_CLICK 1\r\n{\r\nrec one\r\n}\r\non BTN_CLICK 2\r\n{\r\nrec two\r\n}\r\n"));
  QTest::mouseClick(w.cmdButton(2), Qt::LeftButton);
  QTest::mouseClick(w.cmdButton(2), Qt::LeftButton);
  EXPECT_EQ(joined(host.seen), "two | two");
}

// Each stage of the key, down, press and up, has to reach the window and then the text box before
// the next stage begins. Down and up carry the key code, 65 for A; press carries the character, 97
// for a.
TEST_F(ExecutionTest, KeysReachTheWindowBeforeTheTextBox) {
  Execution& w = load({QStringLiteral("TEXTBOX"), QString(), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("375"), QStringLiteral("1200")});
  for (const char* e : {"EXEC_KEYDOWN", "TXT_KEYDOWN", "EXEC_KEYPRESS", "TXT_KEYPRESS", "EXEC_KEYUP", "TXT_KEYUP"})
    state.events.addRow(QString::fromLatin1(e), QStringLiteral("1"),
                        QStringLiteral("rec ") + QLatin1String(e) + QStringLiteral(" hi lo\r\n"));
  QTest::keyClick(w.txtText(1), Qt::Key_A);
  EXPECT_EQ(joined(host.seen), "EXEC_KEYDOWN 65 0 | TXT_KEYDOWN 65 0 | EXEC_KEYPRESS 97 0 | TXT_KEYPRESS 97 0 | "
                               "EXEC_KEYUP 65 0 | TXT_KEYUP 65 0");
  // Being previewed by the window must neither swallow the key nor type it twice.
  EXPECT_EQ(w.txtText(1)->text(), QStringLiteral("a"));
}

TEST_F(ExecutionTest, MakingAndFirstShowingRaiseTheirEventsInsideTheCommand) {
  for (const char* e : {"EXEC_INIT", "EXEC_LOAD", "EXEC_RESIZE", "EXEC_ACTIVATE", "EXEC_PAINT"})
    state.events.addRow(QString::fromLatin1(e), QString(), QStringLiteral("rec ") + QLatin1String(e) + QStringLiteral("\r\n"));
  // The first word that needs a window makes it. EXEC_INIT and EXEC_LOAD run inside that command,
  // which is why they come before made.
  run(QStringLiteral("#scaleto pixels\r\nrec made\r\n"));
  // Made hidden, at its size in twips (the window system has no frame on it yet).
  ASSERT_NE(host.holder.existing(), nullptr);
  EXPECT_FALSE(host.holder.existing()->isShown());
  // 4680 twips are 312 pixels and 3195 are 213, at 15 twips to the pixel.
  EXPECT_EQ(host.holder.existing()->windowWidth(), 4680);
  EXPECT_EQ(host.holder.existing()->windowHeight(), 3195);
  run(QStringLiteral("window.show\r\nrec shown\r\n"));
  settle();
  // Resize, activate and paint stand before shown, so window.show returns only after their scripts
  // have run. The settle above would bring out any event raised again later.
  EXPECT_EQ(joined(host.seen), "EXEC_INIT | EXEC_LOAD | made | EXEC_RESIZE | EXEC_ACTIVATE | EXEC_PAINT | shown");
  // The unit set before the first show stays; a new window starts in twips.
  EXPECT_EQ(host.holder.existing()->unit(), ScriptWindow::Unit::Pixels);
  // window.hide ends the window and does not merely cover it, so the show after it makes another
  // one, with its own unit.
  run(QStringLiteral("window.hide\r\nwindow.show\r\n"));
  EXPECT_EQ(host.holder.existing()->unit(), ScriptWindow::Unit::Twips);
}

TEST_F(ExecutionTest, AClickScriptThatClosesTheWindowEndsItAndANewOneCanBeMade) {
  Execution& w = load({QStringLiteral("BUTTON"), QStringLiteral("Close"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("375"), QStringLiteral("1200")});
  // A QPointer turns null when its object is destroyed, which lets the test tell a window the
  // holder has let go of from one that is deleted.
  QPointer<Execution> first(&w);
  state.events.addRow(QStringLiteral("EXEC_UNLOAD"), QString(), QStringLiteral("rec unloaded\r\n"));
  run(QStringLiteral("on BTN_CLICK 1\r\n{\r\nwindow.hide\r\ntextbox.text.get 1 x\r\nrec never\r\n}\r\n"));
  // The click's script fails on the control word: the window and its controls
  // count no more, though the button is still being clicked.
  ui.expectMsgBox(QStringLiteral("Control array element '1' doesn't exist"));
  // The script closes the window from inside the button's own click, so the button has to outlive
  // the script that ended it.
  QTest::mouseClick(w.cmdButton(1), Qt::LeftButton);
  EXPECT_EQ(joined(host.seen), "unloaded");
  // The holder lets go at once, while the object itself must still exist until the click has
  // returned; the two checks together pin down that gap.
  EXPECT_EQ(host.holder.existing(), nullptr);
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isHidden());
  // Deletion waits for a posted event. Delivering it here, once no click is on the stack, must
  // destroy the window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  run(QStringLiteral("window.show\r\n"));
  ASSERT_NE(host.holder.existing(), nullptr);
  // The new window starts without the old one's controls.
  EXPECT_FALSE(host.holder.existing()->hasControl(ControlKind::Button, 1));
  // Nothing pending means the message box expected above did appear.
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(ExecutionTest, APaintScriptThatDrawsDoesNotLoop) {
  run(QStringLiteral("window.show\r\n"));
  Execution& w = *host.holder.existing();
  settle();
  // Added only after the window has been shown and settled, so the paint of the first show is not
  // in the count.
  state.events.addRow(QStringLiteral("EXEC_PAINT"), QString(), QStringLiteral("rec paint\r\nline 0 0 300 300 255\r\n"));
  w.windowHandle()->requestUpdate();
  // The update request and this expose together must give a single EXEC_PAINT.
  QExposeEvent expose(QRegion(w.rect()));
  QCoreApplication::sendEvent(w.windowHandle(), &expose);
  // If the line drawn by the paint script raised another paint, these rounds would add entries to
  // seen. Plain repaints of the widget must not run the script either.
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::processEvents();
    w.repaint();
  }
  EXPECT_EQ(joined(host.seen), "paint");
  // 300 twips are 20 pixels, so the diagonal passes through pixel 10, 10. Colour 255 is full red,
  // the red part being the lowest byte.
  EXPECT_EQ(w.canvas().pixelColor(10, 10), QColor(255, 0, 0));
}

TEST_F(ExecutionTest, DrawingIsKeptAcrossAnUncoverAndAResize) {
  // The line runs on to x 40 and the box stops at 30, so pixel 35, 5 belongs to the line alone and
  // 10, 20 to the box alone. Colour 1 comes out as dark blue, 0, 0, 128.
  run(QStringLiteral("#scaleto pixels\r\nline 5 5 40 5 255\r\nline 0 0 30 30 1 boxfill\r\n"));
  Execution& w = *host.holder.existing();
  settle();
  // Grabs what the widget really paints, so a drawing that is kept but not shown would fail too.
  const auto shows = [&w](QPoint at, QColor c) { return w.grab().toImage().pixelColor(at) == c; };
  EXPECT_TRUE(shows({35, 5}, QColor(255, 0, 0)));
  EXPECT_TRUE(shows({10, 20}, QColor(0, 0, 128)));
  // Covered and shown again, made smaller and larger: the drawing is still there.
  w.resize(20, 20);
  settle();
  w.resize(400, 300);
  QExposeEvent expose(QRegion(w.rect()));
  QCoreApplication::sendEvent(w.windowHandle(), &expose);
  settle();
  EXPECT_TRUE(shows({35, 5}, QColor(255, 0, 0)));
  EXPECT_TRUE(shows({10, 20}, QColor(0, 0, 128)));
  // A new background colour erases it, as clear does.
  run(QStringLiteral("window.backcolor.set 65280\r\n"));
  settle();
  EXPECT_TRUE(shows({35, 5}, QColor(0, 255, 0))) << w.grab().toImage().pixelColor(35, 5).name().toStdString();
}

}  // namespace
