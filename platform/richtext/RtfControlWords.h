#pragma once
// The RTF control words the reader acts on, and their look-up: one hash and
// (nearly always) one comparison per word, not a chain of comparisons.
#include <cstddef>

namespace richtext {

enum class Word : unsigned char {
  Unknown, Bin, U, Uc, Rtf, FontTable, ColorTable, Pn, Skipped, F, Red, Green, Blue, Deff, Par, Pard,
  Left, Center, Right, Bullet, Plain, Bold, Italic, Underline, UnderlineNone, Strike, FontSize, Color, Symbol
};

struct KnownWord {
  const char* name;
  Word word;
  char16_t symbol = 0;  // the character a Symbol word stands for
};

// The word of `length` letters at `word`, or nullptr when it is not one the
// reader knows.
const KnownWord* findControlWord(const char* word, size_t length);

}  // namespace richtext
