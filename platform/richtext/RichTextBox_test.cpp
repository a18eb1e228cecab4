#include "platform/richtext/RichTextBox.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include "platform/richtext/CachedScrollBar.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

using namespace richtext;

namespace {

// Records the pipeline and acts as a window's handlers would.
struct Recorder : RichTextBoxEvents {
  QString name;
  QStringList* log = nullptr;
  int cancelKeyCode = -1;
  int swallow = -1;
  int replaceFrom = -1, replaceTo = 0;
  std::function<void(int&)> onPress;
  void KeyDown(int& keyCode, int shift) override {
    *log << QString("%1 down %2/%3").arg(name).arg(keyCode).arg(shift);
    if (keyCode == cancelKeyCode) keyCode = 0;
  }
  void KeyPress(int& keyAscii) override {
    *log << QString("%1 press %2").arg(name).arg(keyAscii);
    if (onPress) onPress(keyAscii);
    if (keyAscii == swallow) keyAscii = 0;
    if (keyAscii == replaceFrom) keyAscii = replaceTo;
  }
  void KeyUp(int& keyCode, int shift) override { *log << QString("%1 up %2/%3").arg(name).arg(keyCode).arg(shift); }
  void MouseDown(int button, int, int, int) override { *log << QString("%1 mouse %2").arg(name).arg(button); }
  void DblClick() override { *log << name + " dblclick"; }
  void OLEDragDrop(const QString& text, const QStringList&) override { *log << name + " drop " + text; }
};

struct Box {
  FreshFolders folders;
  ScriptedUi ui;
  RichTextBox box;
  QStringList log;
  Recorder window, text;
  Box() {
    window.name = "window";
    window.log = &log;
    text.name = "text";
    text.log = &log;
    box.setKeyPreview(&window);
    box.setEvents(&text);
    box.resize(400, 300);
    box.show();
    box.setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  }
  // One key as the keyboard sends it: press with its text, then release.
  void key(int qtKey, Qt::KeyboardModifiers modifiers, const QString& typed) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, typed);
    QCoreApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, typed);
    QCoreApplication::sendEvent(&box, &release);
  }
};

}  // namespace

TEST(RichTextBox, KeysPassTheWindowThenTheBoxThenInsert) {
  Box b;
  b.key(Qt::Key_A, Qt::ShiftModifier, "A");
  EXPECT_EQ(b.log, QStringList({"window down 65/1", "text down 65/1", "window press 65", "text press 65",
                                "window up 65/1", "text up 65/1"}));
  EXPECT_EQ(b.box.Text(), "A");
  // Text composed by an input method goes through the same handlers.
  b.log.clear();
  QInputMethodEvent composed;
  composed.setCommitString(QString::fromUtf8("\u00e9"));
  QCoreApplication::sendEvent(&b.box, &composed);
  EXPECT_EQ(b.log, QStringList({"window press 233", "text press 233"}));
  EXPECT_EQ(b.box.Text(), QString::fromUtf8("A\u00e9"));
}

TEST(RichTextBox, HandlersCancelSwallowAndReplaceKeys) {
  Box b;
  b.text.cancelKeyCode = 'X';  // cancelled at key down: no press, no character
  b.text.swallow = 'q';
  b.window.replaceFrom = 'w';  // the window previews and changes it
  b.window.replaceTo = 'W';
  QTest::keyClicks(&b.box, "xqwe");
  EXPECT_EQ(b.box.Text(), "We");
  EXPECT_FALSE(b.log.contains("window press 120"));
  EXPECT_TRUE(b.log.contains("text press 87"));  // the box's handler sees the window's change
  QTest::keyClick(&b.box, Qt::Key_Return);
  QTest::keyClick(&b.box, Qt::Key_Z);
  EXPECT_EQ(b.box.Text(), "We\r\nz");
  QTest::keyClick(&b.box, Qt::Key_Backspace);
  QTest::keyClick(&b.box, Qt::Key_Backspace);  // the line break goes whole
  EXPECT_EQ(b.box.Text(), "We");
  b.log.clear();
  QTest::keyClick(&b.box, Qt::Key_N, Qt::ControlModifier);  // Ctrl+N reaches the handlers as 14
  EXPECT_TRUE(b.log.contains("window press 14"));
  EXPECT_EQ(b.box.Text(), "We");
}

