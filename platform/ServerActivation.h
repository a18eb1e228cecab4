#pragma once
// Start on demand for the suite's out-of-process servers.  A server program
// records in HKEY_CLASSES_ROOT which program serves its class (class name ->
// class id -> LocalServer32), and listens on a socket of its own in the
// runtime folder.  A client connects there; when nobody answers it starts
// the registered program (or, when that is gone, the one beside the caller;
// with no arguments, never through a shell), then
// asks the server whether it is ready until it says so, the caller's
// deadline passes, or the started program ends.  Every way out is a value:
// the client never hangs and never starts the program twice per activation.

#include <QString>

namespace platform {

class LocalClient;

// A class as HKEY_CLASSES_ROOT records it.
struct LocalServerClass {
  QString progId;   // "Maker.Class"
  QString classId;  // "{...}"
};

enum class Registration { Written, Unchanged, Failed };

// Records `program` as the server of `cls`: "<progId>\CLSID" = class id,
// "CLSID\<id>\ProgID" = progId and "CLSID\<id>\LocalServer32" = program, all
// key defaults.  Only values that differ are written, so an unchanged
// registration leaves the store file alone.
Registration registerLocalServer(const LocalServerClass& cls, const QString& program);

// The program registered for the class name (through the class id it names,
// or the class's own id when the name names none); empty when there is none.
QString registeredLocalServer(const LocalServerClass& cls);

// Whether the process `pid` still runs (a process that has ended but was not
// yet reaped counts as ended).
bool processRunning(qint64 pid);

class ServerActivation {
 public:
  struct Options {
    QString socketPath;
    LocalServerClass serverClass;
    // The program started when the class is not registered, by its classic
    // name ("Tessarin.exe"), found beside the running program.
    QString fallbackProgram;
    // The request that answers true once the server is ready.
    QString readyRequest = QStringLiteral("Ready");
    int deadlineMs = 120000;
    // The pause between two questions.
    int pollMs = 100;
  };

  struct Result {
    bool ok = false;
    bool started = false;  // this activation started the program
    QString error;
  };

  explicit ServerActivation(Options options) : options_(std::move(options)) {}

  // Leaves `client` connected to a server that said it is ready.
  Result activate(LocalClient& client) const;

  const Options& options() const { return options_; }

 private:
  Options options_;
};

}  // namespace platform
