/*
 * Converts between a text of tokens, one a line, and a list's type and items. Read() walks the
 * lines with a small state machine and keeps what stands inside items, while Write() goes the
 * other way and returns tag and text pieces in document order.
 */
#include "dialogs/ListTokens.h"

#include "platform/TextFile.h"

namespace ListTokens {

QString typeName(Type type) {
  switch (type) {
    case Type::Bulleted:
      return QStringLiteral("Bulleted");
    case Type::Numbered:
      return QStringLiteral("Numbered");
    case Type::Menu:
      return QStringLiteral("Menu");
    case Type::Directory:
      return QStringLiteral("Directory");
  }
  // Reached only by a value outside the enumeration, which gives an empty name.
  return {};
}

QString tagName(Type type) {
  switch (type) {
    case Type::Bulleted:
      return QStringLiteral("ul");
    case Type::Numbered:
      return QStringLiteral("ol");
    case Type::Menu:
      return QStringLiteral("menu");
    case Type::Directory:
      return QStringLiteral("dir");
  }
  return {};
}

namespace {

const Type* listStart(const QString& head) {
  // The array is static so that the returned pointer stays valid, while null can mean that no list
  // starts here.
  static const Type types[] = {Type::Bulleted, Type::Numbered, Type::Menu, Type::Directory};
  if (head == QLatin1String("{UL")) return &types[0];
  if (head == QLatin1String("{OL")) return &types[1];
  if (head == QLatin1String("{MENU")) return &types[2];
  if (head == QLatin1String("{DIR")) return &types[3];
  return nullptr;
}

bool listEnd(const QString& head) {
  return head == QLatin1String("}UL") || head == QLatin1String("}OL") || head == QLatin1String("}MENU") ||
         head == QLatin1String("}DIR");
}

}  // namespace

// The lines {UL, {LI, One, }LI, }UL give a bulleted list with the item "One". Without a list
// start, the type passed in stands and there are no items.
List Read(const QString& tokens, Type start) {
  List list{start, {}};
  enum class State { Outside, InList, InItem } state = State::Outside;
  platform::LineInput input(tokens);
  while (!input.atEnd()) {
    const QString line = input.readLine().trimmed();
    // Only the comparison uses upper case; items keep the case of the line.
    const QString head = line.toUpper();
    if (state == State::InItem) {
      if (head == QLatin1String("}LI") || head == QLatin1String("[")) {
        state = State::InList;
        continue;
      }
      // An item without its closing tag ends where the next item or the
      // list begins or ends; those lines then count as outside the item.
      if (head == QLatin1String("{LI")) continue;
      // There is no continue here, so the same line is handled again below: a }UL inside an item
      // first leaves the item and then the list.
      if (head == QLatin1String("{LI [") || listEnd(head)) {
        state = State::InList;
      } else {
        // The source's line breaks are token lines of their own, not items.
        if (!line.isEmpty()) list.items << line;
        continue;
      }
    }
    if (state == State::InList) {
      if (head == QLatin1String("{LI"))
        state = State::InItem;
      else if (listEnd(head) || head == QLatin1String("]"))
        state = State::Outside;
      continue;
    }
    if (const Type* type = listStart(head)) {
      list.type = *type;
      state = State::InList;
    }
  }
  return list;
}

// Numbered with the item "One" gives ol, a line break, li, One, /li, a line break and /ol. A null
// type leaves out the outer pair and writes just the items.
QList<Piece> Write(const Type* type, const QStringList& items) {
  QList<Piece> out;
  const QString br = QStringLiteral("\r\n");
  if (type) out << Piece{true, tagName(*type)};
  out << Piece{false, br};
  for (const QString& item : items) {
    out << Piece{true, QStringLiteral("li")};
    // An empty item still gets its li pair, only without a text piece between.
    if (!item.isEmpty()) out << Piece{false, item};
    out << Piece{true, QStringLiteral("/li")} << Piece{false, br};
  }
  if (type) out << Piece{true, QLatin1Char('/') + tagName(*type)};
  return out;
}

}  // namespace ListTokens
