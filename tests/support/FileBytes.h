#pragma once
// A file's bytes for tests: read whole, or written whole (with its folders).

#include <QByteArray>
#include <QString>

// The file's bytes; "<missing>" when it cannot be read, so a comparison with
// an expected text fails visibly.
QByteArray fileBytes(const QString& path);

// Writes `bytes` as the whole file, making its folders; false on failure.
bool putFile(const QString& path, const QByteArray& bytes);
