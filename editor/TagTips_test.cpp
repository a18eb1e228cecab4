// Tag tips as tags are typed, the open-tag log they keep, Close Tags, and
// where the tip window goes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "editor/CloseTags.h"
#include "editor/OpenTagLog.h"
#include "editor/TagTestWindow.h"
#include "editor/TagTipTexts.h"
#include "editor/TagTips.h"
#include "editor/TypingColors.h"
#include "frame/shared/Settings.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"

namespace {

class TagTipsTest : public ::testing::Test {
 protected:
  TagTipsTest() {
    window = new TagTestWindow;
    app.addDocument(window);
    window->setDocument(QString(), 0);
  }

  // Types `keys` into the document through the typing handler, which shows
  // the tips and keeps the log through `tips`.
  void type(const QString& keys) {
    TypingColors::Context c{*window->box, window->list, app.appState.spaceLogLatch,
                            [this](const QString& name) { tips.ShowTagTip(name); },
                            [this] { tips.moveToCaret(); }, [this] { tips.hide(); }};
    for (QChar k : keys) {
      int key = k.unicode();
      typing.KeyPress(c, key);
      if (key) window->box->model().typeText(QString(QChar(static_cast<char16_t>(key))));
    }
  }
  QStringList log() const { return OpenTagLog::entries(window->list); }
  QString tipText() const { return tips.window() ? tips.window()->lblTip()->text() : QString(); }

  FreshFolders folders;
  FakeTessarinApp app;
  TagTestWindow* window;
  TagTips tips{app};
  TypingColors typing;
};

TEST_F(TagTipsTest, TypedTagsShowTheirTipAndKeepTheLog) {
  type(QStringLiteral("<B>"));
  ASSERT_TRUE(tips.window());
  EXPECT_TRUE(tips.window()->isVisible());
  EXPECT_EQ(tipText(), TagTipTexts::text(7));
  EXPECT_EQ(log(), QStringList{"B"});

  // A closing tag has no text of its own: the tip keeps what it showed.
  type(QStringLiteral("bold</B>"));
  EXPECT_EQ(tipText(), TagTipTexts::text(7));
  EXPECT_TRUE(log().isEmpty());

  type(QStringLiteral("<H3 ALIGN=CENTER>"));
  EXPECT_EQ(tipText(), TagTipTexts::text(35));
  EXPECT_EQ(log(), QStringList{"H3"});

  // Shown but never logged.
  type(QStringLiteral("<BR>"));
  EXPECT_EQ(tipText(), TagTipTexts::text(14));
  EXPECT_EQ(log(), QStringList{"H3"});

  // Letter case is ignored for the text and the log takes the name upper-cased.
  type(QStringLiteral("<table>"));
  EXPECT_EQ(tipText(), TagTipTexts::text(70));
  EXPECT_EQ(log(), (QStringList{"H3", "TABLE"}));
}

TEST_F(TagTipsTest, ClosingRemovesTheOldestEntryOfThatName) {
  type(QStringLiteral("<B><I><B></B>"));
  EXPECT_EQ(log(), (QStringList{"I", "B"}));

  // A name the table lacks closes the entry named by it less its first letter.
  OpenTagLog::append(window->list, QStringLiteral("YZ"));
  const QString before = tipText();
  type(QStringLiteral("<XYZ>"));
  EXPECT_EQ(tipText(), before);
  EXPECT_EQ(log(), (QStringList{"I", "B"}));

  type(QStringLiteral("</Q>"));  // nothing to close: nothing happens
  EXPECT_EQ(log(), (QStringList{"I", "B"}));

  window->setDocument(QStringLiteral("ab"), 2);
  ASSERT_TRUE(CloseTags(app));
  EXPECT_EQ(window->box->Text(), QStringLiteral("ab</B></I>"));
  EXPECT_TRUE(log().isEmpty());
  // The share settings row stays in front of the log.
  EXPECT_EQ(window->list.count(), 1);
}

TEST_F(TagTipsTest, CloseTagsOnNestedLogs) {
  struct Case {
    QStringList log;
    const char* written;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"B"}, "</B>"},
      {{"B", "I", "B"}, "</B></I></B>"},
      {{"HTML", "BODY", "TABLE", "TR", "TD"}, "</TD></TR></TABLE></BODY></HTML>"},
      {{"hellob"}, "</hellob>"},  // as the typing handler logged it
  };
  for (const bool colouring : {true, false}) {
    WriteSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), colouring ? "1" : "0");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.written);
      window->setDocument(QStringLiteral("x"), 1);
      for (const QString& name : c.log) OpenTagLog::append(window->list, name);
      ASSERT_TRUE(CloseTags(app));
      const QString written = QString::fromUtf8(c.written);
      EXPECT_EQ(window->box->Text(), QStringLiteral("x") + written);
      EXPECT_EQ(window->box->SelStart(), 1 + written.size());
      for (int i = 1; i <= written.size(); ++i)
        EXPECT_EQ(window->box->model().formatAt(i).color, colouring ? 16711680 : TagTestWindow::kTextColour);
      if (colouring && !written.isEmpty()) {
        EXPECT_EQ(window->box->model().insertionFormat().color, 0);
      }
      EXPECT_TRUE(log().isEmpty());
    }
  }
}

