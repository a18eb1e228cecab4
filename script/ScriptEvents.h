#pragma once
// Raising named script events.  A raise runs, synchronously and in table
// order, the script of every row whose event name matches (letter case
// ignored), each row once per raise and each script with the variables
// cleared first.  Rows that scripts add during the raise run in it; rows they
// remove before their turn do not.

#include <QString>
#include <QVariant>

struct ScriptContext;

void FireScriptEvent(ScriptContext& context, const QString& name);
// For one control of the script window: a row matches only when its handle,
// as text, also equals `handle` (letter case ignored).
void FireControlEvent(ScriptContext& context, const QString& name, const QString& handle);
// The raisers fill the event cells with this before they raise (see
// DLLFunctions::SetEventValue).
void SetEventValue(ScriptContext& context, const QString& name, const QVariant& value);
