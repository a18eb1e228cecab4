#pragma once
// The text filter's conversions.  Both read the source line by line as bytes
// (a line ends at CR, LF or CR LF) and write CR LF lines, so the page or text
// keeps the source's encoding; the text itself is not escaped.  The target is
// written beside its place and put there only when the whole conversion
// succeeded, so a failure keeps the old target; a source and target that are
// one file are refused, since the target is never the source's rewrite.

#include <QString>

// The import's options, as the dialog's four check boxes set them.
struct TextOptions {
  bool asterisk = true;    // isolated lines to a larger point size
  bool firstLarge = true;  // the first isolated line is the largest
  bool paragraph = true;   // blank lines become a paragraph break
  bool list = false;       // lines beginning with "*" or "-" become a list
};

// A plain text file to an HTML page; true when the whole file was converted.
bool TextToHtml(const QString& source, const QString& target, const TextOptions& options);

// An HTML page to plain text: everything from a "<" to the next ">" (across
// lines too) is dropped, each source line gives one target line.
bool HtmlToText(const QString& source, const QString& target);

// HtmlToText's success, for the dialog (the conversion reports nothing else).
bool TryHtmlToText(const QString& source, const QString& target);
