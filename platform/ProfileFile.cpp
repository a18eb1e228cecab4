/*
 * Indexes INI text in one pass so that later lookups are hash searches. Section and key names are
 * trimmed and case-folded both when stored and when looked up, and the two sides must keep doing
 * this alike or lookups miss. The first section and the first key of a name win at indexing time,
 * so find has no duplicates to consider.
 */
#include "platform/ProfileFile.h"

#include <QFile>

#include "platform/ProfileSyntax.h"
#include "platform/TextFile.h"

namespace platform {

namespace {

using namespace profile;

// Names are matched as the per-key reader matches them: case-insensitively,
// which for Qt is a comparison of case-folded characters.
QString folded(QStringView s) { return s.toString().toCaseFolded(); }

}  // namespace

ProfileFile ProfileFile::fromText(const QString& text) {
  ProfileFile file;
  file.exists_ = true;
  const QStringView all(text);
  const qsizetype n = all.size();
  Section* current = nullptr;  // null outside a section, or in a repeated one
  qsizetype pos = 0;
  while (pos < n) {
    qsizetype end = pos;
    while (end < n && all[end] != u'\r' && all[end] != u'\n') ++end;
    const QStringView line = trimmed(all.mid(pos, end - pos));
    // CR LF counts as one line end and a lone CR or LF as one too: in "A\r\nB" the first line ends
    // at 1 and the next starts at 3.
    pos = end < n ? end + ((all[end] == u'\r' && end + 1 < n && all[end + 1] == u'\n') ? 2 : 1) : n;
    if (line.isEmpty() || line.front() == u';') continue;
    if (line.front() == u'[') {
      // A line with "[" but no "]" is not a header. It falls through to the key handling and
      // leaves the current section in force.
      const qsizetype close = line.indexOf(u']');
      if (close >= 0) {
        const QStringView name = trimmed(line.mid(1, close - 1));
        const QString key = folded(name);
        if (file.sections_.contains(key)) {
          // Only the first section of a name is ever searched.
          current = nullptr;
        } else {
          // The pointer into the hash stays good because nothing more is inserted into sections_
          // until a later header, which replaces the pointer.
          current = &file.sections_[key];
          file.sectionOrder_.append(name.toString());
        }
        continue;
      }
    }
    if (!current) continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue;
    const QStringView name = trimmed(line.left(eq));
    if (name.isEmpty()) continue;
    const QString key = folded(name);
    // insert would overwrite an earlier value, so the check is what makes the first key win.
    if (!current->values.contains(key))
      current->values.insert(key, unquoted(trimmed(line.mid(eq + 1))).toString());
  }
  return file;
}

ProfileFile ProfileFile::read(const QString& path) {
  QFile f(path);
  // The size is tested after opening, and the read is bounded as well in case the file grows in
  // between.
  if (path.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxFileBytes) return {};
  return fromText(decodeText(f.read(kMaxFileBytes)));
}

// An empty key is refused, as fromText stores none, but an empty section name is valid and finds
// "[]".
std::optional<QString> ProfileFile::find(const QString& section, const QString& key) const {
  const QStringView wantedKey = trimmed(key);
  if (wantedKey.isEmpty()) return std::nullopt;
  const auto s = sections_.constFind(folded(trimmed(section)));
  if (s == sections_.cend()) return std::nullopt;
  const auto v = s->values.constFind(folded(wantedKey));
  if (v == s->values.cend()) return std::nullopt;
  return *v;
}

QString ProfileFile::value(const QString& section, const QString& key, const QString& defaultValue,
                           int bufferSize) const {
  if (auto found = find(section, key)) return cut(*found, bufferSize);
  return defaultResult(defaultValue, bufferSize);
}

bool ProfileFile::hasSection(const QString& section) const {
  return sections_.contains(folded(trimmed(section)));
}

}  // namespace platform
