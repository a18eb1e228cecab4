#pragma once
// The classic file expander's format ("SZDD"): a 14-byte header (the magic
// bytes, mode 'A', the missing last letter of the name, the expanded length)
// and LZSS data over a 4096-byte window that starts as blanks.  Expanding
// stops at the length the header gives; data that ends before it, or a
// header that is not this one, fails.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

namespace szdd {

constexpr int kHeaderSize = 14;

// Expands `in` into `out`, streaming.  False (and `error`) on a bad header,
// data that ends early, or a failed read or write.
bool expand(QIODevice& in, QIODevice& out, QString* error = nullptr);

// The same over bytes in memory.
std::optional<QByteArray> expand(const QByteArray& data, QString* error = nullptr);

}  // namespace szdd
