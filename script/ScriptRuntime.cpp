#include "script/ScriptRuntime.h"

#include "script/DataFile.h"

void ScriptRuntime::closeAllScriptFiles() {
  ++generation_;
  // close() unregisters, so work on a copy.
  const std::set<DataFile*> files = open_;
  for (DataFile* f : files) f->close();
}
