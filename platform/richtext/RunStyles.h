#pragma once
// Run-length values over positions: the format of every character (or the
// paragraph format of every position) as a list of runs, each a start and a
// value.  A document coloured tag by tag has about two runs per tag.
#include <vector>

#include "platform/richtext/Partitioning.h"
#include "platform/richtext/RunValues.h"

namespace richtext {

// A stretch of equal values, as runs are copied out and back in.  A record
// written back may hold stretches of kKeepRuns, which leave what is there.
inline constexpr int kKeepRuns = -1;
struct Span {
  int length = 0;
  int value = 0;
  bool operator==(const Span&) const = default;
};

class RunStyles {
 public:
  RunStyles();

  int length() const { return starts_.positionFromPartition(starts_.partitions()); }
  int runs() const { return starts_.partitions(); }
  int valueAt(int position) const;
  // Start and end of the run holding `position`.
  int startRun(int position) const;
  int endRun(int position) const;

  // Gives [position, position + length) the value; false when nothing changed.
  bool fillRange(int position, int value, int length);
  // Inserts `length` positions of `value` before `position`.
  void insertSpace(int position, int length, int value);
  void deleteRange(int position, int length);
  void deleteAll();
  // Replaces everything with the runs of `spans` (a document loaded whole).
  void assign(const std::vector<Span>& spans);

  // The runs of [position, position + length), clipped to it.
  std::vector<Span> spans(int position, int length) const;
  // The same into `out`, which keeps its room.
  void spans(std::vector<Span>& out, int position, int length) const;
  // Writes runs over [position, ...): the spans' lengths must cover the range;
  // a span of kKeepRuns leaves its stretch as it is.
  void setSpans(int position, const std::vector<Span>& spans);

  size_t allocatedBytes() const { return starts_.allocatedBytes() + values_.allocatedBytes(); }
  // Whether the values are kept four bytes each (see RunValues).
  bool wideValues() const { return values_.wide(); }
  // Gives the system back the untouched room kept for growth (after a pass).
  void releaseSpareRoom() {
    starts_.releaseSpareRoom();
    values_.releaseSpareRoom();
  }

 private:
  int runFromPosition(int position) const;
  int splitRun(int position);
  void removeRun(int run);
  void removeRunIfEmpty(int run);
  void removeRunIfSameAsPrevious(int run);

  Partitioning starts_;
  RunValues values_;
};

}  // namespace richtext
