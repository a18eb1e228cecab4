#pragma once
// Plugs the project window and the ProjectFile class into the application:
// CreateProjectDoc, the frame's save of the project, the shortcut text a code
// editor inserts for a dropped tree node, and ProjectFile objects for
// automation clients.  Connect it after the windows whose commands it uses
// (the Options dialog).

class Application;
class ProjectSession;

void ConnectProject(Application& app, ProjectSession& session);
