#pragma once
// The pieces of INI syntax that the per-key reader (ProfileString) and the
// index (ProfileFile) must read alike, so that both answer the same for the
// same text.

#include <QString>
#include <QStringView>

namespace platform::profile {

// Files bigger than this are not read at all: no INI file the suite meets comes
// near it, and a stray huge file must not take the program's memory with it.
inline constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

inline bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Without the blanks and tabs around it.
inline QStringView trimmed(QStringView s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// Without one pair of matching quotes around it.
inline QStringView unquoted(QStringView v) {
  if (v.size() >= 2) {
    QChar first = v.front();
    if ((first == u'"' || first == u'\'') && v.back() == first) return v.mid(1, v.size() - 2);
  }
  return v;
}

// What a buffer of bufferSize characters holds: bufferSize-1 of them.
inline QString cut(QStringView s, int bufferSize) {
  if (bufferSize <= 1) return QString();
  return s.left(bufferSize - 1).toString();
}

// The answer for a missing section or key: the default without its trailing
// blanks, cut as a value is.
inline QString defaultResult(const QString& defaultValue, int bufferSize) {
  QStringView d(defaultValue);
  qsizetype e = d.size();
  while (e > 0 && isBlank(d[e - 1])) --e;
  return cut(d.left(e), bufferSize);
}

}  // namespace platform::profile
