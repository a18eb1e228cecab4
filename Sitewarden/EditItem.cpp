/*
 * Chooses by file extension what happens to the selected row's file: a picture starts the
 * configured editor, an archive or program gets a message, and whatever is left is sent on as an
 * OpenDocument call. Each of the first two branches returns, so the call at the end is reached
 * only by files that neither list names.
 */
#include "Sitewarden/EditItem.h"

#include "Sitewarden/ItemList.h"
#include "Sitewarden/SiteProject.h"
#include "Sitewarden/frmMain.h"
#include "common/PublicTessarinClient.h"
#include "platform/ProgramStarter.h"
#include "platform/Registry.h"
#include "platform/Services.h"

void EditItem(frmMain& window) {
  const int row = window.selectedRow();
  // Row 0 means that no row is selected; rows count from 1.
  if (row == 0) return;
  const QString path = window.ListView1->column(row, 1);
  // Upper case makes the comparisons below ignore case, so run.EXE and run.exe are treated alike.
  // The match is on the whole extension: photo.jpeg is not JPG and goes to the main program.
  const QString ext = GetExtension(path).toUpper();
  if (ext == QLatin1String("GIF") || ext == QLatin1String("JPG") || ext == QLatin1String("BMP")) {
    const QString editor = platform::SettingsMirror::read(QStringLiteral("Tessarin97"), QStringLiteral("HelperApps"),
                                                          QStringLiteral("GraphicsEditor"), QString())
                               .trimmed();
    // The value was trimmed, so a setting of blanks counts as no editor.
    if (editor.isEmpty()) {
      platform::ui().msgBox(QStringLiteral("Cannot edit this document.  Tessarin has no graphic editor specified."),
                            platform::vbCritical, QStringLiteral("Program Not Found"));
      return;
    }
    // The path is handed over as an argument of its own, not pasted into the command, so spaces in
    // it do not split it.
    platform::startCommandLine(platform::starter(), editor, {path}, platform::vbNormalFocus);
    return;
  }
  if (ext == QLatin1String("ZIP") || ext == QLatin1String("EXE") || ext == QLatin1String("HQX") ||
      ext == QLatin1String("OCX")) {
    platform::ui().msgBox(QStringLiteral("This type of file cannot be edited."), platform::vbCritical,
                          QStringLiteral("Unable to Edit"));
    return;
  }
  // One connection per call: a main program that has ended since the last
  // call is started again.
  PublicTessarinClient(window.tessarinActivation).call(QStringLiteral("OpenDocument"), {path});
}
