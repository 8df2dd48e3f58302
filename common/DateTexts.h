#pragma once

#include <QDateTime>
#include <QString>

// Date-times (days since 30 December 1899, local wall-clock time) and their texts in the user's
// formats.

QDateTime DateTimeFromDays(double dateTime);
double DaysFromDateTime(const QDateTime& dateTime);

// The user's short date format, and the long time format without a time-zone name.
QString ShortDateText(double dateTime);
QString LongTimeText(double dateTime);
// The short date, a blank and the long time.
QString DateTimeText(double dateTime);
