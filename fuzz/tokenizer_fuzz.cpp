// The tag tokenizer over arbitrary bytes.  Every input must leave a whole
// token file that reads back as exactly the tokens a plain, step-by-step
// tokenizer gives, and the result must say whether (and where) a tag was left
// open.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "editor/TokenizeTags.h"
#include "platform/TextFile.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "tokenizer_fuzz: %s\n", what);
  std::abort();
}

struct Folders {
  QTemporaryDir root;
  QString input;
  Folders() {
    if (!root.isValid()) fail("no temporary folder");
    QDir().mkpath(root.path() + "/data");
    QDir().mkpath(root.path() + "/shipped");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + "/config"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.path() + "/runtime"));
    qputenv("TESSARIN_DATA_DIR", QFile::encodeName(root.path() + "/shipped"));
    input = root.path() + "/page.htm";
  }
};

// Lines ended by CR, CR LF or LF, each written back with CR LF.
QString plainJoin(const QString& s) {
  QString out, line;
  for (qsizetype i = 0; i < s.size(); ++i) {
    QChar c = s[i];
    if (c == u'\r' || c == u'\n') {
      out += line + "\r\n";
      line.clear();
      if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.isEmpty()) out += line + "\r\n";
  return out;
}

struct Plain {
  QString tokens;
  qsizetype openAt = -1;
};

Plain plainTokenize(const QString& t) {
  Plain p;
  qsizetype textStart = 0;
  for (;;) {
    qsizetype lt = -1;
    for (qsizetype j = textStart; j < t.size() && lt < 0; ++j)
      if (t[j] == u'<') lt = j;
    if (lt < 0) break;
    if (lt > textStart) p.tokens += t.mid(textStart, lt - textStart) + "\r\n";
    qsizetype gt = -1;
    for (qsizetype j = lt + 1; j < t.size() && gt < 0; ++j)
      if (t[j] == u'>') gt = j;
    if (gt < 0) {
      p.openAt = lt;
      break;
    }
    QString tag = t.mid(lt + 1, gt - lt - 1);
    if (tag.isEmpty() || tag[0] == u'\r') {
      p.tokens += "\\n\r\n";
    } else if (!tag.contains(u' ')) {
      // A closing tag's token drops its first character, a surrogate pair whole.
      const qsizetype first =
          tag.size() > 1 && tag[0].isHighSurrogate() && tag[1].isLowSurrogate() ? 2 : 1;
      p.tokens += (tag.contains(u'/') ? "}" + tag.mid(first) : "{" + tag) + "\r\n";
    } else {
      QStringList words = tag.split(u' ');
      if (words.last().isEmpty()) words.removeLast();
      p.tokens += "{" + words[0] + " [\r\n";
      for (qsizetype k = 1; k < words.size(); ++k) p.tokens += words[k] + "\r\n";
      p.tokens += "]\r\n";
    }
    textStart = gt + 1;
  }
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folders folders;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile f(folders.input);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
      fail("cannot write the input");
  }
  QFile::remove(TagTokenFilePath());

  TokenizeResult result = TokenizeTags(folders.input);
  if (result.outcome == TokenizeOutcome::InputUnreadable ||
      result.outcome == TokenizeOutcome::TokenFileUnwritable)
    fail("file access failed");

  platform::Encoding encoding;
  const QString joined = plainJoin(platform::decodeText(bytes, &encoding));
  const Plain expected = plainTokenize(joined);
  if ((result.outcome == TokenizeOutcome::UnclosedTag) != (expected.openAt >= 0))
    fail("wrong outcome");
  if (result.stoppedAt != expected.openAt) fail("wrong stop position");
  if (JoinInputLines(platform::decodeText(bytes)) != joined) fail("lines joined wrongly");
  if (TokenizeText(joined).text != expected.tokens) fail("core tokens differ");

  QFile tokenFile(TagTokenFilePath());
  if (!tokenFile.open(QIODevice::ReadOnly)) fail("no token file");
  const QByteArray written = tokenFile.readAll();
  if (!written.isEmpty() && !written.endsWith("\r\n"))
    fail("token file not closed by a line break");
  if (platform::decodeText(written) != expected.tokens) fail("token file reads back differently");
  // Marks in front of a UTF-8 token file are only there to keep a first
  // token that starts with one.
  QByteArray unmarked = written;
  while (unmarked.startsWith("\xEF\xBB\xBF") && !expected.tokens.startsWith(QChar(0xFEFF)))
    unmarked.remove(0, 3);
  if (encoding == platform::Encoding::Utf8 && !unmarked.endsWith(expected.tokens.toUtf8()))
    fail("UTF-8 page gave a token file in another encoding");
  return 0;
}
