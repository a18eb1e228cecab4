#pragma once
// A document's text at one moment, handed around without copying it: the
// document mirror's "Data" cell and the HI/LO cells of CE_CHANGE hold one of
// these, and the plain text or RTF is made only when someone reads it.

#include <QString>
#include <QVariant>

#include <memory>

#include "frame/shared/HiddenList.h"
#include "platform/richtext/RichTextSnapshot.h"

namespace richtext {
class RichTextModel;
}

class SnapshotText : public LazyText {
 public:
  enum class Form { Plain, Rich };
  SnapshotText(const richtext::RichTextModel& source, richtext::RichTextSnapshot snapshot, Form form);

  QString text() const override;
  // True when this holds exactly what `model` holds now (no serialising).
  bool isCurrentOf(const richtext::RichTextModel& model) const;

 private:
  const richtext::RichTextModel* source_;
  quint64 revision_;
  richtext::RichTextSnapshot snapshot_;
  Form form_;
};

// An event-cell value that reads as the snapshot's text.  Scripts see an
// ordinary text; the conversion is registered with QVariant once.
struct LazyCellValue {
  std::shared_ptr<const SnapshotText> text;
};
Q_DECLARE_METATYPE(LazyCellValue)

QVariant lazyCellValue(std::shared_ptr<const SnapshotText> text);
