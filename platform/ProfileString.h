#pragma once
// The platform's reading of INI-format files ("profile strings").

#include <QString>

namespace platform {

// Reads `key` in `section` of the INI file `file`, with the classic rules: the
// result holds at most bufferSize-1 characters; a missing file, section or key
// gives `defaultValue` (also cut to bufferSize-1, trailing blanks removed); a
// key present but empty gives the empty text; blanks around names and values
// are dropped; one pair of surrounding quotes (double or single) is removed;
// lines starting with ';' are comments; the first matching section and the
// first matching key win; sections and keys are matched without regard to case.
QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int bufferSize,
                                const QString& file);

// The same over text already in memory (for tests, fuzzing and callers that
// read many keys of one file).
QString profileStringFromText(const QString& text, const QString& section, const QString& key,
                              const QString& defaultValue, int bufferSize);

}  // namespace platform
