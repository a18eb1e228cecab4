#pragma once
// Wordrake, the dictionary sorter: rewrites "zt32data.dic" in the program
// folder with each distinct line once, sorted with letter case ignored
// (Unicode folding; lines that differ only in case are kept, in the order of
// their exact text), without empty lines, in the encoding it was read in,
// each line ended by CR LF.  It has no window to show: its load does the work.
// A missing dictionary is left alone; one that cannot be written stays as it
// was; one that changed while it was sorted is sorted again, so a word added
// in the meantime is kept.

#include <QByteArray>
#include <QString>
#include <QStringList>

class DictionaryFile;

class Wordrake {
 public:
  static constexpr int kAttempts = 5;

  explicit Wordrake(DictionaryFile& file) : file_(file) {}

  // Sorts the dictionary at `path` (the program folder's when empty).
  void Form_Load(const QString& path = {});
  // True when the dictionary was rewritten (or already was in order).
  bool sorted() const { return sorted_; }

  // The sorted dictionary for `bytes`, in the same encoding.
  static QByteArray rake(const QByteArray& bytes);
  // The order of the list: folded text first, the exact text on a tie.
  static QStringList sortedLines(QStringList lines);

 private:
  DictionaryFile& file_;
  bool sorted_ = false;
};
