#pragma once
// The text filter's creatable class: Import and Export each show their dialog
// modally and return the path of the file written, or "" when nothing was.

#include <QString>

#include "platform/Activation.h"

class FilterText : public platform::AutomationObject {
 public:
  QString Import();
  QString Export();

  std::optional<QVariant> call(const QString& member, const QVariantList& arguments = {}) override;
};
