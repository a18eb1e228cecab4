#include "editor/TokenizeTags.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/BigPages.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

namespace {

// The same scan runs over UTF-16 text (TokenizeText) and over the raw bytes of
// a UTF-8 or Windows-1252 file (TokenizeTags): the characters it looks at are
// all ASCII, and in both encodings an ASCII byte always is that character.
qsizetype findChar(const char* p, qsizetype from, qsizetype n, char c) {
  const void* hit = std::memchr(p + from, c, static_cast<size_t>(n - from));
  return hit ? static_cast<const char*>(hit) - p : -1;
}

qsizetype findChar(const char16_t* p, qsizetype from, qsizetype n, char16_t c) {
  qsizetype hit = QStringView(p + from, n - from).indexOf(QChar(c));
  return hit < 0 ? -1 : from + hit;
}

// The length of the first character of a tag text, which a closing tag's
// token leaves out: a whole UTF-8 sequence or surrogate pair, so that no half
// character is ever written.
qsizetype firstCharLength(const char* p, qsizetype n, bool utf8) {
  qsizetype length = 1;
  if (utf8)
    while (length < n && (static_cast<unsigned char>(p[length]) & 0xC0) == 0x80) ++length;
  return length;
}

qsizetype firstCharLength(const char16_t* p, qsizetype n, bool) {
  return n > 1 && QChar::isHighSurrogate(p[0]) && QChar::isLowSurrogate(p[1]) ? 2 : 1;
}

// The first CR or LF in p[from, n), or n.  Sixteen bytes at a time where the
// processor allows: a page with LF breaks is rejoined while its tokens are
// written, so every text and tag is looked through for breaks.
qsizetype findBreak(const char* p, qsizetype from, qsizetype n) {
  qsizetype i = from;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
    if (mask != 0) return i + __builtin_ctz(static_cast<unsigned>(mask));
  }
#endif
  for (; i < n; ++i)
    if (p[i] == '\r' || p[i] == '\n') return i;
  return n;
}

// The token file grows through a raw pointer: a token is a few short copies,
// and the bookkeeping of a container append per copy cost more than the copies.
// With `Join`, the source's lines are joined as JoinInputLines joins them
// while they are copied: every CR, LF or CR LF is written as CR LF.  A break
// never spans two copies, since the characters that cut copies apart ("<",
// ">" and blanks) are never part of one.
template <typename S, typename C, bool Join>
class TokenWriter {
 public:
  static constexpr bool kJoins = Join;
  TokenWriter(S& out, qsizetype expected) : out_(out) {
    const bool fresh = out_.capacity() < expected;
    out_.resize(expected);
    if constexpr (std::is_same_v<S, QByteArray>)
      if (fresh) platform::preferBigPages(out_);
    data_ = reinterpret_cast<C*>(out_.data());
  }
  void reserve(qsizetype more) {
    if (length_ + more <= out_.size()) return;
    out_.resize(std::max(out_.size() * 2, length_ + more));
    data_ = reinterpret_cast<C*>(out_.data());
  }
  void put(C c) { data_[length_++] = c; }
  // With `Join`: the text the copies come from, whose next break is kept at
  // hand, so that a copy without a break (nearly all of them) costs one
  // comparison more.  Copies come in the text's order; a break in text that
  // is skipped (an unwritten tag) is passed over at the next copy.
  void joinFrom(const C* text, qsizetype n) {
    text_ = text;
    textLength_ = n;
    nextBreak_ = findBreak(text, 0, n);
  }
  // Writes at most twice `n` characters (every one a lone break).
  void put(const C* p, qsizetype n) {
    if constexpr (Join) {
      qsizetype at = p - text_;
      const qsizetype end = at + n;
      if (nextBreak_ < at) nextBreak_ = findBreak(text_, at, textLength_);
      while (nextBreak_ < end) {
        copy(text_ + at, nextBreak_ - at);
        lineBreak();
        at = nextBreak_ + 1;
        if (text_[nextBreak_] == C('\r') && at < end && text_[at] == C('\n')) ++at;
        nextBreak_ = findBreak(text_, at, textLength_);
      }
      copy(text_ + at, end - at);
    } else {
      copy(p, n);
    }
  }
  void lineBreak() {
    put(C('\r'));
    put(C('\n'));
  }
  void finish() { out_.resize(length_); }

