/*
 * Carries out the frame's window, help and outside-program commands. Most write a line to the log
 * first, then act through the application's frame or through the platform's ui and starter
 * services. Settings are read on every call, so a changed option applies to the next command.
 * Cascading, tiling and arranging icons use the frame without asking whether there is one, so
 * callers must have it in place.
 */
#include "frame/DocumentCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "frame/Application.h"
#include "frame/SplashScreen.h"
#include "frame/Tessarin.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");

void log(TessarinApp& app, const char* text) { WriteLog(app.state(), QString::fromLatin1(text)); }

// Builds the path only, without looking whether the page exists: "Index.html" becomes
// Help/Index.html below the program folder.
QString helpPage(const char* name) {
  return platform::joinPath(platform::joinPath(platform::programFolder(), QStringLiteral("Help")),
                            QString::fromLatin1(name));
}
}  // namespace

DocumentWindow* NewCommand(TessarinApp& app) {
  DocumentWindow* window = app.NewCodeDocument();
  if (!window) return nullptr;
  // A setting that was never stored counts as "1", so the default text is filled in unless the
  // option holds something else. The caller gets the window either way, and null only when no
  // editor could be created.
  if (ReadSetting(kApp, QStringLiteral("HTML"), QStringLiteral("AutoFix_HTML"), QStringLiteral("1")) ==
      QLatin1String("1")) {
    if (richtext::RichTextBox* box = window->editBox()) box->setText(ReadDefaultDocument(app.state()));
  }
  return window;
}

QString PageSkeletonHead() {
  return QStringLiteral(
      "<HTML>\r\n\r\n<HEAD>\r\n<TITLE> Insert Your Title Here! </TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n");
}

QString PageSkeletonTail() { return QStringLiteral("Insert your body text here.\r\n\r\n</BODY>\r\n</HTML>"); }

void InsertPageSkeleton(richtext::RichTextBox& box) {
  box.setSelText(PageSkeletonHead());
  // Read between the two insertions, because the second one moves the caret on past the tail.
  const int caret = box.SelStart();
  box.setSelText(PageSkeletonTail());
  box.setSelStart(caret);
  box.setSelLength(0);
}

void CloseActiveDocument(Application& app) {
  log(app, "Unloading child window");
  if (!app.hasFrame()) return;
  // There is no active subwindow when nothing is open. close() sends the window a close event,
  // which it can still refuse.
  if (QMdiSubWindow* active = app.frame().mdiArea()->activeSubWindow()) active->close();
}

void CascadeWindows(Application& app) {
  log(app, "Cascading windows");
  app.frame().mdiArea()->cascadeSubWindows();
}

void TileWindows(Application& app) {
  log(app, "Tiling windows horizontally");
  app.frame().tileHorizontally();
}

void ArrangeWindowIcons(Application& app) {
  log(app, "Arranging icons");
  app.frame().arrangeIcons();
}

void ShowStartupWizard(Application& app) {
  log(app, "Showing startup wizard");
  if (app.showNewDialog) app.showNewDialog();
}

void ShowAboutBox(Application& app) {
  log(app, "Activating Help About screen");
  // Works without a frame too, then with no parent. The flag is set before the window is shown, as
  // changing window flags hides a visible one.
  SplashScreen about(app.state(), app.hasFrame() ? app.frameWindow() : nullptr);
  about.setWindowFlag(Qt::Dialog);
  platform::ui().showModal(about);
}

void StartSitewarden(TessarinApp&) {
  const QString program = platform::installedProgram(QStringLiteral("Sitewarden.exe"));
  // An empty path means the program is not installed, and the command then ends without a message.
  if (program.isEmpty()) return;
  platform::starter().start(program, {}, platform::vbNormalFocus);
}

QString HelpContentsPage() { return helpPage("Tessarin.html"); }
QString HelpIndexPage() { return helpPage("Index.html"); }

void ShowHelpContents(TessarinApp& app) {
  log(app, "Calling Windows help");
  platform::starter().openWithDesktop(HelpContentsPage());
}

void SearchHelp(TessarinApp& app) {
  log(app, "Calling help search");
  platform::starter().openWithDesktop(HelpIndexPage());
}

// The setting is a command line, not just a path: with "/opt/my browser" in quotes followed by
// --new, the program is /opt/my browser and the arguments are --new and then the page. Blank text
// and "0" both mean that no browser was chosen.
void PreviewInBrowser(TessarinApp&, const QString& path) {
  const QString browser = ReadSetting(kApp, QStringLiteral("HelperApps"), QStringLiteral("WebBrowser"), QString());
  if (browser.trimmed().isEmpty() || browser == QLatin1String("0")) {
    platform::ui().msgBox(QStringLiteral("No web browser selected.  Choose one in the Options dialog."));
    return;
  }
  // The path is one argument of its own, whatever it holds.
  platform::startCommandLine(platform::starter(), browser, {path}, platform::vbNormalFocus);
}
