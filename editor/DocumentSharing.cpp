#include "editor/DocumentSharing.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>

#include "editor/SnapshotText.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"

#include <sys/stat.h>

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

SharedFileMemo::FileState SharedFileMemo::stateOf(const QString& file) {
  struct stat st {};
  if (::stat(QFile::encodeName(file).constData(), &st) != 0) return {};
  return {true, qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

namespace {

void loadSharedFile(richtext::RichTextBox& box, const QString& file, SharedFileMemo& memo) {
  richtext::RichTextModel& model = box.model();
  const SharedFileMemo::FileState now = SharedFileMemo::stateOf(file);
  // Neither the file nor the document moved since the last load: loading
  // again would give the same document.
  if (now.exists && now == memo.loaded.file && file == memo.loaded.path && model.revision() == memo.loaded.revision)
    return;
  const int s = box.SelStart(), l = box.SelLength();
  // The reader is bounded and leaves the document as it was when the file is
  // not rich text.
  if (!box.LoadFile(file, richtext::rtfRTF)) return;
  box.setSelStart(s);
  box.setSelLength(l);
  memo.loaded = {file, now, model.revision()};
}

void saveSharedFile(richtext::RichTextBox& box, const QString& file, SharedFileMemo& memo) {
  richtext::RichTextModel& model = box.model();
  // The document and the file as we left them: writing again changes nothing.
  if (file == memo.saved.path && model.revision() == memo.saved.revision) {
    const SharedFileMemo::FileState now = SharedFileMemo::stateOf(file);
    if (now.exists && now == memo.saved.file) return;
  }
  // Written to a temporary file and renamed over the shared one, so a reader
  // on another computer never loads half a document.
  if (!box.SaveFile(file, richtext::rtfRTF)) return;
  memo.saved = {file, SharedFileMemo::stateOf(file), model.revision()};
}

bool truthy(const QString& v) {
  return v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1") ||
         v == QLatin1String("-1");
}

}  // namespace

void SharingTick(TessarinApp& app, HiddenList& settings, int& curSecond, int numSeconds, richtext::RichTextBox& box,
                 SharedFileMemo& memo, const std::function<void(const QString&)>& loadTCP,
                 const std::function<void(const QString&)>& saveTCP, const std::function<bool()>& unloaded) {
  const HiddenList::Item* row = settings.item(1);
  if (!row) return;
  const QString action = row->text;
  const QString file = row->subItem(1);
  const QString useLan = row->subItem(3), useTcp = row->subItem(4);
  // Pending events may close the window or change its row (the sharing
  // dialog): a tick that finds either goes no further.
  QPointer<richtext::RichTextBox> alive(&box);
  auto yield = [&] {
    platform::ui().doEvents();
    if (!alive || (unloaded && unloaded())) return false;
    const HiddenList::Item* now = settings.item(1);
    return now && now->text == action && now->subItem(1) == file && now->subItem(3) == useLan &&
           now->subItem(4) == useTcp;
  };
  if (app.DVLanActive() && truthy(useLan)) {
    ++curSecond;
    if (curSecond < numSeconds) return;
    curSecond = 0;
    if (action == QLatin1String("0")) return;
    if (!yield()) return;
    if (action == QLatin1String("1")) {
      if (!QFileInfo::exists(file)) return;
      loadSharedFile(box, file, memo);
    } else {
      saveSharedFile(box, file, memo);
    }
  }
  if (app.DVTcpActive() && truthy(useTcp) && action != QLatin1String("0")) {
    if (!yield()) return;
    if (action == QLatin1String("1")) {
      if (loadTCP) loadTCP(file);
    } else if (saveTCP) {
      saveTCP(file);
    }
  }
}

}  // namespace DocumentSharing
