#include "script/ScriptEvents.h"

#include <unordered_set>

#include "script/QScriptMain.h"

namespace {

void raise(ScriptContext& context, const QString& name, const QString* handle) {
  const QString upper = name.toUpper();
  ScriptEventTable& table = context.events;
  // TMR_SHORT is raised ten times a second whether or not anyone listens.
  if (table.waitingFor(upper) == 0) return;
  const QString upperHandle = handle ? handle->toUpper() : QString();

  std::unordered_set<ScriptEventTable::RowId> ran;
  int resumeAt = 0;
  quint64 seenVersion = table.version();
  for (;;) {
    // Each step walks the table as it stands now, from its first row: the
    // script just run may have added or removed rows.  When it changed no
    // row, the rows before the last one run are known, and the walk resumes.
    if (table.version() != seenVersion) resumeAt = 0;
    const auto& rows = table.rows();
    int found = -1;
    for (int i = resumeAt; i < static_cast<int>(rows.size()); ++i) {
      if (table.upperEventName(i) != upper) continue;
      if (handle && rows[static_cast<size_t>(i)].handle.toUpper() != upperHandle) continue;
      if (ran.count(rows[static_cast<size_t>(i)].id)) continue;
      found = i;
      break;
    }
    if (found < 0) return;
    const ScriptEventTable::Row& row = rows[static_cast<size_t>(found)];
    ran.insert(row.id);
    const QString script = row.script;  // the row may be gone when its script returns
    resumeAt = found + 1;
    seenVersion = table.version();
    QScriptMain(context).RunScript(script, QString(), QStringLiteral("clear"));
  }
}

}  // namespace

void FireScriptEvent(ScriptContext& context, const QString& name) { raise(context, name, nullptr); }

void FireControlEvent(ScriptContext& context, const QString& name, const QString& handle) {
  raise(context, name, &handle);
}

void SetEventValue(ScriptContext& context, const QString& name, const QVariant& value) {
  context.variables.SetEventValue(name, value);
}
