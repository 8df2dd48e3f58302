#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A logger sends its memory as fixed-length records of upper-case hex digits, first record first,
// ended by two EOT characters. These readers turn the text of one receive block into records; which
// channel a value belongs to and how it is scaled is the decoder's business (logger/Decoder.cpp).
namespace MemoryRecords {

inline constexpr char EOT = '\x04';

enum class RecordFormat : std::uint8_t { Event, Reading18, Reading12, Reading24 };

struct RecordLayout {
    RecordFormat format;
    int length;       // characters of one record
    int valueDigits;  // hex digits of one value
    int valueCount;   // values of one record: average, minimum, maximum (of two channels for 24 digits)
};

// The record layouts of every logger family, indexed by RecordFormat.
inline constexpr std::array<RecordLayout, 4> kRecordLayouts{{
    {RecordFormat::Event, 8, 8, 1},
    {RecordFormat::Reading18, 18, 6, 3},
    {RecordFormat::Reading12, 12, 4, 3},
    {RecordFormat::Reading24, 24, 4, 6},
}};

constexpr const RecordLayout& layoutOf(RecordFormat format)
{
    return kRecordLayouts[static_cast<std::size_t>(format)];
}

// An event dump may also end with this record.
inline constexpr std::string_view kEventEndRecord = "FFFFFFFF";

// 2000-01-01 00:00:00, the zero of the logger clocks, as a day count from 30 December 1899.
inline constexpr double kLoggerEpochDays = 36526.0;

// The value of a text of hex digits in 32-bit arithmetic, as HexToInt reads it; a character that is
// not a hex digit counts as 0.
std::uint32_t hexValue(std::string_view digits);

// The square roots of the values of one reading record, in record order.
struct ReadingRecord {
    std::array<double, 6> roots{};
};

// Reads the whole records of one block in order. The block's data ends at the first record that
// holds an EOT character; a partial record at its end is dropped. Each block ends on its own: the
// end of one block never stops the reading of another.
void readReadingBlock(std::string_view block, RecordFormat format, std::vector<ReadingRecord>& out);
std::vector<ReadingRecord> readReadingBlock(std::string_view block, RecordFormat format);

struct EventRecord {
    std::uint32_t seconds = 0;  // since 2000-01-01 00:00:00
    bool supplyOn = false;

    double dateTime() const { return kLoggerEpochDays + seconds / 86400.0; }
};

// Reads the event records of an interruption-logger dump up to EOT or "FFFFFFFF".
std::vector<EventRecord> readEventBlock(std::string_view block);

// Where an event of `time` goes in a list of `count` events kept in time order (timeAt(i) gives
// the time of event i): after the last event earlier than it, so before any of equal time. The
// backward scan costs one comparison per event of a dump sent in time order.
template <class TimeAt>
int eventInsertIndex(int count, TimeAt&& timeAt, double time)
{
    int i = count;
    while (i > 0 && !(timeAt(i - 1) < time))
        --i;
    return i;
}

// The other way, for the simulated logger and for tests: upper-case hex digits of the low
// `digits` digits of value, and whole records.
std::string encodeValue(std::uint32_t value, int digits);
std::string encodeReadingRecord(RecordFormat format, const std::array<std::uint32_t, 6>& values);
std::string encodeEventRecord(std::uint32_t seconds, bool supplyOn);

}  // namespace MemoryRecords
