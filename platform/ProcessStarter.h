#pragma once
// The real program starter: QProcess with an argument list, never a shell.

#include "platform/ProgramStarter.h"

namespace platform {

class ProcessStarter : public ProgramStarter {
 public:
  // The window state is accepted and kept for the callers' sake; another
  // program's first window cannot be placed from here on this desktop.
  StartResult start(const QString& program, const QStringList& arguments,
                    int windowState = vbNormalFocus) override;
  StartResult run(const QString& program, const QStringList& arguments) override;
  BoundedResult runBounded(const QString& program, const QStringList& arguments,
                           const BoundedRun& bounds) override;
  StartResult openWithDesktop(const QString& pathOrUrl) override;
  StartResult startIn(const QString& program, const QStringList& arguments, const QString& workingFolder,
                      int windowState = vbNormalFocus) override;

  // The argument handed to the desktop opener for `pathOrUrl`: a relative path
  // that starts with "-" gets "./" in front so that it cannot pass for an
  // option of the opener.
  static QString desktopArgument(const QString& pathOrUrl);
};

}  // namespace platform
