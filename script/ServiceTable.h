#pragma once
// The numeric service table: a script puts a service's arguments into the
// registers and the service number into cx; the table reads the registers
// and leaves its result in bx.  Numbers are compared as texts ("50" is a
// service, "050" none), and a step that fails is passed over silently.

#include <QString>

#include "script/ScriptCommand.h"

namespace ServiceTable {

// Service 666 clears the store only when ax holds this code.
inline const QString kClearStoreCode = QStringLiteral("4096");
// Service 888 shows its box only when ax, bx and eax hold these codes.
inline const QString kSignatureCodes[3] = {QStringLiteral("19970"), QStringLiteral("31415"),
                                           QStringLiteral("27182")};
inline const QString kSignatureText = QStringLiteral("QScript service table of Tessarin 97.");

// Runs the service `service` (the text of cx, after the entry check).
void run(ScriptCommand& command, const QString& service);

}  // namespace ServiceTable
