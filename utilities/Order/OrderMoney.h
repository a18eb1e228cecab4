#pragma once
// Money on the order form: whole cents, shown as a decimal number without
// trailing zeros ("139.98", "699.9", "0").

#include <QString>
#include <optional>

class OrderMoney {
 public:
  static constexpr qint64 kUnitPriceCents = 6999;

  static QString show(qint64 cents);
  // An amount as show() writes it, with or without a leading "$".
  static std::optional<qint64> parse(const QString& text);
  // A whole number in the 32-bit range, blanks around it allowed.
  static std::optional<qint64> wholeNumber(const QString& text);
};
