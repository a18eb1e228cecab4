#include "editor/CloseTags.h"

#include "editor/OpenTagLog.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/richtext/RichTextBox.h"

namespace {
// Composite inserts are pure blue, whatever the tag colour is.
constexpr int kCompositeBlue = 16711680;
}  // namespace

bool CloseTags(TessarinApp& app) {
  DocumentWindow* doc = app.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  HiddenList* list = doc ? doc->ListView1() : nullptr;
  if (!box || !list) return false;

  const QStringList open = OpenTagLog::entries(*list);
  for (qsizetype i = open.size() - 1; i >= 0; --i) {
    const bool colouring =
        ReadSetting(QString(), QStringLiteral("CSH"), QStringLiteral("UseCSH"), "1") == QLatin1String("1");
    if (colouring) box->setSelColor(kCompositeBlue);
    box->setSelText(QStringLiteral("</") + open[i] + QLatin1Char('>'));
    if (colouring) box->setSelColor(0);
  }
  OpenTagLog::clear(*list);
  return true;
}
