/*
 * Works out which readings and values the time graph covers. FitVerticalRange gathers the extremes
 * of the slot channels through ChannelValueRange and rounds them outwards, while ScrollToPosition
 * and ScrollBarFor convert between the visible range and the scroll bar. All of them keep the
 * result in the caller's view or return it, and hold no state.
 */
#include "viewer/analysis/TimeGraphView.h"

#include "app/SystemSettings.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"

#include <algorithm>

int GraphReadingCount(const TVarilog& recording)
{
    const TChannel* c = recording.ChannelSettings.GetChannel1();
    if (!c)
        return 0;
    // The three lists can differ in length, so the shortest one limits every index used later.
    const auto held = std::min({c->Minimum.size(), c->Average.size(), c->Maximum.size()});
    return std::clamp(c->ValidCount, 0, static_cast<int>(held));
}

bool ChannelValueRange(const TChannel& c, bool lineToLine, const TMinimumFilter& filter, int fullScale,
                       float& low, float& high)
{
    const auto held = std::min({c.Minimum.size(), c.Average.size(), c.Maximum.size()});
    const int n = std::clamp(c.ValidCount, 0, static_cast<int>(held));
    if (n == 0)
        return false;
    const TChannelStatistics& st = c.Statistics;
    // The stored index may lie beyond the valid count, so it is pulled back to 0 .. n - 1; n is
    // above 0 here.
    auto at = [n](const std::vector<float>& list, int index) {
        return list[static_cast<std::size_t>(std::clamp(index, 0, n - 1))];
    };
    const std::vector<float>& lows = lineToLine ? c.Average : c.Minimum;
    const float lowCandidate = at(lows, lineToLine ? st.LowestAvgIndex : st.LowestMinIndex);
    const float highCandidate = lineToLine ? at(c.Average, st.HighestAvgIndex) : at(c.Maximum, st.HighestMaxIndex);
    low = std::min(low, lowCandidate);
    high = std::max(high, highCandidate);
    if (filter.Active) {
        for (int i = 0; i < n; ++i) {
            const float v = lows[static_cast<std::size_t>(i)];
            if (filter.Passes(v) && v < low)
                low = v;
        }
    }
    // The cap applies to the running maximum, so it also limits what earlier channels put there.
    high = std::min(high, static_cast<float>(fullScale));
    return true;
}

void FitVerticalRange(TTimeGraphView& view, const TVarilog& recording, TLoggerType loggerType,
               const TSystemSettings& settings)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    float low = 3000;
    float high = 0;
    bool any = false;
    for (int slot = 1; slot <= 6; ++slot) {
        const TChannel* c = cs.GetChannel(slot);
        if (!c)
            continue;
        const bool lineToLine = cs.LineToLineView && (slot <= 3 ? cs.LineToLine13 : cs.LineToLine46);
        const int quantity = lineToLine ? 0 : cs.SlotKind[static_cast<std::size_t>(slot - 1)];
        const TMinimumFilter filter = MinimumFilterFor(settings, quantity, loggerType);
        // The call stands before `|| any` so that short-circuiting cannot skip a later channel
        // once one has had readings.
        any = ChannelValueRange(*c, lineToLine, filter, recording.FullScale, low, high) || any;
    }
    if (any) {
        // Highest 243.6 gives 264, then 260; lowest 218.3 gives 198, then 190. A lowest of 5 gives
        // -15, then -10, which is raised to 0.
        const int top = RoundHalfEven(high + 20.0);
        view.GraphHigh = std::min(top - top % 10, recording.FullScale);
        const int bottom = RoundHalfEven(low - 20.0);
        view.GraphLow = std::max(bottom - bottom % 10, 0);
    }
}

void ScrollToPosition(TTimeGraphView& view, int position, int readingCount)
{
    if (readingCount <= 0) {
        view.FirstVisible = view.LastVisible = 0;
        return;
    }
    const int w = view.LastVisible - view.FirstVisible;
    const int last = readingCount - 1;
    // With 100 readings and a width of 21, position 50 shows 40 .. 61. Position 95 would give 85
    // .. 106, so the range moves back to 78 .. 99.
    view.FirstVisible = position - w / 2;
    view.LastVisible = view.FirstVisible + w;
    if (view.FirstVisible < 0) {
        view.FirstVisible = 0;
        view.LastVisible = std::min(w, last);
    }
    if (view.LastVisible > last) {
        view.LastVisible = last;
        view.FirstVisible = std::max(last - w, 0);
    }
}

TScrollBarSetup ScrollBarFor(const TTimeGraphView& view, int readingCount)
{
    TScrollBarSetup s;
    s.Maximum = readingCount;
    // For 40 .. 60 the large change is 10 and the position 50, which ScrollToPosition turns back
    // into 40 .. 60.
    s.LargeChange = RoundHalfEven((view.LastVisible - view.FirstVisible) / 2.0);
    s.Position = RoundHalfEven((view.FirstVisible + view.LastVisible) / 2.0);
    return s;
}
