/*
 * Checks how hex text from a logger's memory is cut into reading and event records, and how the
 * encoders build such text again. A layout gives the digits per value and the values per record;
 * the block readers step through the text record by record until an EOT or the end of the text.
 * Readings are kept as square roots of the stored numbers, events as a supply state with seconds
 * since the logger epoch. The encoders are checked by reading their output back, so a layout
 * change must suit both directions.
 */
#include "logger/MemoryRecords.h"

#include "common/Utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace MemoryRecords;

namespace {

// A std::string rather than a bare literal, so that a literal followed by + kEots concatenates;
// adjacent literals before it are joined first.
const std::string kEots = "\x04\x04";

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

}  // namespace

TEST(MemoryRecords, LayoutsMatchTheirFormats)
{
    for (const RecordLayout& layout : kRecordLayouts) {
        // Comparing addresses shows that layoutOf hands out the table entry itself and that no two
        // entries share a format.
        EXPECT_EQ(&layoutOf(layout.format), &layout);
        EXPECT_EQ(layout.length, layout.valueDigits * layout.valueCount);
    }
    EXPECT_EQ(layoutOf(RecordFormat::Reading18).length, 18);
    EXPECT_EQ(layoutOf(RecordFormat::Reading12).length, 12);
    EXPECT_EQ(layoutOf(RecordFormat::Reading24).length, 24);
    EXPECT_EQ(layoutOf(RecordFormat::Event).length, 8);
}