 private:
  void copy(const C* p, qsizetype n) {
    std::memcpy(data_ + length_, p, static_cast<size_t>(n) * sizeof(C));
    length_ += n;
  }

  S& out_;
  C* data_ = nullptr;
  qsizetype length_ = 0;
  const C* text_ = nullptr;
  qsizetype textLength_ = 0;
  qsizetype nextBreak_ = 0;
};

// One tag's text (the characters strictly between "<" and ">") as its token
// lines.
template <typename W, typename C>
void writeTag(W& w, const C* tag, qsizetype n, bool utf8) {
  // At most: every blank or lone break becomes a line break, plus "{", " ["
  // and "]".
  w.reserve(2 * n + 8);
  if (n == 0 || tag[0] == C('\r') || (W::kJoins && tag[0] == C('\n'))) {
    w.put(C('\\'));
    w.put(C('n'));
    w.lineBreak();
    return;
  }
  qsizetype blank = findChar(tag, 0, n, C(' '));
  if (blank < 0) {
    if (findChar(tag, 0, n, C('/')) >= 0) {
      const qsizetype first = firstCharLength(tag, n, utf8);
      w.put(C('}'));
      w.put(tag + first, n - first);
    } else {
      w.put(C('{'));
      w.put(tag, n);
    }
    w.lineBreak();
    return;
  }
  // Words are cut at every blank; two blanks in a row give an empty word, a
  // blank at the very end adds none.
  w.put(C('{'));
  w.put(tag, blank);
  w.put(C(' '));
  w.put(C('['));
  w.lineBreak();
  qsizetype start = blank + 1;
  while (start < n) {
    qsizetype next = findChar(tag, start, n, C(' '));
    if (next < 0) next = n;
    w.put(tag + start, next - start);
    w.lineBreak();
    start = next + 1;
  }
  w.put(C(']'));
  w.lineBreak();
}

// Tokenizes a joined text into `out`; the position of a "<" without a ">"
// after it, or -1.  `utf8` says that bytes are UTF-8 rather than Windows-1252.
template <bool Join, typename C, typename S>
qsizetype tokenize(const C* p, qsizetype n, S& out, bool utf8) {
  // Tokens are about as long as their sources; word lists add a few
  // characters per tag (a page full of tags gets a sixth more).  Room that
  // is not written costs no memory, a second buffer would.
  TokenWriter<S, C, Join> w(out, n + n / 4 + 16);
  if constexpr (Join) w.joinFrom(p, n);
  qsizetype start = 0;
  qsizetype stopped = -1;
  for (;;) {
    qsizetype open = findChar(p, start, n, C('<'));
    if (open < 0) break;  // the text after the last tag is not written
    if (open > start) {
      w.reserve(2 * (open - start) + 2);
      w.put(p + start, open - start);
      w.lineBreak();
    }
    qsizetype close = findChar(p, open + 1, n, C('>'));
    if (close < 0) {
      stopped = open;
      break;
    }
    writeTag(w, p + open + 1, close - open - 1, utf8);
    start = close + 1;
  }
  w.finish();
  return stopped;
}

// Whether the bytes of a file have a line break other than CR LF, which
// JoinInputLines would rewrite.  Found break by break rather than byte by
// byte: a page that is CR LF throughout is tokenized as it stands.  The
// closing line break JoinInputLines adds never reaches the token file (it
// stands after the last tag).
bool needsJoining(QByteArrayView in) {
  const char* p = in.data();
  const qsizetype n = in.size();
  qsizetype i = 0;
  for (;;) {
    const qsizetype lf = findChar(p, i, n, '\n');
    const qsizetype cr = findChar(p, i, lf < 0 ? n : lf, '\r');
    if (cr >= 0 && cr + 1 < n && p[cr + 1] == '\n') {
      i = cr + 2;  // a CR LF, and no other break before it
      continue;
    }
    return cr >= 0 || lf >= 0;
  }
}

