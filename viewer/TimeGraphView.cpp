/*
 * Works out what part of a recording the time graph shows and how mouse and commands change it;
 * nothing is painted here. The functions keep no state of their own: they read and change the view
 * passed in, whose visible range is a pair of zero-based reading indices, both inclusive. Zooming
 * picks a new range around a row and then has it cut to the recording, while scrolling shifts the
 * range and keeps its width. Tolerance lines turn pixels into values through one common scale, and
 * a line has to be grabbed before dragging moves it.
 */
#include "viewer/TimeGraphView.h"

#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"

#include <algorithm>

int GraphReadingCount(const TVarilog& recording)
{
    const TChannel* c = recording.ChannelSettings.GetChannel1();
    if (!c)
        return 0;
    // The shortest list sets the limit, so an index below the result is valid in all three: a
    // ValidCount of 500 with 480 averages gives 480.
    const auto held = std::min({c->Minimum.size(), c->Average.size(), c->Maximum.size()});
    return std::clamp(c->ValidCount, 0, static_cast<int>(held));
}

// Widens low and high rather than setting them, so the caller seeds them and can pass them through
// several channels. Without readings it returns false and leaves both untouched.
bool ChannelValueRange(const TChannel& c, bool lineToLine, const TMinimumFilter& filter, int fullScale,
                       float& low, float& high)
{
    const auto held = std::min({c.Minimum.size(), c.Average.size(), c.Maximum.size()});
    const int n = std::clamp(c.ValidCount, 0, static_cast<int>(held));
    if (n == 0)
        return false;
    const TChannelStatistics& st = c.Statistics;
    // Clamping keeps a statistics index outside the held readings from reading past the list; it
    // needs n of at least 1, which the return above ensures.
    auto at = [n](const std::vector<float>& list, int index) {
        return list[static_cast<std::size_t>(std::clamp(index, 0, n - 1))];
    };
    const std::vector<float>& lows = lineToLine ? c.Average : c.Minimum;
    const float lowCandidate = at(lows, lineToLine ? st.LowestAvgIndex : st.LowestMinIndex);
    const float highCandidate = lineToLine ? at(c.Average, st.HighestAvgIndex) : at(c.Maximum, st.HighestMaxIndex);
    low = std::min(low, lowCandidate);
    high = std::max(high, highCandidate);
    // Readings that pass the filter can lie below the statistics' lowest value; this scan can only
    // move low further down.
    if (filter.Active) {
        for (int i = 0; i < n; ++i) {
            const float v = lows[static_cast<std::size_t>(i)];
            if (filter.Passes(v) && v < low)
                low = v;
        }
    }
    high = std::min(high, static_cast<float>(fullScale));
    return true;
}

void FitVerticalRange(TTimeGraphView& view, const TVarilog& recording, TLoggerType loggerType,
               const TSystemSettings& settings)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    // Seeds are the wrong way round on purpose of the min and max that follow: the first channel
    // with readings replaces them.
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
        // The call stands left of the || so that it runs for each channel even once any is true.
        any = ChannelValueRange(*c, lineToLine, filter, recording.FullScale, low, high) || any;
    }
    if (any) {
        // Readings above full scale (high is cut to it) or minima above the maxima of a damaged
        // file would put the bottom over the top.
        low = std::min(low, high);
        // Leaves room around the readings and lands on tens: a high of 243.6 gives 264, then 260;
        // a low of 217.2 gives 197, then 190.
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
    // This is a distance, one less than the number of readings shown.
    const int w = view.LastVisible - view.FirstVisible;
    const int last = readingCount - 1;
    view.FirstVisible = position - w / 2;
    view.LastVisible = view.FirstVisible + w;
    // Shifts the range back instead of cutting it: with 1000 readings and a width of 100, position
    // 30 gives -20 to 80, then 0 to 100.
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
    s.LargeChange = RoundHalfEven((view.LastVisible - view.FirstVisible) / 2.0);
    s.Position = RoundHalfEven((view.FirstVisible + view.LastVisible) / 2.0);
    return s;
}

// --- Mouse and command rules ---------------------------------------------------------------------

int RowAtX(const TTimeGraphView& view, int x, int width)
{
    const int x0 = view.Margins.Left;
    const int right = width - view.Margins.Right;
    const int span = view.LastVisible - view.FirstVisible;
    // Rows count from 1, hence the added one. With 8 pixels per reading and FirstVisible 200, a
    // point 400 pixels into the plot is row 251.
    int row = view.FirstVisible + 1;
    if (span > 0 && right > x0)
        row += RoundHalfEven((x - x0) / (static_cast<double>(right - x0) / span));
    return std::max(row, 1);
}

void KeepInsideRecording(TTimeGraphView& view, int readingCount)
{
    if (view.FirstVisible < 0)
        view.FirstVisible = 0;
    if (view.LastVisible >= readingCount)
        view.LastVisible = readingCount - 1;
    // A range wholly past the end falls back to the last readings: 1200 to 1300 of 1000 becomes
    // 969 to 999. An empty recording ends as 0 to 0.
    if (view.LastVisible < view.FirstVisible)
        view.FirstVisible = std::max(view.LastVisible - 30, 0);
    view.LastVisible = std::max(view.LastVisible, 0);
}

