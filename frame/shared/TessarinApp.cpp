#include "frame/shared/TessarinApp.h"

#include <unistd.h>

void TessarinApp::EndProgramNow() { ::_exit(0); }
