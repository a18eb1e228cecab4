// The storage under random replacements: text, format runs and the line
// index must agree with a plain recomputation after every step.
#include "platform/richtext/RichTextStorage.h"

#include <gtest/gtest.h>

#include <random>

using namespace richtext;

// The storage is checked against a plain string and a list with one format per character, both
// edited in the same way. Removed text and length are compared on every step, formats and lines
// only after the last. The fixed seed repeats the same edits on each run.
TEST(RichTextStorage, TextFormatsAndLinesFollowRandomReplacements) {
  std::mt19937 rng(5);
  RichTextStorage storage;
  QString plain;
  std::vector<int> formats;  // one per position
  const QString pieces[] = {"a", "bc", "\r\n", "<P>", "\r\n\r\n", "xyz "};
  for (int step = 0; step < 3000; ++step) {
    const int len = static_cast<int>(plain.size());
    int pos = len ? static_cast<int>(rng() % (len + 1)) : 0;
    // The count never reaches past the end: with len 10 and pos 8 the modulus is min(8, 3) = 3, so
    // it is 0 to 2. At pos == len the modulus is 1, which leaves a pure insertion.
    int count = len ? static_cast<int>(rng() % std::min(8, len - pos + 1)) : 0;
    Slice with;
    // Zero to two pieces; with none, the step only deletes, or does nothing when count is 0 too.
    for (int i = static_cast<int>(rng() % 3); i > 0; --i) {
      QString piece = pieces[rng() % std::size(pieces)];
      int value = static_cast<int>(rng() % 3);
      with.text += piece;
      with.chars.push_back({static_cast<int>(piece.size()), value});
    }
    // An empty slice carries no paragraph span, not one of length 0.
    if (!with.text.isEmpty()) with.paras.push_back({static_cast<int>(with.text.size()), 0});
    Slice removed = storage.replace(pos, count, with);
    ASSERT_EQ(removed.text, plain.mid(pos, count));
    plain.replace(pos, count, with.text);
    std::vector<int> inserted;
    for (const Span& s : with.chars) inserted.insert(inserted.end(), static_cast<size_t>(s.length), s.value);
    formats.erase(formats.begin() + pos, formats.begin() + pos + count);
    formats.insert(formats.begin() + pos, inserted.begin(), inserted.end());
    if (rng() % 4 == 0 && !plain.isEmpty()) {
      int a = static_cast<int>(rng() % plain.size());
      int n = std::min(static_cast<int>(plain.size()) - a, 1 + static_cast<int>(rng() % 5));
      // Insertions use only the values 0 to 2, so a 7 can come only from this call.
      storage.setCharSpans(a, {{n, 7}});
      std::fill(formats.begin() + a, formats.begin() + a + n, 7);
    }
    if (rng() % 100 == 0) {
      // The whole content put back in one piece, as a document is loaded:
      // the edits after it must find the same runs and lines.
      Slice whole;
      whole.text = plain;
      for (int value : formats) {
        // Equal neighbours merge: formats 1, 1, 2 become the runs {2, 1} and {1, 2}.
        if (!whole.chars.empty() && whole.chars.back().value == value) ++whole.chars.back().length;
        else whole.chars.push_back({1, value});
      }
      if (!plain.isEmpty()) whole.paras.push_back({static_cast<int>(plain.size()), 0});
      ASSERT_EQ(storage.replace(0, storage.length(), whole).text, plain);
    }
    ASSERT_EQ(storage.length(), static_cast<int>(plain.size()));
  }
  EXPECT_EQ(storage.text(), plain);
  for (int i = 0; i < storage.length(); ++i) ASSERT_EQ(storage.charFormatAt(i), formats[static_cast<size_t>(i)]) << i;
  // Lines start at 0 and after every line feed.
  std::vector<int> starts{0};
  for (int i = 0; i < plain.size(); ++i)
    if (plain[i] == u'\n') starts.push_back(i + 1);
  ASSERT_EQ(storage.lineCount(), static_cast<int>(starts.size()));
  for (size_t l = 0; l < starts.size(); ++l) EXPECT_EQ(storage.lineStart(static_cast<int>(l)), starts[l]);
  for (int i = 0; i <= plain.size(); i += 7) {
    int want = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
    EXPECT_EQ(storage.lineFromPosition(i), want) << i;
  }
}
