#include "viewer/ChartRules.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinutesPerDay = 1440.0;
// Day counts carry the time of day as a fraction, so a whole minute may come out a hair below its
// value; that must not make it the minute before.
constexpr double MinuteTolerance = 1e-6;

}  // namespace

double DaysToMinutes(double days)
{
    return days * MinutesPerDay;
}

double MinutesToDays(double minutes)
{
    return minutes / MinutesPerDay;
}

TTimeScrollBar TimeScrollBarFor(double earliest, double latest)
{
    TTimeScrollBar bar;
    bar.Min = static_cast<int>(std::floor(DaysToMinutes(earliest) + MinuteTolerance));
    bar.Max = std::max(bar.Min, RoundHalfEven(DaysToMinutes(latest)));
    const double span = bar.Max - bar.Min;
    bar.SmallStep = std::max(1, RoundHalfEven(span / 200.0));
    bar.LargeStep = std::max(1, RoundHalfEven(span / 20.0));
    return bar;
}

TAxisRange ScrolledTimeAxis(int position, const TAxisRange& axis)
{
    const int width = RoundHalfEven(DaysToMinutes(axis.High - axis.Low));
    return {MinutesToDays(position), MinutesToDays(static_cast<double>(position) + width)};
}

TAxisRange FittedValueRange(double lowest, double highest)
{
    return {lowest - 1.0, highest + 2.0};
}

bool ValueExtent(const std::vector<double>& values, double& lowest, double& highest)
{
    if (values.empty())
        return false;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    lowest = *lo;
    highest = *hi;
    return true;
}

double TimeAxisPadding(double span)
{
    if (span < 1.0 / 24)
        return 1.0 / 24 / 60;
    if (span < 1)
        return 1.0 / 24;
    if (span < 30)
        return 1;
    return 5;
}
