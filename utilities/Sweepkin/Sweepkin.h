#pragma once
// Sweepkin: deletes the colour-cache files ("Speed Highlight files") that the
// settings mirror lists, with their entries, after asking, and says how many.
//
// Only entries whose key is an absolute path ending in "hts" are colour
// caches.  A listed file that is a regular file is deleted and its entry
// with it; one that is gone already loses its entry; both are counted.  A
// file that cannot be deleted keeps its entry and is not counted, and every
// other entry is left alone with its file.  Entries go from the mirror a
// batch at a time, one rewrite each; a rewrite that fails ends the run with
// the batches before it done.

#include <QString>

class CacheStore;

class Sweepkin {
 public:
  static constexpr int kBatch = 1000;

  explicit Sweepkin(CacheStore& store, int batch = kBatch) : store_(store), batch_(batch > 0 ? batch : 1) {}

  // The start-up routine: ask, purge, report.
  void Main();
  // The number the closing message gave (-1 when none was shown).
  int removed() const { return removed_; }

  // True when `key` names a colour cache this program may delete.
  static bool isCacheKey(const QString& key);

 private:
  CacheStore& store_;
  int batch_;
  int removed_ = -1;
};
