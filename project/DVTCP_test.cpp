/*
 * Checks the channel table and the packet answers against a fake app, without any network. The
 * shared fixture has two open documents and three channels, the third for a document with neither
 * window nor mirror row. Packets are built with SendPacket and handed to DispatchPacket, and the
 * answers are flattened to text so that an exchange fits in one table row. Reading the texts back
 * from the fake mirror shows whether a change was applied or refused.
 */
#include "project/DVTCP.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "project/CPacketCodec.h"
#include "project/DuovellTesting.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"

namespace {

struct Table {
  FreshFolders folders;
  // Declared before the table and the windows, because their initialisers use it and members are
  // built in order of declaration.
  FakeTessarinApp app;
  DVTCP table{app};
  // Two open documents: 101 asked to be loaded ("1"), 202 is saved ("2").
  SharingWindow* loading = addWindow(app, QStringLiteral("101"), QStringLiteral("1"));
  SharingWindow* saving = addWindow(app, QStringLiteral("202"), QStringLiteral("2"));

  Table() {
    // The text is put where GetResourceData looks for it, in sub-item 1.
    app.mirror.add(QStringLiteral("101"), {QStringLiteral("{\\rtf1 loading}")});
    app.mirror.add(QStringLiteral("202"), {QStringLiteral("{\\rtf1 saving}")});
    // The channels get no data of their own, so a text in a "channeldata" answer must come from
    // the mirror.
    table.AddChannel(0, 101, nullptr, QStringLiteral("one"), QStringLiteral("first"), 0, 0, {}, nullptr);
    table.AddChannel(0, 202, nullptr, QStringLiteral("two"), QStringLiteral("second"), 0, 0, {}, nullptr);
    // Id 303 has no window and no mirror row, which makes a change to channel 3 fail.
    table.AddChannel(0, 303, nullptr, QStringLiteral("gone"), QStringLiteral("closed"), 0, 0, {}, nullptr);
  }
  QList<CPacket> send(const char* word, int hi, const QVariant& data = {}) {
    return table.DispatchPacket(DVTCP::SendPacket(QLatin1String(word), hi, 0, data));
  }
  // The row is used without a null test, so ask only for ids that have one, here 101 and 202.
  QString data(const char* pid) { return app.mirror.item(app.mirror.find(QLatin1String(pid)))->subItem(1); }
};

// An answer without data ends in a blank, since %3 is empty: "channelcount 3 ".
QStringList words(const QList<CPacket>& answers) {
  QStringList out;
  for (const CPacket& p : answers) out << QStringLiteral("%1 %2 %3").arg(p.Msg).arg(p.Hi).arg(p.Data.toString());
  return out;
}

TEST(DVTCP, TheChannelTableNumbersFromOneAndKeepsWhatItWasGiven) {
  FreshFolders folders;
  FakeTessarinApp app;
  DVTCP table(app);
  auto owner = std::make_shared<DVUser>();
  EXPECT_EQ(table.AddChannel(1, 11, nullptr, "a", "", 0, 0, {}, nullptr), 1);
  EXPECT_EQ(table.AddChannel(2, 22, nullptr, "b", "", 0, 0, {}, nullptr), 2);
  // The values differ from field to field, so that two swapped arguments would show.
  EXPECT_EQ(table.AddChannel(7, 33, owner, "page", "the page", 5, 6, "data", nullptr), 3);
  Channel c;
  ASSERT_EQ(table.GetChannelFields(3, c), 0);
  EXPECT_EQ(c.ID, 7);
  EXPECT_EQ(c.PID, 33);
  // Compares the pointers: the table shares the owner object instead of copying it.
  EXPECT_EQ(c.Owner, owner);
  EXPECT_EQ(c.Name, "page");
  EXPECT_EQ(c.Description, "the page");
  EXPECT_EQ(c.Hi, 5);
  EXPECT_EQ(c.Lo, 6);
  EXPECT_EQ(c.Data, "data");
  DVTCP::Fields f;
  f.Name = QStringLiteral("renamed");
  EXPECT_EQ(table.SetChannelFields(3, f), 0);
  ASSERT_EQ(table.GetChannelFields(3, c), 0);
  EXPECT_EQ(c.Name, "renamed");
  EXPECT_EQ(c.Description, "the page");  // not given, not touched
  // Removing renumbers those behind.
  EXPECT_EQ(table.RemoveChannel(1), 0);
  EXPECT_EQ(table.channelCount(), 2);
  // Document 33 was channel 3 before the removal.
  EXPECT_EQ(table.channelOf(33), 2);
  // 3 is just past the two channels left, 0 just before the first. The failed removals must take
  // nothing away, or the later numbers would be tested on another table.
  for (int bad : {0, 3, -5}) {
    EXPECT_EQ(table.GetChannelFields(bad, c), DVTCP::kNoSuchChannel) << bad;
    EXPECT_EQ(table.SetChannelFields(bad, f), DVTCP::kNoSuchChannel) << bad;
    EXPECT_EQ(table.RemoveChannel(bad), DVTCP::kNoSuchChannel) << bad;
  }
}

TEST(DVTCP, DispatchAnswersEachWord) {
  const struct {
    const char* word;
    int hi;
    const char* data;
    QStringList answers;
  } cases[] = {
      {"getchannels", 0, "", {"channelcount 3 "}},
      {"GetChannels", 0, "", {"channelcount 3 "}},
      {"GETCHANNELS", 9, "", {"channelcount 3 "}},
      {"getchannel", 0, "", {"!!err -9 getchannel"}},
      {"getchannel", 4, "", {"!!err -9 getchannel"}},
      {"getchannel", -5, "", {"!!err -9 getchannel"}},
      {"channelchange", 0, "{\\rtf1 new}", {"!!err -9 channelchange"}},
      // The document of channel 3 is closed; that of channel 2 did not ask
      // to be loaded; plain text is no document.
      {"channelchange", 3, "{\\rtf1 new}", {"!!err -1 setpiddata"}},
      {"channelchange", 2, "{\\rtf1 new}", {"!!err -1 setpiddata"}},
      {"channelchange", 1, "plain words", {"!!err -1 setpiddata"}},
      {"ChannelChange", 1, "{\\rtf1 new}", {"gotchange 1 {\\rtf1 new}"}},
      {"channelcount", 1, "", {}},
      {"channeldata", 1, "", {}},
      {"hello", 0, "", {}},
      {"heloc", 0, "", {}},
      {"bye", 0, "", {}},
      {"byec", 0, "", {}},
      {"anything", 1, "", {}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case, so that a change applied in one cannot show in the next.
    Table t;
    // A QVariant made from a QLatin1String holds a QString, the type "channelchange" insists on.
    EXPECT_EQ(words(t.send(c.word, c.hi, QLatin1String(c.data))), c.answers) << c.word << " " << c.hi;
    // Only the "gotchange" case may alter document 101; after refusals and other words it must
    // still hold its first text.
    const bool applied = !c.answers.isEmpty() && c.answers[0].startsWith(QLatin1String("gotchange"));
    EXPECT_EQ(t.data("101"), applied ? QStringLiteral("{\\rtf1 new}") : QStringLiteral("{\\rtf1 loading}"))
        << c.word << " " << c.hi;
    // Document 202 stays as it was even when its own channel 2 is addressed, because its action is
    // "2".
    EXPECT_EQ(t.data("202"), QStringLiteral("{\\rtf1 saving}")) << c.word;
  }
}

TEST(DVTCP, AChannelIsSentWithItsDocumentAsItIsNow) {
  Table t;
  // Edits the mirror after the channel was added; the channel's stored data is still empty, so the
  // answer shows which of the two is sent.
  t.app.mirror.item(t.app.mirror.find(QStringLiteral("202")))->setSubItem(1, QStringLiteral("{\\rtf1 typed}"));
  const QList<CPacket> answers = t.send("getchannel", 2);
  ASSERT_EQ(answers.size(), 1);
  EXPECT_EQ(answers[0].Msg, QStringLiteral("channeldata"));
  EXPECT_EQ(answers[0].Hi, 2);
  auto channel = CPacketCodec::channelFromValue(answers[0].Data);
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->PID, 202);
  EXPECT_EQ(channel->Name, QStringLiteral("two"));
  EXPECT_EQ(channel->Description, QStringLiteral("second"));
  EXPECT_EQ(channel->Data.toString(), QStringLiteral("{\\rtf1 typed}"));
  // An applied change is kept in the channel too.
  t.send("channelchange", 1, QStringLiteral("{\\rtf1 fed}"));
  Channel c;
  // Reads the table's stored copy, not the mirror, so this covers the second place a change is
  // written to.
  t.table.GetChannelFields(1, c);
  EXPECT_EQ(c.Data.toString(), QStringLiteral("{\\rtf1 fed}"));
  // An empty table counts none.
  FakeTessarinApp app;
  DVTCP empty(app);
  // An empty table is no error: the answer is a count of 0.
  EXPECT_EQ(words(empty.DispatchPacket(DVTCP::SendPacket(QStringLiteral("getchannels")))),
            QStringList{QStringLiteral("channelcount 0 ")});
}

TEST(DVTCP, ResourceDataGoesThroughTheMirrorRow) {
  Table t;
  QString out;
  EXPECT_EQ(t.table.GetResourceData(101, out), 0);
  EXPECT_EQ(out, QStringLiteral("{\\rtf1 loading}"));
  EXPECT_EQ(t.table.GetResourceData(999, out), -1);
  // Works although 202 is not loading: that condition is checked by DispatchPacket, not here.
  EXPECT_EQ(t.table.SetResourceData(202, QStringLiteral("{\\rtf1 set}")), 0);
  EXPECT_EQ(t.data("202"), QStringLiteral("{\\rtf1 set}"));
  // No row has id 999, so writing fails with -1 just as reading does.
  EXPECT_EQ(t.table.SetResourceData(999, QStringLiteral("x")), -1);
}

}  // namespace
