#pragma once
// A generated HTML page for the benchmarks: tags with attributes, comments,
// entities and text in CR LF lines, the same page for the same size.

#include <QString>

// About `characters` characters long (10 MB unless told otherwise).
QString GeneratedHtmlPage(qsizetype characters = 10 * 1024 * 1024);

// The 10 MB page, made once per process.
const QString& GeneratedHtmlPage10MB();
