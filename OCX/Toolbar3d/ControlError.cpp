/*
 * Builds the control's error values from a number, a source and one fixed description text.
 */
#include "OCX/Toolbar3d/ControlError.h"

namespace kestova {

QString GetErrorText(qint32 /*number*/) {
  return QStringLiteral("An unknown error has occurred!");
}

ControlError RaiseControlError(qint32 number, const QString& source) {
  return ControlError{number, source, GetErrorText(9999)};
}

}  // namespace kestova
