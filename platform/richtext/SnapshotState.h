#pragma once
// What a snapshot holds: the revision it stands for, what has been read of
// it, and, once the document has moved on or gone, its own copy of the
// content.  Shared by the document and the snapshots taken of it.
#include <QString>

#include <memory>
#include <optional>

#include "platform/richtext/RichContent.h"
#include "platform/richtext/RichTextStorage.h"

namespace richtext {

class RichTextModel;

struct SnapshotState {
  const RichTextModel* model = nullptr;
  quint64 revision = 0;
  std::shared_ptr<FormatTables> tables;
  std::optional<QString> text;
  std::optional<QString> rtf;
  std::optional<RichTextStorage> frozen;

  bool complete() const { return text && rtf; }
  void release() {
    if (complete()) frozen.reset();
  }
  // The content at `revision`, made from the document when first needed.
  const RichTextStorage* storage();
};

// The content of a range of a storage, with the format lists it numbers.
RichContent contentOf(const RichTextStorage& storage, const FormatTables& tables, int start, int length);

}  // namespace richtext
