#pragma once
// The platform's process-wide services, as the original platform's were.  A
// program uses the real forms; a test installs its own for its lifetime.

#include "platform/Printer.h"
#include "platform/ProgramStarter.h"
#include "platform/Ui.h"

namespace platform {

Ui& ui();
ProgramStarter& starter();
Printer& printer();

// Installs a service; nullptr goes back to the real form.  The caller keeps
// ownership and must outlive its use.
void setUi(Ui* ui);
void setStarter(ProgramStarter* starter);
void setPrinter(Printer* printer);

// The real forms (created on first use).
Ui& qtUi();
ProgramStarter& processStarter();
Printer& qtPrinter();

}  // namespace platform
