#pragma once
// Numbers in scripts.  Values are texts; a command that needs a number
// converts the text and rounds it to the nearest whole number, a half going to
// the even neighbour (2.5 gives 2, 3.5 gives 4).

#include <QString>
#include <optional>

namespace ScriptNumbers {

// The number a text stands for: blanks around it allowed, an optional sign,
// digits with an optional fraction and exponent, "&H" hexadecimal or "&O"
// octal, or True (-1) and False (0).  nullopt when it is not a number.
std::optional<double> parse(const QString& text);

struct Whole {
  qint64 value = 0;
  QString error;  // the platform's description; empty when it converted
  bool ok() const { return error.isEmpty(); }
};

// A text converted to a whole number of `bits` (16 or 32).
Whole toWhole(const QString& text, int bits = 32);
// A result checked against the 32-bit range.
Whole checked(double value, int bits = 32);

struct Single {
  double value = 0;  // within single precision, and rounded to it
  QString error;
  bool ok() const { return error.isEmpty(); }
};

// A text converted to a single-precision number.
Single toSingle(const QString& text);

}  // namespace ScriptNumbers
