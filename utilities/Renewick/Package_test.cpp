/*
 * Checks how packages are looked up and compared, using short texts parsed straight from memory.
 * Tables of cases cover the format tag and the category count, while one larger text brings
 * together the rules for repeated, empty, missing and overlong values.
 */
#include "utilities/Renewick/Package.h"

#include <gtest/gtest.h>

namespace {

// Uses one fixed path, so packages made here differ by their bytes alone.
Package pkg(const char* text) { return Package::fromBytes(QStringLiteral("/u/p.tni"), QByteArray(text)); }

TEST(Package, OnlyTheCurrentFormatTagIsAccepted) {
  // Section and key names may be in either case, but the tag itself is compared exactly, so
  // "$velmora$" is refused.
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"[INF]\nSignature=$VELMORA$\n", true},
      {"[inf]\nsignature = \"$VELMORA$\"\n", true},  // names ignore case; blanks and quotes go
      {"[INF]\nSignature=$velmora$\n", false},
      {"[INF]\nSignature=$ZEPRA$\n", false},
      {"[INF]\nSignature=$STRANDHOLM$\n", false},
      {"[INF]\nSignature=$QUILLFEN$\n", false},
      {"[INF]\nSignature=\n", false},
      {"[INF]\n", false},
      {"", false},
      {"[INF]\nSignature=$ZEPRA$\n[INF]\nSignature=$VELMORA$\n", false},  // the first section wins
  };
  for (const auto& c : cases) EXPECT_EQ(pkg(c.text).signatureValid(), c.valid) << c.text;
}

TEST(Package, ValuesFollowTheProfileRules) {
  // Longer than the 254 characters that a lookup returns, so the cut is visible.
  const QString longValue(300, QLatin1Char('x'));
  const Package p = pkg(("[CategoryData]\nNumCat=3\nCat1=First\nCAT1=Second\nCat2=\n[Cat1]\nName=" +
                         longValue.toStdString() + "\nFileLo= 4 \nFileHi=abc\n[File7]\nSrc=a b.txt\n")
                            .c_str());
  EXPECT_EQ(p.numCat(), 3);
  EXPECT_EQ(p.categoryLine(1), QStringLiteral("First"));  // the first key wins
  EXPECT_EQ(p.categoryLine(2), QString());                // empty is not missing
  EXPECT_EQ(p.categoryLine(3), QStringLiteral("Untitled"));
  EXPECT_EQ(p.categoryName(1), QString(254, QLatin1Char('x')));  // cut to 254 characters
  EXPECT_EQ(p.categoryName(2), QStringLiteral("Untitled"));
  EXPECT_EQ(p.categoryDetails(1), QString());
  EXPECT_EQ(p.fileLo(1), std::optional<int>(4));
  EXPECT_EQ(p.fileHi(1), std::nullopt);
  EXPECT_EQ(p.fileLo(2), std::optional<int>(0));  // missing gives "0"
  EXPECT_EQ(p.fileSrc(7), QStringLiteral("a b.txt"));
  EXPECT_EQ(p.installTo(), QStringLiteral("\\"));
}

// Whatever is not a positive 16-bit number counts as no categories: 32767 is kept, while 32768, -3
// and 2.5 all give 0.
TEST(Package, NumCatIsASixteenBitNumber) {
  const struct {
    const char* value;
    int n;
  } cases[] = {{"2", 2}, {" 7 ", 7}, {"abc", 0}, {"", 0}, {"-3", 0}, {"32767", 32767}, {"32768", 0}, {"2.5", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(pkg((std::string("[CategoryData]\nNumCat=") + c.value + "\n").c_str()).numCat(), c.n) << c.value;
}

// Sameness needs equal bytes and an equal path. One added line break is enough to differ even
// though no value changes, and so is another file name over the same bytes.
TEST(Package, SameBytesAreTheSamePackage) {
  const Package a = pkg("[INF]\nSignature=$VELMORA$\n");
  EXPECT_TRUE(a.sameAs(pkg("[INF]\nSignature=$VELMORA$\n")));
  EXPECT_FALSE(a.sameAs(pkg("[INF]\nSignature=$VELMORA$\n\n")));
  EXPECT_FALSE(a.sameAs(Package::fromBytes(QStringLiteral("/u/q.tni"), "[INF]\nSignature=$VELMORA$\n")));
  EXPECT_FALSE(Package::read(QStringLiteral("/nonexistent/p.tni")));
}

}  // namespace
