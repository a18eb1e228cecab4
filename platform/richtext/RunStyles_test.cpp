// The small structures under the text: the gap buffer, the partitions with
// their lazy step, and the format runs, each checked against a plain vector
// over a long random series of edits.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/richtext/Partitioning.h"
#include "platform/richtext/RunStyles.h"
#include "platform/richtext/SplitVector.h"

using namespace richtext;

TEST(SplitVector, FollowsAPlainVectorThroughRandomEdits) {
  std::mt19937 rng(7);
  SplitVector<int> gap;
  std::vector<int> plain;
  for (int step = 0; step < 5000; ++step) {
    int len = static_cast<int>(plain.size());
    int pos = len ? static_cast<int>(rng() % (len + 1)) : 0;
    if (rng() % 3 || len == 0) {
      int n = 1 + static_cast<int>(rng() % 5);
      std::vector<int> values(static_cast<size_t>(n), step);
      gap.insertFromArray(pos, values.data(), n);
      plain.insert(plain.begin() + pos, values.begin(), values.end());
    } else {
      int n = std::min(len - pos, 1 + static_cast<int>(rng() % 5));
      gap.deleteRange(pos, n);
      plain.erase(plain.begin() + pos, plain.begin() + pos + n);
    }
    ASSERT_EQ(gap.length(), static_cast<int>(plain.size()));
  }
  std::vector<int> out(plain.size());
  gap.getRange(out.data(), 0, gap.length());
  EXPECT_EQ(out, plain);
}

TEST(Partitioning, LazyStepGivesTheSameStartsAsEagerShifting) {
  std::mt19937 rng(11);
  Partitioning parts;
  std::vector<int> starts{0, 0};  // partition starts plus the end
  for (int step = 0; step < 4000; ++step) {
    int partitions = static_cast<int>(starts.size()) - 1;
    int op = static_cast<int>(rng() % 3);
    int p = static_cast<int>(rng() % partitions);
    if (op == 0) {
      int delta = 1 + static_cast<int>(rng() % 9);
      parts.insertText(p, delta);
      for (size_t i = static_cast<size_t>(p) + 1; i < starts.size(); ++i) starts[i] += delta;
    } else if (op == 1) {
      int at = starts[static_cast<size_t>(p)] + static_cast<int>(rng() % (starts[static_cast<size_t>(p) + 1] - starts[static_cast<size_t>(p)] + 1));
      parts.insertPartition(p + 1, at);
      starts.insert(starts.begin() + p + 1, at);
    } else if (partitions > 1 && p > 0) {
      parts.removePartition(p);
      starts.erase(starts.begin() + p);
    }
    ASSERT_EQ(parts.partitions(), static_cast<int>(starts.size()) - 1);
  }
  for (int i = 0; i <= parts.partitions(); ++i) EXPECT_EQ(parts.positionFromPartition(i), starts[static_cast<size_t>(i)]);
  for (int pos = 0; pos < starts.back(); pos += 3) {
    int part = parts.partitionFromPosition(pos);
    EXPECT_LE(starts[static_cast<size_t>(part)], pos);
    EXPECT_GT(starts[static_cast<size_t>(part) + 1], pos);
  }
}

TEST(RunStyles, FollowsAValuePerPositionAndKeepsRunsMinimal) {
  std::mt19937 rng(3);
  RunStyles runs;
  std::vector<int> plain;
  for (int step = 0; step < 6000; ++step) {
    int len = static_cast<int>(plain.size());
    int op = static_cast<int>(rng() % 3);
    int pos = len ? static_cast<int>(rng() % (len + 1)) : 0;
    int value = static_cast<int>(rng() % 4);
    if (op == 0 || len == 0) {
      int n = 1 + static_cast<int>(rng() % 6);
      runs.insertSpace(pos, n, value);
      plain.insert(plain.begin() + pos, static_cast<size_t>(n), value);
    } else if (op == 1) {
      int n = std::min(len - pos, 1 + static_cast<int>(rng() % 8));
      runs.deleteRange(pos, n);
      plain.erase(plain.begin() + pos, plain.begin() + pos + n);
    } else {
      int n = std::min(len - pos, 1 + static_cast<int>(rng() % 8));
      runs.fillRange(pos, value, n);
      std::fill(plain.begin() + pos, plain.begin() + pos + n, value);
    }
    ASSERT_EQ(runs.length(), static_cast<int>(plain.size())) << "step " << step;
  }
  int expectedRuns = plain.empty() ? 1 : 1;
  for (size_t i = 0; i < plain.size(); ++i) {
    ASSERT_EQ(runs.valueAt(static_cast<int>(i)), plain[i]) << "position " << i;
    if (i > 0 && plain[i] != plain[i - 1]) ++expectedRuns;
  }
  EXPECT_EQ(runs.runs(), expectedRuns);
  // Spans copied out and written back change nothing.
  auto spans = runs.spans(0, runs.length());
  runs.setSpans(0, spans);
  EXPECT_EQ(runs.spans(0, runs.length()), spans);
}

