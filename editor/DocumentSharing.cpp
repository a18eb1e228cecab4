#include "editor/DocumentSharing.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>

#include "editor/SnapshotText.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"

namespace DocumentSharing {

QString DrawDocumentId(const HiddenList& mirror) {
  QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
  // Ids are compared as text with every row; a row that does not hold a
  // number still takes its text out of the draw.
  for (int attempt = 0; attempt < 1000000; ++attempt) {
    const int candidate = static_cast<int>(random.generateDouble() * 32765) + 1;
    const QString text = QString::number(candidate);
    if (!mirror.find(text)) return text;
  }
  // Nearly every id is taken: take the first free one rather than spin.
  for (int id = 1; id <= 32765; ++id)
    if (!mirror.find(QString::number(id))) return QString::number(id);
  return QString::number(static_cast<int>(random.generateDouble() * 32765) + 1);
}

void AddShareSettingsRow(HiddenList& list, const TessarinApp& app) {
  list.clear();
  list.add(QStringLiteral("0"), {QString(), QStringLiteral("15"),
                                 app.DVLanActive() ? QStringLiteral("True") : QStringLiteral("False"),
                                 app.DVTcpActive() ? QStringLiteral("True") : QStringLiteral("False")});
}

void WriteMirror(HiddenList& mirror, const QString& id, const richtext::RichTextModel& model) {
  HiddenList::Item* row = mirror.item(mirror.find(id));
  if (!row) return;
  row->setLazySubItem(1, std::make_shared<SnapshotText>(model, model.snapshot(), SnapshotText::Form::Rich));
}

void ApplyMirror(HiddenList& mirror, const QString& id, richtext::RichTextBox& box, MirrorFollower* follower) {
  const int selStart = box.SelStart(), selLength = box.SelLength();
  const HiddenList::Item* row = mirror.item(mirror.find(id));
  if (!row) return;
  const richtext::RichTextModel& model = box.model();
  // Our own snapshot of what we hold now: equal without serialising anything.
  if (auto* snap = dynamic_cast<const SnapshotText*>(row->lazySubItem(1)); snap && snap->isCurrentOf(model)) return;
  std::shared_ptr<const LazyText> cell = row->lazySubItems.empty() ? nullptr : row->lazySubItems.front();
  if (follower && cell && follower->revision == model.revision()) {
    const std::shared_ptr<const LazyText> seen = follower->cell.lock();
    if (seen == cell) return;  // the cell we found equal last time, and we have not changed since
  }
  const QString data = row->subItem(1);
  if (data == box.TextRTF()) {
    if (follower) *follower = {cell, model.revision()};
    return;
  }
  box.setTextRTF(data);
  box.setSelStart(selStart);
  box.setSelLength(selLength);
}

void SharingTick(TessarinApp& app, HiddenList& settings, int& curSecond, int numSeconds, richtext::RichTextBox& box,
                 const std::function<void(const QString&)>& loadTCP,
                 const std::function<void(const QString&)>& saveTCP) {
  const HiddenList::Item* row = settings.item(1);
  if (!row) return;
  auto truthy = [](const QString& v) {
    return v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1") ||
           v == QLatin1String("-1");
  };
  QPointer<richtext::RichTextBox> alive(&box);
  const QString action = row->text;
  const QString file = row->subItem(1);
  if (app.DVLanActive() && truthy(row->subItem(3))) {
    ++curSecond;
    if (curSecond < numSeconds) return;
    curSecond = 0;
    if (action == QLatin1String("0")) return;
    platform::ui().doEvents();
    if (!alive) return;
    if (action == QLatin1String("1")) {
      if (QFileInfo::exists(file)) {
        const int s = box.SelStart(), l = box.SelLength();
        box.LoadFile(file, richtext::rtfRTF);
        box.setSelStart(s);
        box.setSelLength(l);
      }
    } else {
      box.SaveFile(file, richtext::rtfRTF);
    }
  }
  row = settings.item(1);
  if (!row) return;
  if (app.DVTcpActive() && truthy(row->subItem(4)) && row->text != QLatin1String("0")) {
    platform::ui().doEvents();
    // The pause may have closed the window or changed its row.
    if (!alive || !(row = settings.item(1))) return;
    if (row->text == QLatin1String("1")) {
      if (loadTCP) loadTCP(row->subItem(1));
    } else if (saveTCP) {
      saveTCP(row->subItem(1));
    }
  }
}

}  // namespace DocumentSharing
