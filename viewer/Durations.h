#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class TChannel;
class TVarilog;

// The "Duration" table of a recording window: for every channel, how long the recording spent at
// each whole value from 0 to the full scale, as days and clock time, as a percentage of the
// channel's valid readings, as a running percentage from 0 up, and as a number of readings.
struct TDurationGrid {
    static constexpr int Columns = 6;
    using Row = std::array<QString, Columns>;
    Row Header;
    std::array<int, Columns> Widths{};
    std::vector<Row> Rows;
};

// Readings per whole value 0..fullScale of a channel's averages (its valid readings, never past
// the end of its list): values above the full scale and values that cannot be read count at the
// full scale, values below 0 at 0, the rest at their value rounded half to even.
std::vector<std::int64_t> DurationCounts(const TChannel& channel, int fullScale);

// A span of seconds as "2 days 03:15:00": whole days, " days " and hh:mm:ss with the user's time
// separator.
QString DurationText(std::int64_t seconds);

// The header row and widths by the recording's kind (0 voltages, 1 currents, 2 both); "Percent
// Duration < " takes slot 1's unit letter.
void SetupDurationGrid(TDurationGrid& grid, const TVarilog& recording);

// Appends one channel's rows: every value with readings, or every value 0..full scale when
// hideZero is off. Nothing for a channel without valid readings.
void AddChannelDurations(TDurationGrid& grid, bool hideZero, const TChannel& channel, int fullScale,
                         int intervalSeconds, const QString& valueFormat);

// The whole table: channel 1, channels 2 and 3 when their slots are on, and channels 4-6 when the
// recording has line-to-line channels from them; always the recording's own channels by number.
TDurationGrid BuildDurations(const TVarilog& recording, bool hideZero, const QString& valueFormat);

// The caption of the duration toolbar's hide item by the recording's kind.
QString HideZeroDurationsCaption(int selectedKind);
