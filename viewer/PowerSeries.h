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

class TVarilog;
struct TEnergyLists;
struct TPowerLists;
struct TSystemSettings;
enum class TPowerCase;

// Colours of series 1..6 from the trace colours of the display slots; series 4 takes slot 1's
// colour like series 1.
std::array<QColor, 6> PowerSeriesColours(const TSystemSettings& settings);
// Colour of the energy hourly total, a light blue.
QColor EnergyTotalColour();

// Title of series n (1..6) of the power (or energy) chart, named after the channels of the display
// slots it multiplies (a slot that is off gives empty caption and number).
QString PowerSeriesTitle(const TVarilog& recording, TPowerCase powerCase, int n, bool energy);

// One line series per filled power list; point i lies at the time of reading i and holds the list
// value in kW (power factor applied).
TPowerSeriesList BuildPowerSeries(const TVarilog& recording, const TPowerLists& power, int powerFactorPercent,
                                  const std::array<QColor, 6>& colours);

// One bar per hour bucket, half an interval after the bucket's start, in kWh (power factor
// applied); the hourly total sums the made series.
struct TEnergySeriesSet {
    TPowerSeriesList Series;
    std::optional<TPowerSeries> Total;
};
TEnergySeriesSet BuildEnergySeries(const TVarilog& recording, const TEnergyLists& energy, TPowerCase powerCase,
                                   int powerFactorPercent, const std::array<QColor, 6>& colours);

// The index of the point whose time equals `time` or that is the last one before it while the next
// lies after it; -1 before the first point, at or after the last, or with fewer than two points.
int ReadOutIndex(const std::vector<double>& times, double time);
