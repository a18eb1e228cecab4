#pragma once
// Asks for big pages under a fresh big buffer: writing a 10 MB buffer then
// faults in a handful of pages instead of thousands.  Only a hint; where it
// is not taken nothing changes.
#include <QByteArray>
#include <QString>

namespace platform {

void preferBigPages(void* data, qsizetype bytes);
inline void preferBigPages(QByteArray& buffer) { preferBigPages(buffer.data(), buffer.capacity()); }
inline void preferBigPages(QString& buffer) {
  preferBigPages(buffer.data(), buffer.capacity() * qsizetype(sizeof(QChar)));
}

}  // namespace platform
