#pragma once
// Partition start positions over a document, kept in a gap buffer with one
// pending delta: an edit moves the starts of every later partition, and
// instead of touching them all at once the delta is remembered from one
// partition on and applied lazily as edits move along.  This keeps a
// keystroke in a document with a million format runs or lines cheap.
#include <algorithm>

#include "platform/richtext/SplitVector.h"

namespace richtext {

class Partitioning {
 public:
  Partitioning() {
    body_.insert(0, 0);
    body_.insert(1, 0);
  }

  int partitions() const { return body_.length() - 1; }

  void insertPartition(int partition, int position) {
    if (stepPartition_ < partition) applyStep(partition);
    body_.insert(partition, position);
    ++stepPartition_;
  }

  void setPartitionStartPosition(int partition, int position) {
    applyStep(partition + 1);
    if (partition < 0 || partition > partitions()) return;
    body_.setValueAt(partition, position);
  }

  // Lengthens (or with a negative delta shortens) one partition.
  void insertText(int partition, int delta) {
    if (stepLength_ != 0) {
      if (partition >= stepPartition_) {
        applyStep(partition);
        stepLength_ += delta;
      } else if (partition >= stepPartition_ - body_.length() / 10) {
        backStep(partition);
        stepLength_ += delta;
      } else {
        applyStep(partitions());
        stepPartition_ = partition;
        stepLength_ = delta;
      }
    } else {
      stepPartition_ = partition;
      stepLength_ = delta;
    }
  }

  void removePartition(int partition) {
    if (partition > stepPartition_) applyStep(partition);
    --stepPartition_;
    body_.deleteRange(partition, 1);
  }

  int positionFromPartition(int partition) const {
    int position = body_.valueAt(partition);
    if (partition > stepPartition_) position += stepLength_;
    return position;
  }

  // The partition holding `position`; the last one for the end.
  int partitionFromPosition(int position) const {
    if (body_.length() <= 1) return 0;
    const int parts = partitions();
    if (position >= positionFromPartition(parts)) return parts - 1;
    // Passes over a document ask about nearby positions one after another:
    // try where the last answer was, and just around it, before searching.
    for (int h = std::max(0, hint_ - 1), stop = std::min(parts, hint_ + 3); h < stop; ++h) {
      if (position < positionFromPartition(h)) break;
      if (position < positionFromPartition(h + 1)) {
        hint_ = h;
        return h;
      }
    }
    int lower = 0;
    int upper = partitions();
    do {
      int middle = (upper + lower + 1) / 2;
      int positionMiddle = positionFromPartition(middle);
      if (position < positionMiddle)
        upper = middle - 1;
      else
        lower = middle;
    } while (lower < upper);
    hint_ = lower;
    return lower;
  }

  void deleteAll() { *this = Partitioning(); }

  // Where the next partitionFromPosition is likely to look.
  void setHint(int partition) const { hint_ = partition; }

  // Replaces everything with the partitions starting at `starts` (count of
  // them, the first 0, ascending) over a document of `length`.
  void assign(const int* starts, int count, int length) {
    body_.clear();
    body_.reserve(count + 1);
    body_.insertFromArray(0, starts, count);
    body_.insert(count, length);
    stepPartition_ = partitions();
    stepLength_ = 0;
    hint_ = 0;
  }

  size_t allocatedBytes() const { return body_.allocatedBytes(); }
  void releaseSpareRoom() { body_.releaseSpareRoom(); }

 private:
  void applyStep(int partitionUpTo) {
    if (stepLength_ != 0) body_.rangeAddDelta(stepPartition_ + 1, partitionUpTo + 1, stepLength_);
    stepPartition_ = partitionUpTo;
    if (stepPartition_ >= partitions()) {
      stepPartition_ = partitions();
      stepLength_ = 0;
    }
  }

  void backStep(int partitionDownTo) {
    if (stepLength_ != 0) body_.rangeAddDelta(partitionDownTo + 1, stepPartition_ + 1, -stepLength_);
    stepPartition_ = partitionDownTo;
  }

  SplitVector<int> body_;
  int stepPartition_ = 0;
  int stepLength_ = 0;
  mutable int hint_ = 0;
};

}  // namespace richtext
