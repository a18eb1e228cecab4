#pragma once
// Date texts of a site project.  Dates are written in the user's short date
// form with the year in four digits (two digits would come back in another
// century); reading takes that form, the user's form with a two-digit year
// (1930 to 2029), ISO (2024-03-07) and month-day-year with dashes.  The form
// follows QLocale()'s default, so a test can fix it.

#include <QDate>
#include <QString>
#include <optional>

// The user's short date format with "yy" widened to "yyyy".
QString ShortDateFormat();
QString ShortDateText(const QDate& date);
std::optional<QDate> ParseDateText(const QString& text);
// Month, day and four-digit year joined by dashes ("03-07-2024").
QString DashedDate(const QDate& date);
