/*
 * Converts between whole cents and the text on the form, using integers throughout so that no
 * amount is rounded.
 */
#include "utilities/Order/OrderMoney.h"

#include <limits>

QString OrderMoney::show(qint64 cents) {
  const bool negative = cents < 0;
  // Negated as unsigned, because the lowest qint64 has no positive counterpart.
  const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
  QString text = QString::number(magnitude / 100);
  const quint64 fraction = magnitude % 100;
  if (fraction != 0) {
    // Two digits first, then at most one zero dropped: 90 gives ".9", while 5 stays ".05".
    text += QLatin1Char('.') + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    if (text.endsWith(QLatin1Char('0'))) text.chop(1);
  }
  return negative ? QLatin1Char('-') + text : text;
}

std::optional<qint64> OrderMoney::parse(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith(QLatin1Char('$'))) t.remove(0, 1);
  bool negative = false;
  if (t.startsWith(QLatin1Char('-'))) {
    negative = true;
    t.remove(0, 1);
  }
  const QString whole = t.section(QLatin1Char('.'), 0, 0);
  const QString fraction = t.contains(QLatin1Char('.')) ? t.section(QLatin1Char('.'), 1) : QString();
  if (whole.isEmpty() || fraction.size() > 2) return std::nullopt;
  // isDigit() also accepts digits of other scripts, hence the limit to ASCII. A second sign is
  // refused here as well.
  for (QChar c : whole + fraction)
    if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
  bool ok = false;
  const qint64 units = whole.toLongLong(&ok);
  // Leaves room for the multiplication by 100 and up to 99 cents.
  if (!ok || units > std::numeric_limits<qint64>::max() / 100 - 1) return std::nullopt;
  // Padding makes "9" count as 90 cents; "98" becomes "980" and is cut back to 98.
  const qint64 cents = units * 100 + (fraction.isEmpty() ? 0 : (fraction + QStringLiteral("0")).left(2).toLongLong());
  return negative ? -cents : cents;
}

std::optional<qint64> OrderMoney::wholeNumber(const QString& text) {
  bool ok = false;
  const qint64 n = text.trimmed().toLongLong(&ok);
  if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) return std::nullopt;
  return n;
}
