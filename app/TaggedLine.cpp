/*
 * Reads numbers and "Tag=value" lines. A number is first parsed strictly in the user's locale,
 * then once more after its text has been reduced to digits, signs and one decimal separator. The
 * tagged readers find the end of the tag first and pass on the rest of the line, so a line without
 * the tag leaves the caller's value untouched.
 */
#include "app/TaggedLine.h"

#include "app/Utility.h"
#include "app/uMessageDialog.h"
#include "app/uTranslate.h"
#include "platform/Rounding.h"

#include <QLocale>

#include <cmath>

namespace {

bool convertWithLocale(const QString& text, float& value)
{
    // Group separators are refused: where the comma groups digits, "1,234" must fail here so that
    // the cleaning can read it as 1.234 and not as 1234.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(text, &ok);
    // The bound is the largest float; a larger double would not fit the cast below.
    if (!ok || !std::isfinite(number) || std::fabs(number) > 3.4028234663852886e38)
        return false;
    value = static_cast<float>(number);
    return true;
}

bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// The rightmost non-digit becomes the decimal separator; then, from the right, only digits, signs
// and that first separator are kept.
QString cleanNumberText(const QString& text)
{
    const QString separator = SystemDecimalSeparator();
    QString work = text;
    // With "." as separator, "1.234,5" becomes "1.234.5" here, and the loop below keeps "1234.5".
    for (qsizetype i = work.size() - 1; i >= 0; --i) {
        if (!isDigit(work.at(i))) {
            work.replace(i, 1, separator);
            break;
        }
    }
    QString kept;
    bool separatorKept = false;
    for (qsizetype i = work.size() - 1; i >= 0; --i) {
        const QChar ch = work.at(i);
        if (isDigit(ch) || ch == QLatin1Char('+') || ch == QLatin1Char('-')) {
            kept.prepend(ch);
        } else if (!separatorKept && separator.size() == 1 && ch == separator.at(0)) {
            kept.prepend(ch);
            separatorKept = true;
        }
    }
    return kept;
}

// The start of the value after `tag` when the line starts with it (after blanks), else -1.
qsizetype tagEnd(const QString& tag, const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    if (tag.isEmpty() || !QStringView(line).mid(start).startsWith(tag))
        return -1;
    return start + tag.size();
}

} // namespace

QString SystemDecimalSeparator()
{
    return QLocale().decimalPoint();
}

bool TryStrToFloatTolerant(const QString& text, float& value, QString* cleaned)
{
    value = 0.0f;
    if (text.isEmpty())
        return true;
    // The strict reading must come first, as cleaning would turn "-5" into ".5".
    if (convertWithLocale(text, value))
        return true;
    const QString clean = cleanNumberText(text);
    if (convertWithLocale(clean, value))
        return true;
    value = 0.0f;
    if (cleaned)
        *cleaned = clean;
    return false;
}

QString FloatConversionMessage(const QString& cleaned)
{
    return Translate(QStringLiteral("An error occurred while trying to convert the Number"))
           + QStringLiteral(" \"") + cleaned + QLatin1Char('"');
}

float StrToFloatTolerant(const QString& text)
{
    float value = 0.0f;
    QString cleaned;
    if (!TryStrToFloatTolerant(text, value, &cleaned))
        ShowMessageDlg(FloatConversionMessage(cleaned));
    return value;
}

// The tag must contain its "=": with the tag "A", the line "A=5" gives "=5".
bool GetTaggedString(const QString& tag, const QString& line, QString& value)
{
    const qsizetype end = tagEnd(tag, line);
    if (end < 0)
        return false;
    value = TrimSpaces(line.mid(end));
    return true;
}

bool GetTaggedInteger(const QString& tag, const QString& line, std::int32_t& value)
{
    const qsizetype end = tagEnd(tag, line);
    if (end < 0)
        return false;
    const double number = StrToFloatTolerant(line.mid(end));
    // Clamped before rounding, so that the result fits 32 bits.
    value = RoundHalfEven(std::fmax(std::fmin(number, 2147483647.0), -2147483648.0));
    return true;
}
