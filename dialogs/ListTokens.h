#pragma once
// The list wizard's pure core: the list a selection holds, read from its tag
// token file, and the pieces the wizard writes for a list.

#include <QList>
#include <QString>
#include <QStringList>

namespace ListTokens {

// The types in the order of the wizard's drop-down list.
enum class Type { Bulleted, Numbered, Menu, Directory };
// "Bulleted", "Numbered", "Menu", "Directory".
QString typeName(Type type);
// "ul", "ol", "menu", "dir".
QString tagName(Type type);

struct List {
  Type type = Type::Bulleted;
  QStringList items;
};

// Reads a tag token file's text.  A line "{UL", "{OL", "{MENU" or "{DIR"
// starts a list and sets its type (the last list read sets the type, every
// list adds its items); in a list, "{LI" starts an item and each following
// text line is an item, until "}LI", "[", the next "{LI" (or "{LI [") or the
// list's end.  "}UL", "}OL", "}MENU", "}DIR" and "]" end a list.  Line
// breaks of the source are not items.  `start` is the type before any list.
List Read(const QString& tokens, Type start = Type::Bulleted);

// One piece of the written list: a tag (through the short tag routine) or
// text.
struct Piece {
  bool tag = false;
  QString text;
  bool operator==(const Piece&) const = default;
};

// "<UL>" CR LF, then "<LI>" item "</LI>" CR LF for each item, then "</UL>";
// no list tags when `type` is null.
QList<Piece> Write(const Type* type, const QStringList& items);

}  // namespace ListTokens
