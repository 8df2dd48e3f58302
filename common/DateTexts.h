#pragma once

#include <QDateTime>
#include <QString>

// Date-times (days since 30 December 1899, local wall-clock time) and their texts in the user's
// formats.

QDateTime DateTimeFromDays(double dateTime);
// A day count within the years 1 to 9999 (-693593 is 1 January 1, 2958465 is 31 December 9999,
// with its time of day); false for anything outside and for infinities and NaN.
bool IsDayCountInRange(double dateTime);
double DaysFromDateTime(const QDateTime& dateTime);

// The user's short date format, and the long time format without a time-zone name.
QString ShortDateText(double dateTime);
QString LongTimeText(double dateTime);
// The short date, a blank and the long time.
QString DateTimeText(double dateTime);
