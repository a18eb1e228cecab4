// Reads arbitrary bytes as a registry list of an update package.  Every key
// the installer would accept lies below the suite's own key.
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "utilities/Renewick/Confinement.h"
#include "utilities/Renewick/RegistryList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto settings = RegistryList::parse(bytes);
  if (!settings) return 0;
  if (static_cast<qsizetype>(settings->size()) * 3 > bytes.count('\n') + bytes.count('\r') + 3) std::abort();
  for (const ListedSetting& s : *settings) {
    if (!Confinement::keyRefusal(s.key).isEmpty()) continue;
    if (!s.key.startsWith(QLatin1String(Confinement::kSuiteKey), Qt::CaseInsensitive)) std::abort();
    for (const QString& part : s.key.split(QLatin1Char('\\')))
      if (part.trimmed() == QLatin1String("..")) std::abort();
  }
  return 0;
}
