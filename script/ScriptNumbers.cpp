#include "script/ScriptNumbers.h"

#include <cmath>
#include <limits>

#include "script/ScriptMessages.h"

namespace ScriptNumbers {

namespace {

std::optional<double> parseRadix(const QString& digits, int base) {
  if (digits.isEmpty()) return std::nullopt;
  bool ok = false;
  const qulonglong v = digits.toULongLong(&ok, base);
  if (!ok) return std::nullopt;
  // "&HFFFF" is -1 and "&HFFFFFFFF" is -1 as the classic conversion reads them.
  if (digits.size() <= 4 && base == 16) return static_cast<double>(static_cast<qint16>(v));
  if (v <= 0xFFFFFFFFull) return static_cast<double>(static_cast<qint32>(static_cast<quint32>(v)));
  return std::nullopt;
}

// A plain whole number of up to nine digits with nothing around it is its
// own value, exactly as the conversion below would give it; scripts count
// with little else, so it is tried first.
std::optional<double> plainWhole(const QString& text) {
  const qsizetype n = text.size();
  if (n == 0 || n > 10) return std::nullopt;
  const QChar* p = text.constData();
  const bool sign = p[0] == u'-' || p[0] == u'+';
  if (n - sign == 0 || n - sign > 9) return std::nullopt;
  qint64 whole = 0;
  for (qsizetype k = sign; k < n; ++k) {
    const char16_t c = p[k].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    whole = whole * 10 + (c - u'0');
  }
  if (p[0] == u'-') return whole == 0 ? -0.0 : -static_cast<double>(whole);
  return static_cast<double>(whole);
}

}  // namespace

std::optional<double> parse(const QString& raw) {
  if (std::optional<double> whole = plainWhole(raw)) return whole;
  const QString text = raw.trimmed();
  if (text.isEmpty()) return std::nullopt;
  if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return -1.0;
  if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0.0;
  if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return parseRadix(text.mid(2), 16);
  if (text.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) return parseRadix(text.mid(2), 8);

  // Accept exactly: [sign] digits [. digits] [e|E [sign] digits], at least one digit.
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) ++i;
  qsizetype digits = 0;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    qsizetype exp = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++exp;
    if (exp == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  bool ok = false;
  const double v = text.toDouble(&ok);
  // A number too small to hold is refused by the conversion but is 0, as an
  // underflow is everywhere else in the arithmetic.
  if (!ok && v == 0) return 0.0;
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

Whole checked(double value, int bits) {
  Whole w;
  if (!std::isfinite(value)) {
    w.error = ScriptMessages::overflow();
    return w;
  }
  // nearbyint in the default rounding mode sends a half to the even neighbour.
  const double r = std::nearbyint(value);
  const double lo = bits == 16 ? -32768.0 : -2147483648.0;
  const double hi = bits == 16 ? 32767.0 : 2147483647.0;
  if (r < lo || r > hi) {
    w.error = ScriptMessages::overflow();
    return w;
  }
  w.value = static_cast<qint64>(r);
  return w;
}

Whole toWhole(const QString& text, int bits) {
  auto v = parse(text);
  if (!v) {
    Whole w;
    w.error = ScriptMessages::typeMismatch();
    return w;
  }
  return checked(*v, bits);
}

Single toSingle(const QString& text) {
  Single s;
  auto v = parse(text);
  if (!v)
    s.error = ScriptMessages::typeMismatch();
  else if (std::fabs(*v) > std::numeric_limits<float>::max())
    s.error = ScriptMessages::overflow();
  else
    s.value = static_cast<float>(*v);
  return s;
}

}  // namespace ScriptNumbers
