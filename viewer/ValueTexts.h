#pragma once

#include <QString>

// Texts of values and times as the recording views show them.

// A value in a number format of the form "0", "0.0" or "0.00" (the digits after the point give the
// decimals), with the user's decimal separator and no group separators.
QString FormatValue(double value, const QString& format);

// A date-time (days since 30 December 1899) in the user's short date format, and in the long time
// format without a time-zone name.
QString ShortDateText(double dateTime);
QString LongTimeText(double dateTime);
// The short date, a blank and the long time.
QString DateTimeText(double dateTime);

// The time of reading `index` (0-based): first + index × interval seconds.
double ReadingTime(double firstSampleTime, int intervalSeconds, int index);
