/*
 * Computes the statistics of a recording's channels and stores them in the channels themselves.
 * CalculateRecordingStatistics goes through the enabled slots, picks the minimum filter for each
 * and calls CalculateChannelStatistics. That clears the earlier results, passes once over each
 * value list and then chooses the overall lowest and highest value. The order is fixed: the passes
 * start from the indexes and the running minimum that the reset sets, and the choice reads the
 * indexes that the passes leave.
 */
#include "viewer/ChannelStatistics.h"

#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"

#include <algorithm>

TMinimumFilter MinimumFilterFor(const TSystemSettings& s, int quantity, TLoggerType loggerType)
{
    // Tested before the logger type, so a current takes the current threshold on type 30 too.
    if (quantity == 1)
        return {s.ExcludeMinimumCurrent, s.ExcludeMinimumCurrentValue};
    if (loggerType == 30)
        return {s.ExcludeMinDCVoltage, s.ExcludeMinDCVoltageValue};
    return {s.ExcludeMinVoltage, s.ExcludeMinVoltageValue};
}

int StatisticsStartIndex(int validCount, bool hideFirst, int hideFirstCount)
{
    // A negative count hides nothing; taken first, so no count from the settings can overflow.
    const int count = std::max(hideFirstCount, 0);
    // With 10 valid readings, hiding 7 leaves 3 and gives 7, while hiding 8 would leave 2 and
    // gives 0, so nothing is hidden.
    if (!hideFirst || validCount - count < 3)
        return 0;
    return count;
}

TCountedRange CountedReadings(const TChannel& c, bool hideFirst, int hideFirstCount)
{
    // The shortest list sets the limit, so that one index is valid in all three lists.
    const std::size_t held = std::min({c.Minimum.size(), c.Average.size(), c.Maximum.size()});
    TCountedRange r;
    // Start comes from the uncut valid count and can lie past End. With 10 valid, 5 held and 7
    // hidden the range is 7 to 5, and Count() gives 0.
    r.Start = StatisticsStartIndex(c.ValidCount, hideFirst, hideFirstCount);
    r.End = std::clamp(c.ValidCount, 0, static_cast<int>(held));
    return r;
}

