/*
 * Works out the data behind a chart that lays several recordings over each other. ComparisonKindOf
 * decides from the logger type whether and how a recording can be drawn, and ComparedFileSeries
 * turns a loaded one into titled point series, using ReadingPoints for the sampled lists. Colours
 * are dealt separately by ComparisonColours, which needs only the shape of each file and gives
 * back indexes for ComparisonColour. The remaining functions compute axis ranges. Nothing is kept
 * between calls apart from constant colour tables.
 */
#include "viewer/GraphComparison.h"

#include "common/LoggerModels.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/ChartRules.h"

#include <QFileInfo>
#include <iterator>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

}  // namespace

TComparisonKind ComparisonKindOf(int loggerType)
{
    // The two named types are tested ahead of the range check below, so they are recognised
    // whatever their numbers are.
    if (loggerType == LoggerModels::Unknown)
        return TComparisonKind::Unrecognised;
    if (loggerType == LoggerModels::Interruption)
        return TComparisonKind::Interruption;
    // Older models, types without a product and the loggers whose files hold no readings of the
    // kind the comparison draws.
    switch (loggerType) {
    case 3:
    case 13:
    case 16:
    case 19:
    case 23:
    case 38:
        return TComparisonKind::NotComparable;
    default:
        break;
    }
    // Every type inside the range that is not listed above counts as comparable, so a new type
    // whose recordings cannot be drawn needs its own case in the switch.
    if (loggerType < 0 || loggerType >= LoggerModels::TypeCount)
        return TComparisonKind::NotComparable;
    return TComparisonKind::Channels;
}

void ReadingPoints(const std::vector<float>& values, double first, int intervalSeconds, TPowerSeries& series)
{
    // The interval as a fraction of a day: 3600 s gives 1/24. Each time is computed from its index
    // instead of by repeated adding, so rounding errors do not build up over a long recording.
    const double step = intervalSeconds / 60.0 / 60.0 / 24.0;
    series.Times.resize(values.size());
    series.Values.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        series.Times[i] = first + step * static_cast<double>(i);
        series.Values[i] = static_cast<double>(values[i]);
    }
}

TComparedFile ComparedFileSeries(const TVarilog& r, const QString& fileName)
{
    TComparedFile file;
    // Begins every title, so series of the same slot from different files can be told apart, as in
    // "a.dat - L1avg".
    const QString name = QFileInfo(fileName).fileName() + QStringLiteral(" - ");
    if (r.GetLoggerType() == LoggerModels::Interruption) {
        file.Interruption = true;
        file.Stair.Title = name + T("Lavg");
        for (const TInterruptItem& item : r.InterruptLog.Items) {
            file.Stair.Times.push_back(item.DateTime());
            // The stair stands at the threshold voltage from an on event and at 0 from an off
            // event.
            file.Stair.Values.push_back(item.SupplyOn ? r.ThresholdVoltage : 0);
        }
        return file;
    }
    const double first = r.GetFirstSampleTime();
    const int interval = r.GetIntervalSeconds();
    const TChannelSettings& cs = r.ChannelSettings;
    for (int slot = 1; slot <= 6; ++slot) {
        const TChannel* channel = cs.SlotEnabled[static_cast<std::size_t>(slot - 1)] ? cs.GetChannel(slot) : nullptr;
        if (!channel)
            continue;
        TSlotSeries s;
        // The slot number travels with the series because disabled slots are left out: with slots
        // 1 and 4 on, slot 4 sits at position 1 of the vector.
        s.Slot = slot;
        s.Caption = channel->CaptionLetter() + channel->NumberText();
        s.UnitSuffix = channel->UnitSuffix();
        s.Avg.Title = name + s.Caption + T("avg") + s.UnitSuffix;
        s.Min.Title = name + s.Caption + T("min") + s.UnitSuffix;
        s.Max.Title = name + s.Caption + T("max") + s.UnitSuffix;
        // Only the average starts out active. The points of the other two are filled in all the
        // same.
        s.Min.Active = s.Max.Active = false;
        ReadingPoints(channel->Avg(), first, interval, s.Avg);
        ReadingPoints(channel->Min(), first, interval, s.Min);
        ReadingPoints(channel->Max(), first, interval, s.Max);
        file.Slots.push_back(std::move(s));
    }
    // Either flag leads to the same three line-to-line channels of the recording, so they are
    // added once.
    if (cs.LineToLineOnSlots1to3() || cs.LineToLineOnSlots4to6()) {
        const char* const captions[3] = {TEXT_NOOP("L1 -> L2"), TEXT_NOOP("L2 -> L3"), TEXT_NOOP("L3 -> L1")};
        for (int k = 0; k < 3; ++k) {
            TPowerSeries s;
            s.Title = name + T(captions[k]) + QStringLiteral(" - ") + T("Lavg");
            ReadingPoints(r.LineToLine[static_cast<std::size_t>(k)].Avg(), first, interval, s);
            file.LineToLine.push_back(std::move(s));
        }
    }
    return file;
}

