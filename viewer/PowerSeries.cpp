/*
 * Turns the calculated power and energy lists into chart series with title, colour, times and
 * scaled values. BuildPowerSeries makes one point per reading and BuildEnergySeries one per hour
 * bucket plus an hourly total; both take titles from PowerSeriesTitle and scale with ShownKilo.
 * The power case must be the one the lists were calculated with, because it decides the titles and
 * which series start active. ReadOutIndex then finds the point for a time and needs the times in
 * ascending order.
 */
#include "viewer/PowerSeries.h"

#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/PowerQuality.h"
#include "viewer/ValueTexts.h"

namespace {

QString slotName(const TVarilog& recording, int slot)
{
    const TChannel* channel = recording.ChannelSettings.GetChannel(slot);
    // A slot without a channel gives an empty name, so a title keeps its shape with a gap in it.
    return channel ? channel->CaptionLetter() + channel->NumberText() : QString();
}

QString slotCaption(const TVarilog& recording, int slot)
{
    const TChannel* channel = recording.ChannelSettings.GetChannel(slot);
    return channel ? channel->CaptionLetter() : QString();
}

}  // namespace

std::array<QColor, 6> PowerSeriesColours(const TSystemSettings& settings)
{
    const auto& ok = settings.VoltageOK;
    return {ColorFromTColor(ok[0]), ColorFromTColor(ok[1]), ColorFromTColor(ok[2]),
            ColorFromTColor(ok[0]), ColorFromTColor(ok[4]), ColorFromTColor(ok[5])};
}

QColor EnergyTotalColour()
{
    return ColorFromTColor(15780518);
}

QString PowerSeriesTitle(const TVarilog& recording, TPowerCase powerCase, int n, bool energy)
{
    // Channel names are the recording's own: the title is translated around them.
    const QString head = Translate(energy ? TEXT_NOOP("Energy (Channel ") : TEXT_NOOP("Power (Channel "));
    // The head leaves a bracket open and each case has to close it. LineToLine with n = 2 names
    // slots 2 and 5, matching the channels factorsOf multiplies for that list.
    switch (powerCase) {
    case TPowerCase::SixCurrents:
        // Both units name their channels A1-A3: the unit tells P1 from P4.
        return head + slotName(recording, n) + Translate(" x V)") + QStringLiteral(" - ") +
               Translate("Unit %1").arg(n <= 3 ? 1 : 2);
    case TPowerCase::ThreeCurrents:
        return head + slotName(recording, n) + Translate(" x V)");
    case TPowerCase::LineToLine:
        return head + slotName(recording, n) + Translate(" x Channel ") + slotName(recording, n + 3) + QLatin1Char(')');
    case TPowerCase::CurrentOnSlot3:
        return head + slotName(recording, n) + Translate(" x Channel ") + slotName(recording, 3) + QLatin1Char(')');
    case TPowerCase::VoltageCurrent:
        // Just the letters come from the slots here; the number 1 behind each is fixed.
        return head + slotCaption(recording, 1) + QLatin1Char('1') + Translate(" x Channel ") +
               slotCaption(recording, 2) + QStringLiteral("1)");
    case TPowerCase::OneCurrent:
        return head + slotCaption(recording, 1) + QLatin1Char('1') + Translate(" x V)");
    case TPowerCase::None:
        break;
    }
    return {};
}

TPowerSeriesList BuildPowerSeries(const TVarilog& recording, const TPowerLists& power, int powerFactorPercent,
                                  const std::array<QColor, 6>& colours)
{
    TPowerSeriesList out;
    const double first = recording.GetFirstSampleTime();
    const int interval = recording.GetIntervalSeconds();
    for (int n = 1; n <= power.Filled; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        TPowerSeries s;
        s.Title = PowerSeriesTitle(recording, power.Case, n, false);
        s.Colour = colours[k];
        // With two voltages and a current only one of the two powers is shown at a time.
        s.Active = !(power.Case == TPowerCase::CurrentOnSlot3 && n == 2);
        const auto& list = power.PowerList[k];
        s.Times.reserve(list.size());
        s.Values.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            s.Times.push_back(ReadingTime(first, interval, static_cast<int>(i)));
            // The scaling is done on the way into the series and the power list keeps its
            // volt-amperes, so another power factor needs new series but no new calculation.
            s.Values.push_back(ShownKilo(list[i], powerFactorPercent));
        }
        out[k] = std::move(s);
    }
    return out;
}

TEnergySeriesSet BuildEnergySeries(const TVarilog& recording, const TEnergyLists& energy, TPowerCase powerCase,
                                   int powerFactorPercent, const std::array<QColor, 6>& colours)
{
    TEnergySeriesSet out;
    // Without an integrated list the total stays empty as well, instead of becoming a row of
    // zeros.
    if (energy.Integrated < 1)
        return out;
    const bool mixed = powerCase == TPowerCase::CurrentOnSlot3;
    // Times are in days, hence the 86400: with 600 s between readings the first bar lies 300 s
    // after the first reading.
    const double start = recording.GetFirstSampleTime() + recording.GetIntervalSeconds() / 2.0 / 86400.0;
    const std::size_t buckets = energy.EnergyList[0].size();
    std::vector<double> times(buckets);
    // One bucket is an hour, 1/24 of a day, so the fourth bar lies 0.125 day after the first.
    for (std::size_t k = 0; k < buckets; ++k)
        times[k] = start + static_cast<double>(k) / 24.0;

    TPowerSeries total;
    total.Title = Translate("Energy Hourly Total");
    total.Colour = EnergyTotalColour();
    // In the CurrentOnSlot3 case both energies use the same current, so the total starts hidden
    // and E1 is the one active series.
    total.Active = !mixed;
    total.Times = times;
    total.Values.assign(buckets, 0.0);
    for (int n = 1; n <= energy.Integrated; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        TPowerSeries s;
        s.Title = PowerSeriesTitle(recording, powerCase, n, true);
        s.Colour = colours[k];
        s.Active = !(mixed && n == 2);
        s.Times = times;
        const auto& list = energy.EnergyList[k];
        for (std::size_t b = 0; b < buckets; ++b) {
            // A list shorter than the first counts as 0 from its end on, which keeps each series
            // as long as its times.
            const double value = b < list.size() ? ShownKilo(list[b], powerFactorPercent) : 0.0;
            s.Values.push_back(value);
            // Adds the scaled values, so the total matches the sum of the series as shown; an
            // inactive E2 is included too.
            total.Values[b] += value;
        }
        out.Series[k] = std::move(s);
    }
    out.Total = std::move(total);
    return out;
}

int ReadOutIndex(const std::vector<double>& times, double time)
{
    const int count = static_cast<int>(times.size());
    // The last point serves just as the upper neighbour. With times 10, 20 and 30, both 20 and 25
    // give index 1, while 5 and 30 give -1. An empty list skips the loop.
    for (int i = 0; i + 1 < count; ++i) {
        const double t = times[static_cast<std::size_t>(i)];
        if (t == time || (t < time && times[static_cast<std::size_t>(i + 1)] > time))
            return i;
    }
    return -1;
}
