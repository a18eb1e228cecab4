/*
 * Checks the settings text format from both sides: trees written and parsed back, exact output for
 * a small tree, and hand-made text given to the parser alone. The round trip shows that writer and
 * reader agree, while the literal texts pin the format itself, which two matching mistakes could
 * otherwise hide. The damage and bounds tests require a report in problems and also look at what
 * remains in the tree. Each test builds its own tree or text, so they can run in any order.
 */
#include "platform/RegFile.h"

#include <gtest/gtest.h>

using platform::RegFile;
using platform::RegKey;
using platform::RegType;
using platform::RegValue;

namespace {

// Splits the path at backslashes and walks the tree by those names. A missing key and a missing
// value both give nullptr, and a found pointer lives only as long as the tree it points into.
const RegValue* valueAt(const RegKey& root, const QString& path, const QString& name) {
  const RegKey* key = root.find(path.split(QLatin1Char('\\')));
  return key ? key->value(name) : nullptr;
}

}  // namespace

// Goes from tree to text to tree and back to text. The values include ones a quoted string cannot
// hold, so both the quoted and the hex forms are exercised.
TEST(RegFile, EveryTypeAndAwkwardNamesRoundTrip) {
  // Data with zero bytes is given an explicit length, because a QByteArray made from a bare
  // literal ends at the first zero. The name literal is split after its \x9F escape, since the
  // following e would otherwise count as another hex digit.
  struct Case {
    QString name;
    RegValue value;
  } cases[] = {
      {"", RegValue::text("the default value")},
      {"quote\"and\\backslash", RegValue::text("C:\\Program Files\\\"x\"\\")},
      {"equals=and]bracket[", RegValue::text("a=b]")},
      {"@", RegValue::text("a value named @ is not the default")},
      {QString::fromUtf8("Gr\xC3\xBC\xC3\x9F""e \xE2\x82\xAC"), RegValue::text(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"))},
      {"empty", RegValue::text("")},
      {"blank", RegValue::text(" ")},
      {"trailingZero", {RegType::Sz, QByteArray("abc\0", 4)}},
      {"embeddedZero", {RegType::Sz, QByteArray("ab\0cd", 5)}},
      {"lineBreaks", RegValue::text("one\r\ntwo\nthree\r")},
      {"notUtf8", {RegType::Sz, QByteArray("caf\xE9")}},
      {"expand", RegValue::text("%HOME%/x", RegType::ExpandSz)},
      {"dword", RegValue::dword(10)},
      {"dwordMax", RegValue::dword(0xFFFFFFFFu)},
      {"binary", RegValue::binary(QByteArray("\x00\x01\xFE\xFF", 4))},
      {"emptyBinary", RegValue::binary({})},
      {"longText", RegValue::text(QString(100000, QLatin1Char('x')) + "\\\"")},
      {"longBinary", RegValue::binary(QByteArray(5000, '\x5A'))},
  };
  // Left unnamed like the root that parse() returns, because operator== compares the names of the
  // roots too.
  RegKey root;
  RegKey& key = root.ensure({"HKEY_CURRENT_USER", "Software", "Key ] with = odd [ chars"});
  for (const auto& c : cases) key.setValue(c.name, c.value);

  const QByteArray text = RegFile::write(root);
  auto parsed = RegFile::parse(text);
  EXPECT_TRUE(parsed.problems.isEmpty()) << parsed.problems.join('\n').toStdString();
  EXPECT_TRUE(parsed.root == root);
  // The comparison above covers the same data, but looking up each value tells which case failed.
  for (const auto& c : cases) {
    const RegValue* v = valueAt(parsed.root, "HKEY_CURRENT_USER\\Software\\Key ] with = odd [ chars", c.name);
    ASSERT_TRUE(v) << c.name.toStdString();
    EXPECT_EQ(v->type, c.value.type) << c.name.toStdString();
    EXPECT_EQ(v->data, c.value.data) << c.name.toStdString();
  }
  // A second write must give the same bytes, so loading and saving an unchanged tree does not
  // alter its text.
  EXPECT_EQ(RegFile::write(parsed.root), text);
}

// Pins the output byte for byte, including the order of values and the blank line after each
// block. Zero ends in 00 because its data does; Env has no zero in its data, so none is added. The
// 40 bytes of Long are split 22 and 18: the name and type take 11 characters, 22 bytes with their
// commas take 66 and the backslash one, 78 in all.
TEST(RegFile, WritesTheExportFormat) {
  RegKey root;
  RegKey& key = root.ensure({"HKEY_CURRENT_USER", "Software", "Tools"});
  key.setValue("", RegValue::text("dflt"));
  key.setValue("Path", RegValue::text("C:\\a \"b\""));
  key.setValue("Count", RegValue::dword(10));
  key.setValue("Zero", {RegType::Sz, QByteArray("a\0", 2)});
  key.setValue("Env", RegValue::text("%A%", RegType::ExpandSz));
  key.setValue("Long", RegValue::binary(QByteArray(40, '\x01')));
  const QByteArray text = RegFile::write(root);
  const QByteArray expected =
      "REGEDIT4\n"
      "\n"
      "[HKEY_CURRENT_USER]\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software]\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Tools]\n"
      "@=\"dflt\"\n"
      "\"Path\"=\"C:\\\\a \\\"b\\\"\"\n"
      "\"Count\"=dword:0000000a\n"
      "\"Zero\"=hex(1):61,00\n"
      "\"Env\"=hex(2):25,41,25\n"
      "\"Long\"=hex:01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,\\\n"
      "  01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01\n"
      "\n";
  EXPECT_EQ(text.toStdString(), expected.toStdString());
}

// Covers layout the writer does not produce: a byte order mark, CR LF, blanks around the data,
// upper case type names and a dword of two digits, where FF gives 255. Empty parts of a key path
// are skipped, so the doubled and the trailing backslash still lead to Sub.
TEST(RegFile, ReaderIsTolerantOfForeignLayout) {
  const QByteArray text =
      "\xEF\xBB\xBFREGEDIT4\r\n"
      "\r\n"
      "; written by hand\r\n"
      "[HKEY_CURRENT_USER\\Software\\A]   \r\n"
      "  \"Name\" = \"value\"  \r\n"
      "@=\"dflt\"\r\n"
      "\"Bytes\"=HEX:0A, 0b,\\\r\n"
      "    0C\r\n"
      "\"N\"=DWORD:FF\r\n"
      "\"Empty\"=hex:\r\n"
      "[hkey_current_user\\SOFTWARE\\a\\\\Sub\\]\r\n"
      "\"name\"=\"second wins, first case stays\"\r\n";
  auto parsed = RegFile::parse(text);
  EXPECT_TRUE(parsed.problems.isEmpty()) << parsed.problems.join('\n').toStdString();
  const RegKey* a = parsed.root.find({"HKEY_CURRENT_USER", "Software", "A"});
  ASSERT_TRUE(a);
  // The last section spells the path in another case yet must reach this same key. Its value
  // belongs to Sub, so this key still has five values and Name keeps its data.
  ASSERT_EQ(a->values().size(), 5u);
  EXPECT_EQ(a->values()[0].name, "Name");
  EXPECT_EQ(a->values()[0].value.data, "value");
  EXPECT_EQ(a->value("")->data, "dflt");
  EXPECT_EQ(a->value("bytes")->data, QByteArray("\x0a\x0b\x0c"));
  EXPECT_EQ(a->value("n")->toDword(), 255u);
  EXPECT_EQ(a->value("Empty")->type, RegType::Binary);
  ASSERT_EQ(a->children().size(), 1u);
  EXPECT_EQ(a->children()[0].name(), "Sub");
  EXPECT_EQ(a->children()[0].value("NAME")->data, "second wins, first case stays");
  EXPECT_EQ(a->children()[0].values()[0].name, "name");
}

// Puts one damaged piece at a time between two good values. The damage must be reported, kept must
// survive, and x must be absent rather than stored in part: hex:01,,02 may not become the two
// bytes 01 and 02. In the case of the key line without a bracket, the x after it must not fall
// back into K.
TEST(RegFile, DamageIsReportedAndTheRestKept) {
  struct Case {
    const char* what;
    QByteArray body;  // after the header and a key line with "kept"
    bool header = true;
  } cases[] = {
      {"missing header", "", false},
      {"stray line", "this is not a value\n"},
      {"bad escape", "\"x\"=\"a\\nb\"\n"},
      {"no closing quote", "\"x\"=\"abc\n"},
      {"text after quote", "\"x\"=\"abc\" junk\n"},
      {"no equals", "\"x\" \"abc\"\n"},
      {"bad hex", "\"x\"=hex:0g,01\n"},
      {"three hex digits", "\"x\"=hex:123\n"},
      {"empty hex byte", "\"x\"=hex:01,,02\n"},
      {"bad dword", "\"x\"=dword:123456789\n"},
      {"empty dword", "\"x\"=dword:\n"},
      {"unknown type", "\"x\"=hex(7):61,00,00\n"},
      {"deletion", "\"x\"=-\n"},
      {"unknown data", "\"x\"=42\n"},
      {"unfinished continuation", "\"x\"=hex:01,\\\n"},
      {"key without bracket", "[HKEY_CURRENT_USER\\Other\n\"x\"=\"lost: no key\"\n"},
      {"key without name", "[\\\\]\n"},
  };
  for (const auto& c : cases) {
    QByteArray text = c.header ? "REGEDIT4\n\n" : "";
    // Nothing is asserted about the value named after, since the backslash in the continuation
    // case runs on into that line.
    text += "[K]\n\"kept\"=\"yes\"\n" + c.body + "\"after\"=dword:00000001\n";
    auto parsed = RegFile::parse(text);
    EXPECT_TRUE(parsed.damaged()) << c.what;
    const RegValue* kept = valueAt(parsed.root, "K", "kept");
    ASSERT_TRUE(kept) << c.what;
    EXPECT_EQ(kept->data, "yes") << c.what;
    EXPECT_FALSE(valueAt(parsed.root, "K", "x")) << c.what;
    // Whatever was kept writes out clean.
    EXPECT_FALSE(RegFile::parse(RegFile::write(parsed.root)).damaged()) << c.what;
  }
}

// Tries sizes just past the bounds and checks that reading goes on where it can. The last lines
// cover input without usable content and values that storable() must turn down.
TEST(RegFile, BoundsHoldAgainstHostileInput) {
  // A key nested far too deep is refused rather than built.
  QByteArray deep = "REGEDIT4\n[" + QByteArray("a\\").repeated(RegFile::kMaxKeyDepth + 10) + "]\n\"x\"=\"y\"\n";
  // The path has 522 levels against a bound of 512. An empty root shows that no leading part of it
  // was built and that x was not attached elsewhere.
  auto parsed = RegFile::parse(deep);
  EXPECT_TRUE(parsed.damaged());
  EXPECT_TRUE(parsed.root.isEmpty());

  // A value beyond the bound is refused; the lines after it are still read.
  QByteArray big = "REGEDIT4\n[K]\n\"x\"=\"" + QByteArray(RegFile::kMaxValueBytes + 1, 'a') +
                   "\"\n\"y\"=\"kept\"\n";
  // The text is one byte over the 2 MiB value bound but far below the 16 MiB line bound, so it is
  // the value bound that is tested.
  parsed = RegFile::parse(big);
  EXPECT_TRUE(parsed.damaged());
  EXPECT_FALSE(valueAt(parsed.root, "K", "x"));
  ASSERT_TRUE(valueAt(parsed.root, "K", "y"));

  // A file of bad lines gives a short list of problems, not one per line.
  parsed = RegFile::parse("REGEDIT4\n" + QByteArray("junk\n").repeated(100000));
  EXPECT_TRUE(parsed.damaged());
  EXPECT_LE(parsed.problems.size(), 101);

  EXPECT_TRUE(RegFile::parse("").damaged());
  // The explicit length keeps the three zero bytes in the input; they must count as damage, not as
  // a blank line.
  EXPECT_TRUE(RegFile::parse(QByteArray("REGEDIT4\n\0\0\0\n", 13)).damaged());
  EXPECT_FALSE(RegFile::storable(RegValue::binary(QByteArray(RegFile::kMaxValueBytes + 1, 'a'))));
  EXPECT_FALSE(RegFile::storable({RegType::Dword, QByteArray(3, '\0')}));
  EXPECT_FALSE(RegFile::storable({RegType::None, {}}));
}
