#pragma once
// Plugs the script engine's windows into the application's commands: the
// Macros dialog behind File > Macros... (F7) of the frame and the editors.

class Application;

void ConnectScripting(Application& app);
