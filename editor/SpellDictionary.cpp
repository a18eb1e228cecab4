/*
 * Turns a word list file into an upper-cased set and a sorted list, then answers from them which
 * words of a text are missing and which entry lies nearest to a typed beginning. load must come
 * first, since it fills both from one decoding and notes the encoding that append later writes
 * with. WrongWords cuts the text at blanks, and CleanWord upper-cases each piece so that it can
 * match the set's keys.
 */
#include "editor/SpellDictionary.h"

#include <QFile>
#include <algorithm>

namespace {

bool lessNoCase(const QString& a, const QString& b) {
  const int c = a.compare(b, Qt::CaseInsensitive);
  // Entries equal but for letter case fall back to the plain comparison, so "Apple" comes before
  // "apple" wherever they stood in the file.
  return c != 0 ? c < 0 : a < b;
}

}  // namespace

std::optional<SpellDictionary> SpellDictionary::load(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("The dictionary ") + path + QStringLiteral(" could not be read.");
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  // A word list holds no NUL bytes; anything that does is some other file
  // put in its place.
  if (bytes.contains('\0')) {
    if (error) *error = QStringLiteral("The dictionary ") + path + QStringLiteral(" is not a word list.");
    return std::nullopt;
  }
  SpellDictionary d;
  const QString text = platform::decodeText(bytes, &d.encoding_);
  d.sorted_ = platform::splitLines(text);
  d.words_.reserve(d.sorted_.size());
  for (const QString& line : d.sorted_) d.words_.insert(line.toUpper());
  std::sort(d.sorted_.begin(), d.sorted_.end(), lessNoCase);
  return d;
}

int SpellDictionary::nearest(const QString& typed) const {
  int found = -1;
  for (qsizetype n = 1; n <= typed.size(); ++n) {
    const QStringView prefix = QStringView(typed).left(n);
    const auto it = std::lower_bound(sorted_.begin(), sorted_.end(), prefix, [](const QString& entry, QStringView p) {
      return QStringView(entry).compare(p, Qt::CaseInsensitive) < 0;
    });
    // With entries "car" and "cat", typing "cab" finds "car" for "c" and for "ca"; "cab" itself
    // sorts before "car", which does not begin with it, so the loop stops and index 0 stands. A
    // longer beginning cannot match where a shorter one failed.
    if (it == sorted_.end() || !it->startsWith(prefix, Qt::CaseInsensitive)) break;
    found = static_cast<int>(it - sorted_.begin());
  }
  return found;
}

bool SpellDictionary::append(const QString& path, const QString& word) const {
  QFile file(path);
  // Opened for both so that the last byte can be read and the old content stays; only the file
  // changes, not the loaded set and list.
  if (!file.open(QIODevice::ReadWrite)) return false;
  // A last line without its break would run into the new word.
  QByteArray line;
  if (file.size() > 0) {
    file.seek(file.size() - 1);
    const QByteArray tail = file.read(1);
    const char last = tail.isEmpty() ? '\n' : tail[0];
    if (last != '\n' && last != '\r') line += "\r\n";
  }
  line += platform::encodeText(word, encoding_) + "\r\n";
  file.seek(file.size());
  return file.write(line) == line.size() && file.flush();
}

QString CleanWord(QStringView word) {
  if (!word.isEmpty()) {
    const QChar last = word.back();
    if (last == u'.' || last == u',' || last == u'!' || last == u'>') word.chop(1);
  }
  if (word.startsWith(u'<')) word = word.mid(1);
  if (word.startsWith(u'/')) word = word.mid(1);
  return word.toString().toUpper();
}

QStringList WrongWords(const QString& text, const SpellDictionary& dictionary) {
  QStringList wrong;
  const qsizetype n = text.size();
  qsizetype start = 0;
  // Runs one step past the end so that a last word with no blank after it is closed too.
  for (qsizetype i = 0; i <= n; ++i) {
    if (i < n && text[i].unicode() > 32) continue;
    if (i > start) {
      const QString word = CleanWord(QStringView(text).mid(start, i - start));
      if (!word.isEmpty() && !dictionary.contains(word)) wrong << word;
    }
    start = i + 1;
  }
  return wrong;
}
