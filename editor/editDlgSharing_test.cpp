// The code editor's sharing tick: the share settings row carried out every
// second over a shared file (LAN) and handed on for TCP/IP.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <utility>

#include "editor/EditorTesting.h"
#include "editor/editDlg.h"
#include "platform/richtext/RichTextModel.h"
#include "platform/richtext/RtfReader.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

// A test fixture for one window with sharing switched on. The folders are declared before the app,
// so they exist before it starts and are removed only after it has gone; keep that order.
struct Sharing {
  FreshFolders folders;
  EditorApp app;
  editDlg* w = nullptr;
  QString file;
  QStringList steps;  // what the TCP/IP step was handed

  Sharing() {
    QDir().mkpath(folders.work());
    file = folders.work() + "/S.dv";
  }
  // Fills row 1 as the share settings would: the text is the action, sub item 1 the shared file
  // and sub item 2 the period. The window counts against its own DVNumSeconds, so the period is
  // set there too. Sub items 3 and 4 keep the values the load gave them.
  editDlg* open(const QString& action, int period = 15) {
    w = app.newEditor();
    w->sendPacket = [this](const QString& a) { steps << a; };
    HiddenList::Item* row = w->ListView1()->item(1);
    row->text = action;
    row->setSubItem(1, file);
    row->setSubItem(2, QString::number(period));
    w->setDVNumSeconds(period);
    return w;
  }
  // Calls the timer's handler directly, so one call stands for one second and no test has to wait.
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) w->tmrDuovell_Timer();
  }
};

// Runs the text through a separate model, which gives the bytes a save of the same plain text
// should produce.
QByteArray rtfOf(const QString& text) {
  richtext::RichTextModel model;
  model.setText(text);
  return model.TextRTF().toLatin1();
}

// Truncates the file in place, so its inode stays the same. ASSERT_TRUE returns only from this
// helper, so a failed open marks the test as failed but does not stop it.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Tells a replaced file from one left alone even when the bytes are equal. A failed stat gives -1,
// which the callers rule out first.
qint64 inodeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_ino) : -1;
}

