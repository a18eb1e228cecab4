/*
 * Holds a single browser factory, which createBrowser calls if one is set.
 */
#include "platform/BrowserControl.h"

namespace platform {

namespace {
BrowserFactory& factory() {
  // Built on first use, so static initializers may set it.
  static BrowserFactory f;
  return f;
}
}  // namespace

void setBrowserFactory(BrowserFactory f) { factory() = std::move(f); }

BrowserControl* createBrowser(QWidget* parent) { return factory() ? factory()(parent) : nullptr; }

}  // namespace platform
