#pragma once
// The file work of the site wizards' generation steps.  Each answers a
// StepFailure with the classic number of what went wrong (53 file not found,
// 76 path not found, 70 permission denied, 61 disk full, else 75) and the
// path in its description.  Pages and copies are written to a temporary file
// beside the target and renamed over it, so a file already there is replaced
// whole or not at all.

#include <QByteArray>
#include <QString>

#include "dialogs/SiteWizardSteps.h"

// The failure for the system error `error` (errno) on `path`.
StepFailure FileFailure(int error, const QString& path);

// `path` is an existing folder.
StepResult CheckFolder(const QString& path);
// Makes the folder `path`; one that exists already is no failure.
StepResult MakeFolder(const QString& path);
// Replaces `path` with `bytes`.
StepResult WriteSiteFile(const QString& path, const QByteArray& bytes);
// A generated page: `text` and a line break, UTF-8.
StepResult WriteSitePage(const QString& path, const QString& text);
// Copies `from` over `to`.
StepResult CopySiteFile(const QString& from, const QString& to);
// The size of the file `path`.
StepResult FileSize(const QString& path, qint64& size);

// Reads a text file line by line (a line ends at CR, LF or CR LF; UTF-8 or
// Windows-1252) and joins the lines, each followed by CR LF.
StepResult ReadLinesCrLf(const QString& path, QString& text);

// Appends lines to a file kept open between calls (the site file, which grows
// by a line per category and per file).
class SiteFileAppender {
 public:
  SiteFileAppender() = default;
  ~SiteFileAppender();
  SiteFileAppender(const SiteFileAppender&) = delete;
  SiteFileAppender& operator=(const SiteFileAppender&) = delete;

  // Appends `line` and CR LF to `path`, opening it on first use.
  StepResult append(const QString& path, const QString& line);
  void close();

 private:
  QString path_;
  int fd_ = -1;
};
