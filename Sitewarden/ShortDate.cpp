/*
 * Converts between dates and text. Writing uses one four-digit form, while reading tries several
 * forms in turn and yields nothing for empty or unmatched text.
 */
#include "Sitewarden/ShortDate.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QString localeShortFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }

// A year written in two digits: 30 to 99 are the 1900s, 00 to 29 the 2000s.
QDate widenYear(const QDate& date) {
  if (!date.isValid()) return date;
  // Only the last two digits count, whatever century the parser chose: 1924 gives 24 and so 2024,
  // 1975 stays 1975.
  const int y = date.year() % 100;
  return QDate(y >= 30 ? 1900 + y : 2000 + y, date.month(), date.day());
}

}  // namespace

QString ShortDateFormat() {
  QString format = localeShortFormat();
  // The look-arounds match exactly two y's: "dd/MM/yy" becomes "dd/MM/yyyy", and "yyyy" is left
  // alone.
  static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
  format.replace(twoDigitYear, QStringLiteral("yyyy"));
  return format;
}

QString ShortDateText(const QDate& date) { return QLocale().toString(date, ShortDateFormat()); }

std::optional<QDate> ParseDateText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  const QLocale locale;
  for (const QString& format : {ShortDateFormat(), QStringLiteral("yyyy-MM-dd"), QStringLiteral("M-d-yyyy")}) {
    const QDate date = locale.toDate(t, format);
    if (date.isValid()) return date;
  }
  const QString own = localeShortFormat();
  // When the locale already writes four digits, this would only repeat the first attempt, and
  // widenYear would shift its century.
  if (own != ShortDateFormat()) {
    const QDate date = widenYear(locale.toDate(t, own));
    if (date.isValid()) return date;
  }
  return std::nullopt;
}

QString DashedDate(const QDate& date) { return date.toString(QStringLiteral("MM-dd-yyyy")); }
