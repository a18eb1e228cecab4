/*
 * Turns Upload's arguments into a list of eleven values and back. The position in the list is the
 * only thing that identifies a value, so toWire and fromWire must be changed together. fromWire
 * checks the length, then the required texts, the four numbers and the optional values, and stops
 * at the first group that does not fit.
 */
#include "common/TransMan.h"

namespace {

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// Takes only values that arrive as integers: a Bool, a Double or a text of digits gives nullopt.
// So does a number out of range, such as 32768.
std::optional<int> short16(const QVariant& v) {
  if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Int) return std::nullopt;
  const qint64 n = v.toLongLong();
  if (n < -32768 || n > 32767) return std::nullopt;
  return int(n);
}

// An optional value: omitted (null), a text, or a number taken as its text.
bool optionalText(const QVariant& v, std::optional<QString>& out) {
  if (v.isNull()) {
    out.reset();
    return true;
  }
  if (isText(v)) {
    out = v.toString();
    return true;
  }
  // A number becomes its decimal text, so a port sent as 21 is kept as "21".
  if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double) {
    out = v.toString();
    return true;
  }
  return false;
}

// Omitted goes out as a null variant, which keeps it apart from a text that is present but empty.
QVariant wireOptional(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

// The fill must come first: after clear the string has no characters left to overwrite.
void wipe(QString& s) {
  s.fill(QChar(0));
  s.clear();
}

}  // namespace

QVariantList UploadArguments::toWire() const {
  // The numbers go out as qint64, one of the two integer types short16 accepts.
  return {Filename,           qint64(iType),     lpLocationData,         qint64(bCreateFolders),
          qint64(bOverwrite), qint64(bInfoFile), Commands,               wireOptional(Port),
          wireOptional(UserName), wireOptional(Password), wireOptional(Proxy)};
}

std::optional<UploadArguments> UploadArguments::fromWire(const QVariantList& wire, QString* error) {
  const auto fail = [&](const QString& why) -> std::optional<UploadArguments> {
    if (error) *error = why;
    return std::nullopt;
  };
  // This comes before any indexing, because the code below reads up to wire[10].
  if (wire.size() != 11) return fail(QStringLiteral("Upload takes 11 arguments, not %1.").arg(wire.size()));
  UploadArguments a;
  if (!isText(wire[0]) || !isText(wire[2]) || !isText(wire[6]))
    return fail(QStringLiteral("Upload's file, location and commands must be texts."));
  const auto type = short16(wire[1]), create = short16(wire[3]), overwrite = short16(wire[4]),
             info = short16(wire[5]);
  if (!type || !create || !overwrite || !info)
    return fail(QStringLiteral("Upload's type and flags must be 16-bit whole numbers."));
  a.Filename = wire[0].toString();
  a.iType = *type;
  a.lpLocationData = wire[2].toString();
  a.bCreateFolders = *create;
  a.bOverwrite = *overwrite;
  a.bInfoFile = *info;
  a.Commands = wire[6].toString();
  if (!optionalText(wire[7], a.Port) || !optionalText(wire[8], a.UserName) ||
      !optionalText(wire[9], a.Password) || !optionalText(wire[10], a.Proxy))
    return fail(QStringLiteral("Upload's optional values must be texts, numbers or omitted."));
  return a;
}

void UploadArguments::clearPassword() {
  // The reset leaves the password omitted, so a second call does nothing.
  if (Password) wipe(*Password);
  Password.reset();
}
