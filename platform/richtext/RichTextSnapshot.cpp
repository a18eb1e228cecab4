/*
 * Reads a snapshot's text and RTF on first demand and keeps the result in the shared state, so
 * later reads and other copies of the snapshot reuse it. While the document is still at the
 * snapshot's revision its own text is used; otherwise the content is rebuilt as a frozen storage.
 */
#include "platform/richtext/RichTextSnapshot.h"

#include "platform/richtext/RichTextModel.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/SnapshotState.h"

namespace richtext {

// Rebuilds the content once and keeps it; the result is null when the document is gone and nothing
// was frozen before.
const RichTextStorage* SnapshotState::storage() {
  if (!frozen && model) frozen = model->storageAt(revision);
  return frozen ? &*frozen : nullptr;
}

// Copies the whole format tables, because the runs hold numbers into them.
RichContent contentOf(const RichTextStorage& storage, const FormatTables& tables, int start, int length) {
  RichContent c;
  Slice s = storage.slice(start, length);
  c.text = std::move(s.text);
  c.chars = std::move(s.chars);
  c.paras = std::move(s.paras);
  c.formats = tables.chars.all();
  c.paraFormats = tables.paras.all();
  return c;
}

quint64 RichTextSnapshot::revision() const { return state_ ? state_->revision : 0; }

QString RichTextSnapshot::text() const {
  if (!state_) return {};
  SnapshotState& s = *state_;
  if (!s.text) {
    if (s.model && s.model->revision() == s.revision && !s.frozen)
      s.text = s.model->Text();
    else if (const RichTextStorage* st = s.storage())
      s.text = st->text();
    else
      s.text = QString();
    s.release();
  }
  return *s.text;
}

QString RichTextSnapshot::textRTF() const {
  if (!state_) return {};
  SnapshotState& s = *state_;
  if (!s.rtf) {
    if (s.model && s.model->revision() == s.revision && !s.frozen)
      s.rtf = s.model->TextRTF();
    else if (const RichTextStorage* st = s.storage())
      s.rtf = QString::fromLatin1(writeRtf(contentOf(*st, *s.tables, 0, st->length())));
    else
      s.rtf = QString();
    s.release();
  }
  return *s.rtf;
}

}  // namespace richtext
