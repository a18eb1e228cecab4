/*
 * The constructor saves four environment variables, makes the folders and then points the
 * variables at them; the destructor puts the old values back before the temporary folder goes.
 */
#include "tests/support/FreshFolders.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {
const char* const kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"};
}

FreshFolders::FreshFolders() : dir_(QDir::tempPath() + QStringLiteral("/tessarin-test-XXXXXX")) {
  // The flag tells an unset variable from an empty one, as both read as empty bytes; the
  // destructor unsets the former.
  for (const char* name : kVariables) saved_[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
  for (const QString& sub : {dataHome(), configHome(), runtimeDir(), work(), root() + "/home"}) {
    QDir().mkpath(sub);
  }
  ::chmod(QFile::encodeName(runtimeDir()).constData(), 0700);
  qputenv("HOME", QFile::encodeName(root() + "/home"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir()));
}

FreshFolders::~FreshFolders() {
  for (auto& [name, value] : saved_) {
    if (value.first)
      qputenv(name.constData(), value.second);
    else
      qunsetenv(name.constData());
  }
}
