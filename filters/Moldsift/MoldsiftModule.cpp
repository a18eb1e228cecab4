// The loadable module's door: the host asks for a FilterTemplate by its class id.

#include <cstring>

#include "filters/Moldsift/FilterTemplate.h"

extern "C" Q_DECL_EXPORT platform::AutomationObject* TessarinCreateObject(const char* classId,
                                                                          const platform::ActivationHost* host) {
  if (!classId || std::strcmp(classId, "{CAFF5577-EA2A-11D0-B9ED-004005312D1E}") != 0) return nullptr;
  if (!platform::adoptActivationHost(host)) return nullptr;
  return new moldsift::FilterTemplate;
}
