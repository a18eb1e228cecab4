#pragma once
// The window of an FTP publication.  It makes the command sequence of the
// project and carries it out over one connection, command after command;
// each runs on a worker thread while the window waits with events running,
// so Cancel and the close box are heard between commands.  Every command
// that fails is recorded, and an "Errors" box follows the completion box.
// The driver keeps track of the folder the CD commands lead to, so each
// MKDIR names a folder from the root; a path that would go up or holds a
// line break is refused and recorded.

#include <QString>
#include <QStringList>
#include <optional>

#include "Ferrymond/TransferWindow.h"

class FtpSession;
struct FtpCommand;
struct Vars;

class NetTransfer : public TransferWindow {
  Q_OBJECT
 public:
  explicit NetTransfer(Vars& vars, QWidget* parent = nullptr);
  ~NetTransfer() override;

  void Begin();

  // The commands that failed, by their text, for the debug output and tests.
  const QStringList& failures() const { return failures_; }

  // A remote folder from `current` and a path a command names ("/" and "\"
  // separate; absolute when it starts with one); nullopt when refused.
  static std::optional<QStringList> remoteFolder(const QStringList& current, const QString& path);

 private:
  bool pause();
  // Carries out one command; false when it failed.
  bool run(FtpSession& session, const FtpCommand& command);
  template <class F>
  bool onWorker(F work);

  Vars& vars_;
  QStringList cwd_;
  QStringList failures_;
};
