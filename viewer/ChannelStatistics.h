#pragma once

#include "common/Utility.h"

class TChannel;
class TVarilog;
struct TSystemSettings;

// The filter of the lowest values: a value passes when no filter is on or when it is at or above
// the threshold. Low readings such as the zeros of a disconnected phase then do not count as the
// lowest recorded value.
struct TMinimumFilter {
    bool Active = false;
    int Threshold = 0;
    bool Passes(float value) const { return !Active || value >= static_cast<float>(Threshold); }
};

// The filter for a channel holding `quantity` (0 voltage, 1 current): the current threshold for a
// current, the DC threshold for a voltage of logger type 30, the voltage threshold otherwise. Each
// channel follows its own quantity, so a voltage of a mixed recording is never filtered by the
// current threshold.
TMinimumFilter MinimumFilterFor(const TSystemSettings& settings, int quantity, TLoggerType loggerType);

// The first reading that the statistics count: `hideFirstCount` when hide-first is on and at least
// 3 readings stay counted, else 0.
int StatisticsStartIndex(int validCount, bool hideFirst, int hideFirstCount);

// The readings that a channel's statistics count: start .. end - 1. End is the valid count, cut to
// what the lists hold.
struct TCountedRange {
    int Start = 0;
    int End = 0;
    int Count() const { return End > Start ? End - Start : 0; }
};
TCountedRange CountedReadings(const TChannel& channel, bool hideFirst, int hideFirstCount);

struct TStatisticsOptions {
    int FullScale = 1000;  // the recording's full scale; readings at or above it count in its bin
    bool HideFirst = false;
    int HideFirstCount = 3;
    bool LineToLineView = false;  // lowest and highest then come from the average list alone
    TMinimumFilter Filter;
};

// Histograms, extreme indexes, sums, means and lowest and highest values of one channel, stored
// into the channel. AverageOnly (the line-to-line channels) leaves the min and max lists out.
void CalculateChannelStatistics(TChannel& channel, bool averageOnly, const TStatisticsOptions& options);

// The quantity a channel holds: the line-to-line channels are voltages, channel k holds slot k's.
int ChannelQuantity(const TVarilog& recording, const TChannel& channel);

// The statistics of every channel that the recording's enabled slots show, in the order of the
// recording window's recalculation: channels 1-3 of enabled slots 1-3, the three line-to-line
// channels when they exist, channels 4-6 of enabled slots 4-6.
void CalculateRecordingStatistics(TVarilog& recording, TLoggerType loggerType, bool hideFirst,
                                  int hideFirstCount, const TSystemSettings& settings);
