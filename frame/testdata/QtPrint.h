#pragma once
// Lets test failures show texts as text rather than as UTF-16 units.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
