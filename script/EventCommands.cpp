/*
 * Binds four script words to handlers that edit the running context's event table or raise an
 * event. Each handler checks its argument count first and ends the script when that fails;
 * value(1) is the event name and value(2), where used, the handle.
 */
#include "script/EventCommands.h"

#include "script/QScriptMain.h"
#include "script/ScriptEvents.h"

namespace EventCommands {

namespace {

ScriptFlow addnotify(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  // Stored in upper case, so tn_load becomes TN_LOAD, the spelling used when it is raised.
  c.context().events.addRow(c.value(1).toUpper(), c.value(2));
  return ScriptFlow::Next;
}

ScriptFlow on(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  // Read before the lookup, so the block is already consumed when the row turns out to be unknown.
  auto block = c.readBlock();
  if (!block) return ScriptFlow::End;
  ScriptEventTable& table = c.context().events;
  auto id = table.findRow(c.value(1), c.value(2));
  if (!id) return c.error(QStringLiteral("Unknown handle/event or handle/event not found"));
  table.setScript(*id, *block);
  return ScriptFlow::Next;
}

ScriptFlow removenotify(ScriptCommand& c) {
  if (!c.require(2)) return ScriptFlow::End;
  ScriptEventTable& table = c.context().events;
  auto id = table.findRow(c.value(1), c.value(2));
  if (!id) return c.error(QStringLiteral("Invalid or unknown handle/message"));
  table.removeRow(*id);
  return ScriptFlow::Next;
}

ScriptFlow raisemsg(ScriptCommand& c) {
  if (!c.require(1)) return ScriptFlow::End;
  FireScriptEvent(c.context(), c.value(1));
  return ScriptFlow::Next;
}

constexpr ScriptCommandEntry kEntries[] = {
    {"addnotify", addnotify},
    {"on", on},
    {"removenotify", removenotify},
    {"raisemsg", raisemsg},
};

}  // namespace

std::span<const ScriptCommandEntry> entries() { return kEntries; }

}  // namespace EventCommands