namespace {

// One value list's pass: histogram, sum and the indexes of its lowest and highest value. A
// reading at or above full scale lands in the full-scale bin but counts with its own value.
struct ListPass {
    float Sum = 0;
    int Lowest = 0;
    int Highest = 0;
};

int binOf(float v, int fullScale)
{
    // Tested before rounding, so a huge reading is never converted to an int. With a full scale of
    // 1000, 5000 lands in bin 1000, 999.6 rounds into the same bin, and -3 is raised to bin 0.
    if (v >= static_cast<float>(fullScale))
        return fullScale;
    return std::clamp(RoundHalfEven(v), 0, fullScale);
}

ListPass passList(const std::vector<float>& list, TCountedRange r, int fullScale,
                  TChannel::Histogram& histogram)
{
    // The first counted reading is the first candidate for both ends. The comparisons are strict,
    // so the earliest of equal values stays: 5, 7, 7, 5 from index 0 gives highest 1 and lowest 0.
    ListPass p{0, r.Start, r.Start};
    for (int i = r.Start; i < r.End; ++i) {
        const float v = list[static_cast<std::size_t>(i)];
        p.Sum += v;
        ++histogram[static_cast<std::size_t>(binOf(v, fullScale))];
        if (v > list[static_cast<std::size_t>(p.Highest)])
            p.Highest = i;
        if (v < list[static_cast<std::size_t>(p.Lowest)])
            p.Lowest = i;
    }
    return p;
}

// The min list's lowest is the running filtered minimum, which starts at the channel's full scale.
void passMinList(TChannel& c, TCountedRange r, int fullScale, const TMinimumFilter& filter)
{
    TChannelStatistics& st = c.Statistics;
    TChannel::Histogram& histogram = c.MinHistogram();
    for (int i = r.Start; i < r.End; ++i) {
        const float v = c.Minimum[static_cast<std::size_t>(i)];
        st.MinSum += v;
        ++histogram[static_cast<std::size_t>(binOf(v, fullScale))];
        if (v > c.Minimum[static_cast<std::size_t>(st.HighestMinIndex)])
            st.HighestMinIndex = i;
        // Compared with the running value and not with the reading at LowestMinIndex, which may be
        // one that the filter rejects. With a threshold of 50 and a start of 600, the readings 0,
        // 120, 80 give 80 at index 2. If none qualifies, the index stays at the first counted
        // reading.
        if (v < st.LowestMin && filter.Passes(v)) {
            st.LowestMinIndex = i;
            st.LowestMin = v;
        }
    }
}

// Starts from the min list's candidate and replaces it only with a value that passes the filter.
// For candidates 80, 60 and 90 the average's 60 is tried; under a threshold of 70 it fails and 80
// stays. When all three are equal the average's index is taken.
void chooseLowest(TChannel& c, const TMinimumFilter& filter)
{
    TChannelStatistics& st = c.Statistics;
    const float lmin = c.Minimum[static_cast<std::size_t>(st.LowestMinIndex)];
    const float lavg = c.Average[static_cast<std::size_t>(st.LowestAvgIndex)];
    const float lmax = c.Maximum[static_cast<std::size_t>(st.LowestMaxIndex)];
    st.LowestValue = lmin;
    st.LowestIndex = st.LowestMinIndex;
    auto take = [&st, &filter](float value, int index) {
        if (filter.Passes(value)) {
            st.LowestValue = value;
            st.LowestIndex = index;
        }
    };
    if (lmin < lavg) {
        if (!(lmin < lmax))
            take(lmax, st.LowestMaxIndex);
    } else if (lmax < lavg) {
        take(lmax, st.LowestMaxIndex);
    } else {
        take(lavg, st.LowestAvgIndex);
    }
}

// No filter applies to the highest value. On a tie the average list wins over the other two, and
// the max list over the min list.
void chooseHighest(TChannel& c)
{
    TChannelStatistics& st = c.Statistics;
    const float hmin = c.Minimum[static_cast<std::size_t>(st.HighestMinIndex)];
    const float havg = c.Average[static_cast<std::size_t>(st.HighestAvgIndex)];
    const float hmax = c.Maximum[static_cast<std::size_t>(st.HighestMaxIndex)];
    auto set = [&st](float value, int index) {
        st.HighestValue = value;
        st.HighestIndex = index;
    };
    if (hmin > havg) {
        if (hmin > hmax)
            set(hmin, st.HighestMinIndex);
        else
            set(hmax, st.HighestMaxIndex);
    } else if (hmax > havg) {
        set(hmax, st.HighestMaxIndex);
    } else {
        set(havg, st.HighestAvgIndex);
    }
}

void chooseExtremes(TChannel& c, bool lineToLineView, const TMinimumFilter& filter)
{
    TChannelStatistics& st = c.Statistics;
    // The average's extremes are taken as they are, without the minimum filter.
    if (lineToLineView) {
        st.LowestIndex = st.LowestAvgIndex;
        st.LowestValue = c.Average[static_cast<std::size_t>(st.LowestAvgIndex)];
        st.HighestIndex = st.HighestAvgIndex;
        st.HighestValue = c.Average[static_cast<std::size_t>(st.HighestAvgIndex)];
        return;
    }
    chooseLowest(c, filter);
    chooseHighest(c);
}

void resetResults(TChannel& c, int start, int fullScale)
{
    for (TChannel::Histogram& h : c.Histograms) {
        if (h.size() < static_cast<std::size_t>(TChannel::HistogramBins))
            h.assign(TChannel::HistogramBins, 0);
        // Bins 0 to fullScale are cleared, hence the + 1. The caller has limited fullScale to the
        // last bin, which keeps the end inside the histogram.
        std::fill(h.begin(), h.begin() + fullScale + 1, 0);
    }
    TChannelStatistics& st = c.Statistics;
    st.LowestMinIndex = st.HighestMinIndex = start;
    st.LowestAvgIndex = st.HighestAvgIndex = start;
    st.LowestMaxIndex = st.HighestMaxIndex = start;
    st.MinSum = st.AvgSum = st.MaxSum = 0;
    // A min reading must be below this to become the filtered minimum.
    st.LowestMin = static_cast<float>(c.Range > 0 ? c.Range : fullScale);
}

float tallestBin(const TChannel& c, int fullScale)
{
    std::int32_t tallest = 0;
    // Looks only at the bins that resetResults cleared. In an average-only run the min and max
    // bins are zero there and cannot win.
    for (const TChannel::Histogram& h : c.Histograms)
        tallest = std::max(tallest, *std::max_element(h.begin(), h.begin() + fullScale + 1));
    return static_cast<float>(tallest);
}

}  // namespace

