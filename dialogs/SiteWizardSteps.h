#pragma once
// The site wizards' generation runs as a sequence of steps.  A step that
// fails stops and shows the site wizard error box: Retry runs that step again
// with everything made so far kept, Ignore goes on with the next step, Abort
// asks whether to close the program.  Quiet steps fail without a box.

#include <QString>
#include <functional>
#include <optional>

// Why a step failed: a classic error number and a description naming what
// failed (a path, mostly).
struct StepFailure {
  int code = 75;
  QString description;
};

// nullopt: the step did what it should.
using StepResult = std::optional<StepFailure>;
using Step = std::function<StepResult()>;

// The error box's whole text for a failure in the window `source`.
QString SiteWizardErrorText(const StepFailure& failure, const QString& source, const QString& webAddress);

class SiteWizardSteps {
 public:
  // `source` is the window that generates, named in the box.
  explicit SiteWizardSteps(QString source);

  // Runs `step` as the box's answers say; true when it succeeded (at once or
  // on a retry).  After the program was asked to close, nothing runs.
  bool run(const Step& step);
  // Runs `step`; its failure is passed over without a box.
  bool quiet(const Step& step);
  // The progress bar, when there is one.
  void setProgress(int value);

  // True once the user chose Abort and then OK: the wizard stops and the
  // program is closed the normal way.
  bool stopped() const { return stopped_; }

  // Where progress goes.
  std::function<void(int)> progress;
  // Abort then OK: close the wizard and ask the program to close.
  std::function<void()> closeProgram;
  // The address the box asks the user to report to.
  QString webAddress;

 private:
  QString source_;
  bool stopped_ = false;
};
