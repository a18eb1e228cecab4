/*
 * Joins one ProjectSession to the Application by filling in callbacks on both sides: the
 * application's project calls go to the session, and the session's save, help and options calls go
 * back. The callbacks hold references, so both objects must outlive their use.
 */
#include "app/ProjectSeams.h"

#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/Tessarin.h"
#include "project/ProjectFile.h"
#include "project/ProjectSession.h"

namespace {

MemberResult runProjectFileMember(ProjectSession& session, ProjectFileMembers::Member member,
                                  const QStringList& arguments) {
  // The object lives for this one call; what has to last between calls is kept by the session.
  // Argument 0 is the project path for every member, and value() gives an empty string for an
  // argument that is absent.
  ProjectFile object(session);
  object.setProjectFile(arguments.value(0));
  switch (member) {
    case ProjectFileMembers::Member::AddFile: {
      QString error;
      if (!object.AddFile(arguments.value(1), arguments.value(2), arguments.value(3), arguments.value(4),
                          arguments.value(5), &error))
        return MemberResult::failed(MemberResult::Failure::Failed, error);
      return MemberResult::success(true);
    }
    case ProjectFileMembers::Member::OpenProject: return MemberResult::success(object.OpenProject());
    case ProjectFileMembers::Member::SaveProject: return MemberResult::success(object.SaveProject());
  }
  return MemberResult::failed(MemberResult::Failure::Refused, QStringLiteral("ProjectFile has no such member."));
}

}  // namespace

void ConnectProject(Application& app, ProjectSession& session) {
  app.showProjectWindow = [&session] { session.CreateProjectDoc(); };
  app.saveProject = [&session](const QString& path) {
    ProjectFile project(session);
    project.setProjectFile(path);
    return project.SaveProject();
  };
  app.projectShortcutText = [&session] { return session.CreateShortcutText(); };
  app.projectFileMember = [&session](ProjectFileMembers::Member member, const QStringList& arguments) {
    return runProjectFileMember(session, member, arguments);
  };
  session.ProjectSave = [&app] {
    if (app.hasFrame()) app.frame().ProjectSave();
  };
  session.ShowHelpContents = [&app] { ShowHelpContents(app); };
  session.ShowAboutBox = [&app] { ShowAboutBox(app); };
  // Tested once, at connection: if "tools_options" is registered later, ShowOptions stays unset.
  if (app.hasCommand(QStringLiteral("tools_options")))
    session.ShowOptions = [&app] { app.runCommand(QStringLiteral("tools_options")); };
}
