/*
 * Turns a class name into a live object. The name is looked up in a fixed table, the entry's
 * module name becomes a file path, the library is loaded or taken from a cache, and its exported
 * factory is called with the host's services. A step that fails ends creation with null and, if
 * the caller passed an error string, a reason. Inside a module, adoptActivationHost puts the
 * received services in place.
 */
#include "platform/Activation.h"

#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include "platform/Folders.h"
#include "platform/Services.h"

namespace platform {

namespace {

QString bare(const QString& name) {
  QString n = name.trimmed();
  // Braces come off only as a pair: "{AB}" gives "AB", while "{AB" stays as it is.
  if (n.startsWith(QLatin1Char('{')) && n.endsWith(QLatin1Char('}'))) n = n.mid(1, n.size() - 2);
  return n;
}

// Loaded modules stay loaded for the life of the program: the objects they
// made, and the code of those objects, may outlive any one call.
QLibrary* loadModule(const QString& file, QString* error) {
  static QHash<QString, QLibrary*> loaded;
  // Only successful loads are cached, so a module that failed is tried again on the next call.
  if (QLibrary* lib = loaded.value(file)) return lib;
  if (!QFileInfo(file).isFile()) {
    if (error) *error = QStringLiteral("The module %1 is not installed.").arg(file);
    return nullptr;
  }
  auto* lib = new QLibrary(file);
  if (!lib->load()) {
    if (error) *error = lib->errorString();
    delete lib;
    return nullptr;
  }
  loaded.insert(file, lib);
  return lib;
}

}  // namespace

const std::vector<ActivationClass>& activationClasses() {
  static const std::vector<ActivationClass> classes = {
      {QStringLiteral("Plainsift.FilterText"), QStringLiteral("{C31F7CF1-D133-11D0-B9ED-004005312D1E}"),
       QStringLiteral("plainsift")},
      {QStringLiteral("Moldsift.FilterTemplate"), QStringLiteral("{CAFF5577-EA2A-11D0-B9ED-004005312D1E}"),
       QStringLiteral("moldsift")},
  };
  return classes;
}

std::optional<ActivationClass> findActivationClass(const QString& name) {
  const QString wanted = bare(name);
  for (const ActivationClass& c : activationClasses()) {
    if (wanted.compare(c.progId, Qt::CaseInsensitive) == 0 ||
        wanted.compare(bare(c.classId), Qt::CaseInsensitive) == 0)
      return c;
  }
  return std::nullopt;
}

QString moduleFile(const QString& folder, const QString& module) {
  return folder + QLatin1Char('/') + module.toLower() + QStringLiteral(".so");
}

std::unique_ptr<AutomationObject> createObject(const QString& name, QString* error,
                                               const QString& moduleFolder) {
  const auto cls = findActivationClass(name);
  if (!cls) {
    if (error) *error = QStringLiteral("No class %1 is registered.").arg(name);
    return nullptr;
  }
  const QString folder = moduleFolder.isEmpty() ? programsFolder() : moduleFolder;
  QLibrary* lib = loadModule(moduleFile(folder, cls->module), error);
  if (!lib) return nullptr;
  auto factory = reinterpret_cast<ActivationFactory>(lib->resolve(kFactorySymbol));
  if (!factory) {
    if (error) *error = QStringLiteral("The module %1 makes no objects.").arg(lib->fileName());
    return nullptr;
  }
  // The host lives on this stack frame, so a module must copy the pointers it wants before the
  // factory returns.
  ActivationHost host;
  host.ui = &ui();
  host.starter = &starter();
  host.printer = &printer();
  // The factory gets the table's spelling of the class id, even when the caller gave a ProgID or
  // left out the braces.
  const QByteArray classId = cls->classId.toLatin1();
  std::unique_ptr<AutomationObject> object(factory(classId.constData(), &host));
  if (!object && error) *error = QStringLiteral("The module %1 did not make %2.").arg(lib->fileName(), name);
  return object;
}

bool adoptActivationHost(const ActivationHost* host) {
  // The version is checked before the pointers are read; on a mismatch no service is replaced.
  if (!host || host->version != kActivationVersion) return false;
  setUi(host->ui);
  setStarter(host->starter);
  setPrinter(host->printer);
  return true;
}

}  // namespace platform
