#pragma once

#include <QString>
#include <array>
#include <vector>

class TChannelSettings;
class TVarilog;

// What the Voltage Unbalance, Power and Energy tabs of a recording window compute from the
// averages of its recording. Lists hold 32-bit floats like the readings; intermediate sums are
// doubles. A result that is not a finite number sets the calculation's error flag instead of
// reaching a list.

// --- Voltage unbalance -------------------------------------------------------------------------

// Negative- over positive-sequence magnitude of three line-to-line voltages, in percent (0..500).
// Balanced voltages and three zero voltages (no supply) give 0.
float ExactUnbalance(float a, float b, float c, bool& error);
// The largest deviation from the mean, in percent of the mean; 0 when balanced or without supply.
float SimpleUnbalance(float a, float b, float c, bool& error);

// Above this percentage a reading counts as outside the tolerance (the limit itself is within).
constexpr float UnbalanceLimit = 2.0f;

struct TUnbalanceLists {
    enum class Fault { None, Exact, Simple };

    std::vector<float> UnbalanceExact;
    std::vector<float> UnbalanceSimple;
    int UnbalanceCount = 0;  // readings the calculation covers
    int Within = 0;
    int Outside = 0;
    Fault Error = Fault::None;  // the method that failed; the lists then stop short of the count

    // Share of the readings within and outside the limit, 0 without readings.
    double WithinPercent() const;
    double OutsidePercent() const;
    bool Complete() const;
};

// The unbalance of every reading of the three line-to-line channels up to the shortest trimmed
// count (trailing readings of 0 or less dropped, then `pointsRemoved` more).
TUnbalanceLists CalculateUnbalance(const TVarilog& recording, int pointsRemoved);

// --- Power -------------------------------------------------------------------------------------

// Which channels a recording's power lists multiply, first match of this order:
//  SixCurrents    currents only, slot 6 on: Pn = chn × U, n = 1..6
//  ThreeCurrents  currents only, slot 3 on: Pn = chn × U, n = 1..3
//  LineToLine     phase voltages in channels 4-6: Pn = chn × ch(n+3), n = 1..3
//  CurrentOnSlot3 voltages and currents, slot 3 on: P1 = ch1 × ch3, P2 = ch2 × ch3
//  VoltageCurrent voltages and currents, slot 3 off: P1 = ch1 × ch2
//  OneCurrent     currents only, slot 2 off: P1 = ch1 × U
//  None           anything else (also currents on slots 1-2 only): no power
enum class TPowerCase { SixCurrents, ThreeCurrents, LineToLine, CurrentOnSlot3, VoltageCurrent, OneCurrent, None };

TPowerCase PowerCaseOf(const TChannelSettings& settings);
// How many lists (P1.. or E1..) the case fills.
int FilledListCount(TPowerCase powerCase);
// The cases that multiply by the estimated voltage, whose tabs show the voltage edit.
bool UsesEstimatedVoltage(TPowerCase powerCase);

// Lowest, mean and highest entry of a list; all 0 for an empty one.
struct TMinAvgMax {
    double Min = 0;
    double Avg = 0;
    double Max = 0;
};

struct TPowerLists {
    TPowerCase Case = TPowerCase::None;
    std::array<std::vector<float>, 6> PowerList;  // volt-amperes per reading (no power factor)
    int PowerCount = 0;                           // readings in the calculation
    int Filled = 0;                               // lists 1..Filled hold values
    std::array<TMinAvgMax, 6> Values;
    bool Error = false;
};

// Volt-amperes per reading with `powerVoltage` as the voltage of current-only loggers, over the
// readings that every multiplied channel holds.
TPowerLists CalculatePower(const TVarilog& recording, int powerVoltage);

// --- Energy ------------------------------------------------------------------------------------

// Watt-seconds of one interval of `seconds` between two power values (the trapezoid).
float IntervalEnergy(float seconds, float start, float end);

struct TEnergyLists {
    std::array<std::vector<float>, 6> EnergyList;  // volt-ampere-hours per hour bucket
    int EnergyIntervalCount = 0;                   // reading intervals integrated
    int Integrated = 0;                            // lists 1..Integrated hold buckets
    std::array<TMinAvgMax, 6> Values;
    TMinAvgMax HourlyTotal;  // of the sum over the lists, per bucket
    double Total = 0;        // volt-ampere-hours of the whole recording
    bool Error = false;
};

// Integrates every interval between consecutive readings of the filled power lists into buckets of
// 3600 s of recording time counted from the first reading; an interval that crosses a bucket's end
// is shared between the two in proportion of its seconds on each side.
TEnergyLists CalculateEnergy(const TPowerLists& power, int intervalSeconds);

// --- Shown values ------------------------------------------------------------------------------

// A volt-ampere (or volt-ampere-hour) figure as kW (kWh): × power factor ÷ 1000.
double ShownKilo(double value, int powerFactorPercent);
// "3.42kW", "0.12kWh", "97.50%": the value with two decimals and the translated unit behind.
QString UnitValueText(double value, const char* unit);
QString PowerText(double voltAmperes, int powerFactorPercent);
QString EnergyText(double voltAmpereHours, int powerFactorPercent);
// The currency text, then the cost of that energy at `costPerKWh`, two decimals.
QString CostText(const QString& currency, double voltAmpereHours, int powerFactorPercent, double costPerKWh);
