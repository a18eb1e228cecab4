#pragma once
// The variable file of the service table: one pair of lines per variable in
// store order, the name and then the value, each line ended by CR LF.  Lines
// are read at CR, LF or CR LF.  A name or value that holds a line break does
// not come back whole (there is no escape, and old files must read the same).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <list>
#include <optional>

#include "script/DLLFunctions.h"

namespace VariableFile {

// A file larger than this is not read.
constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;

using Pairs = QList<QPair<QString, QString>>;

// The pairs of a file's text.  A last name without a value line gets "".
Pairs parse(const QString& text);
// The pairs of the file at `path`; nullopt when it cannot be read.
std::optional<Pairs> read(const QString& path);

// The file's bytes for these variables (UTF-8).
QByteArray format(const std::list<Variable>& variables);
// Replaces the file at `path` whole; false, with the old file kept, when it
// cannot be written.
bool write(const QString& path, const std::list<Variable>& variables);

}  // namespace VariableFile