TEST(RichTextBox, PunctuationIsTypedNotTakenForANavigationKey) {
  // Characters whose codes equal those of PageUp..Down, Insert and Delete.
  Box b;
  b.box.setText("x");
  b.box.setSelStart(1);
  const struct {
    int key;
    const char* text;
    int code;
  } keys[] = {{Qt::Key_QuoteDbl, "\"", 222}, {Qt::Key_Ampersand, "&", 55}, {Qt::Key_Exclam, "!", 49},
              {Qt::Key_ParenLeft, "(", 57}, {Qt::Key_Minus, "-", 189}, {Qt::Key_Period, ".", 190},
              {Qt::Key_Less, "<", 188}, {Qt::Key_Apostrophe, "'", 222}};
  QString typed = "x";
  for (const auto& k : keys) {
    b.log.clear();
    b.key(k.key, k.key == Qt::Key_Minus || k.key == Qt::Key_Period || k.key == Qt::Key_Apostrophe
                     ? Qt::NoModifier
                     : Qt::ShiftModifier,
          k.text);
    typed += k.text;
    EXPECT_EQ(b.box.Text(), typed) << k.text;
    ASSERT_FALSE(b.log.isEmpty());
    EXPECT_TRUE(b.log.first().startsWith(QString("window down %1/").arg(k.code))) << b.log.first().toStdString();
  }
}

TEST(RichTextBox, TypedTextTakesTheInsertionColourAsTheTagHandlersSetIt) {
  Box b;
  // What the code editor does: "<" turns the insertion colour to red, ">" is
  // inserted in it, then black follows and the key is swallowed.
  b.text.onPress = [&](int& key) {
    if (key == '<') b.box.setSelColor(255);
    if (key == '>') {
      b.box.setSelText(">");
      b.box.setSelColor(0);
      key = 0;
    }
  };
  QTest::keyClicks(&b.box, "a<b>c");
  ASSERT_EQ(b.box.Text(), "a<b>c");
  const int want[] = {0, 255, 255, 255, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b.box.model().formatAt(i).color, want[i]) << i;
}

