#include "app/FilterSeams.h"

#include "frame/Application.h"
#include "platform/Activation.h"
#include "platform/ProgramStarter.h"
#include "platform/Services.h"

namespace {

// The path the plug-in's method returned; "" when nothing was written or the
// plug-in could not be made.
QString callFilter(const QString& progId, const QString& member, const QString& moduleFolder) {
  auto object = platform::createObject(progId, nullptr, moduleFolder);
  if (!object) return {};
  const auto result = object->call(member);
  return result ? result->toString() : QString();
}

}  // namespace

void ConnectFilters(Application& app, const QString& moduleFolder) {
  const QString text = QStringLiteral("Plainsift.FilterText");
  const QString templ = QStringLiteral("Moldsift.FilterTemplate");
  app.setCommand(QStringLiteral("import_text"), [&app, text, moduleFolder] {
    const QString page = callFilter(text, QStringLiteral("Import"), moduleFolder);
    if (!page.isEmpty() && app.openDocumentFile) app.openDocumentFile(page);
  });
  app.setCommand(QStringLiteral("export_text"), [text, moduleFolder] {
    const QString written = callFilter(text, QStringLiteral("Export"), moduleFolder);
    // Shown in the user's text editor; a failed start is not reported.
    if (!written.isEmpty()) platform::openInTextEditor(platform::starter(), written);
  });
  app.setCommand(QStringLiteral("export_template"), [&app, templ, moduleFolder] {
    const QString made = callFilter(templ, QStringLiteral("Export"), moduleFolder);
    if (!made.isEmpty()) app.RunTemplate(made);
  });
}
