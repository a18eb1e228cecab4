#pragma once
// The dictionary as Wordrake reads and replaces it.  A replacement is written
// to a temporary file beside the dictionary and put in its place by a rename,
// and only when the dictionary still holds what was read: a word the spell
// checker appended in the meantime is never written over.  A test gives a
// form that fails or appends where it wants.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

class DictionaryFile {
 public:
  virtual ~DictionaryFile() = default;

  // The dictionary's bytes; nullopt when it cannot be read (a missing file too).
  virtual std::optional<QByteArray> read(const QString& path);

  enum class Replaced {
    Done,
    Changed,  // the dictionary no longer holds `expected`; nothing was written
    Failed,   // nothing was written
  };
  Replaced replaceIfUnchanged(const QString& path, const QByteArray& expected, const QByteArray& replacement);

 protected:
  // Writes the new contents into the temporary file.
  virtual bool write(QFile& temporary, const QByteArray& bytes);
  // Between writing the temporary file and comparing (tests append here).
  virtual void beforeCompare(const QString& /*path*/) {}
};
