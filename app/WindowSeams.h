#pragma once
// Plugs the secondary windows (the visual page editor, the preview) into the
// application's seams and commands.

class Application;

void ConnectWindows(Application& app);