// Values are kept in two bytes while they fit; the first one that does not
// (a document with more formats than that) must widen the list without
// losing or changing any value, in every way a value gets in.
TEST(RunStyles, ValuesBeyondTwoBytesWidenTheRunsAndKeepEveryValue) {
  const int big[] = {65536, 1 << 20, -7};
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    std::mt19937 rng(5);
    RunStyles runs;
    runs.insertSpace(0, 400, 1);
    std::vector<int> plain(400, 1);
    for (int step = 0; step < 300; ++step) {
      const int pos = static_cast<int>(rng() % 390);
      const int value = static_cast<int>(rng() % 4);
      const int n = 1 + static_cast<int>(rng() % 5);
      runs.fillRange(pos, value, n);
      std::fill(plain.begin() + pos, plain.begin() + pos + n, value);
    }
    runs.fillRange(380, 65535, 2);  // the largest that fits
    std::fill(plain.begin() + 380, plain.begin() + 382, 65535);
    ASSERT_FALSE(runs.wideValues());
    const int value = big[way];
    if (way == 0) {
      // A stretch inside a run (the split that inserts two runs at once):
      // nothing was filled past 395.
      runs.fillRange(396, value, 2);
      std::fill(plain.begin() + 396, plain.begin() + 398, value);
      runs.insertSpace(50, 3, value);
      plain.insert(plain.begin() + 50, 3, value);
    } else if (way == 1) {
      runs.fillRange(0, value, 1);
      plain[0] = value;
    } else {
      std::vector<Span> spans = runs.spans(0, runs.length());
      spans.push_back({2, value});
      runs.assign(spans);
      plain.insert(plain.end(), 2, value);
    }
    EXPECT_TRUE(runs.wideValues());
    ASSERT_EQ(runs.length(), static_cast<int>(plain.size()));
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(runs.valueAt(static_cast<int>(i)), plain[i]) << "position " << i;
    // Wide runs go on taking edits; emptied, they are narrow again.
    runs.fillRange(10, big[0], 20);
    for (int i = 10; i < 30; ++i) EXPECT_EQ(runs.valueAt(i), big[0]);
    runs.deleteAll();
    EXPECT_FALSE(runs.wideValues());
    runs.insertSpace(0, 5, 3);
    EXPECT_EQ(runs.valueAt(4), 3);
  }
}

// The gap's pages handed back leave the content as it was, and the gap can
// be written again.
TEST(SplitVector, SpareRoomHandedBackKeepsTheContentAndTakesNewValues) {
  SplitVector<int> gap;
  std::vector<int> plain(600000);
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<int>(i * 7);
  gap.insertFromArray(0, plain.data(), static_cast<int>(plain.size()));
  // Growth leaves a big gap in the middle.
  std::vector<int> more(200000, -1);
  gap.insertFromArray(300000, more.data(), static_cast<int>(more.size()));
  plain.insert(plain.begin() + 300000, more.begin(), more.end());
  gap.deleteRange(100000, 150000);
  plain.erase(plain.begin() + 100000, plain.begin() + 250000);
  gap.releaseSpareRoom();
  std::vector<int> out(plain.size());
  gap.getRange(out.data(), 0, gap.length());
  ASSERT_EQ(out, plain);
  gap.insertValue(100000, 120000, 5);
  plain.insert(plain.begin() + 100000, 120000, 5);
  out.resize(plain.size());
  gap.getRange(out.data(), 0, gap.length());
  EXPECT_EQ(out, plain);
}
