#pragma once
// What a document held at one moment, as a value.  Taking one costs nothing;
// its plain text and RTF are made only when someone reads them, and a holder
// keeps what the document held when the snapshot was taken even after the
// document changes or goes away.
#include <QString>

#include <memory>

namespace richtext {

class RichTextModel;
struct SnapshotState;

class RichTextSnapshot {
 public:
  RichTextSnapshot() = default;
  bool isNull() const { return !state_; }
  // The revision of the document it was taken from; equal revisions of one
  // document mean equal content, without serialising either.
  quint64 revision() const;
  QString text() const;
  QString textRTF() const;

 private:
  friend class RichTextModel;
  explicit RichTextSnapshot(std::shared_ptr<SnapshotState> state) : state_(std::move(state)) {}
  std::shared_ptr<SnapshotState> state_;
};

}  // namespace richtext
