#pragma once
// Object activation for the suite's plug-ins.  Each creatable class is known
// by its ProgID and its class id and lives in a loadable module beside the
// running program, named by the module's lower-case name ("plainsift" is
// "<programs>/plainsift.so").  Creation loads the module (once; it stays
// loaded), asks its factory for a new object and hands it the host's
// services.  A module that is missing, cannot be loaded or has no factory, or
// a factory that makes nothing, fails creation: the command that wanted the
// object then does nothing.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Printer;
class ProgramStarter;
class Ui;

// An object a plug-in made.  Its members are called by name with their
// arguments, as automation calls were.
class AutomationObject {
 public:
  virtual ~AutomationObject() = default;
  // The member's result (an invalid QVariant for one without a result);
  // nullopt when the object has no member of that name.
  virtual std::optional<QVariant> call(const QString& member, const QVariantList& arguments = {}) = 0;
};

// Changes whenever ActivationHost or AutomationObject changes shape; a
// module built against another shape refuses to make objects.
constexpr int kActivationVersion = 1;

// What a module is given.  A module carries its own copy of the platform,
// whose services would be the real ones: it installs these instead.
struct ActivationHost {
  int version = kActivationVersion;
  Ui* ui = nullptr;
  ProgramStarter* starter = nullptr;
  Printer* printer = nullptr;
};

// The factory every module exports under kFactorySymbol: a new object of the
// class (its class id in registry form, braces and capitals), or null.
using ActivationFactory = AutomationObject* (*)(const char* classId, const ActivationHost* host);
inline constexpr const char* kFactorySymbol = "TessarinCreateObject";

struct ActivationClass {
  QString progId;
  QString classId;  // "{C31F7CF1-D133-11D0-B9ED-004005312D1E}"
  QString module;   // lower-case module name
};

// The classes the suite's modules make.
const std::vector<ActivationClass>& activationClasses();

// The class named by ProgID or class id (case ignored, braces optional).
std::optional<ActivationClass> findActivationClass(const QString& name);

// The file of `module` in `folder`.
QString moduleFile(const QString& folder, const QString& module);

// A new object of the class named by ProgID or class id, from its module in
// the folder of the running program (or `moduleFolder` when given).  Null on
// failure, with the reason in `error`.
std::unique_ptr<AutomationObject> createObject(const QString& name, QString* error = nullptr,
                                               const QString& moduleFolder = {});

// For modules: installs the host's services into the module's platform copy.
// False when the host is of another shape.
bool adoptActivationHost(const ActivationHost* host);

}  // namespace platform
