#pragma once
// The command words that change the script event table or raise an event:
// addnotify, on, removenotify and raisemsg.

#include <span>

#include "script/ScriptCommand.h"

namespace EventCommands {

std::span<const ScriptCommandEntry> entries();

}  // namespace EventCommands
