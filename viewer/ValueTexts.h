#pragma once

#include "common/DateTexts.h"

#include <QString>

// Texts of values and times as the recording views show them.

// A value in a number format of the form "0", "0.0" or "0.00" (the digits after the point give the
// decimals), with the user's decimal separator and no group separators.
QString FormatValue(double value, const QString& format);

// The time of reading `index` (0-based): first + index × interval seconds.
double ReadingTime(double firstSampleTime, int intervalSeconds, int index);
