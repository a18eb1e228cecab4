#pragma once
// Plugs the code editor's windows and routines into the application's seams.

class Application;

void ConnectEditor(Application& app);
