#pragma once
// The values of the format runs, one per run.  They are numbers into a
// document's format tables, which hold a few dozen formats in practice, so
// they are kept in two bytes each while every value fits; the first value
// that does not (a document with more than 65,535 formats) turns the whole
// list into four-byte values for good.  A coloured page has a run every
// dozen or so characters, so this is a good part of what its runs cost.
#include <cstdint>

#include "platform/richtext/SplitVector.h"

namespace richtext {

class RunValues {
 public:
  int length() const { return wide_ ? wideValues_.length() : narrowValues_.length(); }
  bool wide() const { return wide_; }

  int valueAt(int position) const {
    return wide_ ? wideValues_.valueAt(position) : static_cast<int>(narrowValues_.valueAt(position));
  }

  void setValueAt(int position, int value) {
    if (!wide_ && !fits(value)) widen();
    if (wide_)
      wideValues_.setValueAt(position, value);
    else
      narrowValues_.setValueAt(position, static_cast<std::uint16_t>(value));
  }

  void insertValue(int position, int count, int value) {
    if (!wide_ && !fits(value)) widen();
    if (wide_)
      wideValues_.insertValue(position, count, value);
    else
      narrowValues_.insertValue(position, count, static_cast<std::uint16_t>(value));
  }

  void insertFromArray(int position, const int* values, int count) {
    if (count <= 0) return;
    if (!wide_) {
      for (int i = 0; i < count; ++i) {
        if (!fits(values[i])) {
          widen();
          break;
        }
      }
    }
    if (wide_) {
      wideValues_.insertFromArray(position, values, count);
      return;
    }
    std::uint16_t* out = narrowValues_.insertForWriting(position, count);
    for (int i = 0; i < count; ++i) out[i] = static_cast<std::uint16_t>(values[i]);
  }

  void deleteRange(int position, int count) {
    if (wide_)
      wideValues_.deleteRange(position, count);
    else
      narrowValues_.deleteRange(position, count);
  }

  void clear() {
    narrowValues_.clear();
    wideValues_.clear();
    wide_ = false;
  }

  void releaseSpareRoom() {
    narrowValues_.releaseSpareRoom();
    wideValues_.releaseSpareRoom();
  }

  size_t allocatedBytes() const { return narrowValues_.allocatedBytes() + wideValues_.allocatedBytes(); }

 private:
  static bool fits(int value) { return value >= 0 && value <= 0xFFFF; }

  void widen() {
    const int n = narrowValues_.length();
    SplitVector<int> values;
    int* out = values.appendForWriting(n);
    for (int i = 0; i < n; ++i) out[i] = narrowValues_.valueAt(i);
    wideValues_ = std::move(values);
    narrowValues_.clear();
    wide_ = true;
  }

  SplitVector<std::uint16_t> narrowValues_;
  SplitVector<int> wideValues_;
  bool wide_ = false;
};

}  // namespace richtext
