/*
 * Turns the averaged readings of a recording into voltage unbalance, power and energy figures and
 * formats the kW, kWh and cost texts. Power goes in steps: PowerCaseOf picks the channels to
 * multiply, CalculatePower fills one list per product, and CalculateEnergy integrates those lists
 * into hour buckets. Unbalance runs apart from this, on the line-to-line channels. Each
 * calculation stops at the first result that is not finite and sets its error, so look at the
 * error before using the lists. The lists stay in volt-amperes; the power factor comes in with
 * ShownKilo.
 */
#include "viewer/PowerQuality.h"

#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/Trimming.h"
#include "viewer/ValueTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The two values of GetSelectedKind that PowerCaseOf tells apart; another kind can get power
// through the LineToLine case alone.
constexpr int CurrentOnly = 1;
constexpr int Mixed = 2;
// Serves both as the bucket length and as the divisor from watt-seconds to watt-hours, so another
// value would change the unit of the energy lists too.
constexpr int BucketSeconds = 3600;

// Lowest and highest entry, and the sum of all entries ÷ divisor.
TMinAvgMax minAvgMax(const std::vector<float>& list, int divisor)
{
    TMinAvgMax out;
    if (list.empty())
        return out;
    // Starting from the first entry instead of 0 keeps 0 from showing up as the lowest value of an
    // all-positive list.
    out.Min = out.Max = list.front();
    double sum = 0;
    for (float v : list) {
        out.Min = std::min<double>(out.Min, v);
        out.Max = std::max<double>(out.Max, v);
        sum += v;
    }
    out.Avg = divisor > 0 ? sum / divisor : 0.0;
    return out;
}

// The channels each power list multiplies (1-based; 0 stands for the estimated voltage).
struct Factors {
    int a;
    int b;
};

// `list` must lie in 1..FilledListCount of the same case. List 2 gives {2, 5} for LineToLine but
// {2, 3} for CurrentOnSlot3, where both products share the current of channel 3.
Factors factorsOf(TPowerCase powerCase, int list)
{
    switch (powerCase) {
    case TPowerCase::SixCurrents:
    case TPowerCase::ThreeCurrents:
    case TPowerCase::OneCurrent:
        return {list, 0};
    case TPowerCase::LineToLine:
        return {list, list + 3};
    case TPowerCase::CurrentOnSlot3:
        return {list, 3};
    case TPowerCase::VoltageCurrent:
        return {1, 2};
    case TPowerCase::None:
        break;
    }
    return {0, 0};
}

}  // namespace

// --- Voltage unbalance -------------------------------------------------------------------------

