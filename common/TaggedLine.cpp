/*
 * Both readers share tagEnd, so they accept the same lines; on a false return the caller's value
 * stays as it was.
 */
#include "common/TaggedLine.h"

#include "common/NumberFormat.h"
#include "common/Utility.h"
#include "platform/Rounding.h"

#include <cmath>

namespace {

// The start of the value after `tag` when the line starts with it (after blanks), else -1.
qsizetype tagEnd(const QString& tag, const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    // An empty tag is refused, since every line starts with it.
    if (tag.isEmpty() || !QStringView(line).mid(start).startsWith(tag))
        return -1;
    return start + tag.size();
}

} // namespace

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
    // Clamping comes before rounding so that the result fits 32 bits: 3000000000 gives 2147483647.
    value = RoundHalfEven(std::fmax(std::fmin(number, 2147483647.0), -2147483648.0));
    return true;
}
