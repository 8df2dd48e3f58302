/*
 * Converts between logger memory text and numbers. Both block readers step through the text by the
 * record length from layoutOf, stop at the end mark and pass digit groups to hexValue, which looks
 * each character up in a table built at compile time. The encoders go the other way through
 * encodeValue. The functions keep no state between calls.
 */
#include "logger/MemoryRecords.h"

#include <cmath>

namespace MemoryRecords {

namespace {

constexpr std::array<std::uint8_t, 256> makeDigitTable()
{
    // The zero fill is what makes any character outside the three ranges below count as 0.
    std::array<std::uint8_t, 256> table{};
    for (int c = '0'; c <= '9'; ++c)
        table[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        table[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c)
        table[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    return table;
}

constexpr std::array<std::uint8_t, 256> kDigit = makeDigitTable();

bool holdsEot(std::string_view record)
{
    return record.find(EOT) != std::string_view::npos;
}

}  // namespace

std::uint32_t hexValue(std::string_view digits)
{
    std::uint32_t value = 0;
    // The cast keeps the index within 0 to 255 where char is signed. Beyond eight digits the
    // unsigned product wraps, so the last eight decide the value.
    for (char c : digits)
        value = value * 16u + kDigit[static_cast<unsigned char>(c)];
    return value;
}

void readReadingBlock(std::string_view block, RecordFormat format, std::vector<ReadingRecord>& out)
{
    const RecordLayout& layout = layoutOf(format);
    const std::size_t length = static_cast<std::size_t>(layout.length);
    const std::size_t digits = static_cast<std::size_t>(layout.valueDigits);
    out.reserve(out.size() + block.size() / length);
    for (std::size_t p = 0; p + length <= block.size(); p += length) {
        const std::string_view record = block.substr(p, length);
        // Checked before decoding, since an EOT would otherwise pass as a digit 0.
        if (holdsEot(record))
            break;
        ReadingRecord r;
        // For Reading18, value 1 is characters 6 to 11. Roots past valueCount stay 0.
        for (int v = 0; v < layout.valueCount; ++v)
            r.roots[static_cast<std::size_t>(v)] =
                std::sqrt(static_cast<double>(hexValue(record.substr(v * digits, digits))));
        out.push_back(r);
    }
}

std::vector<ReadingRecord> readReadingBlock(std::string_view block, RecordFormat format)
{
    std::vector<ReadingRecord> out;
    readReadingBlock(block, format, out);
    return out;
}

std::vector<EventRecord> readEventBlock(std::string_view block)
{
    const std::size_t length = static_cast<std::size_t>(layoutOf(RecordFormat::Event).length);
    std::vector<EventRecord> out;
    for (std::size_t p = 0; p + length <= block.size(); p += length) {
        const std::string_view record = block.substr(p, length);
        if (holdsEot(record) || record == kEventEndRecord)
            break;
        const std::uint32_t v = hexValue(record);
        // Bit 31 is the supply state, the rest the seconds: "8000003C" gives 60 with supply on.
        out.push_back({v & 0x7FFFFFFFu, (v & 0x80000000u) != 0});
    }
    return out;
}

std::string encodeValue(std::uint32_t value, int digits)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(static_cast<std::size_t>(digits), '0');
    // Fills from the right, dropping higher digits: 0x12345 in 4 digits gives "2345".
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = kHex[value & 0xF];
    return out;
}

std::string encodeReadingRecord(RecordFormat format, const std::array<std::uint32_t, 6>& values)
{
    const RecordLayout& layout = layoutOf(format);
    std::string out;
    out.reserve(static_cast<std::size_t>(layout.length));
    for (int v = 0; v < layout.valueCount; ++v)
        out += encodeValue(values[static_cast<std::size_t>(v)], layout.valueDigits);
    return out;
}

std::string encodeEventRecord(std::uint32_t seconds, bool supplyOn)
{
    // The mask keeps a large time from setting the supply bit.
    return encodeValue((seconds & 0x7FFFFFFFu) | (supplyOn ? 0x80000000u : 0u), 8);
}

}  // namespace MemoryRecords
