/*
 * Makes the script window on demand and tracks it through guarded pointers, which become null once
 * a window is deleted.
 */
#include "script/ScriptWindowHolder.h"

#include <algorithm>

ScriptWindowHolder::~ScriptWindowHolder() {
  for (auto& w : made_) delete w.data();
}

Execution* ScriptWindowHolder::existing() const { return live_ && !live_->isClosed() ? live_.data() : nullptr; }

Execution* ScriptWindowHolder::window(ScriptContext& context) {
  if (Execution* w = existing()) return w;
  made_.erase(std::remove_if(made_.begin(), made_.end(), [](const QPointer<Execution>& p) { return p.isNull(); }),
              made_.end());
  live_ = new Execution(context);
  made_.push_back(live_);
  // live_ must be set before this call, so that load scripts asking for the window find this one
  // instead of making a second.
  live_->Form_Load();
  return existing();
}
