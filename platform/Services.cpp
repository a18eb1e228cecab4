/*
 * Hands out the process-wide services: each getter looks at its pointer on every call and falls
 * back to the real form while that is null.
 */
#include "platform/Services.h"

namespace platform {

namespace {
Ui* g_ui = nullptr;
ProgramStarter* g_starter = nullptr;
Printer* g_printer = nullptr;
}  // namespace

Ui& ui() { return g_ui ? *g_ui : qtUi(); }
ProgramStarter& starter() { return g_starter ? *g_starter : processStarter(); }
Printer& printer() { return g_printer ? *g_printer : qtPrinter(); }

void setUi(Ui* u) { g_ui = u; }
void setStarter(ProgramStarter* s) { g_starter = s; }
void setPrinter(Printer* p) { g_printer = p; }

}  // namespace platform
