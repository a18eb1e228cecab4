#pragma once
// The template filter's conversion: an HTML page to a document template whose
// line commands rebuild the page, with the page's title line asking the user
// for a new title, and another template's lines bound behind it.  Lines are
// read as bytes (a line ends at CR, LF or CR LF) and written with CR LF, so
// the template keeps the page's encoding; nothing is escaped.  The template
// is written beside its place and put there only when everything succeeded;
// a page and template that are one file are refused.

#include <QString>

namespace moldsift {

// `bound` is "" when no template is bound.  With `askTitle` cleared, title
// lines are copied like any other line.
bool HtmlToTemplate(const QString& source, const QString& target, const QString& bound, bool askTitle = true);

}  // namespace moldsift