QColor ComparisonColour(int index)
{
    static const QColor table[ComparisonColourCount] = {
        QColor(0, 0, 128),   QColor(255, 0, 0), QColor(128, 0, 0), QColor(128, 0, 128), QColor(255, 255, 0),
        QColor(0, 128, 0),   QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 0, 128),   QColor(0, 255, 255),
    };
    // An index of -1, meaning no table entry, gives an invalid QColor and not a colour of the
    // table.
    return index >= 0 && index < ComparisonColourCount ? table[index] : QColor();
}

QColor ChartSeriesColour(int n)
{
    // Kept apart from the comparison table, so that a series beyond it is told from the first three
    // groups.
    static const QColor palette[] = {
        QColor(255, 128, 0), QColor(0, 128, 128), QColor(128, 128, 0), QColor(128, 128, 128), QColor(255, 0, 255),
        QColor(0, 64, 128),  QColor(128, 64, 0),  QColor(64, 128, 0),  QColor(192, 0, 96),    QColor(96, 96, 192),
    };
    constexpr int size = static_cast<int>(std::size(palette));
    // The second modulo brings negative numbers into range: with 10 colours, 12 gives 2 and -1
    // gives 9.
    return palette[((n % size) + size) % size];
}

TComparisonColours::TComparisonColours()
{
    // Value initialisation alone would leave 0, which is a valid table index, so "no entry" has to
    // be set explicitly.
    for (auto& slot : Slots)
        slot = {-1, -1, -1};
    LineToLine = {-1, -1, -1};
}

std::vector<TComparisonColours> ComparisonColours(const std::vector<TComparedShape>& files)
{
    // Only entries 1..9 are handed out, so three groups get colours and the rest keep their own.
    const auto take = [](int index) { return index <= ComparisonColourCount - 1 ? index : -1; };
    std::vector<TComparisonColours> out(files.size());
    // The counter runs on across files. A first file with slots 1 and 2 and line-to-line series
    // uses 1-3, 4-6 and 7-9; the next file starts at 10, and take turns everything from there into
    // -1.
    int k = 1;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const TComparedShape& shape = files[f];
        TComparisonColours& colours = out[f];
        if (shape.Interruption) {
            colours.Stair = take(k);
            // A stair is a single series but still uses up a whole group of three, which keeps the
            // groups starting at 1, 4 and 7.
            k += 3;
            continue;
        }
        for (std::size_t slot = 0; slot < shape.Slots.size(); ++slot) {
            if (!shape.Slots[slot])
                continue;
            colours.Slots[slot] = {take(k), take(k + 1), take(k + 2)};
            k += 3;
        }
        if (shape.LineToLine) {
            // The first two entries change places here, unlike in a slot's group: with k at 7 the
            // three series get 8, 7 and 9.
            colours.LineToLine = {take(k + 1), take(k), take(k + 2)};
            k += 3;
        }
    }
    return out;
}

TValueSpan AddedSeriesValueRange(double lowest, double highest)
{
    // Values from 225 to 240 give an axis from 215 to 250.
    return {lowest - 10, highest + 10};
}

TValueSpan ZoomOutValueRange(double lowest, double highest)
{
    // The same values give 220 to 245 here.
    return {lowest - 5, highest + 5};
}

TValueSpan FittedTimeRange(double earliest, double latest)
{
    // The padding depends on the length of the span alone and is the same on both sides, so the
    // data stays centred.
    const double padding = TimeAxisPadding(latest - earliest);
    return {earliest - padding, latest + padding};
}
