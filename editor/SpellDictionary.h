#pragma once
// The spelling dictionary: a plain word list, one word a line in any letter
// case.  The checker holds its words upper-cased in a hash set for lookups
// and the lines as they stand, sorted, for the suggestions; a new word is
// appended to the file as one line in the file's own encoding.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/TextFile.h"

class SpellDictionary {
 public:
  // Reads the file; nullopt and a message for the user when it cannot be
  // read or is not a word list (a binary file).
  static std::optional<SpellDictionary> load(const QString& path, QString* error = nullptr);

  bool contains(const QString& upperWord) const { return words_.contains(upperWord); }
  // The lines, sorted as a sorted list box sorts them (letter case ignored).
  const QStringList& suggestions() const { return sorted_; }
  // The entry a list box's keyboard search lands on for `typed`: the first
  // one that begins with the longest beginning of `typed` any entry has; -1
  // when not even its first letter starts an entry.
  int nearest(const QString& typed) const;

  // Appends `word` as one line to the file at `path`; false when it could not
  // be written.
  bool append(const QString& path, const QString& word) const;

 private:
  QSet<QString> words_;
  QStringList sorted_;
  platform::Encoding encoding_ = platform::Encoding::Utf8;
};

// The words of `text` the dictionary does not hold, upper-cased, in text
// order, a word as often as it occurs.  Characters below 32 count as blanks;
// a word is a run of characters other than the blank, the end of the text
// ending the last one.  Each is cleaned first: one trailing ".", ",", "!" or
// ">" dropped, then one leading "<", then one leading "/".
QStringList WrongWords(const QString& text, const SpellDictionary& dictionary);
// One word cleaned and upper-cased as above.
QString CleanWord(QStringView word);
