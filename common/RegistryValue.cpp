#include "common/RegistryValue.h"

namespace {
// The classic call read into a 1024-byte buffer; a value that does not fit
// reads as nothing at all.
constexpr qsizetype kValueBuffer = 1024;
}  // namespace

QString ReadRegValue(quint32 root, const QString& keyPath, const QString& valueName) {
  auto value = platform::Registry::queryValue(root, keyPath, valueName);
  if (!value) return {};
  switch (value->type) {
    case platform::RegType::Sz:
    case platform::RegType::ExpandSz: {
      if (value->data.size() >= kValueBuffer) return {};
      QByteArray bytes = value->data;
      qsizetype zero = bytes.indexOf('\0');
      if (zero >= 0) bytes.truncate(zero);
      return QString::fromUtf8(bytes);
    }
    case platform::RegType::Dword:
      return QString::number(value->toDword());
    default:
      return {};
  }
}

bool WriteRegValue(quint32 root, const QString& keyPath, const QString& valueName, const QString& text) {
  // An empty text is never stored: readers tell "unset" from a lone blank.
  const QString stored = text.isEmpty() ? QStringLiteral(" ") : text;
  return platform::Registry::setValue(root, keyPath, valueName, platform::RegValue::text(stored));
}
