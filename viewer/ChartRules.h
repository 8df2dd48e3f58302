#pragma once

#include <vector>

// What the unbalance, power and energy charts of a recording window do with their axes and time
// scroll bars, apart from the chart widget.

// Scroll-bar positions are whole minutes of the time axis (days × 1440).
double DaysToMinutes(double days);
double MinutesToDays(double minutes);

struct TTimeScrollBar {
    int Min = 0;
    int Max = 0;
    int SmallStep = 1;
    int LargeStep = 1;
};
// The bar for a series from `earliest` to `latest` (days): minimum the whole minute at or before
// the first time, maximum the last time's nearest minute, steps 1/200 and 1/20 of the span (at
// least 1).
TTimeScrollBar TimeScrollBarFor(double earliest, double latest);

struct TAxisRange {
    double Low = 0;
    double High = 0;
};
// The time axis after the bar moved to `position` (minutes): the axis keeps its width in whole
// minutes and starts there.
TAxisRange ScrolledTimeAxis(int position, const TAxisRange& axis);

// The value axis around values from `lowest` to `highest`: 1 below, 2 above.
TAxisRange FittedValueRange(double lowest, double highest);

// Lowest and highest of the values, false without values.
bool ValueExtent(const std::vector<double>& values, double& lowest, double& highest);

// The room a time axis leaves either side of data spanning `span` days: a minute under an hour, an
// hour under a day, a day under thirty days, else five days.
double TimeAxisPadding(double span);
