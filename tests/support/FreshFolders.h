#pragma once
// Points HOME and the XDG folders at a new temporary folder for its lifetime,
// so that a test never touches a real home and starts with no settings.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

class FreshFolders {
 public:
  FreshFolders();
  ~FreshFolders();
  FreshFolders(const FreshFolders&) = delete;
  FreshFolders& operator=(const FreshFolders&) = delete;

  QString root() const { return dir_.path(); }
  QString dataHome() const { return root() + QStringLiteral("/data"); }
  QString configHome() const { return root() + QStringLiteral("/config"); }
  QString runtimeDir() const { return root() + QStringLiteral("/runtime"); }
  // A scratch folder for the test's own files.
  QString work() const { return root() + QStringLiteral("/work"); }

 private:
  QTemporaryDir dir_;
  std::map<QByteArray, std::pair<bool, QByteArray>> saved_;
};
