#pragma once
// Registry value reading and writing with the classic rules, shared by the
// main program and the companion deliverables.

#include <QString>

#include "platform/Registry.h"

// The text of a value: REG_SZ and REG_EXPAND_SZ unchanged (cut at the first
// zero character, environment references not expanded), REG_DWORD as decimal
// text, anything else empty.  Empty on any failure, including a value of 1024
// bytes or more.
QString ReadRegValue(quint32 root, const QString& keyPath, const QString& valueName);

// Writes `text` as REG_SZ (an empty text is stored as a single blank),
// creating the key when missing.  True when written.
bool WriteRegValue(quint32 root, const QString& keyPath, const QString& valueName, const QString& text);
