#pragma once
// Path text.  Splitting accepts "\" and "/" alike (files written on the
// original platform use "\"); joining writes "/".  Letter case is kept.

#include <QString>

namespace platform {

// Index of the last "\" or "/", or -1.
int lastSeparator(const QString& path);

// The text after the last separator (the whole text when there is none).
QString fileNamePart(const QString& path);

// The text before the last separator (empty when there is none).
QString folderPart(const QString& path);

// Joins with "/", without doubling a separator already there.
QString joinPath(const QString& folder, const QString& name);

// Starts with "/" or "\", or with a drive form such as "C:".
bool isAbsolutePath(const QString& path);

// Every "\" turned into "/".
QString toSlashes(const QString& path);

// True for a bare name meant to stay inside one folder: not empty, no
// separator, not "." or "..", no NUL.
bool isSafeName(const QString& name);

}  // namespace platform
