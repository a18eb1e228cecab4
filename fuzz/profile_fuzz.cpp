// Reads keys out of arbitrary bytes taken as an INI file.  Besides not
// crashing, a read must never return more than the buffer holds.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/ProfileFile.h"
#include "platform/ProfileString.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString text = platform::decodeText(bytes);
  // Ask for names the input itself carries, so that hits are found too: the
  // first line names the section and the second the key.
  const QStringList head = text.left(512).split(QLatin1Char('\n'));
  QString section = head.value(0).trimmed();
  if (section.startsWith(QLatin1Char('['))) section = section.mid(1).section(QLatin1Char(']'), 0, 0);
  const QString key = head.value(1).section(QLatin1Char('='), 0, 0);
  const platform::ProfileFile index = platform::ProfileFile::fromText(text);
  const int buffers[] = {0, 1, 2, 255};
  for (int buffer : buffers) {
    for (const QString& s : {section, QStringLiteral("Project")}) {
      for (const QString& k : {key, QStringLiteral("Name")}) {
        const QString value = platform::profileStringFromText(text, s, k, QStringLiteral("default  "), buffer);
        if (value.size() > (buffer > 0 ? buffer - 1 : 0)) std::abort();
        // Reading the file once must answer exactly as reading it per key.
        if (index.value(s, k, QStringLiteral("default  "), buffer) != value) std::abort();
      }
    }
  }
  return 0;
}
