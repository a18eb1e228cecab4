/*
 * Checks the packet format from both ends: what is encoded must decode to the same values, and
 * near misses must be refused. Single payloads go straight through encode and decode, while Reader
 * gets streams cut or joined at awkward places. The refused payloads are built with LocalMessage
 * directly, because encode can only produce lists of the right shape.
 */
#include "project/CPacketCodec.h"

#include <gtest/gtest.h>

#include "platform/LocalServer.h"
#include "project/Channel.h"

namespace {

using platform::LocalMessage;
using Result = CPacketCodec::Reader::Result;

// The values sit at the edges of the format: a negative number, the largest 32-bit one, a zero
// byte, letters outside ASCII, a double and a bool.
CPacket sample() {
  CPacket p;
  p.ID = 31000;
  p.Hi = -7;
  p.Lo = 2147483647;
  // The explicit length matters: without it the array would end at the leading zero byte and be
  // empty.
  p.PacketData = QByteArray("\x00\x01", 2);
  p.Msg = QStringLiteral("channelchange");
  p.Data = QStringLiteral("{\\rtf1 d\u00e9j\u00e0}");
  p.lParam = 1.5;
  p.wParam = true;
  return p;
}

void expectSame(const CPacket& a, const CPacket& b) {
  EXPECT_EQ(a.ID, b.ID);
  EXPECT_EQ(a.Hi, b.Hi);
  EXPECT_EQ(a.Lo, b.Lo);
  EXPECT_EQ(a.PacketData, b.PacketData);
  EXPECT_EQ(a.Msg, b.Msg);
  EXPECT_EQ(a.Data.toString(), b.Data.toString());
  EXPECT_EQ(a.lParam, b.lParam);
  EXPECT_EQ(a.wParam, b.wParam);
}

TEST(CPacketCodec, APacketAndAChannelComeBackAsTheyWent) {
  auto back = CPacketCodec::decode(CPacketCodec::encode(sample()));
  ASSERT_TRUE(back);
  expectSame(*back, sample());

  Channel c;
  c.ID = 4;
  c.PID = 12345;
  // Owner and security attributes are filled in so that finding them empty after the round trip
  // proves they were left out.
  c.Owner = std::make_shared<DVUser>();
  c.Owner->UserName = QStringLiteral("owner-kept-here");
  c.Name = QStringLiteral("page");
  c.Description = QStringLiteral("the front page");
  c.Hi = 1;
  c.Data = QStringLiteral("{\\rtf1 x}");
  c.SecurityAttributes = std::make_shared<DV_SECURITY_ATTRIBUTES>();
  CPacket p;
  p.Msg = QStringLiteral("channeldata");
  p.Data = CPacketCodec::channelValue(c);
  auto decoded = CPacketCodec::decode(CPacketCodec::encode(p));
  ASSERT_TRUE(decoded);
  auto channel = CPacketCodec::channelFromValue(decoded->Data);
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->ID, 4);
  EXPECT_EQ(channel->PID, 12345);
  EXPECT_EQ(channel->Name, QStringLiteral("page"));
  EXPECT_EQ(channel->Description, QStringLiteral("the front page"));
  EXPECT_EQ(channel->Data.toString(), QStringLiteral("{\\rtf1 x}"));
  // The owner and the security attributes stay on this computer.
  EXPECT_FALSE(channel->Owner);
  EXPECT_FALSE(channel->SecurityAttributes);
  EXPECT_FALSE(CPacketCodec::encode(p).contains("owner-kept-here"));
}