TEST(RichTextBox, CaretKeysSelectionAndTheMouse) {
  Box b;
  b.box.setText("one two\nthree");
  b.box.setSelStart(0);
  QTest::keyClick(&b.box, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(b.box.SelText(), "one two");
  QTest::keyClick(&b.box, Qt::Key_Right);
  QTest::keyClick(&b.box, Qt::Key_Right);  // over the CR LF in one step
  EXPECT_EQ(b.box.SelStart(), 9);
  QTest::keyClick(&b.box, Qt::Key_Up);
  EXPECT_EQ(b.box.SelStart(), 0);
  QTest::keyClick(&b.box, Qt::Key_Delete);
  EXPECT_EQ(b.box.Text(), "ne two\r\nthree");
  QTest::keyClick(&b.box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(b.box.Text(), "one two\r\nthree");

  b.box.setSelStart(9);
  QPoint caret = b.box.caretPosition();
  EXPECT_GT(caret.y(), 0);  // the second line
  EXPECT_LE(caret.x(), 4);
  EXPECT_EQ(b.box.positionAt(caret + QPoint(1, 2)), 9);
  b.log.clear();
  QTest::mouseClick(b.box.viewport(), Qt::RightButton, {}, QPoint(5, 5));
  QTest::mouseDClick(b.box.viewport(), Qt::LeftButton, {}, b.box.caretPosition() + QPoint(12, 3));
  EXPECT_EQ(b.box.SelText(), "three");
  EXPECT_TRUE(b.log.contains("text mouse 2"));
  EXPECT_TRUE(b.log.contains("text dblclick"));
}

TEST(RichTextBox, UpAndDownKeepTheirColumnAcrossShortLinesUntilAnotherMove) {
  // From column 5 of the first line; then "!" is typed where the caret ends.
  const struct {
    const char* moves;
    const char* text;
  } cases[] = {
      {"D D", "abcdef\r\nxy\r\nlmnop!q"},
      {"D D U U", "abcde!f\r\nxy\r\nlmnopq"},
      {"D PD", "abcdef\r\nxy\r\nlmnop!q"},
      {"PD PU", "abcde!f\r\nxy\r\nlmnopq"},
      {"D SD", "abcdef\r\nxy!q"},  // Shift+Down keeps the column too: "\r\nlmnop" is selected
      {"D L D", "abcdef\r\nxy\r\nl!mnopq"},
      {"D R D", "abcdef\r\nxy\r\n!lmnopq"},  // Right goes on to the last line's start, and stays
      {"D H D", "abcdef\r\nxy\r\n!lmnopq"},
      {"D E D", "abcdef\r\nxy\r\nlm!nopq"},
      {"D Z D", "abcdef\r\nxyZ\r\nlmn!opq"},
      {"D click D", "abcdef\r\nxy\r\n!lmnopq"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves);
    Box b;
    b.box.setText("abcdef\r\nxy\r\nlmnopq");
    b.box.setSelStart(5);
    for (const QString& move : QString(c.moves).split(' ')) {
      if (move == "D") QTest::keyClick(&b.box, Qt::Key_Down);
      if (move == "SD") QTest::keyClick(&b.box, Qt::Key_Down, Qt::ShiftModifier);
      if (move == "U") QTest::keyClick(&b.box, Qt::Key_Up);
      if (move == "PD") QTest::keyClick(&b.box, Qt::Key_PageDown);
      if (move == "PU") QTest::keyClick(&b.box, Qt::Key_PageUp);
      if (move == "L") QTest::keyClick(&b.box, Qt::Key_Left);
      if (move == "R") QTest::keyClick(&b.box, Qt::Key_Right);
      if (move == "H") QTest::keyClick(&b.box, Qt::Key_Home);
      if (move == "E") QTest::keyClick(&b.box, Qt::Key_End);
      if (move == "Z") QTest::keyClicks(&b.box, "Z");
      if (move == "click")  // at the start of the caret's line
        QTest::mouseClick(b.box.viewport(), Qt::LeftButton, {}, QPoint(1, b.box.caretPosition().y() + 2));
    }
    QTest::keyClicks(&b.box, "!");
    EXPECT_EQ(b.box.Text(), c.text);
  }
}

TEST(RichTextBox, LaysOutOnlyLinesInSightAndWhatChanged) {
  Box b;
  QString text;
  for (int i = 0; i < 20000; ++i) text += QString("<P>line %1</P>\r\n").arg(i);
  b.box.setText(text);
  b.box.repaint();
  const int inSight = b.box.cachedLayouts();
  EXPECT_GT(inSight, 3);
  EXPECT_LT(inSight, 60);
  b.box.setSelStart(b.box.model().LineStart(2) + 3);
  QTest::keyClick(&b.box, Qt::Key_X);
  b.box.repaint();
  EXPECT_LE(b.box.cachedLayouts(), inSight + 1);
  EXPECT_EQ(b.box.verticalScrollBar()->maximum(), 20000);
  b.box.setSelStart(b.box.model().length());
  b.box.ensureCaretVisible();
  EXPECT_GT(b.box.verticalScrollBar()->value(), 19900);
}

TEST(RichTextBox, WhatABulkPassColoursShowsWhenDrawnAndWhenItEnds) {
  Box b;
  b.box.setText("<P>red</P>\r\nplain\r\n<B>x</B>");
  b.box.repaint();
  auto reddish = [&] {
    const QImage shot = b.box.viewport()->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++n;
      }
    return n;
  };
  EXPECT_EQ(reddish(), 0);
  int drawnInside = 0;
  {
    RichTextModel::BulkGuard bulk(b.box.model());
    b.box.model().colorRange(0, 3, 255);
    drawnInside = reddish();
    b.box.model().colorRange(6, 4, 255);
    b.box.model().colorRange(17, 3, 255);
  }
  EXPECT_GT(drawnInside, 0);
  EXPECT_GT(reddish(), drawnInside);
}

TEST(RichTextBox, RightMarginDecidesWhereLinesWrap) {
  Box b;
  b.box.setText(QString("word ").repeated(60));
  b.box.setSelStart(b.box.model().length());
  b.box.setRightMargin(32767);  // no wrap: the end stays on the first row
  b.box.horizontalScrollBar()->setValue(0);
  const int rowY = b.box.caretPosition().y();
  b.box.setRightMargin(1500);  // 100 pixels
  b.box.ensureCaretVisible();
  EXPECT_GT(b.box.caretPosition().y(), rowY + 20);
  EXPECT_LT(b.box.caretPosition().x(), 110);
  b.box.setRightMargin(0);  // the box's own width
  EXPECT_GT(b.box.caretPosition().y(), rowY);
  EXPECT_EQ(b.box.GetLineFromChar(b.box.SelStart()), 0);  // still one line of the text
}

TEST(RichTextBox, DropsGoToTheHandler) {
  Box b;
  QMimeData data;
  data.setText("dropped");
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(b.box.viewport(), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(b.box.viewport(), &drop);
  EXPECT_TRUE(b.log.contains("text drop dropped"));
  EXPECT_EQ(b.box.Text(), "");
}

// After an edit the box shows what a box given the result afresh shows: the
// layouts it kept (moved to new line numbers, or laid out again) are right.
TEST(RichTextBox, ShowsTheSameAfterAnEditAsAFreshBox) {
  FreshFolders folders;
  QString text;
  for (int i = 0; i < 60; ++i) text += QString("<P>line %1 with <B>some</B> words</P>\r\n").arg(i);
  struct Edit {
    const char* name;
    std::function<void(RichTextModel&)> apply;
  };
  const std::vector<Edit> edits = {
      {"type in a line", [](RichTextModel& m) { m.setSelStart(m.LineStart(3) + 4); m.typeText("x"); }},
      {"break a line", [](RichTextModel& m) { m.setSelStart(m.LineStart(2) + 5); m.typeText("\r\n"); }},
      {"join two lines", [](RichTextModel& m) { m.select(m.LineStart(4) - 2, 2); m.setSelText(""); }},
      {"paste lines", [](RichTextModel& m) { m.select(m.LineStart(1) + 3, 40); m.setSelText("a\r\nb\r\nc\r\nd"); }},
      {"colour a line", [](RichTextModel& m) { m.colorRange(m.LineStart(5), 12, 255); }},
      {"grow a font", [](RichTextModel& m) { FormatChange c; c.fontSize = 20; m.formatRange(m.LineStart(2), 5, c); }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    RichTextBox edited;
    edited.resize(400, 300);
    edited.setText(text);
    edited.model().colorRange(0, 3, 128);
    (void)edited.grab();  // lay out and picture the lines in sight
    edit.apply(edited.model());
    edited.model().setSelStart(0);
    RichTextBox fresh;
    fresh.resize(400, 300);
    fresh.setTextRTF(edited.TextRTF());
    fresh.model().setSelStart(0);
    EXPECT_EQ(edited.Text(), fresh.Text());
    EXPECT_TRUE(edited.grab().toImage() == fresh.grab().toImage());
  }
}

// Typing in a paragraph that wraps over many rows repaints the rows around
// the caret and still shows every row right.
TEST(RichTextBox, LongWrappedLineShowsRightAfterTyping) {
  Box b;
  b.box.setText(QString("word <B>tag</B> ").repeated(200));
  b.box.model().colorRange(5, 3, 255);
  b.box.repaint();
  b.box.setSelStart(1000);
  QTest::keyClick(&b.box, Qt::Key_X);
  QCoreApplication::processEvents();
  b.box.model().setSelStart(0);
  b.box.clearFocus();
  RichTextBox fresh;
  fresh.resize(b.box.size());
  fresh.setTextRTF(b.box.TextRTF());
  EXPECT_TRUE(b.box.grab().toImage() == fresh.grab().toImage());
}

// A row's colours drawn from one run of the row's glyphs look exactly as
// when each colour's glyphs are asked of the layout: in a fixed-pitch and a
// proportional font, wrapped and scrolled sideways, with trailing spaces at
// row ends, and with rows that cannot take their glyphs that way.
TEST(RichTextBox, RowsDrawTheSameFromOneRunAsFromARunPerColour) {
  FreshFolders folders;
  struct Case {
    const char* name;
    QString text;
    const char* font;
    bool underline;
    int scroll;
  };
  const QString html = QString("<td class=\"a\">office</td>  <b>fluff</b> text=\"1\"   ").repeated(40);
  const std::vector<Case> cases = {
      {"fixed pitch, wrapped", html, "Courier New", false, 0},
      {"proportional, wrapped", html, "Sans Serif", false, 0},
      {"long rows scrolled sideways", QString("<i>abc</i>def").repeated(30) + "\r\nshort", "Courier New", false, 40},
      {"tabs and letters beyond ASCII", QString("a\tb \u00e9t\u00e9 <p>\u4e2d</p> ").repeated(30), "Courier New",
       false, 0},
      {"underlined text", html, "Courier New", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto draw = [&](bool wholeRows, bool selected) {
      RichTextBox box;
      box.resize(420, 300);
      CharFormat format = box.model().defaultFormat();
      format.fontName = c.font;
      format.underline = c.underline;
      box.model().setDefaultFormat(format);
      box.setRightMargin(c.scroll ? 100000 : 0);
      box.setText(c.text);
      for (int at = 0; at + 7 < box.model().length(); at += 11) box.model().colorRange(at, 4 + at % 3, 255 << (at % 17));
      box.setGlyphsFromWholeRows(wholeRows);
      box.horizontalScrollBar()->setValue(c.scroll);
      if (selected) box.model().select(30, 200);
      return box.grab().toImage();
    };
    const QImage plain = draw(true, false);
    EXPECT_TRUE(plain == draw(false, false));
    EXPECT_FALSE(plain == draw(true, true));
    EXPECT_TRUE(draw(true, true) == draw(false, true));
  }
}

// A line in cells of its fixed-pitch font shows and answers as Qt's own
// layout of it: rows, glyphs, selection and caret on the screen, the caret's
// place and the text under the mouse; wrapped at words, cut inside words too
// long for a row, scrolled sideways.
TEST(RichTextBox, LinesInCellsShowAndAnswerAsQtLaysThemOut) {
  FreshFolders folders;
  struct Case {
    const char* name;
    QString text;
    int width;
    int margin;
    int scroll;
  };
  const QString html = QString("<td class=\"a\">office</td>  <b>fluff</b> text=\"1\"   a/b-c ").repeated(30);
  const std::vector<Case> cases = {
      {"wrapped at words", html, 420, 0, 0},
      {"words cut in narrow rows", QString("averyveryverylongword ").repeated(20) + "   ", 90, 0, 0},
      {"lines and blank lines", "short\r\n\r\n" + html.left(300) + "\r\nend  ", 300, 0, 0},
      {"scrolled sideways", QString("<i>abc</i>def").repeated(30) + "\r\nshort", 420, 100000, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct Seen {
      QImage plain, selected, caret;
      std::vector<QPoint> carets;
      std::vector<int> positions;
    };
    auto look = [&](bool cells) {
      RichTextBox box;
      box.resize(c.width, 300);
      CharFormat format = box.model().defaultFormat();
      format.fontName = "Courier New";
      box.model().setDefaultFormat(format);
      box.setCellsAllowed(cells);
      box.setRightMargin(c.margin);
      box.setText(c.text);
      for (int at = 0; at + 7 < box.model().length(); at += 11) box.model().colorRange(at, 4 + at % 3, 255 << (at % 17));
      box.show();
      box.activateWindow();
      box.setFocus();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
      box.horizontalScrollBar()->setValue(c.scroll);
      Seen seen;
      for (int at = 0; at <= box.model().length(); at += 7) {
        box.model().setSelStart(at);
        seen.carets.push_back(box.caretPosition());
      }
      for (int y = 1; y < 300; y += 5)
        for (int x = -3; x < c.width; x += 4) seen.positions.push_back(box.positionAt(QPoint(x, y)));
      box.model().setSelStart(45);
      seen.caret = box.viewport()->grab().toImage();
      box.clearFocus();
      seen.plain = box.viewport()->grab().toImage();
      box.model().select(30, 200);
      seen.selected = box.viewport()->grab().toImage();
      return seen;
    };
    const Seen cells = look(true), qt = look(false);
    EXPECT_TRUE(cells.plain == qt.plain);
    EXPECT_TRUE(cells.selected == qt.selected);
    EXPECT_TRUE(cells.caret == qt.caret);
    EXPECT_FALSE(cells.caret == cells.plain);  // the caret was drawn
    EXPECT_EQ(cells.carets, qt.carets);
    EXPECT_EQ(cells.positions, qt.positions);
  }
}

// The colours of the text and the selection are what is drawn.
TEST(RichTextBox, DrawsTextInItsColoursAndTheSelectionHighlighted) {
  FreshFolders folders;
  RichTextBox box;
  box.resize(300, 100);
  box.setText(QString("<B>bold</B> plain text\r\n").repeated(3));
  box.model().colorRange(0, 3, 255);            // red
  box.model().colorRange(7, 4, 16711680);       // blue
  box.model().formatRange(3, 4, [] { FormatChange c; c.bold = true; return c; }());
  auto count = [](const QImage& image, auto test) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += test(QColor(image.pixel(x, y)));
    return n;
  };
  auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
  auto blue = [](const QColor& c) { return c.blue() > 150 && c.green() < 90 && c.red() < 90; };
  const QImage plain = box.viewport()->grab().toImage();
  EXPECT_GT(count(plain, red), 5);
  EXPECT_GT(count(plain, blue), 5);
  const QColor highlight = box.palette().highlight().color();
  auto lit = [&](const QColor& c) { return c == highlight; };
  EXPECT_EQ(count(plain, lit), 0);
  box.model().select(12, 5);
  const QImage selected = box.viewport()->grab().toImage();
  EXPECT_GT(count(selected, lit), 50);
  EXPECT_GT(count(selected, red), 5);  // the rest keeps its colours
}

// The scroll bars draw from their last picture until what they show changes.
TEST(RichTextBox, ScrollBarsRedrawOnlyWhenTheyChange) {
  FreshFolders folders;
  RichTextBox box;
  box.resize(300, 100);
  box.setText(QString("line\r\n").repeated(100));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  auto* bar = qobject_cast<CachedScrollBar*>(box.verticalScrollBar());
  ASSERT_NE(bar, nullptr);
  box.repaint();
  const int drawn = bar->picturesDrawn();
  box.repaint();
  box.repaint();
  EXPECT_EQ(bar->picturesDrawn(), drawn);
  const QImage before = bar->grab().toImage();
  bar->setValue(50);
  box.repaint();
  EXPECT_EQ(bar->picturesDrawn(), drawn + 1);
  EXPECT_FALSE(bar->grab().toImage() == before);  // the thumb moved on the screen too
}
