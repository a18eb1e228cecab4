#pragma once
// The visual page editor's HTML: the page's text with a FONT tag in front of
// every change of font face, size or colour, and nothing else.

#include <QString>

namespace richtext {
class RichTextModel;
}

// The whole file's text, its closing CR LF included.  A tag is "<FONT "
// followed by the attributes whose written value changed, in the order
// FACE="name" (without quotes of its own), SIZE=n (the HTML size 1 to 7 the
// renderer reads back nearest to the points) and COLOR=#RRGGBB; line breaks
// take no part.  "<" is written as "&lt;", and "&" as "&amp;" where the text
// from it reads "&lt;", "&gt;" or "&amp;", so that the text reads back as it
// was.
QString VisualHtml(const richtext::RichTextModel& model);

// The HTML size (1 to 7) whose points lie nearest, the smaller on a tie.
int HtmlFontSize(double points);
