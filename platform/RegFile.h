#pragma once
// The text form of a settings tree, the registry editor's export format in
// UTF-8:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Example]
//   @="the key's default value"
//   "Name"="text with \\ and \" escaped"
//   "Count"=dword:0000000a
//   "Bytes"=hex:01,02,ff
//   "Path"=hex(2):25,48,4f,4d,45,25,00
//   "Odd"=hex(1):61,00,62
//
// REG_EXPAND_SZ is always written as hex(2).  A REG_SZ whose bytes cannot be
// a quoted string (a zero byte, CR or LF, bytes that are not UTF-8) is
// written as hex(1).  Long hex data is continued on the next line after a
// backslash.  Every key is written with its own line, parents included, in
// stored order, each block followed by a blank line.
//
// The reader takes the same text, with CR LF or LF line ends and an optional
// UTF-8 byte order mark, comment lines starting with ";", and blanks around
// "=" and at the ends of lines.  Anything else is damage: a missing REGEDIT4
// header, a line that is neither blank, comment, key nor value, a value before
// the first key, an empty key name, a string with a bad escape or no closing
// quote or text after it, bad hex or dword digits, a value type we do not
// keep (hex(7) and the like), a deletion line ("-" as data), a hex value left
// unfinished at the end of the file, a line or file beyond the bounds.  The
// reader never stops at damage: it keeps every key and value it could read
// and lists what it could not.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/RegKey.h"

namespace platform {

struct RegParseResult {
  RegKey root;           // unnamed; the top-level keys are its subkeys
  QStringList problems;  // "line 7: ..." for each piece that could not be read
  bool damaged() const { return !problems.isEmpty(); }
};

class RegFile {
 public:
  // Bounds of what we read and write.
  static constexpr qsizetype kMaxFileBytes = 64 * 1024 * 1024;
  static constexpr qsizetype kMaxLineBytes = 16 * 1024 * 1024;
  static constexpr qsizetype kMaxValueBytes = 2 * 1024 * 1024;
  static constexpr qsizetype kMaxKeyDepth = 512;

  static RegParseResult parse(const QByteArray& bytes);
  static QByteArray write(const RegKey& root);

  // Whether a name can be written at all (a line break cannot).
  static bool validKeyName(const QString& name);
  static bool validValueName(const QString& name);
  // Whether a value can be written and read back: a known type, a dword of
  // four bytes, data within the bound.
  static bool storable(const RegValue& value);
};

}  // namespace platform
