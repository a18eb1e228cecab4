#pragma once
// A generated HTML page for the benchmarks: tags with attributes, comments,
// entities and text in CR LF lines, the same page for the same size.

#include <QString>

// About `characters` characters long (10 MB unless told otherwise), a line
// break after every `itemsPerLine` pieces (three give lines of about 150
// characters, forty lines of more than 1,000).
QString GeneratedHtmlPage(qsizetype characters = 10 * 1024 * 1024, int itemsPerLine = 3);

// The 10 MB page, made once per process.
const QString& GeneratedHtmlPage10MB();

// The same size with long lines (every line at least 1,000 characters), made
// once per process.
const QString& GeneratedHtmlPage10MBLongLines();
