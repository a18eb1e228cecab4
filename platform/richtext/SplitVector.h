#pragma once
// A gap buffer: a vector with one movable hole, so that a run of edits at one
// place costs only the moves of the hole between them.  Used for the text and
// for the position tables of the format runs and the line index.
//
// The body is plain memory grown in place where it can be: a big body (a
// document's text, the runs of a coloured page) is mapped from the system
// on its own and grown by remapping, so it is never copied whole to grow,
// leaves no hole behind it in the heap, goes back to the system when freed,
// and the room kept after it costs no memory until it is written.  Small
// bodies live on the heap.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace richtext {

template <typename T>
class SplitVector {
  static_assert(std::is_trivially_copyable_v<T>, "gap buffer elements are moved with memmove");

 public:
  SplitVector() = default;
  SplitVector(const SplitVector& other) { *this = other; }
  SplitVector(SplitVector&& other) noexcept { swap(other); }
  SplitVector& operator=(const SplitVector& other) {
    if (this == &other) return *this;
    clear();
    if (other.length_ > 0) {
      resizeBody(static_cast<size_t>(other.length_));
      other.getRange(body_, 0, other.length_);
      length_ = part1Length_ = other.length_;
      gapLength_ = capacity_ - length_;
    }
    return *this;
  }
  SplitVector& operator=(SplitVector&& other) noexcept {
    if (this != &other) {
      clear();
      swap(other);
    }
    return *this;
  }
  ~SplitVector() { release(); }

  void swap(SplitVector& other) noexcept {
    std::swap(body_, other.body_);
    std::swap(capacity_, other.capacity_);
    std::swap(length_, other.length_);
    std::swap(part1Length_, other.part1Length_);
    std::swap(gapLength_, other.gapLength_);
    std::swap(mapped_, other.mapped_);
  }

  int length() const { return length_; }
  bool empty() const { return length_ == 0; }

  T valueAt(int position) const {
    if (position < part1Length_) return body_[position];
    return body_[gapLength_ + position];
  }

  void setValueAt(int position, T value) {
    if (position < part1Length_)
      body_[position] = value;
    else
      body_[gapLength_ + position] = value;
  }

  void insert(int position, T value) { insertFromArray(position, &value, 1); }

  // Room for `count` elements at the end, counted in at once; the caller
  // writes them (in pieces, from several threads if it likes) before anything
  // reads them.
  T* appendForWriting(int count) { return insertForWriting(length_, count); }
  // The same for `count` elements at `position`.
  T* insertForWriting(int position, int count) {
    if (count <= 0) return body_ + position;
    roomFor(count);
    gapTo(position);
    T* at = body_ + part1Length_;
    part1Length_ += count;
    length_ += count;
    gapLength_ -= count;
    return at;
  }

  void insertValue(int position, int count, T value) {
    if (count <= 0) return;
    roomFor(count);
    gapTo(position);
    std::fill(body_ + part1Length_, body_ + part1Length_ + count, value);
    part1Length_ += count;
    length_ += count;
    gapLength_ -= count;
  }

  void insertFromArray(int position, const T* values, int count) {
    if (count <= 0) return;
    roomFor(count);
    gapTo(position);
    std::memcpy(body_ + part1Length_, values, sizeof(T) * static_cast<size_t>(count));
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
    release();
    body_ = nullptr;
    capacity_ = length_ = part1Length_ = gapLength_ = 0;
    mapped_ = false;
  }

  // Copies [position, position + count) into `out`.
  void getRange(T* out, int position, int count) const {
    if (count <= 0) return;
    int first = std::clamp(part1Length_ - position, 0, count);
    if (first > 0) std::memcpy(out, body_ + position, sizeof(T) * static_cast<size_t>(first));
    if (count > first)
      std::memcpy(out + first, body_ + gapLength_ + position + first, sizeof(T) * static_cast<size_t>(count - first));
  }

  // The elements of [position, position + count) in place when they do not
  // straddle the gap, else nullptr.
  const T* rangePointer(int position, int count) const {
    if (position + count <= part1Length_) return body_ + position;
    if (position >= part1Length_) return body_ + gapLength_ + position;
    return nullptr;
  }

  // Adds delta to every element in [start, end).
  void rangeAddDelta(int start, int end, T delta) {
    int i = start;
    int part1End = std::min(end, part1Length_);
    for (; i < part1End; ++i) body_[i] += delta;
    T* p = body_ + gapLength_;
    for (; i < end; ++i) p[i] += delta;
  }

