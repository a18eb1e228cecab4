/*
 * Turns registry-editor text into a tree of RegKey and back. The reader goes line by line: a key
 * line picks the current key, and a value line has its name and data decoded and set on that key.
 * A line that cannot be read is noted as a problem and skipped, so the rest of the file still
 * loads. The writer walks the tree from parent to child and picks for each value a form the reader
 * accepts, quoted text where that can hold the bytes and hex where it cannot.
 */
#include "platform/RegFile.h"

#include <QStringDecoder>
#include <optional>

namespace platform {

namespace {

constexpr char kHeader[] = "REGEDIT4";
// Hex data is wrapped once a line grows past this column, as the registry
// editor does, so that the file stays readable in a terminal.
constexpr qsizetype kWrapColumn = 76;

// Names keep every character, a leading U+FEFF included (the plain UTF-8
// conversion would drop it and could leave a name empty).
QString decodeName(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder(bytes);
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The result is a view into the same bytes, not a copy, so it is good only as long as they are. A
// line of nothing but blanks gives an empty view.
QByteArrayView trimmed(QByteArrayView v) {
  qsizetype b = 0, e = v.size();
  while (b < e && isBlank(v[b])) ++b;
  while (e > b && isBlank(v[e - 1])) --e;
  return v.sliced(b, e - b);
}

// Only v is folded to lower case, so the prefix must be passed in lower case. The folding covers A
// to Z and does not depend on the locale.
bool startsWithNoCase(QByteArrayView v, QByteArrayView prefix) {
  if (v.size() < prefix.size()) return false;
  for (qsizetype i = 0; i < prefix.size(); ++i) {
    char a = v[i], b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const QByteArray& bytes) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    // 0xC0 and 0xC1 are left out because they could only begin an overlong form of a character
    // below 0x80.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // i + extra is the last byte of the sequence and must lie inside the data before the loop
    // reads it.
    if (i + extra >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      unsigned char d = s[i + k];
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // The lead byte alone does not settle these cases: E0 80 80 is an overlong zero, and ED A0 80
    // decodes to the surrogate 0xD800.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

// A quoted string starting at v[0] == '"'.  On success `end` is the index
// after the closing quote.
std::optional<QByteArray> readQuoted(QByteArrayView v, qsizetype& end, QString& error) {
  QByteArray out;
  qsizetype i = 1;
  while (i < v.size()) {
    char c = v[i];
    if (c == '"') {
      end = i + 1;
      return out;
    }
    if (c == '\\') {
      if (i + 1 >= v.size() || (v[i + 1] != '\\' && v[i + 1] != '"')) {
        error = QStringLiteral("a backslash that escapes nothing");
        return std::nullopt;
      }
      c = v[i + 1];
      ++i;
    }
    out.append(c);
    // The limit counts the decoded bytes, so an escaped character counts once.
    if (out.size() > RegFile::kMaxValueBytes) {
      error = QStringLiteral("a text longer than %1 bytes").arg(RegFile::kMaxValueBytes);
      return std::nullopt;
    }
    ++i;
  }
  error = QStringLiteral("a text without its closing quote");
  return std::nullopt;
}

std::optional<QByteArray> readHexList(QByteArrayView v, QString& error) {
  QByteArray out;
  qsizetype i = 0;
  auto skipBlanks = [&] {
    while (i < v.size() && isBlank(v[i])) ++i;
  };
  skipBlanks();
  // Nothing after the prefix is a value of no bytes, which is allowed. After a comma, though, a
  // byte must follow, so "01," is an error.
  if (i == v.size()) return out;
  while (true) {
    skipBlanks();
    int digits = 0, byte = 0;
    // Up to three digits are taken so that "123" is seen as too long and refused, not split into
    // two bytes. A single digit is a byte of its own: "a" is 0x0a.
    while (i < v.size() && digits < 3 && hexDigit(v[i]) >= 0) {
      byte = byte * 16 + hexDigit(v[i]);
      ++digits;
      ++i;
    }
    if (digits == 0 || digits > 2) {
      error = QStringLiteral("hex data that is not a list of bytes");
      return std::nullopt;
    }
    out.append(static_cast<char>(byte));
    if (out.size() > RegFile::kMaxValueBytes) {
      error = QStringLiteral("data longer than %1 bytes").arg(RegFile::kMaxValueBytes);
      return std::nullopt;
    }
    skipBlanks();
    if (i == v.size()) return out;
    if (v[i] != ',') {
      error = QStringLiteral("hex data that is not a list of bytes");
      return std::nullopt;
    }
    ++i;
  }
}

std::optional<RegValue> readData(QByteArrayView data, QString& error) {
  if (data.startsWith('"')) {
    qsizetype end = 0;
    auto text = readQuoted(data, end, error);
    if (!text) return std::nullopt;
    if (!trimmed(data.sliced(end)).isEmpty()) {
      error = QStringLiteral("text after the closing quote");
      return std::nullopt;
    }
    // The bytes are kept without a terminating zero; none is added here.
    return RegValue{RegType::Sz, *text};
  }
  if (startsWithNoCase(data, "dword:")) {
    QByteArrayView digits = trimmed(data.sliced(6));
    quint32 n = 0;
    bool good = !digits.isEmpty() && digits.size() <= 8;
    for (char c : digits) {
      int d = hexDigit(c);
      if (d < 0) good = false;
      // A bad digit or a ninth one does not stop the loop. The unsigned sum may wrap then, but it
      // is thrown away because `good` is already false.
      n = n * 16 + static_cast<quint32>(d < 0 ? 0 : d);
    }
    if (!good) {
      error = QStringLiteral("a dword that is not one to eight hex digits");
      return std::nullopt;
    }
    return RegValue::dword(n);
  }
  RegType type = RegType::None;
  qsizetype skip = 0;
  if (startsWithNoCase(data, "hex:")) {
    type = RegType::Binary;
    skip = 4;
  } else if (startsWithNoCase(data, "hex(2):")) {
    type = RegType::ExpandSz;
    skip = 7;
  } else if (startsWithNoCase(data, "hex(1):")) {
    type = RegType::Sz;
    skip = 7;
  } else if (startsWithNoCase(data, "hex(")) {
    // Reached only after hex(1) and hex(2) have been tried, so this test has to stay below them or
    // it would refuse those as well.
    error = QStringLiteral("a value type that is not kept");
    return std::nullopt;
  } else if (data == "-") {
    error = QStringLiteral("a deletion, which a settings file cannot hold");
    return std::nullopt;
  } else {
    error = QStringLiteral("data that is neither text, dword nor hex");
    return std::nullopt;
  }
  auto bytes = readHexList(data.sliced(skip), error);
  if (!bytes) return std::nullopt;
  return RegValue{type, *bytes};
}

// Reads physical lines: LF ends a line, a CR before it is dropped by trimming.
class LineReader {
 public:
  explicit LineReader(QByteArrayView data) : data_(data) {}
  // A last line without LF is still given, and a LF at the very end does not produce one more
  // empty line. The view handed out points into the data, which must outlive the reader.
  bool next(QByteArrayView& line) {
    if (pos_ >= data_.size()) return false;
    qsizetype nl = data_.indexOf('\n', pos_);
    qsizetype end = nl < 0 ? data_.size() : nl;
    line = data_.sliced(pos_, end - pos_);
    pos_ = nl < 0 ? data_.size() : nl + 1;
    ++number_;
    return true;
  }
  int number() const { return number_; }

 private:
  QByteArrayView data_;
  qsizetype pos_ = 0;
  int number_ = 0;
};

// The reverse of the unescaping in readQuoted; the two must cover the same two characters.
QByteArray escaped(const QByteArray& bytes) {
  QByteArray out;
  out.reserve(bytes.size() + 2);
  for (char c : bytes) {
    if (c == '\\' || c == '"') out.append('\\');
    out.append(c);
  }
  return out;
}

// A line break would end the line in the middle of the text, and bytes that are not UTF-8 would
// spoil the file as text. Such values go out as hex(1) and still come back as Sz.
bool quotable(const QByteArray& bytes) {
  for (char c : bytes) {
    if (c == '\0' || c == '\r' || c == '\n') return false;
  }
  return isValidUtf8(bytes);
}

void writeHex(QByteArray& out, qsizetype lineStart, const QByteArray& bytes) {
  static const char digits[] = "0123456789abcdef";
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    out.append(digits[b >> 4]);
    out.append(digits[b & 15]);
    // No comma may follow the last byte, as readHexList would then expect another.
    if (i + 1 == bytes.size()) break;
    out.append(',');
    // Breaks come only after a comma, so a byte is never split. A continuation line holds 25
    // bytes: 2 blanks and 25 * 3 characters make 77, the first count above 76.
    if (out.size() - lineStart > kWrapColumn) {
      out.append("\\\n  ");
      // Moved back by two so that the indent counts towards the width of the new line.
      lineStart = out.size() - 2;
    }
  }
}

void writeValue(QByteArray& out, const RegEntry& entry) {
  const qsizetype lineStart = out.size();
  // An empty name is the key's default value, written as a bare @.
  if (entry.name.isEmpty())
    out.append('@');
  else
    out.append('"').append(escaped(entry.name.toUtf8())).append('"');
  out.append('=');
  const RegValue& v = entry.value;
  switch (v.type) {
    case RegType::Sz:
      if (quotable(v.data)) {
        out.append('"').append(escaped(v.data)).append('"');
      } else {
        out.append("hex(1):");
        writeHex(out, lineStart, v.data);
      }
      break;
    case RegType::ExpandSz:
      out.append("hex(2):");
      writeHex(out, lineStart, v.data);
      break;
    case RegType::Dword:
      // Padded to eight digits, so 255 is written as 000000ff.
      out.append("dword:").append(QByteArray::number(v.toDword(), 16).rightJustified(8, '0'));
      break;
    case RegType::Binary:
    case RegType::None:
      out.append("hex:");
      writeHex(out, lineStart, v.data);
      break;
  }
  out.append('\n');
}

// The heading is written even for a key without values, so empty keys survive a round trip. Each
// child gets its whole path, since a key line stands on its own when it is read.
void writeKey(QByteArray& out, const RegKey& key, const QByteArray& path) {
  out.append('[').append(path).append("]\n");
  for (const RegEntry& entry : key.values()) writeValue(out, entry);
  out.append('\n');
  for (const RegKey& child : key.children()) writeKey(out, child, path + '\\' + child.name().toUtf8());
}

}  // namespace

RegParseResult RegFile::parse(const QByteArray& bytes) {
  RegParseResult result;
  QByteArrayView data(bytes);
  if (data.size() > kMaxFileBytes) {
    result.problems << QStringLiteral("the file is larger than %1 bytes; the rest was not read")
                           .arg(kMaxFileBytes);
    data = data.first(kMaxFileBytes);
    // Cut back to the last whole line, so that half a value is not taken for a complete one.
    // Without any line break nothing is left to read.
    qsizetype lastBreak = data.lastIndexOf('\n');
    data = data.first(lastBreak < 0 ? 0 : lastBreak + 1);
  }
  // The UTF-8 byte order mark would otherwise keep the first line from matching the header.
  if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);

  LineReader lines(data);
  QByteArrayView line;
  // A file of nothing but bad lines must not make a list as long as itself.
  constexpr qsizetype kMaxProblems = 100;
  qsizetype unlisted = 0;
  // Problems beyond the limit are only counted and end up in one closing entry: 130 bad lines give
  // 100 entries and "30 more lines".
  auto problem = [&](int at, const QString& what) {
    if (result.problems.size() < kMaxProblems)
      result.problems << QStringLiteral("line %1: %2").arg(at).arg(what);
    else
      ++unlisted;
  };
  bool first = true;
  RegKey* current = nullptr;
  while (lines.next(line)) {
    const int at = lines.number();
    if (line.size() > kMaxLineBytes) {
      problem(at, QStringLiteral("a line longer than %1 bytes").arg(kMaxLineBytes));
      first = false;
      continue;
    }
    QByteArrayView t = trimmed(line);
    if (first) {
      first = false;
      if (t == kHeader) continue;
      // There is no `continue` here: the line is reported and then read like any other, so a file
      // that begins straight with a key loses nothing.
      problem(at, QStringLiteral("the file does not start with \"REGEDIT4\""));
    }
    if (t.isEmpty() || t[0] == ';') continue;

    if (t[0] == '[') {
      // Cleared before the key line is checked. If it turns out bad, the values below it are
      // reported and not put into the key that came before.
      current = nullptr;
      if (!t.endsWith(']') || t.size() < 2) {
        problem(at, QStringLiteral("a key line without its closing bracket"));
        continue;
      }
      QStringList path;
      bool tooDeep = false;
      const QByteArrayView inner = t.sliced(1, t.size() - 2);
      // `from` ends at inner.size() + 1, which is what stops the loop: for A\B it goes 0, 2, 4.
      // Empty parts are passed over, so doubled or outer backslashes do no harm.
      for (qsizetype from = 0; from <= inner.size();) {
        qsizetype to = inner.indexOf('\\', from);
        if (to < 0) to = inner.size();
        const QByteArrayView part = inner.sliced(from, to - from);
        from = to + 1;
        if (part.isEmpty()) continue;
        if (path.size() == kMaxKeyDepth) {
          tooDeep = true;
          break;
        }
        path << decodeName(part);
      }
      if (tooDeep) {
        problem(at, QStringLiteral("a key more than %1 levels deep").arg(kMaxKeyDepth));
      } else if (path.isEmpty()) {
        problem(at, QStringLiteral("a key without a name"));
      } else {
        current = &result.root.ensure(path);
      }
      continue;
    }

    if (t[0] != '"' && t[0] != '@') {
      problem(at, QStringLiteral("a line that is neither a key nor a value"));
      continue;
    }
    QString error;
    QString name;
    // Right for @, whose name stays empty; for a quoted name readQuoted moves it past the closing
    // quote.
    qsizetype end = 1;
    if (t[0] == '"') {
      auto raw = readQuoted(t, end, error);
      if (!raw) {
        problem(at, error);
        continue;
      }
      name = decodeName(*raw);
    }
    QByteArrayView rest = trimmed(t.sliced(end));
    if (!rest.startsWith('=')) {
      problem(at, QStringLiteral("a value name without \"=\""));
      continue;
    }
    QByteArrayView dataPart = trimmed(rest.sliced(1));
    // Hex data may go on over several lines, each but the last ending in a
    // backslash.
    QByteArray joined;
    bool unfinished = false;
    // Only hex data goes on over lines. Continuation lines advance the reader's count, so a
    // problem is reported under `at`, the line where the value began.
    if (startsWithNoCase(dataPart, "hex") && dataPart.endsWith('\\')) {
      joined = dataPart.chopped(1).toByteArray();
      QByteArrayView more;
      while (true) {
        if (!lines.next(more)) {
          unfinished = true;
          break;
        }
        QByteArrayView piece = trimmed(more);
        const bool goesOn = piece.endsWith('\\');
        joined.append(goesOn ? piece.chopped(1) : piece);
        if (joined.size() > kMaxLineBytes) {
          unfinished = true;
          break;
        }
        if (!goesOn) break;
      }
      // dataPart now looks into `joined`, which is why that is declared outside this block: it
      // must live until readData is done.
      dataPart = joined;
    }
    if (unfinished) {
      problem(at, QStringLiteral("hex data that does not end"));
      continue;
    }
    auto value = readData(dataPart, error);
    if (!value) {
      problem(at, error);
      continue;
    }
    if (!current) {
      problem(at, QStringLiteral("a value before the first key"));
      continue;
    }
    current->setValue(name, *value);
  }
  // `first` is still set only when not a single line was read.
  if (first) result.problems << QStringLiteral("the file is empty");
  if (unlisted > 0) result.problems << QStringLiteral("%1 more lines that could not be read").arg(unlisted);
  return result;
}

// Only the keys below the root are written; the root has no line of its own, so its name and
// values do not appear.
QByteArray RegFile::write(const RegKey& root) {
  QByteArray out(kHeader);
  out.append("\n\n");
  for (const RegKey& key : root.children()) writeKey(out, key, key.name().toUtf8());
  return out;
}

// A backslash would split the name into two keys, and a line break would cut the key line. A
// closing bracket is fine, because parse takes the last one on the line as the end.
bool RegFile::validKeyName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('\n')) &&
         !name.contains(QLatin1Char('\r'));
}

// Quotes and backslashes are allowed because writeValue escapes them, and an empty name stands for
// the default value.
bool RegFile::validValueName(const QString& name) {
  return !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

// The size limit matches the one the reader enforces, so a value that passes can be read back. A
// dword must be exactly four bytes, and a value without a type is never storable.
bool RegFile::storable(const RegValue& value) {
  switch (value.type) {
    case RegType::Sz:
    case RegType::ExpandSz:
    case RegType::Binary:
      return value.data.size() <= kMaxValueBytes;
    case RegType::Dword:
      return value.data.size() == 4;
    case RegType::None:
      break;
  }
  return false;
}

}  // namespace platform