TEST(CPacketCodec, TheReaderTakesPacketsInAnyPieces) {
  const QByteArray one = CPacketCodec::frame(sample());
  CPacket second = sample();
  second.Msg = QStringLiteral("getchannels");
  const QByteArray two = CPacketCodec::frame(second);

  // One packet over three reads.
  CPacketCodec::Reader reader;
  CPacket got;
  // The last piece starts at twice this length and runs to the end, so it also takes the
  // remainder: 100 bytes would go as 33, 33 and 34.
  const qsizetype third = one.size() / 3;
  reader.append(one.left(third));
  EXPECT_EQ(reader.next(got), Result::NeedMore);
  reader.append(one.mid(third, third));
  EXPECT_EQ(reader.next(got), Result::NeedMore);
  reader.append(one.mid(2 * third));
  ASSERT_EQ(reader.next(got), Result::Got);
  expectSame(got, sample());
  EXPECT_EQ(reader.next(got), Result::NeedMore);

  // Two in one read.
  reader.append(one + two);
  // One append may hold several packets, but each call gives out one, in order of arrival.
  ASSERT_EQ(reader.next(got), Result::Got);
  EXPECT_EQ(got.Msg, QStringLiteral("channelchange"));
  ASSERT_EQ(reader.next(got), Result::Got);
  EXPECT_EQ(got.Msg, QStringLiteral("getchannels"));
  EXPECT_EQ(reader.next(got), Result::NeedMore);
  EXPECT_EQ(reader.buffered(), 0);
}

TEST(CPacketCodec, WhatIsNotAPacketIsRefused) {
  // Builds a valid packet's list and then applies changes given as pairs of index and value: {1,
  // "1"} puts text into Hi, and an empty list changes nothing.
  auto fields = [](QVariantList change) {
    QVariantList f{0, 0, 0, QVariant(), QStringLiteral("getchannel"), QVariant(), 0, 0};
    for (int i = 0; i + 1 < change.size(); i += 2) f[change[i].toInt()] = change[i + 1];
    return LocalMessage::encodeValue(f);
  };
  // Three lists here plus the packet's own make four levels, one more than kMaxDepth allows.
  QVariant deep = QVariantList{QVariantList{QVariantList{}}};
  const struct {
    const char* what;
    QByteArray payload;
  } cases[] = {
      {"text in Hi", fields({1, QStringLiteral("1")})},
      {"a number in Msg", fields({4, 5})},
      {"Hi beyond 32 bits", fields({1, qint64(1) << 40})},
      {"ID as a double", fields({0, 2.0})},
      {"nested too deep", fields({5, deep})},
      {"seven fields", LocalMessage::encodeValue(QVariantList{0, 0, 0, QVariant(), QStringLiteral("x"), 0, 0})},
      {"no list", LocalMessage::encodeValue(QStringLiteral("getchannels"))},
      {"bytes after the packet", fields({}) + QByteArray(1, '\0')},
      {"cut short", fields({}).chopped(1)},
      {"empty", QByteArray()},
  };
  // Each case differs from a valid packet in one respect, and its name is printed if it is
  // accepted after all.
  for (const auto& c : cases) EXPECT_FALSE(CPacketCodec::decode(c.payload)) << c.what;
  // The same nesting one level less is a packet.
  EXPECT_TRUE(CPacketCodec::decode(fields({5, QVariantList{QVariantList{}}})));

  // On a stream a bad frame ends it for good, and so does one too long.
  CPacketCodec::Reader bad;
  // A good packet follows the bad frame; the second call must still answer Bad and not go on to
  // it.
  bad.append(LocalMessage::frame(cases[0].payload) + CPacketCodec::frame(sample()));
  CPacket got;
  EXPECT_EQ(bad.next(got), Result::Bad);
  EXPECT_EQ(bad.next(got), Result::Bad);
  CPacketCodec::Reader large;
  QByteArray prefix(4, '\0');
  const quint32 size = quint32(CPacketCodec::kMaxFrame + 1);
  // The length is written with its highest byte first: 16777217 becomes 01 00 00 01. No payload
  // follows, so the refusal has to come from the announced length alone.
  prefix[0] = char(size >> 24), prefix[1] = char(size >> 16), prefix[2] = char(size >> 8), prefix[3] = char(size);
  large.append(prefix);
  EXPECT_EQ(large.next(got), Result::Bad);

  // A channel must be a channel's fields.
  EXPECT_FALSE(CPacketCodec::channelFromValue(QStringLiteral("page")));
  // Seven entries is the right count, but numbers stand where name and description must be text;
  // the next list has the text but only six entries.
  EXPECT_FALSE(CPacketCodec::channelFromValue(QVariantList{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(CPacketCodec::channelFromValue(QVariantList{1, 2, QStringLiteral("n"), QStringLiteral("d"), 5, 6}));
}

}  // namespace