void ZoomInAt(TTimeGraphView& view, int row, int readingCount)
{
    const int w = view.LastVisible - view.FirstVisible;
    if (w > 100) {
        // A quarter of the width on each side halves the range: 400 becomes row - 100 to row +
        // 100. Widths of 100 or less stay as they are.
        const int h = RoundHalfEven(RoundHalfEven(w / 2.0) / 2.0);
        view.FirstVisible = row - h;
        view.LastVisible = row + h;
    }
    KeepInsideRecording(view, readingCount);
}

void ZoomOutAt(TTimeGraphView& view, int row, int readingCount)
{
    const int w = view.LastVisible - view.FirstVisible;
    if (w < readingCount) {
        const int w2 = 2 * w;
        if (w2 > readingCount) {
            view.FirstVisible = 0;
            view.LastVisible = readingCount - 1;
        } else {
            // Doubles the width around the row; near an end the cut below leaves less than double.
            view.FirstVisible = row - w2 / 2;
            view.LastVisible = row + w2 / 2;
        }
    }
    KeepInsideRecording(view, readingCount);
}

int SyncScrollBar(TTimeGraphView& view, int barPosition, int readingCount)
{
    const int position = std::clamp(ScrollBarFor(view, readingCount).Position, 0, std::max(readingCount, 0));
    // Scrolls only on a difference, because rounding can shift a range: 1 to 102 has position 52,
    // which would centre it to 2 to 103.
    if (position != barPosition)
        ScrollToPosition(view, position, readingCount);
    return position;
}

// Pixels per unit of value; 0 marks an empty vertical range, and callers test for it before
// dividing.
double ValueScale(const TTimeGraphView& view, int height)
{
    const int range = view.GraphHigh - view.GraphLow;
    if (range == 0)
        return 0;
    return static_cast<double>(height - view.Margins.Top - view.Margins.Bottom) / range;
}

namespace {

bool nearLine(const TTimeGraphView& view, int limit, int y, double sy)
{
    // Compares distances from the plot's top, where GraphHigh lies, so the catch zone is in pixels
    // whatever the vertical zoom.
    const double d = y - view.Margins.Top;
    return std::abs(d - (view.GraphHigh - limit) * sy) < 5;
}

}  // namespace

bool NearToleranceLine(const TTimeGraphView& view, int y, int height)
{
    const double sy = ValueScale(view, height);
    if (sy == 0)
        return false;
    return nearLine(view, view.UpperTolerance, y, sy) || nearLine(view, view.LowerTolerance, y, sy);
}

bool GrabToleranceLine(TTimeGraphView& view, int y, int height)
{
    // Clearing first drops an earlier grab even when nothing is hit. Where both lines are near,
    // the upper one wins.
    view.DraggingUpper = view.DraggingLower = false;
    const double sy = ValueScale(view, height);
    if (sy == 0)
        return false;
    if (nearLine(view, view.UpperTolerance, y, sy))
        view.DraggingUpper = true;
    else if (nearLine(view, view.LowerTolerance, y, sy))
        view.DraggingLower = true;
    return view.DraggingUpper || view.DraggingLower;
}

void DragToleranceLine(TTimeGraphView& view, int y, int height)
{
    const double sy = ValueScale(view, height);
    if (sy == 0)
        return;
    const int value = view.GraphHigh - RoundHalfEven((y - view.Margins.Top) / sy);
    // A line pulled past the other stops one unit from it: with the lower limit at 210, dragging
    // the upper to 200 gives 211.
    if (view.DraggingUpper)
        view.UpperTolerance = value < view.LowerTolerance ? view.LowerTolerance + 1 : value;
    else if (view.DraggingLower)
        view.LowerTolerance = value > view.UpperTolerance ? view.UpperTolerance - 1 : value;
}

bool InToleranceZone(const TTimeGraphView& view, int x, int y, int width, int height)
{
    return x > width - view.Margins.Right && view.Margins.Top < y && y < height - view.Margins.Bottom;
}

void RaiseGraphHigh(TTimeGraphView& view, int fullScale)
{
    view.GraphHigh = std::min(view.GraphHigh + view.HighZoomStep, fullScale);
}

void LowerGraphHigh(TTimeGraphView& view)
{
    int high = std::max(view.GraphHigh - view.HighZoomStep, 5);
    // Keeps the top above the bottom: with low 190, high 200 and a step of 20, 180 becomes 200.
    if (view.GraphLow >= high)
        high = view.GraphLow + 10;
    view.GraphHigh = high;
}

void RaiseGraphLow(TTimeGraphView& view)
{
    int low = view.GraphLow + view.LowZoomStep;
    // The bottom stops 10 below the top in the same way.
    if (low >= view.GraphHigh)
        low = view.GraphHigh - 10;
    view.GraphLow = low;
}

void LowerGraphLow(TTimeGraphView& view)
{
    // Stepping down may reach -10, while the automatic fit stops at 0.
    view.GraphLow = std::max(view.GraphLow - view.LowZoomStep, -10);
}
