#pragma once
// Asks for big pages under a fresh big buffer: writing a 10 MB buffer then
// faults in a handful of pages instead of thousands.  Only a hint; where it
// is not taken nothing changes.
#include <QByteArray>

namespace platform {

void preferBigPages(QByteArray& buffer);

}  // namespace platform
