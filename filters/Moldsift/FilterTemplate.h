#pragma once
// The template filter's creatable class: Export shows its dialog modally and
// returns the path of the template written, or "" when nothing was.

#include <QString>

#include "platform/Activation.h"

namespace moldsift {

class FilterTemplate : public platform::AutomationObject {
 public:
  QString Export();

  std::optional<QVariant> call(const QString& member, const QVariantList& arguments = {}) override;
};

}  // namespace moldsift
