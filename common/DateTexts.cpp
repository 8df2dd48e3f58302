/*
 * Converts day counts, whose fraction is the time of day, to and from Qt dates and times, and
 * writes them in the default locale's formats. Both the date-time conversion and the short date go
 * through splitDays, so they round alike and agree on the day. The conversions do not check their
 * input: a count of unknown origin goes through IsDayCountInRange first.
 */
#include "common/DateTexts.h"

#include <QLocale>
#include <cmath>

namespace {
constexpr qint64 MsPerDay = 86400000;
const QDate DayZero(1899, 12, 30);
}

bool IsDayCountInRange(double dateTime)
{
    return std::isfinite(dateTime) && dateTime >= -693593.0 && dateTime < 2958466.0;
}

namespace {

// The day and the milliseconds into it of a day count, rounded to the millisecond.
void splitDays(double dateTime, qint64& days, qint64& msOfDay)
{
    // Rounding comes before the split, so 0.999999999 becomes day 1 at 0 ms, not an invalid
    // 86400000 ms of day 0.
    const qint64 ms = static_cast<qint64>(std::nearbyint(dateTime * MsPerDay));
    days = ms / MsPerDay;
    msOfDay = ms % MsPerDay;
    // The remainder of a negative count is negative: -0.25 gives day 0 and -21600000 ms, which
    // becomes day -1 at 64800000 ms, or 18:00.
    if (msOfDay < 0) {
        msOfDay += MsPerDay;
        --days;
    }
}

} // namespace

QDateTime DateTimeFromDays(double dateTime)
{
    qint64 days = 0;
    qint64 msOfDay = 0;
    splitDays(dateTime, days, msOfDay);
    return QDateTime(DayZero.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msOfDay)));
}

double DaysFromDateTime(const QDateTime& dateTime)
{
    return static_cast<double>(DayZero.daysTo(dateTime.date()))
           + static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / MsPerDay;
}

QString ShortDateText(double dateTime)
{
    // The date alone: no local date-time (and its time-zone look-up) is needed for it.
    qint64 days = 0;
    qint64 msOfDay = 0;
    splitDays(dateTime, days, msOfDay);
    return QLocale().toString(DayZero.addDays(days), QLocale::ShortFormat);
}

QString LongTimeText(double dateTime)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Removing the zone letters can leave a blank at the end, hence the trimming below.
    format.remove(QLatin1Char('t'));
    return locale.toString(DateTimeFromDays(dateTime).time(), format.trimmed());
}

QString DateTimeText(double dateTime)
{
    return ShortDateText(dateTime) + QLatin1Char(' ') + LongTimeText(dateTime);
}