// Where a position of the file's bytes stands once its lines are joined:
// the joined offset (every lone CR or LF grew by one) and the line, from 1.
struct JoinedPosition {
  qsizetype grown = 0;
  int line = 1;
};
JoinedPosition joinedPosition(QByteArrayView before) {
  JoinedPosition at;
  const char* p = before.data();
  const qsizetype n = before.size();
  for (qsizetype i = findBreak(p, 0, n); i < n; i = findBreak(p, i + 1, n)) {
    ++at.line;
    if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
      ++i;
    else
      ++at.grown;
  }
  return at;
}

// The input and token buffers of the last run, kept for the next one: a page
// tokenized again and again (every element dialog, check and preview does
// it) then reuses memory that is already mapped instead of faulting in and
// zeroing fresh pages each time.  Buffers past kKeptBufferBytes are let go.
constexpr qsizetype kKeptBufferBytes = 32LL * 1024 * 1024;

class KeptBuffers {
 public:
  static KeptBuffers& instance() {
    static KeptBuffers kept;
    return kept;
  }
  void take(QByteArray& input, QByteArray& tokens) {
    std::lock_guard lock(mutex_);
    input.swap(input_);
    tokens.swap(tokens_);
  }
  void keep(QByteArray& input, QByteArray& tokens) {
    std::lock_guard lock(mutex_);
    keepOne(input_, input);
    keepOne(tokens_, tokens);
  }

 private:
  static void keepOne(QByteArray& slot, QByteArray& buffer) {
    if (slot.capacity() > 0 || buffer.capacity() > kKeptBufferBytes || !buffer.isDetached()) return;
    buffer.resize(0);  // keeps its memory
    slot.swap(buffer);
  }


 private:
  std::mutex mutex_;
  QByteArray input_;
  QByteArray tokens_;
};

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// How many of the byte-order marks at the start of valid UTF-8 the text file
// reader drops.  Every reader of the token file goes through that reader, so
// the tokenizer asks it rather than guessing.
qsizetype droppedMarks(QByteArrayView bytes) {
  qsizetype marks = 0;
  while (marks < 4 && bytes.size() >= (marks + 1) * 3 &&
         bytes.sliced(marks * 3).startsWith(kByteOrderMark))
    ++marks;
  if (marks == 0) return 0;
  const QString probe = platform::decodeText(bytes.first(marks * 3).toByteArray() + 'x');
  return marks - (probe.size() - 1);
}

// The length in UTF-16 units of valid UTF-8: one per sequence, two for the
// four-byte ones.
qsizetype utf16Length(QByteArrayView utf8) {
  qsizetype units = 0;
  for (char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    units += ((b & 0xC0) != 0x80) + (b >= 0xF0);
  }
  return units;
}

