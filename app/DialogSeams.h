#pragma once
// Plugs the windows that start new work into the application: the
// new-document dialog behind File > New, Ctrl+N, /SW and the start-up
// setting; the New drop-down of the File toolbar; the start-up wizard choice
// and the Choose Wizard dialog of Options.

class Application;

void ConnectNewDocument(Application& app);
