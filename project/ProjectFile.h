#pragma once
// The creatable class ProjectFile: the path of a project file, and the members
// that read it into the program's project window and write the window's
// project to it.  An object holds nothing but the path; every member acts on
// the program's one project session, loading its window first when it is not
// loaded (only OpenProject also shows it).

#include <QString>

class ProjectSession;

class ProjectFile {
 public:
  explicit ProjectFile(ProjectSession& session) : session_(session) {}

  // Adds a file node below the node whose key is fPath (key fData, text fName,
  // picture by fType) and a file-table row dated today.  True; false with the
  // reason in `error` when no node has the key fPath or fData is a key
  // already, in which case nothing is added.
  bool AddFile(const QString& fName, const QString& fPath, const QString& fType, const QString& fVersion,
               const QString& fData, QString* error = nullptr);
  // Reads the project file into the header, the tree and the tables and shows
  // the window.  True when the whole file was read.  A file that is not there
  // reads as an empty project.
  bool OpenProject();
  // The ProjectFile property.
  QString projectFile() const { return path_; }
  void setProjectFile(const QString& path) { path_ = path; }
  // Writes the header and both tables to the file, replacing it whole; false
  // (and the old file untouched) when it cannot be written or the path is "".
  bool SaveProject();

 private:
  ProjectSession& session_;
  QString path_;
};
