#pragma once

class TChannel;
class TVarilog;

// How many readings of a channel every view of a recording window counts: the trailing readings
// of 0 or less (a logger unplugged before it was read) can be left out, together with a few more
// readings before them (`extra`, the setting TruncateNumberPointsRemoved), which were taken while
// the supply was already failing.

// RawCount := ValidCount := the channel's readings; with `trim`, the trailing readings of 0 or less
// and `extra` more are dropped from ValidCount. A channel that would keep fewer than 3 readings is
// not trimmed at all.
void TrimTrailingZeros(TChannel& channel, bool trim, int extra);

// The same count without writing to the channel, always trimming and without the fallback below 3
// readings (the unbalance calculation counts its line-to-line channels this way).
void CountTrimmedReadings(const TChannel& channel, int extra, int& validCount, int& rawCount);

// Trims the channel of every enabled display slot and gives all of them (and the line-to-line
// channels, where the recording has them) the largest valid count, never more than a channel
// holds. Returns that common count (0 when no slot channel has a reading).
int TrimChannels(TVarilog& recording, bool trim, int extra);