namespace {

bool allFinite(float a, float b, float c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

}  // namespace

float ExactUnbalance(float a, float b, float c, bool& error)
{
    // An unreadable voltage must not pass for a missing supply.
    error = !allFinite(a, b, c);
    if (error)
        return 0.0f;
    // The voltages are treated as the sides of a triangle: h + g and h - g are proportional to the
    // squares of the positive and negative sequence. 400, 400 and 380 V give h = 232200 and g of
    // about 231675, so the result is about 3.36 %.
    const double x = a, y = b, z = c;
    const double h = (x * x + y * y + z * z) / 2.0;
    double p = (x + y + z) * (x + y - z) * (-x + y + z) * (x - y + z);
    // Heron's product is zero or negative when the sides close no triangle, as with 400, 100 and
    // 100. The 1 keeps the square root real. Three zero voltages come through here as well: h is
    // 0, d turns negative and the result is 0.
    if (!(p > 0))
        p = 1;
    const double g = std::sqrt(p) * std::sqrt(3.0) / 2.0;
    if (!(h + g > 0))
        return 0.0f;  // no supply on any line
    const double u1 = std::sqrt(h + g);
    // h - g as (h² - g²) / (h + g): the plain difference cancels to rounding noise when the
    // voltages are balanced, which would show a small unbalance where there is none.
    const double d = (h * h - 0.75 * p) / (h + g);
    const double u2 = d > 0 ? std::sqrt(d) : 0.0;
    double u = u2 / u1 * 100.0;
    // Tested before the clamp, which would turn an infinite ratio into a plausible 500.
    if (!std::isfinite(u)) {
        error = true;
        return 0.0f;
    }
    u = std::clamp(u, 0.0, 500.0);
    return static_cast<float>(u);
}

float SimpleUnbalance(float a, float b, float c, bool& error)
{
    error = !allFinite(a, b, c);
    if (error)
        return 0.0f;
    // The same 400, 400 and 380 V have a mean of 393.33 and a largest distance of 13.33 from it,
    // so this method gives about 3.39 %.
    const double m = (static_cast<double>(a) + b + c) / 3.0;
    const double d = std::max({std::abs(m - a), std::abs(m - b), std::abs(m - c)});
    if (m == 0)
        return 0.0f;  // no supply on any line
    const double s = d * 100.0 / m;
    if (!std::isfinite(s)) {
        error = true;
        return 0.0f;
    }
    return static_cast<float>(s);
}

double TUnbalanceLists::WithinPercent() const
{
    // The shares refer to the readings counted so far, not to UnbalanceCount; after a fault they
    // describe just the part before the stop.
    const int all = Within + Outside;
    return all > 0 ? 100.0 * Within / all : 0.0;
}

double TUnbalanceLists::OutsidePercent() const
{
    const int all = Within + Outside;
    return all > 0 ? 100.0 * Outside / all : 0.0;
}

bool TUnbalanceLists::Complete() const
{
    // A recording without usable readings is complete too: the count is 0 and both lists are
    // empty.
    return Error == Fault::None && static_cast<int>(UnbalanceExact.size()) == UnbalanceCount
        && static_cast<int>(UnbalanceSimple.size()) == UnbalanceCount;
}

TUnbalanceLists CalculateUnbalance(const TVarilog& recording, int pointsRemoved)
{
    TUnbalanceLists out;
    // Starts at the largest int so that the first channel sets the count; the smallest figure of
    // the three channels then wins, because a reading needs all three voltages.
    int count = std::numeric_limits<int>::max();
    for (const TChannel& channel : recording.LineToLine) {
        int valid = 0, raw = 0;
        CountTrimmedReadings(channel, pointsRemoved, valid, raw);
        count = std::min({count, valid, raw});
    }
    // A negative count has to become 0 before the casts below, which would turn it into a huge
    // reservation.
    out.UnbalanceCount = std::max(0, count);
    out.UnbalanceExact.reserve(static_cast<std::size_t>(out.UnbalanceCount));
    out.UnbalanceSimple.reserve(static_cast<std::size_t>(out.UnbalanceCount));
    const auto& l12 = recording.LineToLine[0].Avg();
    const auto& l23 = recording.LineToLine[1].Avg();
    const auto& l31 = recording.LineToLine[2].Avg();
    for (int i = 0; i < out.UnbalanceCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        bool error = false;
        const float u = ExactUnbalance(l12[k], l23[k], l31[k], error);
        if (error) {
            out.Error = TUnbalanceLists::Fault::Exact;
            return out;
        }
        out.UnbalanceExact.push_back(u);
        // The exact value alone decides on the tolerance. It is stored and counted before the
        // simple one is worked out, so after a Simple fault the exact list is one entry longer
        // than the simple list.
        if (u > UnbalanceLimit)
            ++out.Outside;
        else
            ++out.Within;
        const float s = SimpleUnbalance(l12[k], l23[k], l31[k], error);
        if (error) {
            out.Error = TUnbalanceLists::Fault::Simple;
            return out;
        }
        out.UnbalanceSimple.push_back(s);
    }
    return out;
}

// --- Power -------------------------------------------------------------------------------------

TPowerCase PowerCaseOf(const TChannelSettings& settings)
{
    // The tests overlap, so their order decides. With currents only, slots 3 and 6 may both be on,
    // and slot 6 must be asked first; the line-to-line test comes before the Mixed ones, which
    // would otherwise claim such a recording. SlotEnabled counts from 0: on[5] is slot 6.
    const int kind = settings.GetSelectedKind();
    const auto& on = settings.SlotEnabled;
    if (kind == CurrentOnly && on[5])
        return TPowerCase::SixCurrents;
    if (kind == CurrentOnly && on[2])
        return TPowerCase::ThreeCurrents;
    if (settings.LineToLineOnSlots4to6())
        return TPowerCase::LineToLine;
    if (kind == Mixed && on[2])
        return TPowerCase::CurrentOnSlot3;
    if (kind == Mixed)
        return TPowerCase::VoltageCurrent;
    if (kind == CurrentOnly && !on[1])
        return TPowerCase::OneCurrent;
    return TPowerCase::None;
}

// CalculatePower sends lists 1 to this number through factorsOf, so a new case needs an entry in
// both switches and in PowerSeriesTitle. The number may not exceed 6, the size of the result
// arrays.
int FilledListCount(TPowerCase powerCase)
{
    switch (powerCase) {
    case TPowerCase::SixCurrents:
        return 6;
    case TPowerCase::ThreeCurrents:
    case TPowerCase::LineToLine:
        return 3;
    case TPowerCase::CurrentOnSlot3:
        return 2;
    case TPowerCase::VoltageCurrent:
    case TPowerCase::OneCurrent:
        return 1;
    case TPowerCase::None:
        break;
    }
    return 0;
}

bool UsesEstimatedVoltage(TPowerCase powerCase)
{
    return powerCase == TPowerCase::SixCurrents || powerCase == TPowerCase::ThreeCurrents
        || powerCase == TPowerCase::OneCurrent;
}

TPowerLists CalculatePower(const TVarilog& recording, int powerVoltage)
{
    TPowerLists out;
    out.Case = PowerCaseOf(recording.ChannelSettings);
    out.Filled = FilledListCount(out.Case);

    // A channel shorter than the others (a damaged file) limits every list, so that no product
    // reads past the end of a channel.
    out.PowerCount = recording.Channel(1).Count();
    // The count is settled in a pass of its own, before the first product, because the lists must
    // come out equally long: CalculateEnergy reads PowerCount entries from each. In the None case
    // nothing is filled, though PowerCount still holds the count of channel 1.
    for (int n = 1; n <= out.Filled; ++n) {
        const Factors f = factorsOf(out.Case, n);
        out.PowerCount = std::min(out.PowerCount, recording.Channel(f.a).Count());
        if (f.b != 0)
            out.PowerCount = std::min(out.PowerCount, recording.Channel(f.b).Count());
    }

    for (int n = 1; n <= out.Filled; ++n) {
        const Factors f = factorsOf(out.Case, n);
        const auto& a = recording.Channel(f.a).Avg();
        const std::vector<float>* b = f.b != 0 ? &recording.Channel(f.b).Avg() : nullptr;
        auto& list = out.PowerList[static_cast<std::size_t>(n - 1)];
        list.reserve(static_cast<std::size_t>(out.PowerCount));
        for (int i = 0; i < out.PowerCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double other = b ? static_cast<double>((*b)[k]) : static_cast<double>(powerVoltage);
            // The product is made in double and narrowed once. The test looks at the float, since
            // a product that fits a double can still overflow 32 bits.
            const float value = static_cast<float>(static_cast<double>(a[k]) * other);
            if (!std::isfinite(value)) {
                // The current list stays short and its Values stay 0 while Filled and PowerCount
                // keep their full numbers. Such a result must not go to CalculateEnergy, which
                // indexes up to PowerCount.
                out.Error = true;
                return out;
            }
            list.push_back(value);
        }
        out.Values[static_cast<std::size_t>(n - 1)] = minAvgMax(list, out.PowerCount);
    }
    return out;
}

// --- Energy ------------------------------------------------------------------------------------

float IntervalEnergy(float seconds, float start, float end)
{
    // A rectangle up to the lower power plus the triangle above it, so rising and falling
    // intervals count alike. 60 s from 1000 to 1400 give 60000 + 12000 = 72000.
    const float lower = std::min(start, end);
    const float higher = std::max(start, end);
    return seconds * lower + seconds * (higher - lower) / 2.0f;
}

TEnergyLists CalculateEnergy(const TPowerLists& power, int intervalSeconds)
{
    TEnergyLists out;
    out.Integrated = power.Filled;
    // Intervals lie between readings, so n readings make n - 1 of them and a single reading makes
    // none.
    out.EnergyIntervalCount = std::max(0, power.PowerCount - 1);
    const int lists = out.Integrated;
    const float seconds = static_cast<float>(intervalSeconds);

    std::array<double, 6> bucket{};
    int acc = 0;  // whole seconds in the open bucket
    auto close = [&](std::size_t n, double value) {
        out.EnergyList[n].push_back(static_cast<float>(value / BucketSeconds));
    };
    for (int i = 0; i < out.EnergyIntervalCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        std::array<double, 6> energy{};
        for (std::size_t n = 0; n < static_cast<std::size_t>(lists); ++n) {
            energy[n] = IntervalEnergy(seconds, power.PowerList[n][k], power.PowerList[n][k + 1]);
            if (!std::isfinite(energy[n])) {
                out.Error = true;
                return out;
            }
        }
        // The interval crosses the hour. With 2400 s intervals the second one starts at acc =
        // 2400, so share = 1200 / 2400 = 0.5: half its energy closes the bucket, the other half
        // opens the next at acc = 1200. An interval that ends exactly on the hour takes the other
        // branch and is closed below.
        if (acc + intervalSeconds > BucketSeconds) {
            const double share = static_cast<double>(BucketSeconds - acc) / intervalSeconds;
            for (std::size_t n = 0; n < static_cast<std::size_t>(lists); ++n) {
                close(n, bucket[n] + share * energy[n]);
                bucket[n] = (1.0 - share) * energy[n];
            }
            acc = acc + intervalSeconds - BucketSeconds;
        } else {
            acc += intervalSeconds;
            for (std::size_t n = 0; n < static_cast<std::size_t>(lists); ++n)
                bucket[n] += energy[n];
        }
        // The last bucket is closed even when part full: 90 minutes of 600 s intervals give two
        // buckets, the second with half an hour of energy. If the recording ends on the hour, this
        // one test serves both reasons and no empty bucket follows.
        if (acc >= BucketSeconds || i == out.EnergyIntervalCount - 1) {
            for (std::size_t n = 0; n < static_cast<std::size_t>(lists); ++n) {
                close(n, bucket[n]);
                bucket[n] = 0;
            }
            acc = 0;
        }
    }

    for (std::size_t n = 0; n < static_cast<std::size_t>(lists); ++n)
        out.Values[n] = minAvgMax(out.EnergyList[n], static_cast<int>(out.EnergyList[n].size()));

    // Buckets are closed for the lists together, so the length of the first holds for the others.
    // It is 0 when no list is filled.
    const std::size_t buckets = out.EnergyList[0].size();
    std::vector<float> totals(buckets);
    for (std::size_t k = 0; k < buckets; ++k) {
        double sum = 0;
        for (std::size_t n = 0; n < static_cast<std::size_t>(lists); ++n)
            sum += out.EnergyList[n][k];
        totals[k] = static_cast<float>(sum);
    }
    out.HourlyTotal = minAvgMax(totals, static_cast<int>(buckets));
    // Mean times number of buckets is the sum again. A part-full last bucket lowers the hourly
    // mean but leaves this total right.
    out.Total = static_cast<double>(buckets) * out.HourlyTotal.Avg;
    return out;
}

// --- Shown values ------------------------------------------------------------------------------

double ShownKilo(double value, int powerFactorPercent)
{
    // The factor is in whole percent: 4000 VA at 85 gives 3.4 kW.
    return value / 1000.0 * powerFactorPercent / 100.0;
}

QString UnitValueText(double value, const char* unit)
{
    // The unit is translated here, so callers hand over its untranslated text.
    return FormatValue(value, QStringLiteral("0.00")) + Translate(unit);
}

QString PowerText(double voltAmperes, int powerFactorPercent)
{
    return UnitValueText(ShownKilo(voltAmperes, powerFactorPercent), TEXT_NOOP("kW"));
}

QString EnergyText(double voltAmpereHours, int powerFactorPercent)
{
    return UnitValueText(ShownKilo(voltAmpereHours, powerFactorPercent), TEXT_NOOP("kWh"));
}

QString CostText(const QString& currency, double voltAmpereHours, int powerFactorPercent, double costPerKWh)
{
    // The cost comes from the unrounded energy, not from the shown text: 12000 VAh at 90 % and
    // 0.25 per kWh are 10.8 kWh and cost 2.70.
    return currency + FormatValue(ShownKilo(voltAmpereHours, powerFactorPercent) * costPerKWh, QStringLiteral("0.00"));
}
