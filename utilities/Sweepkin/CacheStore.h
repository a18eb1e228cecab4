#pragma once
// What Sweepkin works on: the colour-cache files and their list, section
// HTS of the settings mirror.  The real form is the file system and the
// mirror; a test gives one that fails where it wants.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class CacheStore {
 public:
  virtual ~CacheStore() = default;

  enum class Node { Missing, Regular, Other };
  // What `path` names, without following a link (a link is Other).
  virtual Node node(const QString& path);
  // Deletes the file; false when it could not be deleted.
  virtual bool remove(const QString& path);

  // The list's (key, value) entries in stored order; nullopt when it cannot be read.
  virtual std::optional<QList<QPair<QString, QString>>> entries();
  // Deletes the entries of these keys in one rewrite; false when it failed.
  virtual bool removeEntries(const QStringList& keys);
};