void CalculateChannelStatistics(TChannel& c, bool averageOnly, const TStatisticsOptions& o)
{
    const int fullScale = std::clamp(o.FullScale, 0, TChannel::HistogramBins - 1);
    const TCountedRange r = CountedReadings(c, o.HideFirst, o.HideFirstCount);
    resetResults(c, r.Start, fullScale);
    // Also protects the steps below, which divide by the count and read the lists at the start
    // index.
    if (r.Count() == 0)
        return;

    TChannelStatistics& st = c.Statistics;
    if (!averageOnly)
        passMinList(c, r, fullScale, o.Filter);
    const ListPass avg = passList(c.Average, r, fullScale, c.AvgHistogram());
    st.AvgSum = avg.Sum;
    st.LowestAvgIndex = avg.Lowest;
    st.HighestAvgIndex = avg.Highest;
    if (!averageOnly) {
        const ListPass max = passList(c.Maximum, r, fullScale, c.MaxHistogram());
        st.MaxSum = max.Sum;
        st.LowestMaxIndex = max.Lowest;
        st.HighestMaxIndex = max.Highest;
    }

    c.TallestBin() = tallestBin(c, fullScale);
    // A double, so that the means keep their fraction: 100 and 101 give 100.5. In an average-only
    // run the min and max sums are still 0, and so are their means.
    const double counted = r.Count();
    st.MinMean = st.MinSum / counted;
    st.AvgMean = st.AvgSum / counted;
    st.MaxMean = st.MaxSum / counted;
    st.OverallAverage = st.AvgMean;
    chooseExtremes(c, o.LineToLineView, o.Filter);
}

int ChannelQuantity(const TVarilog& recording, const TChannel& channel)
{
    for (int k = 1; k <= 6; ++k) {
        // Compares addresses, so the channel must be the recording's own object. A copy gives 0,
        // as a line-to-line channel does.
        if (&recording.Channel(k) == &channel)
            return recording.ChannelSettings.SlotKind[static_cast<std::size_t>(k - 1)];
    }
    return 0;
}

void CalculateRecordingStatistics(TVarilog& recording, TLoggerType loggerType, bool hideFirst,
                                  int hideFirstCount, const TSystemSettings& settings)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    // One set of options serves all the calls. Only Filter changes, and it must be set before each
    // channel.
    TStatisticsOptions o;
    o.FullScale = recording.FullScale;
    o.HideFirst = hideFirst;
    o.HideFirstCount = hideFirstCount;
    o.LineToLineView = cs.LineToLineView;
    auto physical = [&](int k) {
        if (!cs.SlotEnabled[static_cast<std::size_t>(k - 1)])
            return;
        o.Filter = MinimumFilterFor(settings, cs.SlotKind[static_cast<std::size_t>(k - 1)], loggerType);
        CalculateChannelStatistics(recording.Channel(k), false, o);
    };
    for (int k = 1; k <= 3; ++k)
        physical(k);
    if (cs.LineToLine13 || cs.LineToLine46) {
        // Line-to-line channels have no slot of their own, so the quantity is given as 0, voltage.
        o.Filter = MinimumFilterFor(settings, 0, loggerType);
        for (TChannel& c : recording.LineToLine)
            CalculateChannelStatistics(c, true, o);
    }
    for (int k = 4; k <= 6; ++k)
        physical(k);
}
