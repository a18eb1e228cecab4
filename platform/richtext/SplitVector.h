#pragma once
// A gap buffer: a vector with one movable hole, so that a run of edits at one
// place costs only the moves of the hole between them.  Used for the text and
// for the position tables of the format runs and the line index.
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace richtext {

template <typename T>
class SplitVector {
  static_assert(std::is_trivially_copyable_v<T>, "gap buffer elements are moved with memmove");

 public:
  int length() const { return length_; }
  bool empty() const { return length_ == 0; }

  T valueAt(int position) const {
    if (position < part1Length_) return body_[static_cast<size_t>(position)];
    return body_[static_cast<size_t>(gapLength_ + position)];
  }

  void setValueAt(int position, T value) {
    if (position < part1Length_)
      body_[static_cast<size_t>(position)] = value;
    else
      body_[static_cast<size_t>(gapLength_ + position)] = value;
  }

  void insert(int position, T value) { insertFromArray(position, &value, 1); }

  void insertValue(int position, int count, T value) {
    if (count <= 0) return;
    roomFor(count);
    gapTo(position);
    std::fill(body_.begin() + part1Length_, body_.begin() + part1Length_ + count, value);
    part1Length_ += count;
    length_ += count;
    gapLength_ -= count;
  }

  void insertFromArray(int position, const T* values, int count) {
    if (count <= 0) return;
    roomFor(count);
    gapTo(position);
    std::memcpy(body_.data() + part1Length_, values, sizeof(T) * static_cast<size_t>(count));
    part1Length_ += count;
    length_ += count;
    gapLength_ -= count;
  }

  void deleteRange(int position, int count) {
    if (count <= 0) return;
    if (position == 0 && count == length_) {
      clear();
      return;
    }
    gapTo(position);
    length_ -= count;
    gapLength_ += count;
  }

  void clear() {
    body_.clear();
    body_.shrink_to_fit();
    length_ = part1Length_ = gapLength_ = 0;
  }

  // Copies [position, position + count) into `out`.
  void getRange(T* out, int position, int count) const {
    if (count <= 0) return;
    int first = std::clamp(part1Length_ - position, 0, count);
    if (first > 0) std::memcpy(out, body_.data() + position, sizeof(T) * static_cast<size_t>(first));
    if (count > first)
      std::memcpy(out + first, body_.data() + gapLength_ + position + first,
                  sizeof(T) * static_cast<size_t>(count - first));
  }

  // Adds delta to every element in [start, end).
  void rangeAddDelta(int start, int end, T delta) {
    int i = start;
    int part1End = std::min(end, part1Length_);
    for (; i < part1End; ++i) body_[static_cast<size_t>(i)] += delta;
    T* p = body_.data() + gapLength_;
    for (; i < end; ++i) p[i] += delta;
  }

  // Makes the content contiguous and returns it (for bulk reads).
  const T* contiguous() {
    gapTo(length_);
    return body_.data();
  }

  // Bytes held, the gap included.
  size_t allocatedBytes() const { return body_.capacity() * sizeof(T); }

  void reserve(int count) {
    if (count > length_ + gapLength_) roomFor(count - length_);
  }

 private:
  void gapTo(int position) {
    if (position == part1Length_) return;
    T* b = body_.data();
    if (position < part1Length_)
      std::memmove(b + position + gapLength_, b + position,
                   sizeof(T) * static_cast<size_t>(part1Length_ - position));
    else
      std::memmove(b + part1Length_, b + part1Length_ + gapLength_,
                   sizeof(T) * static_cast<size_t>(position - part1Length_));
    part1Length_ = position;
  }

  void roomFor(int count) {
    if (gapLength_ >= count) return;
    gapTo(length_);
    size_t want = static_cast<size_t>(length_) + static_cast<size_t>(count);
    size_t grown = std::max(want, static_cast<size_t>(length_) + static_cast<size_t>(length_) / 4 + 16);
    body_.resize(grown);
    gapLength_ = static_cast<int>(grown) - length_;
  }

  std::vector<T> body_;
  int length_ = 0;
  int part1Length_ = 0;
  int gapLength_ = 0;
};

}  // namespace richtext
