// The loadable module's door: the host asks for a FilterText by its class id.

#include <cstring>

#include "filters/Plainsift/FilterText.h"

extern "C" Q_DECL_EXPORT platform::AutomationObject* TessarinCreateObject(const char* classId,
                                                                          const platform::ActivationHost* host) {
  if (!classId || std::strcmp(classId, "{C31F7CF1-D133-11D0-B9ED-004005312D1E}") != 0) return nullptr;
  if (!platform::adoptActivationHost(host)) return nullptr;
  return new FilterText;
}
