#include "viewer/ValueTexts.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

QString FormatValue(double value, const QString& format)
{
    const int point = format.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size()) - point - 1;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', decimals);
    // "-0" and "-0.0" read as zero.
    if (text.startsWith(locale.negativeSign()) && std::abs(value) * std::pow(10.0, decimals) < 0.5)
        text.remove(0, locale.negativeSign().size());
    return text;
}

namespace {

QDateTime toDateTime(double dateTime)
{
    constexpr qint64 msPerDay = 86400000;
    const qint64 ms = static_cast<qint64>(std::nearbyint(dateTime * msPerDay));
    qint64 days = ms / msPerDay;
    qint64 msOfDay = ms % msPerDay;
    if (msOfDay < 0) {
        msOfDay += msPerDay;
        --days;
    }
    return QDateTime(QDate(1899, 12, 30).addDays(days),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(msOfDay)));
}

}  // namespace

QString ShortDateText(double dateTime)
{
    return QLocale().toString(toDateTime(dateTime).date(), QLocale::ShortFormat);
}

QString LongTimeText(double dateTime)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(toDateTime(dateTime).time(), format.trimmed());
}

QString DateTimeText(double dateTime)
{
    return ShortDateText(dateTime) + QLatin1Char(' ') + LongTimeText(dateTime);
}

double ReadingTime(double firstSampleTime, int intervalSeconds, int index)
{
    return firstSampleTime + static_cast<double>(intervalSeconds) * index / 86400.0;
}