  // Makes the content contiguous and returns it (for bulk reads).
  const T* contiguous() {
    gapTo(length_);
    return body_;
  }

  // Bytes held, the gap included.
  size_t allocatedBytes() const { return static_cast<size_t>(capacity_) * sizeof(T); }

  // Hands the whole pages inside the gap of a mapped body back to the
  // system: moving the gap along a big body (a pass colouring a page run by
  // run) touches every page of it, and the gap's pages would otherwise stay
  // in memory holding nothing.  They come back, zeroed, when written again.
  void releaseSpareRoom() {
#if defined(__linux__)
    if (!mapped_ || gapLength_ <= 0) return;
    const auto from = reinterpret_cast<std::uintptr_t>(body_ + part1Length_);
    const auto to = reinterpret_cast<std::uintptr_t>(body_ + part1Length_ + gapLength_);
    const std::uintptr_t first = (from + kPage - 1) / kPage * kPage;
    const std::uintptr_t last = to / kPage * kPage;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#endif
  }

  void reserve(int count) {
    if (count > length_ + gapLength_) roomFor(count - length_);
  }

 private:
  // Bodies from this size on are mapped on their own.
  static constexpr size_t kMappedBytes = size_t(1) << 20;
  static constexpr size_t kPage = 4096;

  void release() {
#if defined(__linux__)
    if (mapped_) {
      munmap(body_, mappedBytes(static_cast<size_t>(capacity_)));
      return;
    }
#endif
    std::free(body_);
  }

  static size_t mappedBytes(size_t count) { return (count * sizeof(T) + kPage - 1) / kPage * kPage; }

  // Gives the body room for `count` elements, keeping what it holds.
  void resizeBody(size_t count) {
#if defined(__linux__)
    const size_t bytes = mappedBytes(count);
    if (bytes >= kMappedBytes) {
      void* p;
      if (mapped_) {
        p = mremap(body_, mappedBytes(static_cast<size_t>(capacity_)), bytes, MREMAP_MAYMOVE);
      } else {
        p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED && body_) {
          std::memcpy(p, body_, static_cast<size_t>(capacity_) * sizeof(T));
          std::free(body_);
        }
      }
      if (p == MAP_FAILED) throw std::bad_alloc();
      body_ = static_cast<T*>(p);
      mapped_ = true;
      capacity_ = static_cast<int>(bytes / sizeof(T));
      return;
    }
#endif
    if (mapped_) {
      // Never shrinks below the mapped size; growth only.
      return;
    }
    void* p = std::realloc(body_, count * sizeof(T));
    if (!p) throw std::bad_alloc();
    body_ = static_cast<T*>(p);
    capacity_ = static_cast<int>(count);
  }

  void gapTo(int position) {
    if (position == part1Length_) return;
    T* b = body_;
    if (position < part1Length_)
      std::memmove(b + position + gapLength_, b + position, sizeof(T) * static_cast<size_t>(part1Length_ - position));
    else
      std::memmove(b + part1Length_, b + part1Length_ + gapLength_,
                   sizeof(T) * static_cast<size_t>(position - part1Length_));
    part1Length_ = position;
  }

  void roomFor(int count) {
    if (gapLength_ >= count) return;
    // A piece put into an empty buffer (a document loaded whole) gets a
    // little room after it, so that the first key typed into it does not
    // grow the whole buffer; later growth is by a quarter.
    const size_t want = static_cast<size_t>(length_) + static_cast<size_t>(count);
    const size_t grown = std::max(want + want / 32 + 16, static_cast<size_t>(length_) + static_cast<size_t>(length_) / 4 + 16);
    // What stands after the gap moves to the new end; the rest stays put.
    const int part2 = length_ - part1Length_;
    resizeBody(grown);
    const int newGap = capacity_ - length_;
    if (part2 > 0)
      std::memmove(body_ + part1Length_ + newGap, body_ + part1Length_ + gapLength_,
                   sizeof(T) * static_cast<size_t>(part2));
    gapLength_ = newGap;
  }

  T* body_ = nullptr;
  bool mapped_ = false;
  int capacity_ = 0;
  int length_ = 0;
  int part1Length_ = 0;
  int gapLength_ = 0;
};

}  // namespace richtext
