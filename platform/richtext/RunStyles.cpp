/*
 * Stores an int for each position as runs: starts_ holds where each run begins, and values_ holds
 * what it carries, plus one extra value after the last run. A run added to or removed from one
 * must be added or removed at the same index in the other, or values drift onto the wrong text.
 * Edits split runs at the ends of their range, change or drop what lies between, then merge equal
 * neighbours and drop empty runs.
 */
#include "platform/richtext/RunStyles.h"

namespace richtext {

RunStyles::RunStyles() { values_.insertValue(0, 2, 0); }

int RunStyles::runFromPosition(int position) const {
  int run = starts_.partitionFromPosition(position);
  // Several runs may start at one position only transiently; take the first.
  while (run > 0 && position == starts_.positionFromPartition(run - 1)) --run;
  return run;
}

// Makes a run begin exactly at the position and returns its number. Both halves keep the old
// value, so equal runs stand side by side until the caller changes or removes one.
int RunStyles::splitRun(int position) {
  int run = runFromPosition(position);
  int posRun = starts_.positionFromPartition(run);
  if (posRun < position) {
    int value = values_.valueAt(run);
    ++run;
    starts_.insertPartition(run, position);
    values_.insertValue(run, 1, value);
  }
  return run;
}

void RunStyles::removeRun(int run) {
  starts_.removePartition(run);
  values_.deleteRange(run, 1);
}

void RunStyles::removeRunIfEmpty(int run) {
  // The last remaining run stays even when empty, because an empty document still has one run.
  if (run < starts_.partitions() && starts_.partitions() > 1) {
    if (starts_.positionFromPartition(run) == starts_.positionFromPartition(run + 1)) removeRun(run);
  }
}

void RunStyles::removeRunIfSameAsPrevious(int run) {
  if (run > 0 && run < starts_.partitions()) {
    if (values_.valueAt(run - 1) == values_.valueAt(run)) removeRun(run);
  }
}

int RunStyles::valueAt(int position) const { return values_.valueAt(starts_.partitionFromPosition(position)); }

int RunStyles::startRun(int position) const {
  return starts_.positionFromPartition(starts_.partitionFromPosition(position));
}

int RunStyles::endRun(int position) const {
  return starts_.positionFromPartition(starts_.partitionFromPosition(position) + 1);
}

bool RunStyles::fillRange(int position, int value, int fillLength) {
  if (fillLength <= 0 || position < 0) return false;
  int end = position + fillLength;
  // A range reaching past the end is refused whole, not clipped.
  if (end > length()) return false;
  {
    // A stretch inside one run of another value (a tag in the text around
    // it, as colouring passes give them) becomes a run of its own.
    const int run = runFromPosition(position);
    const int start = starts_.positionFromPartition(run);
    const int runValue = values_.valueAt(run);
    // Both comparisons are strict, so a piece of the old run remains on either side and nothing
    // needs merging. Filling [3, 5) with 2 inside a run of 1 over [0, 10) gives starts 0, 3, 5 and
    // values 1, 2, 1.
    if (start < position && end < starts_.positionFromPartition(run + 1) && runValue != value) {
      starts_.insertPartition(run + 1, position);
      starts_.insertPartition(run + 2, end);
      const int inserted[2] = {value, runValue};
      values_.insertFromArray(run + 1, inserted, 2);
      starts_.setHint(run + 2);  // a pass goes on along the text
      return true;
    }
  }
  int runEnd = runFromPosition(end);
  if (values_.valueAt(runEnd) == value) {
    // The run at the end already has the value, so the fill stops where it begins.
    end = starts_.positionFromPartition(runEnd);
    // With 1 over [0, 5) and 2 over [5, 10), filling [3, 7) with 2 cuts end back to 5, and the
    // merge below joins [3, 5) to the run after it.
    if (position >= end) return false;
  } else {
    runEnd = splitRun(end);
  }
  int runStart = runFromPosition(position);
  if (values_.valueAt(runStart) == value) {
    ++runStart;
    position = starts_.positionFromPartition(runStart);
  } else if (starts_.positionFromPartition(runStart) < position) {
    runStart = splitRun(position);
    // The split at position added a run before runEnd, so its number moves up by one.
    ++runEnd;
  }
  if (runStart >= runEnd) return false;
  values_.setValueAt(runStart, value);
  // Each removal shifts the later runs down, so the same index is removed every time.
  for (int run = runStart + 1; run < runEnd; ++run) removeRun(runStart + 1);
  runEnd = runFromPosition(end);
  // The later run is tested first, as removing it leaves the number in runStart valid.
  removeRunIfSameAsPrevious(runEnd);
  removeRunIfSameAsPrevious(runStart);
  runEnd = runFromPosition(end);
  removeRunIfEmpty(runEnd);
  return true;
}

void RunStyles::insertSpace(int position, int insertLength, int value) {
  if (insertLength <= 0) return;
  if (length() == 0) {
    starts_.insertText(0, insertLength);
    values_.setValueAt(0, value);
    return;
  }
  // Lengthen the run before the position (or the first run), then give the
  // new stretch its own value.
  int run = position == 0 ? 0 : starts_.partitionFromPosition(position - 1);
  starts_.insertText(run, insertLength);
  fillRange(position, value, insertLength);
}

void RunStyles::deleteRange(int position, int deleteLength) {
  if (deleteLength <= 0) return;
  int end = position + deleteLength;
  int runStart = runFromPosition(position);
  int runEnd = runFromPosition(end);
  // A deletion that stops exactly where another run starts takes the other branch, since end then
  // belongs to that next run.
  if (runStart == runEnd) {
    starts_.insertText(runStart, -deleteLength);
    removeRunIfEmpty(runStart);
  } else {
    runStart = splitRun(position);
    runEnd = splitRun(end);
    // With starts 0, 4, 6 and length 10, deleting [3, 7) first splits to 0, 3, 4, 6, 7. Shortening
    // and then dropping three runs leaves starts 0 and 3 and length 6.
    starts_.insertText(runStart, -deleteLength);
    for (int run = runStart; run < runEnd; ++run) removeRun(runStart);
    removeRunIfEmpty(runStart);
    removeRunIfSameAsPrevious(runStart);
  }
  if (length() == 0) deleteAll();
}

void RunStyles::deleteAll() {
  starts_.deleteAll();
  values_.clear();
  values_.insertValue(0, 2, 0);
}

void RunStyles::assign(const std::vector<Span>& spans) {
  // The runs' starts and values gathered first, then put into their buffers
  // whole.
  std::vector<int> positions, runValues;
  positions.reserve(spans.size());
  runValues.reserve(spans.size() + 1);
  int at = 0;
  for (const Span& span : spans) {
    if (span.length <= 0) continue;
    // Spans (length 3, value 1), (2, 1), (4, 2) give starts 0 and 5, values 1 and 2, and a total
    // of 9.
    if (runValues.empty() || runValues.back() != span.value) {
      positions.push_back(at);
      runValues.push_back(span.value);
    }
    at += span.length;
  }
  if (positions.empty()) {
    deleteAll();
    return;
  }
  runValues.push_back(0);
  starts_.assign(positions.data(), static_cast<int>(positions.size()), at);
  // A fresh list starts narrow, so earlier wide values do not keep the new ones at four bytes.
  RunValues values;
  values.insertFromArray(0, runValues.data(), static_cast<int>(runValues.size()));
  values_ = std::move(values);
}

std::vector<Span> RunStyles::spans(int position, int spanLength) const {
  std::vector<Span> out;
  spans(out, position, spanLength);
  return out;
}

void RunStyles::spans(std::vector<Span>& out, int position, int spanLength) const {
  out.clear();
  const int end = std::min(position + spanLength, length());
  if (position >= end) return;
  // Found once, then walked run by run.
  const int runs = starts_.partitions();
  for (int run = starts_.partitionFromPosition(position); position < end && run < runs; ++run) {
    const int runEnd = std::min(end, starts_.positionFromPartition(run + 1));
    if (runEnd <= position) continue;  // an empty run, there only for a moment
    out.push_back({runEnd - position, values_.valueAt(run)});
    position = runEnd;
  }
}

void RunStyles::setSpans(int position, const std::vector<Span>& spans) {
  for (const Span& span : spans) {
    // A kept stretch still moves the position on, or the spans after it would land too early.
    if (span.value != kKeepRuns) fillRange(position, span.value, span.length);
    position += span.length;
  }
}

}  // namespace richtext
