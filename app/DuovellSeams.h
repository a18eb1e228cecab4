#pragma once
// Plugs the collaboration feature into the application: its commands (the
// chat window, the protocol chooser, the document properties) and the code
// editors' TCP/IP sharing step.  Call it after ConnectEditor.

class Application;

void ConnectDuovell(Application& app);