TEST(MemoryRecords, HexValue)
{
    EXPECT_EQ(hexValue(""), 0u);
    EXPECT_EQ(hexValue("FF"), 255u);
    EXPECT_EQ(hexValue("ff"), 255u);
    EXPECT_EQ(hexValue("FFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(hexValue("123456789"), 0x23456789u);  // low 32 bits kept
    EXPECT_EQ(hexValue("1G"), 0x10u);               // noise counts as 0
}

TEST(MemoryRecords, EachRecordFormatCutsItsValues)
{
    struct Case {
        RecordFormat format;
        std::string record;
        std::vector<double> roots;
    };
    // The stored number is the square of the reading: 000E10 is 3600, giving 60, and 009C40 is
    // 40000, giving 200. In the 24-character record six values of four digits follow each other,
    // so 0100 is 256 and gives 16.
    const Case cases[] = {
        {RecordFormat::Reading18, "000E10000190009C40", {60, 20, 200}},
        {RecordFormat::Reading18, "FFFFFF000000000001", {std::sqrt(16777215.0), 0, 1}},
        {RecordFormat::Reading12, "090000000271", {48, 0, 25}},
        {RecordFormat::Reading24, "090000000001010000190190", {48, 0, 1, 16, 5, 20}},
    };
    for (const Case& c : cases) {
        const auto records = readReadingBlock(c.record + kEots, c.format);
        ASSERT_EQ(records.size(), 1u) << c.record;
        for (std::size_t v = 0; v < c.roots.size(); ++v)
            EXPECT_DOUBLE_EQ(records[0].roots[v], c.roots[v]) << c.record << " value " << v;
    }
}

TEST(MemoryRecords, BlockEndsAtEotAndDropsPartialRecord)
{
    const std::string rec = "000E10000190009C40";
    struct Case {
        std::string block;
        std::size_t records;
    };
    // A full-length window is not enough for a record. With 16 characters left over, the two EOTs
    // complete the 18, yet the record must be refused. In the last case an EOT replaces the tenth
    // character of the third record, and the whole record after it is not read either.
    const Case cases[] = {
        {"", 0},
        {kEots, 0},
        {repeat(rec, 3) + kEots, 3},
        {repeat(rec, 3), 3},                          // no EOT at all
        {repeat(rec, 2) + rec.substr(0, 1) + kEots, 2},   // 1..15 characters of a partial record
        {repeat(rec, 2) + rec.substr(0, 15) + kEots, 2},
        {repeat(rec, 2) + rec.substr(0, 16) + kEots, 2},  // the record window reaches the EOTs
        {repeat(rec, 2) + rec.substr(0, 17) + kEots, 2},
        {repeat(rec, 2) + kEots + repeat(rec, 2), 2},     // nothing after the end of the data
        {repeat(rec, 2) + rec.substr(0, 9) + "\x04" + rec.substr(10) + rec, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readReadingBlock(c.block, RecordFormat::Reading18).size(), c.records)
            << c.block.size() << " characters";
}

TEST(MemoryRecords, RecordsAppendToWhatIsThere)
{
    std::vector<ReadingRecord> out = readReadingBlock("090000000271" + kEots, RecordFormat::Reading12);
    // The overload with an output vector appends and does not clear, so the second new record
    // lands at index 2, and its 0004 reads as 2.
    readReadingBlock("000100000001" "000400000004" + kEots, RecordFormat::Reading12, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_DOUBLE_EQ(out[2].roots[0], 2.0);
}

TEST(MemoryRecords, EventRecords)
{
    // One hour after the logger epoch, supply on and off.
    const auto events = readEventBlock("80000E10" "00000E10" "7FFFFFFF" + kEots);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].supplyOn);
    EXPECT_EQ(events[0].seconds, 3600u);
    EXPECT_FALSE(events[1].supplyOn);
    EXPECT_EQ(events[1].seconds, 3600u);
    EXPECT_DOUBLE_EQ(events[0].dateTime(), kLoggerEpochDays + 1.0 / 24);
    EXPECT_FALSE(events[2].supplyOn);
    EXPECT_EQ(events[2].seconds, 0x7FFFFFFFu);
}

TEST(MemoryRecords, EventDumpEnds)
{
    struct Case {
        std::string block;
        std::size_t events;
    };
    const Case cases[] = {
        {"", 0},
        {"80000E10" "FFFFFFFF" "80000E10" + kEots, 1},  // FFFFFFFF ends it, valid records follow
        {"80000E10" "0000" + kEots, 1},                 // partial record reaching into the EOTs
        {"80000E10" "000" + kEots, 1},                  // partial record dropped
        {"80000E10" + kEots + "80000E10", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readEventBlock(c.block).size(), c.events) << c.block;
}

TEST(MemoryRecords, EventInsertIndexKeepsTimeOrder)
{
    const std::vector<double> times{1, 2, 2, 4};
    auto at = [&](int i) { return times[static_cast<std::size_t>(i)]; };
    struct Case {
        double time;
        int index;
    };
    // The result is the first index whose time is not earlier than the new one. Time 2 gives 1, so
    // a new event goes before those with an equal time, and 5 gives 4, the end of the list.
    const Case cases[] = {{5, 4}, {4, 3}, {3, 3}, {2, 1}, {1.5, 1}, {1, 0}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(eventInsertIndex(4, at, c.time), c.index) << c.time;
    EXPECT_EQ(eventInsertIndex(0, at, 1), 0);
}

TEST(MemoryRecords, EncodersRoundTrip)
{
    EXPECT_EQ(encodeValue(0xE10, 6), "000E10");
    // Digits that do not fit the width are lost at the top: 12345 in four digits becomes 2345.
    EXPECT_EQ(encodeValue(0x12345, 4), "2345");
    EXPECT_EQ(encodeEventRecord(3600, true), "80000E10");
    EXPECT_EQ(encodeEventRecord(3600, false), "00000E10");
    for (const RecordLayout& layout : kRecordLayouts) {
        if (layout.format == RecordFormat::Event)
            continue;
        // The values that get checked are perfect squares within four hex digits (40000 is 9C40),
        // so they fit each layout and their roots square back exactly. Layouts with three values
        // ignore the rest of the array.
        const std::array<std::uint32_t, 6> values{3600, 400, 40000, 1, 0, 9};
        const std::string record = encodeReadingRecord(layout.format, values);
        ASSERT_EQ(record.size(), static_cast<std::size_t>(layout.length));
        const auto back = readReadingBlock(record, layout.format);
        ASSERT_EQ(back.size(), 1u);
        for (int v = 0; v < layout.valueCount; ++v)
            EXPECT_DOUBLE_EQ(back[0].roots[v] * back[0].roots[v], values[v]);
    }
}

TEST(MemoryRecords, HexValueReadsAsHexToInt)
{
    // Both conversions must agree on odd input too: empty text, more than eight digits, blanks and
    // letters that are no hex digits. The cast brings both results to the same 32 bits.
    for (const char* text : {"", "0", "FF", "ff", "00E10", "7FFFFFFF", "80000E10", "FFFFFFFF", "12345678A",
                             "1G", "\x04\x04", " 12", "NO DATA"})
        EXPECT_EQ(hexValue(text), static_cast<std::uint32_t>(HexToInt(QByteArray(text)))) << text;
}
