#pragma once
// Shows one of the five built-in site wizards modally, by its place in the
// wizard list, and wires its results to the program: pages open through the
// shared open routine, and Abort then OK in its error box closes the frame
// the normal way (each changed document still asks).

#include <QString>
#include <functional>

class TessarinApp;

struct SiteWizardServices {
  std::function<void(const QString& path)> openDocumentFile;
  // Replaces the frame's queued close (tests).
  std::function<void()> closeProgram;
};

// 0 normal document, 1 personal home page, 2 corporate site, 3 software
// archives, 4 link page.  The corporate wizard comes through its loading
// window when `corporateLoading` is set.  False for any other position.
bool ShowSiteWizard(TessarinApp& app, int position, const SiteWizardServices& services, bool corporateLoading);

// Asks the frame to close once the current event has been handled.
void QueueFrameClose(TessarinApp& app);