bool hasHighBytes(const QByteArray& bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

QString TagTokenFilePath() { return platform::programFolder() + QStringLiteral("/zt32data.sgh"); }

QString SelectionCopyPath() { return platform::programFolder() + QStringLiteral("/zt32data.htm"); }

QString JoinInputLines(const QString& fileText) {
  QString text = platform::toCrLf(fileText);
  if (!text.isEmpty() && !text.endsWith(u"\r\n")) text.append(u"\r\n");
  return text;
}

TagTokens TokenizeText(QStringView text) {
  TagTokens tokens;
  tokens.stoppedAt = tokenize<false>(text.utf16(), text.size(), tokens.text, false);
  tokens.complete = tokens.stoppedAt < 0;
  return tokens;
}

TokenizeResult TokenizeTags(const QString& inputPath) {
  TokenizeResult result;
  auto refuse = [&result](TokenizeOutcome outcome, const QString& error) {
    result.outcome = outcome;
    result.error = error;
    return result;
  };
  QFileInfo info(inputPath);
  if (info.isDir())
    return refuse(TokenizeOutcome::InputUnreadable,
                  QStringLiteral("%1 is a folder.").arg(inputPath));
  if (info.size() > kMaxTokenizeInputBytes)
    return refuse(TokenizeOutcome::InputUnreadable,
                  QStringLiteral("%1 is too large to tokenize (%2 bytes, at most %3).")
                      .arg(inputPath)
                      .arg(info.size())
                      .arg(kMaxTokenizeInputBytes));
  QFile file(inputPath);
  if (!file.open(QIODevice::ReadOnly))
    return refuse(TokenizeOutcome::InputUnreadable,
                  QStringLiteral("Cannot read %1: %2").arg(inputPath, file.errorString()));
  // Read in pieces straight into the buffer, so that the limit also holds
  // for a file that grows or that reports no size.
  QByteArray bytes;
  QByteArray tokens;
  KeptBuffers::instance().take(bytes, tokens);
  struct KeepOnReturn {
    QByteArray& bytes;
    QByteArray& tokens;
    ~KeepOnReturn() { KeptBuffers::instance().keep(bytes, tokens); }
  } keepOnReturn{bytes, tokens};
  qsizetype filled = 0;
  const qsizetype expected = std::min<qint64>(info.size(), kMaxTokenizeInputBytes) + 1;
  const bool fresh = bytes.capacity() < expected;
  bytes.resize(expected);
  if (fresh) platform::preferBigPages(bytes);
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > kMaxTokenizeInputBytes)
        return refuse(TokenizeOutcome::InputUnreadable,
                      QStringLiteral("%1 is too large to tokenize.").arg(inputPath));
      bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxTokenizeInputBytes + 1));
    }
    const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
    if (got < 0)
      return refuse(TokenizeOutcome::InputUnreadable,
                    QStringLiteral("Cannot read %1: %2").arg(inputPath, file.errorString()));
    if (got == 0) break;
    filled += got;
  }
  if (filled > kMaxTokenizeInputBytes)
    return refuse(TokenizeOutcome::InputUnreadable, QStringLiteral("%1 is too large to tokenize.").arg(inputPath));
  bytes.resize(filled);
  file.close();

  // The encoding rule of every text file: UTF-8 when the bytes are valid
  // UTF-8 (with leading byte-order marks dropped as the text file reader
  // drops them), Windows-1252 otherwise.
  const bool utf8 = bytes.isValidUtf8();
  QByteArrayView body(bytes);
  if (utf8) body = body.sliced(droppedMarks(body) * 3);
  const bool join = needsJoining(body);
  const qsizetype stopped = join ? tokenize<true>(body.data(), body.size(), tokens, utf8)
                                 : tokenize<false>(body.data(), body.size(), tokens, utf8);

  // A Windows-1252 page can lose its only non-UTF-8 bytes on the way (they
  // stood after the last tag or in an unclosed one, or were the dropped first
  // character of a closing tag).  Its tokens would then read back as UTF-8
  // and come out changed, so such a token file is written in UTF-8, which
  // reads back exactly.
  if (!utf8 && hasHighBytes(tokens) && tokens.isValidUtf8())
    tokens = platform::decodeWindows1252(tokens).toUtf8();

  // Readers drop byte-order marks at the start of a file; when the first
  // token itself begins with that character (a page saved with several
  // marks), marks of our own in front keep it.
  if (utf8 && tokens.startsWith(kByteOrderMark)) {
    qsizetype added = 0;
    while (added < 4 && droppedMarks(tokens) != added) {
      tokens.prepend(kByteOrderMark);
      ++added;
    }
  }

  const QString tokenFile = TagTokenFilePath();
  QString why;
  if (!platform::writeScratchFileAtomically(tokenFile, tokens, &why))
    return refuse(TokenizeOutcome::TokenFileUnwritable,
                  QStringLiteral("Cannot write %1: %2").arg(tokenFile, why));
  if (stopped >= 0) {
    const QByteArrayView before = body.first(stopped);
    const JoinedPosition at = joinedPosition(before);
    result.outcome = TokenizeOutcome::UnclosedTag;
    result.stoppedAt = (utf8 ? utf16Length(before) : stopped) + at.grown;
    result.stoppedLine = at.line;
    result.error = QStringLiteral(
                       "%1, line %2: a \"<\" without a \">\" after it; tokenizing "
                       "stopped there.")
                       .arg(inputPath)
                       .arg(result.stoppedLine);
  }
  return result;
}
