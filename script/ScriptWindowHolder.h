#pragma once
// The one script window a host offers: made when a command asks for it,
// forgotten the moment it closes (a closed window is deleted by itself once
// its handlers have returned), made afresh by the next command that needs it.

#include <QPointer>
#include <vector>

#include "script/Execution.h"

class ScriptWindowHolder {
 public:
  ScriptWindowHolder() = default;
  ~ScriptWindowHolder();
  ScriptWindowHolder(const ScriptWindowHolder&) = delete;
  ScriptWindowHolder& operator=(const ScriptWindowHolder&) = delete;

  // The window, made when none lives (raising EXEC_INIT and EXEC_LOAD);
  // nullptr when a script of those events closed it again.
  Execution* window(ScriptContext& context);
  // The window while one lives; never makes one.
  Execution* existing() const;

 private:
  QPointer<Execution> live_;
  // Every window made, so that those still waiting to be deleted go with the host.
  std::vector<QPointer<Execution>> made_;
};
