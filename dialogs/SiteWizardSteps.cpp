/*
 * Runs generation steps one by one and lets the user decide what follows a failure. The only state
 * carried between steps is stopped_: once Abort and OK have set it, later steps and progress
 * values are dropped, so callers may go on issuing them without checking.
 */
#include "dialogs/SiteWizardSteps.h"

#include "frame/FrameMenus.h"
#include "platform/Services.h"
#include "platform/Ui.h"

QString SiteWizardErrorText(const StepFailure& failure, const QString& source, const QString& webAddress) {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral(
             "An error occurred while creating your site.  Please report these details below to the Tessarin "
             "Debugging Center online at ") +
         webAddress + QStringLiteral(".") + crlf + crlf + QStringLiteral("Code:  ") + QString::number(failure.code) +
         crlf + QStringLiteral("Note:  ") + failure.description + crlf + QStringLiteral("Source:  ") + source + crlf +
         crlf +
         QStringLiteral(
             "Tessarin can recover from this error, but your site may not look like it should.  To quit out of "
             "Tessarin, click Abort.  To retry the action that caused the error, click Retry.  To Ignore the error "
             "and continue on the next instruction, click Ignore.");
}

// The address comes from a menu entry but stays a public member, so it can be replaced before the
// first failure.
SiteWizardSteps::SiteWizardSteps(QString source)
    : webAddress(FrameMenus::webAddress(QStringLiteral("onweb_item(1)"))), source_(std::move(source)) {}

bool SiteWizardSteps::run(const Step& step) {
  while (!stopped_) {
    const StepResult failure = step();
    if (!failure) return true;
    platform::Ui& ui = platform::ui();
    const int answer = ui.msgBox(SiteWizardErrorText(*failure, source_, webAddress),
                                 platform::vbAbortRetryIgnore + platform::vbCritical, QStringLiteral("Error"));
    // Retry goes round the loop and calls the same step again, as often as the user asks.
    if (answer == platform::vbRetry) continue;
    if (answer == platform::vbAbort) {
      const int closing = ui.msgBox(QStringLiteral("Tessarin will now close."),
                                    platform::vbOKCancel + platform::vbCritical, QStringLiteral("Closing"));
      if (closing == platform::vbOK) {
        // Set before the callback, so a step started from within closeProgram is already refused.
        stopped_ = true;
        if (closeProgram) closeProgram();
        return false;
      }
    }
    // Ignore, and Cancel in the closing box: on with the next step.
    return false;
  }
  // Reached when the stop came before this call; the step was not run.
  return false;
}

// False means either that the step failed or that the run had already stopped.
bool SiteWizardSteps::quiet(const Step& step) {
  if (stopped_) return false;
  return !step().has_value();
}

void SiteWizardSteps::setProgress(int value) {
  if (!stopped_ && progress) progress(value);
}
