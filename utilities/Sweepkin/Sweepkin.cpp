/*
 * Asks first, then walks the listed entries once, deleting each file before its key is queued for
 * removal from the list. Because of that order, a run broken off in between leaves an entry whose
 * file is missing, and the next run clears and counts it.
 */
#include "utilities/Sweepkin/Sweepkin.h"

#include <QStringList>

#include "platform/Services.h"
#include "utilities/Sweepkin/CacheStore.h"

namespace {
const QString kNone = QStringLiteral("No Speed Highlight files exist.");
}

bool Sweepkin::isCacheKey(const QString& key) {
  return key.startsWith(QLatin1Char('/')) && key.endsWith(QLatin1String("hts"), Qt::CaseInsensitive);
}

void Sweepkin::Main() {
  platform::Ui& ui = platform::ui();
  const int answer = ui.msgBox(
      QStringLiteral("This program will remove all Speed Highlight files from your computer.  Unless they have been "
                     "backed up, they cannot be recovered.  Are you sure you want to do this?"),
      platform::vbYesNo | platform::vbCritical, QStringLiteral("Sweepkin"));
  if (answer != platform::vbYes) return;

  const auto entries = store_.entries();
  if (!entries || entries->isEmpty()) {
    ui.msgBox(kNone);
    return;
  }
  int count = 0;
  QStringList batch;
  // An empty batch counts as success, so the last call causes no rewrite when nothing is queued.
  const auto flush = [&] {
    const bool ok = batch.isEmpty() || store_.removeEntries(batch);
    batch.clear();
    return ok;
  };
  for (const auto& entry : *entries) {
    const QString& path = entry.first;
    if (!isCacheKey(path)) continue;
    switch (store_.node(path)) {
      case CacheStore::Node::Regular:
        if (!store_.remove(path)) continue;
        break;
      case CacheStore::Node::Missing:
        break;
      case CacheStore::Node::Other:
        continue;
    }
    batch << path;
    ++count;
    // With a batch of 1000 and 2500 entries to remove, this flushes twice and the call after the
    // loop takes the last 500.
    if (batch.size() >= batch_ && !flush()) {
      ui.msgBox(kNone);
      return;
    }
  }
  if (!flush()) {
    ui.msgBox(kNone);
    return;
  }
  removed_ = count;
  ui.msgBox(QString::number(count) + QStringLiteral(" files were removed."));
}
