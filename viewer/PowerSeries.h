#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// One series of the Power or Energy chart of a recording window, as the window built it from its
// power and energy lists: the data list, the data export and the reports read these, so they see
// exactly what the charts show. Times are day counts (30 December 1899 = 0); values are in kW (power)
// or kWh per hour (energy), already scaled by the power factor.
struct TPowerSeries {
    QString Title;
    QColor Colour;
    bool Active = true;  // shown in the chart
    std::vector<double> Times;
    std::vector<double> Values;

    int Count() const { return static_cast<int>(Values.size()); }
};

// Series 1..6 of one chart (index 0 is P1 or E1). A series whose list the recording does not fill
// is not made (an empty optional).
using TPowerSeriesList = std::array<std::optional<TPowerSeries>, 6>;
