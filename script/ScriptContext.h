#pragma once
// What every run reaches: the program-wide script state, the host, and the
// frame's shared state.  The application object owns a ScriptState and the
// host and hands the engine a context over them; a test makes its own.

#include "frame/shared/AppState.h"
#include "script/DLLFunctions.h"
#include "script/ScriptEventTable.h"
#include "script/ScriptHost.h"
#include "script/ScriptRuntime.h"

struct ScriptState {
  DLLFunctions variables;
  ScriptEventTable events;
  ScriptRuntime runtime;
};

struct ScriptContext {
  ScriptContext(ScriptState& state, ScriptHost& host, AppState& app)
      : variables(state.variables), events(state.events), runtime(state.runtime), host(host), app(app) {}

  DLLFunctions& variables;
  ScriptEventTable& events;
  ScriptRuntime& runtime;
  ScriptHost& host;
  AppState& app;
};
