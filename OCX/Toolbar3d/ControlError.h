#pragma once
// The control's own error, handed back as a value.  A host that runs scripts
// shows it the way the classic run-time showed an error: number, source and
// description.

#include <QString>
#include <optional>

namespace kestova {

// The object-error base plus 9999.
inline constexpr qint32 kControlErrorNumber = static_cast<qint32>(0x8004270Fu);

struct ControlError {
  qint32 number = 0;
  QString source;
  QString description;
};

// The control carries no string resources, so every number gives the same text.
QString GetErrorText(qint32 number);

// The control's error for a failing step named by `source`.
ControlError RaiseControlError(qint32 number, const QString& source);

// What a member that can fail gives back: its value, or the error the host
// would have seen raised.
struct ControlResult {
  qint32 value = 0;
  std::optional<ControlError> error;

  bool failed() const { return error.has_value(); }
  static ControlResult ok(qint32 v) { return {v, std::nullopt}; }
  static ControlResult fail(ControlError e) { return {0, std::move(e)}; }
};

}  // namespace kestova
