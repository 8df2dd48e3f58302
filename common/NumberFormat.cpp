#include "common/NumberFormat.h"

#include "common/Messages.h"
#include "common/Translation.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

QLocale strictLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

template <typename T>
QString shortest(T value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    QString text = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    text.replace(QLatin1Char('.'), SystemDecimalSeparator());
    return text;
}

// The first character of a locale format that is not a letter: its separator.
QChar separatorOf(const QString& format, QChar fallback)
{
    for (QChar ch : format)
        if (!ch.isLetter() && ch != QLatin1Char('\'') && !ch.isSpace())
            return ch;
    return fallback;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The rightmost non-digit becomes the separator; right to left, digits, signs and the first
// separator met are kept, everything else goes.
QString cleanNumber(const QString& text, const QString& separator)
{
    QString s = text;
    for (int i = s.size() - 1; i >= 0; --i) {
        if (!isDigit(s.at(i))) {
            s.replace(i, 1, separator);
            break;
        }
    }
    QString kept;
    bool separatorKept = false;
    for (int i = s.size() - 1; i >= 0; --i) {
        const QChar c = s.at(i);
        if (isDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-')) {
            kept.prepend(c);
        } else if (!separatorKept && QString(c) == separator) {
            kept.prepend(c);
            separatorKept = true;
        }
    }
    return kept;
}

} // namespace

QString SystemDecimalSeparator()
{
    const QString sep = QLocale().decimalPoint();
    return sep.isEmpty() ? QStringLiteral(".") : sep;
}

bool TryStrToFloat(const QString& text, double& value)
{
    bool ok = false;
    const double v = strictLocale().toDouble(text.trimmed(), &ok);
    if (ok && std::isfinite(v))
        value = v;
    return ok && std::isfinite(v);
}

QString FloatToStr(double value) { return shortest(value); }
QString SingleToStr(float value) { return shortest(value); }

QString QuotedStart(const QString& text, qsizetype length)
{
    const QString trimmed = text.trimmed();
    return trimmed.size() <= length ? trimmed : trimmed.first(length) + QStringLiteral("...");
}

bool TryStrToFloatTolerant(const QString& text, float& value, QString* cleaned)
{
    if (text.isEmpty()) {
        value = 0;
        return true;
    }
    // A number beyond a 32-bit float is no number here, not an infinity.
    const auto fits = [](double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); };
    // The message quotes what the user can find in the file, not what the cleaning made of it
    // ("nan" cleans to nothing at all).
    const auto fail = [&] {
        if (cleaned)
            *cleaned = QuotedStart(text);
        return false;
    };
    double v = 0;
    if (TryStrToFloat(text, v)) {
        if (!fits(v))
            return fail();
        value = static_cast<float>(v);
        return true;
    }
    const QString s = cleanNumber(text, SystemDecimalSeparator());
    if (!TryStrToFloat(s, v) || !fits(v))
        return fail();
    value = static_cast<float>(v);
    return true;
}

float StrToFloatTolerant(const QString& text)
{
    float value = 0;
    QString cleaned;
    if (TryStrToFloatTolerant(text, value, &cleaned))
        return value;
    ShowMessageDlg(Translate("An error occurred while trying to convert the Number")
                   + QStringLiteral(" \"") + cleaned + QLatin1Char('"'));
    return 0;
}

QChar SystemDateSeparator()
{
    return separatorOf(QLocale().dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
}

QChar SystemTimeSeparator()
{
    return separatorOf(QLocale().timeFormat(QLocale::LongFormat), QLatin1Char(':'));
}
