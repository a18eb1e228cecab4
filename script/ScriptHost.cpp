/*
 * Supplies the default command hook, which declines every word with nullopt.
 */
#include "script/ScriptHost.h"

#include "script/ScriptCommand.h"

std::optional<ScriptFlow> ScriptHost::runCommand(ScriptCommand&) { return std::nullopt; }
