#include "editor/TypingColors.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "editor/EditorTesting.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "tests/support/FreshFolders.h"

namespace {

void set(const char* section, const char* key, const char* value) {
  WriteSetting(QString(), QLatin1String(section), QLatin1String(key), QLatin1String(value));
}

// A typed character through the window's and the text's key-press handlers,
// then inserted as the box inserts typed text.
void typeChar(richtext::RichTextBox* box, QChar c) {
  auto* w = static_cast<editDlg*>(box->parentWidget());
  int ascii = c.unicode();
  w->Form_KeyPress(ascii);
  if (ascii) w->KeyPress(ascii);
  if (ascii) box->model().typeText(QString(QChar(static_cast<char16_t>(ascii))));
}

// Types a sequence; "\n" is Enter, "\b" Backspace, "^\n" Ctrl+Enter,
// "+\n" Shift+Enter, "%\n" Ctrl+Shift+Enter.
void type(richtext::RichTextBox* box, const QString& keys) {
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const QChar c = keys[i];
    Qt::KeyboardModifiers mods;
    if ((c == u'^' || c == u'+' || c == u'%') && i + 1 < keys.size() && keys[i + 1] == u'\n') {
      mods = c == u'^' ? Qt::ControlModifier : c == u'+' ? Qt::ShiftModifier : Qt::ControlModifier | Qt::ShiftModifier;
      ++i;
      QTest::keyClick(box, Qt::Key_Return, mods);
    } else if (c == u'\n') {
      QTest::keyClick(box, Qt::Key_Return);
    } else if (c == u'\b') {
      QTest::keyClick(box, Qt::Key_Backspace);
    } else {
      typeChar(box, c);
    }
  }
}

struct TypingCase {
  const char* keys;
  const char* settings;  // "UseCSH LowerToUpper AutoFix_Amp InsertBR InsertHR", each 0/1
  const char* runs;
};

const TypingCase kTyping[] = {
    {"<b>x</b>", "10100", "T[<b>]K[x]T[</b>]"},
    {"<a href=\"x\">y", "10100", "T[<a href=]K[\"x\"]T[>]K[y]"},
    {"<a href=\"x\" name=\"y\">z", "10100", "T[<a href=]K[\"x\"]T[ name=]K[\"y\"]T[>]K[z]"},
    // Colouring off: nothing takes the tag colour; quotes still go black.
    {"<b>x", "00100", "K[<b>x]"},
    {"<a t=\"v\">", "00100", "K[<a t=\"v\">]"},
    // Upper-case tags: the flag goes on at "<", toggles at each quote, off at ">".
    {"<b>xy", "11100", "T[<B>]K[xy]"},
    {"<a href=\"x.htm\">y", "11100", "T[<A HREF=]K[\"x.htm\"]T[>]K[y]"},
    {"a&b", "10100", "K[aandb]"},
    {"a&b", "10000", "K[a&b]"},
    {"x\n", "10110", "K[x]T[<BR>]K[\\r\\n]"},
    {"x^\n", "10101", "K[x]T[<HR>]K[\\r\\n]"},
    {"x^\n", "10110", "K[x\\r\\n]"},  // Ctrl+Enter asks InsertHR, which is off
    {"x+\n", "10110", "K[x]T[<BR>]K[\\r\\n]"},
    {"x%\n", "10110", "K[x]T[<BR>]K[\\r\\n]"},
    {"x\n", "10100", "K[x\\r\\n]"},
    // An odd quote inside a tag leaves the next tag's first quote closing.
    {"<a t=\">\"<b t=\"", "10100", "T[<a t=]K[\">\"]T[<b t=\"]"},
};

TEST(TypingColors, KeySequencesGiveTheirColourRuns) {
  FreshFolders folders;
  for (const TypingCase& c : kTyping) {
    const char* s = c.settings;
    auto v = [](char ch) { return ch == '1' ? "1" : "0"; };
    set("CSH", "UseCSH", v(s[0]));
    set("HTML", "LowerToUpper", v(s[1]));
    set("HTML", "AutoFix_Amp", v(s[2]));
    set("HTML", "InsertBR", v(s[3]));
    set("HTML", "InsertHR", v(s[4]));
    EditorApp app;
    editDlg* w = app.newEditor();
    type(w->editBox(), QString::fromUtf8(c.keys));
    EXPECT_EQ(colourRuns(w->editBox()->model()).toStdString(), c.runs) << "keys: " << c.keys << " settings " << s;
  }
}

TEST(TypingColors, EnterWritesItsTagThroughTheShortTagRoutineAndItsLogLine) {
  for (const char* keys : {"x\n", "x^\n"}) {
    FreshFolders folders;
    set("HTML", "InsertBR", "1");
    set("HTML", "InsertHR", "1");
    EditorApp app;
    app.appState.debugMode = true;
    editDlg* w = app.newEditor();
    QFile::remove(platform::programFolder() + "/Tessarin.log");
    type(w->editBox(), QString::fromUtf8(keys));
    QFile log(platform::programFolder() + "/Tessarin.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << keys;
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count("Inserting HTML short/singleton tag"), 1) << keys;
    EXPECT_EQ(w->editBox()->Text(), keys[1] == '^' ? "x<HR>\r\n" : "x<BR>\r\n");
  }
}

TEST(TypingColors, UpperCaseFlagStandsInForCapsLock) {
  FreshFolders folders;
  set("HTML", "LowerToUpper", "1");
  EditorApp app;
  editDlg* w = app.newEditor();
  type(w->editBox(), QStringLiteral("<p"));
  EXPECT_TRUE(w->upperCaseOn());
  type(w->editBox(), QStringLiteral(">"));
  EXPECT_FALSE(w->upperCaseOn());
  // Letters typed in upper case by the user stay as they are outside tags.
  type(w->editBox(), QStringLiteral("Ab"));
  EXPECT_EQ(w->editBox()->Text(), QStringLiteral("<P>Ab"));
}

QStringList openTags(editDlg* w) {
  QStringList out;
  HiddenList* list = w->ListView1();
  for (int i = 2; i <= list->count(); ++i) out << list->item(i)->text;
  return out;
}

TEST(TypingColors, OpenTagLogWithoutQuickTips) {
  FreshFolders folders;
  set("General", "QuickTips", "0");
  struct {
    const char* keys;
    QStringList logged;
  } cases[] = {
      {"hello<b>", {"hellob"}},  // "<" does not clear the collection
      {" <BR> <hr> <Option> <B>", {"B"}},
      {" <ab\b>", {"a"}},
      {" <b>x\b\b> <i>", {"b", "i"}},  // backspace over ">" does not reopen the tag
  };
  for (const auto& c : cases) {
    EditorApp app;
    editDlg* w = app.newEditor();
    type(w->editBox(), QString::fromUtf8(c.keys));
    EXPECT_EQ(openTags(w), c.logged) << c.keys;
    EXPECT_EQ(w->ListView1()->item(1)->text, QStringLiteral("0")) << "share settings row stays first";
  }
}

TEST(TypingColors, QuickTipsShowTheTagNameInsteadOfLoggingIt) {
  FreshFolders folders;
  EditorApp app;
  editDlg* w = app.newEditor();
  QStringList tips;
  w->showTagTip = [&](const QString& name) { tips << name; };
  type(w->editBox(), QStringLiteral("<font size=2>x<b>"));
  EXPECT_EQ(tips, (QStringList{"font", "b"}));
  EXPECT_TRUE(openTags(w).isEmpty());
  EXPECT_TRUE(w->typing.DispTip);
}

}  // namespace
