/*
 * Runs a table of texts through toWhole, comparing the error text for each row and the value only
 * where the conversion succeeded.
 */
#include "script/ScriptNumbers.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* text;
  int bits;
  qint64 value;
  const char* error;  // "" when it converts
};

// "5" is answered by the plain whole number path, while the blank in " 5" sends it through the
// full parser. "-32768.4" fits 16 bits because rounding comes before the range check. "1e999" is a
// type mismatch, not an overflow, since parse refuses it before checked sees a value.
TEST(ScriptNumbers, RoundsHalvesToEvenAndChecksTheRange) {
  const Case cases[] = {
      {"5", 32, 5, ""},
      {" 5", 32, 5, ""},
      {"2.5", 32, 2, ""},
      {"3.5", 32, 4, ""},
      {"-2.5", 32, -2, ""},
      {"2.51", 32, 3, ""},
      {"1e3", 32, 1000, ""},
      {"&H10", 32, 16, ""},
      {"&HFFFF", 32, -1, ""},
      {"&O17", 32, 15, ""},
      {"True", 32, -1, ""},
      {"false", 32, 0, ""},
      {"2147483647", 32, 2147483647, ""},
      {"-2147483648", 32, -2147483648LL, ""},
      {"2147483648", 32, 0, "Overflow"},
      {"32767", 16, 32767, ""},
      {"32768", 16, 0, "Overflow"},
      {"-32768.4", 16, -32768, ""},
      {"", 32, 0, "Type mismatch"},
      {"abc", 32, 0, "Type mismatch"},
      {"5x", 32, 0, "Type mismatch"},
      {"1e", 32, 0, "Type mismatch"},
      {".", 32, 0, "Type mismatch"},
      {"1e999", 32, 0, "Type mismatch"},
      {"1e-400", 32, 0, ""},  // too small to hold: an underflow, 0
      {"-2.5e-400", 16, 0, ""},
  };
  for (const auto& c : cases) {
    const auto w = ScriptNumbers::toWhole(QString::fromUtf8(c.text), c.bits);
    EXPECT_EQ(w.error.toStdString(), c.error) << c.text;
    if (w.ok()) {
      EXPECT_EQ(w.value, c.value) << c.text;
    }
  }
}

}  // namespace