TEST(SharingTick, AnUntouchedRowTouchesNoFile) {
  Sharing s;
  s.app.tcpActive = true;
  s.w = s.app.newEditor();
  s.w->sendPacket = [&](const QString& a) { s.steps << a; };
  s.w->editBox()->setText(QStringLiteral("text"));
  // Sixty ticks cover four default periods of 15, so a save or a packet due at the end of a period
  // would show up. The listing includes hidden files, so a leftover temporary file would fail the
  // test too.
  s.tick(60);
  EXPECT_TRUE(QDir(s.folders.work()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(s.steps.isEmpty());
}

TEST(SharingTick, SaveWritesOncePerPeriodWithoutMovingTheSelection) {
  Sharing s;
  s.open(QStringLiteral("2"));
  s.w->editBox()->setText(QStringLiteral("the author's page"));
  s.w->editBox()->setSelStart(4);
  s.w->editBox()->setSelLength(6);
  for (int period = 1; period <= 3; ++period) {
    // With a period of 15, ticks 1 to 14 must leave the disk alone and the 15th writes. Three
    // rounds show that the counter starts again after each save.
    s.tick(14);
    EXPECT_FALSE(QFile::exists(s.file)) << "period " << period;
    s.tick();
    ASSERT_TRUE(QFile::exists(s.file)) << "period " << period;
    EXPECT_EQ(fileBytes(s.file), s.w->editBox()->TextRTF().toLatin1());
    EXPECT_EQ(s.w->editBox()->SelStart(), 4);
    EXPECT_EQ(s.w->editBox()->SelLength(), 6);
    QFile::remove(s.file);  // gone: the next period writes it again
  }
}

TEST(SharingTick, SaveSkipsWhatIsAlreadyWritten) {
  Sharing s;
  s.open(QStringLiteral("2"), 1);
  s.w->editBox()->setText(QStringLiteral("first"));
  s.tick();
  const qint64 written = inodeOf(s.file);
  ASSERT_GE(written, 0);
  // With a period of 1 each of these ticks is due to save. Only the inode can show that they were
  // skipped, as a rewrite would produce the same bytes.
  s.tick(3);
  EXPECT_EQ(inodeOf(s.file), written);  // document and file as left: not rewritten
  s.w->editBox()->setText(QStringLiteral("second"));
  s.tick();
  EXPECT_NE(inodeOf(s.file), written);
  EXPECT_EQ(fileBytes(s.file), rtfOf(QStringLiteral("second")));
  // Somebody else wrote the file: ours goes over it again.
  writeFile(s.file, rtfOf(QStringLiteral("theirs")));
  // The document has not changed since the last save, so the tick has to notice the change in the
  // file itself.
  s.tick();
  EXPECT_EQ(fileBytes(s.file), rtfOf(QStringLiteral("second")));
}

TEST(SharingTick, LoadReloadsEverySecondKeepingTheCaret) {
  Sharing s;
  writeFile(s.file, rtfOf(QStringLiteral("shared page one")));
  s.open(QStringLiteral("1"), 1);
  s.w->editBox()->setText(QStringLiteral("mine"));
  s.w->editBox()->setSelStart(3);
  s.tick();
  EXPECT_EQ(s.w->editBox()->Text(), QStringLiteral("shared page one"));
  EXPECT_EQ(s.w->editBox()->SelStart(), 3);
  // A reload of identical text would still raise the revision, so this catches needless reloads
  // that comparing the text would miss.
  const quint64 loaded = s.w->editBox()->model().revision();
  s.tick(2);
  EXPECT_EQ(s.w->editBox()->model().revision(), loaded);  // nothing moved: no reload
  // The new page is as long as the old one, so the file's size alone does not give the change
  // away.
  writeFile(s.file, rtfOf(QStringLiteral("shared page two")));
  s.tick();
  EXPECT_EQ(s.w->editBox()->Text(), QStringLiteral("shared page two"));
  EXPECT_EQ(s.w->editBox()->SelStart(), 3);
  // Typing in the window is undone by the next load.
  s.w->editBox()->setText(QStringLiteral("typed"));
  s.tick();
  EXPECT_EQ(s.w->editBox()->Text(), QStringLiteral("shared page two"));
}

TEST(SharingTick, AFileThatIsNotRichTextChangesNothing) {
  // The last case passes its length because it starts with a zero byte, at which a plain C string
  // would end.
  const QByteArray cases[] = {"plain words", "", "{\\rtf1 {\\b never closed", QByteArray("\x00\xff{\\rtf", 6)};
  for (const QByteArray& content : cases) {
    Sharing s;
    writeFile(s.file, content);
    s.open(QStringLiteral("1"), 1);
    s.w->editBox()->setText(QStringLiteral("kept as it is"));
    // The setText above marked the document as changed, so the flag is cleared to show whether the
    // ticks set it.
    s.w->setBoolDirty(false);
    s.tick(2);
    EXPECT_EQ(s.w->editBox()->Text(), QStringLiteral("kept as it is")) << content.constData();
    EXPECT_FALSE(s.w->boolDirty()) << content.constData();
  }
}

TEST(SharingTick, AMissingFileEndsTheTickBeforeTheTcpStep) {
  Sharing s;
  s.app.tcpActive = true;
  s.open(QStringLiteral("1"), 1);
  // Each tick is due but finds no file to load and stops there. Once the file exists, a single
  // tick loads it and hands on action "1" exactly once.
  s.tick(3);
  EXPECT_TRUE(s.steps.isEmpty());
  writeFile(s.file, rtfOf(QStringLiteral("there now")));
  s.tick();
  EXPECT_EQ(s.steps, QStringList{QStringLiteral("1")});
}

TEST(SharingTick, TheTcpStepRunsEveryTickWithoutTheLanStep) {
  struct Case {
    bool lanActive;
    const char* useLan;
    const char* useTcp;
    const char* action;
    QStringList steps;  // after three ticks, period 15
  } cases[] = {
      {false, "True", "True", "2", {"2", "2", "2"}},
      {false, "True", "True", "1", {"1", "1", "1"}},
      {true, "False", "True", "1", {"1", "1", "1"}},
      {true, "True", "True", "2", {}},  // the LAN step is in force: only when a period ends
      {false, "True", "False", "2", {}},
      {false, "True", "True", "0", {}},
  };
  // Three ticks never complete the period of 15. Steps seen here therefore come from the path
  // without the LAN step, which does not wait for the period; the fourth case stays empty because
  // it does wait.
  for (const Case& c : cases) {
    Sharing s;
    s.app.lanActive = c.lanActive;
    s.app.tcpActive = true;
    s.open(QLatin1String(c.action));
    HiddenList::Item* row = s.w->ListView1()->item(1);
    row->setSubItem(3, QLatin1String(c.useLan));
    row->setSubItem(4, QLatin1String(c.useTcp));
    s.tick(3);
    EXPECT_EQ(s.steps, c.steps) << c.lanActive << c.useLan << c.useTcp << c.action;
  }
}

// The tick lets other events run before it does its work. Whatever happens there, the handler has
// to look at the window and the row again before it writes or sends.
TEST(SharingTick, WhatHappensInsideTheYieldEndsTheTick) {
  enum class During { Close, Delete, ChangeRow };
  for (During during : {During::Close, During::Delete, During::ChangeRow}) {
    Sharing s;
    ScriptedUi ui;
    s.app.tcpActive = true;
    editDlg* w = s.open(QStringLiteral("2"), 1);
    w->editBox()->setText(QStringLiteral("text"));
    bool once = false;
    ui.onDoEvents = [&] {
      // Acts on the first yield only; a later one could otherwise use a window that has already
      // been deleted.
      if (std::exchange(once, true)) return;
      if (during == During::ChangeRow) {
        w->ListView1()->item(1)->text = QStringLiteral("0");
        return;
      }
      w->Form_Unload();
      if (during == During::Delete) {
        // The app has to forget the window before it is deleted, or it would keep a dangling
        // pointer. From here s.w dangles as well, so the checks below read only the file and the
        // steps.
        s.app.removeDocument(w);
        delete w;
      }
    };
    w->tmrDuovell_Timer();
    EXPECT_FALSE(QFile::exists(s.file)) << int(during);
    EXPECT_TRUE(s.steps.isEmpty()) << int(during);
  }
}

TEST(SharingTick, AReaderRacingTheWriterNeverGetsHalfAFile) {
  Sharing s;
  s.open(QStringLiteral("2"), 1);
  const QString small = QStringLiteral("short");
  // About 640,000 characters, so that writing takes long enough for a read to fall in the middle
  // of it.
  const QString large = QString(QStringLiteral("a long line of the shared page\r\n")).repeated(20000);
  const QByteArray forms[] = {rtfOf(small), rtfOf(large)};
  std::atomic<bool> done{false};
  std::atomic<int> reads{0}, torn{0};
  // The thread touches only the file, the two finished forms and the atomics, never the window.
  // Don't put an ASSERT between here and the join: an early return would destroy a running thread
  // and end the program.
  std::thread reader([&] {
    while (!done) {
      QFile f(s.file);
      // Until the first save there is no file, so a failed open is not counted as a read.
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QByteArray got = f.readAll();
      ++reads;
      if (got != forms[0] && got != forms[1]) ++torn;
    }
  });
  for (int i = 0; i < 60; ++i) {
    s.w->editBox()->setText(i % 2 ? large : small);
    s.tick();
  }
  done = true;
  reader.join();
  // Without a single successful read, the check for torn files would pass without having tested
  // anything.
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(torn.load(), 0);
}

}  // namespace
