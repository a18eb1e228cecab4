/*
 * Cuts an index text into records of equal length and tests the file names that records give.
 */
#include "dialogs/GalleryIndex.h"

#include "platform/Paths.h"
#include "platform/TextFile.h"

GalleryIndex ReadGalleryIndex(const QString& text, int lines) {
  GalleryIndex index;
  platform::LineInput input(text);
  while (!input.atEnd()) {
    QStringList record;
    for (int i = 0; i < lines; ++i) {
      if (input.atEnd()) {
        // With four lines to a record, six lines give one record; the last two are dropped.
        index.complete = false;
        return index;
      }
      record << input.readLine();
    }
    index.records << record;
  }
  return index;
}

bool IsGalleryFileName(const QString& name) { return platform::isSafeName(name) && !platform::isAbsolutePath(name); }
