/*
 * Works out how many readings of each channel count, by dropping the trailing averages of 0 or
 * less and, after a drop, a few more before them. TrimChannels first trims each slot channel by
 * itself, then levels them all to the largest result.
 */
#include "viewer/Trimming.h"

#include "logger/Varilogger.h"

#include <algorithm>

namespace {

// The readings left when the trailing readings of 0 or less are dropped.
int withoutTrailingZeros(const std::vector<float>& averages)
{
    int n = static_cast<int>(averages.size());
    while (n > 0 && averages[static_cast<std::size_t>(n - 1)] <= 0.0f)
        --n;
    return n;
}

// `extra` more readings go only when some were dropped and more than one reading would remain.
int lessExtra(int valid, int raw, int extra)
{
    // With 10 readings, 7 left and `extra` 2, the answer is 5; with 3 left it stays 3, because 3 -
    // 2 is not above 1.
    if (valid < raw && valid - extra > 1)
        return valid - extra;
    return valid;
}

} // namespace

void TrimTrailingZeros(TChannel& channel, bool trim, int extra)
{
    channel.RawCount = channel.Count();
    channel.ValidCount = channel.RawCount;
    if (!trim)
        return;
    const int valid = lessExtra(withoutTrailingZeros(channel.Avg()), channel.RawCount, extra);
    channel.ValidCount = valid < 3 ? channel.RawCount : valid;
}

void CountTrimmedReadings(const TChannel& channel, int extra, int& validCount, int& rawCount)
{
    rawCount = channel.Count();
    validCount = lessExtra(withoutTrailingZeros(channel.Avg()), rawCount, extra);
}

int TrimChannels(TVarilog& recording, bool trim, int extra)
{
    TChannelSettings& settings = recording.ChannelSettings;
    int common = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        if (TChannel* channel = settings.GetChannel(slot)) {
            TrimTrailingZeros(*channel, trim, extra);
            common = std::max(common, channel->ValidCount);
        }
    }
    // The largest count wins: channels trimmed to 5 and 8 both get 8, so the first shows some of
    // its dropped readings again. The cut to Count() keeps a shorter channel inside its lists.
    auto give = [common](TChannel& channel) { channel.ValidCount = std::min(common, channel.Count()); };
    for (int slot = 1; slot <= 6; ++slot)
        if (TChannel* channel = settings.GetChannel(slot))
            give(*channel);
    if (settings.LineToLineOnSlots1to3() || settings.LineToLineOnSlots4to6()) {
        for (TChannel& channel : recording.LineToLine)
            give(channel);
    }
    return common;
}
