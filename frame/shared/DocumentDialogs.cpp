/*
 * Fills in a fixed request, shows it through the platform's UI service and turns the optional
 * result into a plain path, so that callers need only test for empty text.
 */
#include "frame/shared/DocumentDialogs.h"

#include "platform/Services.h"

QString AskDocumentToOpen() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral(
      "All HTML Files|*.htm;*.html;*.ht3|HTM Files|*.htm|HTML Files|*.html|Document Templates|*.htp|"
      "Cascading Style Sheets|*.css|ActiveX Scripts|*.atx|All Files|*.*|");
  request.filterIndex = 1;
  request.flags = 6150;
  request.defaultExt = QStringLiteral(".htm");
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showOpen(request);
  return chosen ? chosen->fileName : QString();
}
