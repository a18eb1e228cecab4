/*
 * Ties a snapshot to its model and revision, so staleness is checked without producing text, and
 * wraps it in a QVariant that converts to a string on demand.
 */
#include "editor/SnapshotText.h"

#include <QMetaType>

#include "platform/richtext/RichTextModel.h"

// The revision is read before the snapshot is moved from, because revision_ is declared ahead of
// snapshot_.
SnapshotText::SnapshotText(const richtext::RichTextModel& source, richtext::RichTextSnapshot snapshot, Form form)
    : source_(&source), revision_(snapshot.revision()), snapshot_(std::move(snapshot)), form_(form) {}

QString SnapshotText::text() const {
  return form_ == Form::Rich ? snapshot_.textRTF() : snapshot_.text();
}

bool SnapshotText::isCurrentOf(const richtext::RichTextModel& model) const {
  return source_ == &model && revision_ == model.revision();
}

QVariant lazyCellValue(std::shared_ptr<const SnapshotText> text) {
  static const bool registered = [] {
    return QMetaType::registerConverter<LazyCellValue, QString>(
        [](const LazyCellValue& v) { return v.text ? v.text->text() : QString(); });
  }();
  (void)registered;
  return QVariant::fromValue(LazyCellValue{std::move(text)});
}
