/*
 * Formats values with the decimals of a pattern and turns a reading's index into a time counted in
 * days.
 */
#include "viewer/ValueTexts.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

QString FormatValue(double value, const QString& format)
{
    // "0.00" has 4 characters and its point at 1, giving 2 decimals; without a point there are
    // none.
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

double ReadingTime(double firstSampleTime, int intervalSeconds, int index)
{
    return firstSampleTime + static_cast<double>(intervalSeconds) * index / 86400.0;
}
