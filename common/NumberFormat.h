#pragma once

#include <QChar>
#include <QString>

// Numbers in the user's number format (QLocale()), the way settings and recording files hold them.

// The date and time separators of the user's short date and long time formats, "/" and ":"
// when the formats have none.
QChar SystemDateSeparator();
QChar SystemTimeSeparator();

// The start of a text for a message that quotes it: trimmed, and cut after `length` characters
// with "..." added.
QString QuotedStart(const QString& text, qsizetype length = 32);

// The decimal separator of the number format, "." when the locale gives none.
QString SystemDecimalSeparator();

// Strict conversion in the user's number format: no thousands separators, no surrounding text.
bool TryStrToFloat(const QString& text, double& value);
// A real as text in the user's number format, shortest form that reads back the same value.
QString FloatToStr(double value);
// The same for a value held as a 32-bit float.
QString SingleToStr(float value);

// A number written with either decimal separator. Empty text gives 0. When the text does not
// convert in the user's format, its rightmost non-digit is taken as the decimal separator and every
// other character but digits and signs is dropped. TryStrToFloatTolerant answers false when even
// that fails (and `quoted` then receives QuotedStart of the text); StrToFloatTolerant then says so,
// quoting it, and gives 0.
bool TryStrToFloatTolerant(const QString& text, float& value, QString* quoted = nullptr);
float StrToFloatTolerant(const QString& text);