TEST_F(TagTipsTest, ClickingTheLabelUnloadsAndTheNextTipLoadsAFreshWindow) {
  type(QStringLiteral("<B>"));
  ASSERT_TRUE(tips.window());
  tips.window()->lblTip_Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(tips.window());

  // Newly loaded, a closing tag leaves the label empty.
  type(QStringLiteral("</B>"));
  ASSERT_TRUE(tips.window());
  EXPECT_EQ(tipText(), QString());
}

TEST_F(TagTipsTest, TheWindowFitsItsLabelAndStaysOnTheScreenAndInTheDocument) {
  type(QStringLiteral("<BODY>"));
  TipDlg* tip = tips.window();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->size(), tip->lblTip()->size());
  // The label keeps its width and follows its text in height: the long BODY
  // text wraps over more lines than the TITLE one.
  const QSize longTip = tip->size();
  type(QStringLiteral("<TITLE>"));
  EXPECT_EQ(tip->width(), longTip.width());
  EXPECT_LT(tip->height(), longTip.height());

  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_TRUE(screen);
  const QRect area = screen->geometry();
  window->window.setGeometry(area.x() + 10, area.y() + 10, area.width() / 2, area.height() / 2);
  window->window.show();

  // Past the right edge of the screen: back to end at it, and 100 twips up.
  tip->move(area.right() - tip->width() / 2, area.y() + 40);
  tip->ComputeLoc();
  EXPECT_EQ(tip->x() + tip->width(), area.x() + area.width());
  EXPECT_EQ(tip->y(), area.y() + 40 - 100 / 15);

  // Past the bottom of the document window, measured on the screen.
  const int docBottom = window->window.mapToGlobal(QPoint(0, window->window.height())).y();
  tip->move(area.x() + 20, docBottom - tip->height() / 2);
  tip->ComputeLoc();
  EXPECT_EQ(tip->x(), area.x() + 20);
  EXPECT_EQ(tip->y() + tip->height(), docBottom);
}

TEST_F(TagTipsTest, TheWindowGoesToTheCaretOnTheScreen) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_TRUE(screen);
  const QRect area = screen->geometry();
  window->window.setGeometry(area.x() + 50, area.y() + 60, area.width() / 2, area.height() / 2);
  window->window.show();
  window->setDocument(QStringLiteral("some text\r\nmore "), 16);
  type(QStringLiteral("<B>"));
  TipDlg* tip = tips.window();
  ASSERT_TRUE(tip);
  tips.moveToCaret();

  const QPoint caret = window->box->viewport()->mapToGlobal(window->box->caretPosition());
  EXPECT_EQ(tip->x(), caret.x());
  EXPECT_GT(tip->y(), caret.y());
  EXPECT_LT(tip->y(), caret.y() + 3 * QFontMetrics(window->box->font()).height());
}

}  // namespace
