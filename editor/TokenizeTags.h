#pragma once
// The tag tokenizer: the suite's one reader of HTML structure.  It turns a
// text file into the tag token file "zt32data.sgh" of the program folder, one
// token a line, every line ended by CR LF:
//
//   text between two tags      as it stands (the text before the first tag
//                              counts, the text after the last tag does not)
//   \n                         a tag whose text is empty or starts with a line break
//   {TAG                       a tag without blanks and slashes
//   }AG                        a blank-free tag with a slash: its text less the
//                              first character (</A> gives }A)
//   {TAG [ / word / ... / ]    a tag with blanks: the first word, each further
//                              word on its own line, then "]" alone
//
// Nothing is escaped, decoded or validated; letter case, quotes and entities
// pass unchanged.  The element dialogs, the syntax checker, Super Highlight,
// the preview and the visual page editor read the file line by line.

#include <QString>
#include <QStringView>

// "zt32data.sgh" in the program folder.
QString TagTokenFilePath();
// "zt32data.htm" in the program folder: where callers put a selection or an
// editor text before they tokenize it.
QString SelectionCopyPath();

// The largest input file the tokenizer takes; anything bigger is refused
// before it is read.
inline constexpr qint64 kMaxTokenizeInputBytes = 256LL * 1024 * 1024;

// Reading: the file's lines (ended by CR, CR LF or LF) joined into one text
// with CR LF after every line, the last one included.  An empty file stays
// empty.
QString JoinInputLines(const QString& fileText);

// The tokens of a joined text.
struct TagTokens {
  QString text;              // the token file's contents
  bool complete = true;      // false when a "<" had no ">" after it
  qsizetype stoppedAt = -1;  // that "<" in the joined text; -1 when complete
};

// The pure core: tokenizes a joined text.  A "<" with no ">" after it ends
// tokenizing: the text in front of it is written as usual, the rest is not.
TagTokens TokenizeText(QStringView text);

enum class TokenizeOutcome {
  Done,
  UnclosedTag,          // a "<" with no ">" after it; the tokens before it were written
  InputUnreadable,      // missing, unreadable or too big; the token file is untouched
  TokenFileUnwritable,  // the token file could not be replaced; the old one stays
};

struct TokenizeResult {
  TokenizeOutcome outcome = TokenizeOutcome::Done;
  qsizetype stoppedAt = -1;  // UnclosedTag: the "<" in the joined input text
  int stoppedLine = 0;       // UnclosedTag: the line it stands on, from 1
  QString error;             // what went wrong, for the caller's message or log
  bool ok() const { return outcome == TokenizeOutcome::Done; }
};

// Tokenizes the file at `inputPath` into TagTokenFilePath().  The token file
// is replaced atomically and is always whole and closed; it is written in the
// input's encoding (UTF-8 or Windows-1252), except that Windows-1252 tokens
// whose bytes would read back as different UTF-8 text are written in UTF-8,
// and a first token that begins with a byte-order mark gets marks in front,
// so that every token reads back through platform::readTextFile as written.
// Shows nothing; every failure is in the result.
TokenizeResult TokenizeTags(const QString& inputPath);
