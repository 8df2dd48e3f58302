/*
 * Checks how TVarilog turns the hex text in its receive buffers into channel readings or supply
 * events. A test sets UnitID and MemoryMode, which select the block layout and the calibration,
 * puts encoded records into buffers with fill(), runs DecodeDownload() and compares channels,
 * backups, captions and ranges. Expected readings come from scaled(), which works out the scaling
 * apart from the decoder. Two-unit loggers need a fixed order: buffers 2 to 4 are decoded under
 * the first unit's ID, then UnitID is replaced and DecodeSecondHalf() takes buffers 5 to 7 and
 * brings the six channels to one length.
 */
#include "logger/Varilogger.h"

#include "common/SystemSettings.h"
#include "logger/MemoryRecords.h"
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using MemoryRecords::RecordFormat;

namespace {

// The pair that closes a block. A block holding nothing else has no records and counts as an empty
// channel.
const std::string kEots = "\x04\x04";

// One record of squared values; a 24-digit record has six.
using Raw = std::array<std::uint32_t, 6>;

// Joins the encoded records and closes them with tail. A different tail builds the irregular
// blocks: part of a record before the EOTs, or a block that stops without them. With no records
// the result is the tail alone.
std::string dump(RecordFormat format, const std::vector<Raw>& records, const std::string& tail = kEots)
{
    std::string text;
    for (const Raw& r : records)
        text += MemoryRecords::encodeReadingRecord(format, r);
    return text + tail;
}

void fill(TVarilog& log, int buffer, const std::string& text)
{
    // Clearing first lets a test refill a buffer without the new text being appended to the old.
    // An empty text therefore leaves an empty buffer, without even the EOTs.
    TRecData128k& b = log.ReceiveBuffer(buffer);
    b.Clear();
    b.Append(text.data(), static_cast<int>(text.size()));
}

// The scaling of a raw value with no correction file: f / e × √v, moved by 2.5 % of its distance
// from full scale.
double scaled(double fullScale, double divisor, std::uint32_t v)
{
    // The logger sends squares, hence the root. Small values would turn negative through the 2.5 %
    // term and are held at 0: full scale 100, divisor 211 and v = 1 give 0.47 - 2.49 = -2.01, so
    // 0.
    const double l = fullScale / divisor * std::sqrt(static_cast<double>(v));
    return std::max(0.0, l + (l - fullScale) * 0.025);
}

// Builds the raw value whose root is h, so tests can be written in roots: sq(232) is 53824 and
// decodes as 232. The largest root used is 4095, whose square 16769025 still fits the six hex
// digits of an 18-digit record; 4096 would need a seventh.
std::uint32_t sq(std::uint32_t h) { return h * h; }

class DecoderTest : public ::testing::Test {
protected:
    // Declared before log, so the settings and the message recorder exist before the recording is
    // constructed and outlive it.
    TestContext ctx;
    TVarilog log;

    // Both values have to be in place before DecodeDownload(), because the same unit ID can decode
    // differently, or not at all, under another memory mode.
    void setUnit(const char* unitID, int memoryMode = 1)
    {
        log.UnitID = QString::fromLatin1(unitID);
        log.MemoryMode = memoryMode;
    }
};

}  // namespace

// Each reading arm: which buffer feeds which channel, with which full scale and divisor.
TEST_F(DecoderTest, ReadingArmsScaleEachBlockWithItsCalibration)
{
    struct BlockCase {
        // In this table a model with a single block uses buffer 1 or buffer 2 for channel 1.
        // Models with several blocks start at buffer 2, so buffer 3 feeds channel 2 and buffer 4
        // feeds channel 3.
        int buffer;
        int channel;
        double divisor;
    };
    struct Case {
        const char* unitID;
        int mode;
        RecordFormat format;
        double fullScale;
        std::vector<BlockCase> blocks;
        int fullScaleRange;  // TVarilog::FullScale after the decode
    };
    // The divisors are written out here instead of being taken from the unit ID, so a wrong digit
    // position in the decoder shows up as a wrong reading. A new arm needs a row with its buffers,
    // divisors and resulting range.
    const Case cases[] = {
        {"XV8AFF25051862E6D8FF", 1, RecordFormat::Reading18, 230, {{1, 1, 0x0D8}}, 1000},        // 18
        {"XCS1FF4516B2D40AA4FF", 1, RecordFormat::Reading18, 100, {{2, 1, 0x1A4}}, 1000},        // 10
        {"XCT1D32505C2E00AE8CF", 1, RecordFormat::Reading18, 100,
         {{2, 1, 0x0E8}, {3, 2, 0x0D3}, {4, 3, 0x0CF}}, 3000},                                      // 11
        {"XMEAD145J0615BE6C8F6", 1, RecordFormat::Reading18, 230,
         {{2, 1, 0x2C8}, {3, 2, 0x2D1}, {4, 3, 0x1F6}}, 1000},                                      // 12
        {"XM2AD72560817AE6B4FF", 1, RecordFormat::Reading18, 230, {{2, 1, 0x2B4}, {3, 2, 0x1D7}}, 1000},  // 17
        {"VA3AFF45010427E6B4FF", 1, RecordFormat::Reading12, 230, {{1, 1, 0xB4}}, 1000},         // 0
        {"XV6AFF3602204E7862FF", 2, RecordFormat::Reading12, 120, {{1, 1, 0x62}}, 1000},         // 6
        {"XT9AB145Z20517E6A79C", 5, RecordFormat::Reading18, 230,
         {{2, 1, 0x2A7}, {3, 2, 0x2B1}, {4, 3, 0x29C}}, 1000},                                      // 9
        {"XD6AD925E7039230E4EA", 5, RecordFormat::Reading18, 48,
         {{2, 1, 0x1E4}, {3, 2, 0x1D9}, {4, 3, 0x1EA}}, 600},                                       // 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitID);
        // Hides the fixture's log on purpose: a fresh recording per row keeps buffers and channels
        // of one model from leaking into the next.
        TVarilog log;
        log.UnitID = QString::fromLatin1(c.unitID);
        log.MemoryMode = c.mode;
        // A record holds three values, so 12 digits leave four hex digits for each value and 18
        // digits leave six. This is the largest raw value the format can carry.
        const std::uint32_t limit = c.format == RecordFormat::Reading12 ? 0xFFFF : 0xFFFFFF;
        for (const BlockCase& b : c.blocks) {
            const auto e = static_cast<std::uint32_t>(b.divisor);
            // Twice full scale can be too large for the short format: divisor B4 = 180 gives 360²
            // = 129600, which is cut to 65535. The expected values below use the same cut number,
            // so they still match.
            const std::uint32_t twice = std::min(sq(2 * e), limit);
            // A record is average, minimum, maximum. The first minimum, half of full scale, must
            // not appear in the result because the first reading takes its average as minimum. The
            // second record has a minimum that differs from its average, which proves that later
            // minimums do come from the data.
            fill(log, b.buffer, dump(c.format, {{sq(e), sq(e / 2), twice}, {twice, sq(e), sq(e)}}));
        }
        log.DecodeDownload();
        for (const BlockCase& b : c.blocks) {
            const TChannel& ch = log.Channel(b.channel);
            const auto e = static_cast<std::uint32_t>(b.divisor);
            const std::uint32_t twice = std::min(sq(2 * e), limit);
            ASSERT_EQ(ch.Count(), 2) << "channel " << b.channel;
            // A root equal to the divisor gives exactly full scale, since the 2.5 % term is then
            // zero. This makes it the one point that needs no call to scaled().
            EXPECT_FLOAT_EQ(ch.Average[0], static_cast<float>(c.fullScale));
            EXPECT_FLOAT_EQ(ch.Minimum[0], ch.Average[0]) << "the first minimum is the first average";
            EXPECT_FLOAT_EQ(ch.Maximum[0], static_cast<float>(scaled(c.fullScale, b.divisor, twice)));
            EXPECT_FLOAT_EQ(ch.Average[1], static_cast<float>(scaled(c.fullScale, b.divisor, twice)));
            EXPECT_FLOAT_EQ(ch.Minimum[1], static_cast<float>(c.fullScale));
            EXPECT_EQ(log.ChannelBackup(b.channel).Count(), 2);
        }
        // The range is chosen by model and is not the calibration full scale: the 100 A rows end
        // with 1000 or 3000, the 48 row with 600.
        EXPECT_EQ(log.FullScale, c.fullScaleRange);
    }
}

TEST_F(DecoderTest, ExactValuesOfAThreeCurrentLogger)
{
    // Full scale 0A × 10 = 100 A, channel 1 divisor 0E8 = 232: a root of 232 is full scale, 464
    // twice it plus 2.5 % of the excess, 116 half of it less 2.5 % of the shortfall.
    setUnit("XCT1D32505C2E00AE8CF");
    // Worked through for channel 1: root 464 gives 200 + 2.5 = 202.5 and root 116 gives 50 - 1.25
    // = 48.75. The first minimum is sent as root 116 but is expected as 100, the average of that
    // reading.
    fill(log, 2, dump(RecordFormat::Reading18, {{sq(232), sq(116), sq(464)}, {sq(116), sq(116), sq(4095)}}));
    fill(log, 3, dump(RecordFormat::Reading18, {{0, 0, 0}, {0, 0, 0}}));
    fill(log, 4, dump(RecordFormat::Reading18, {{sq(207), 0, 0}, {sq(207), 0, 0}}));
    log.DecodeDownload();
    const TChannel& ch1 = log.Channel(1);
    ASSERT_EQ(ch1.Count(), 2);
    EXPECT_FLOAT_EQ(ch1.Average[0], 100.0f);
    EXPECT_FLOAT_EQ(ch1.Minimum[0], 100.0f);
    EXPECT_FLOAT_EQ(ch1.Maximum[0], 202.5f);
    EXPECT_FLOAT_EQ(ch1.Average[1], 48.75f);
    EXPECT_FLOAT_EQ(ch1.Minimum[1], 48.75f);
    EXPECT_FLOAT_EQ(ch1.Maximum[1], static_cast<float>(scaled(100, 232, sq(4095))));
    // A zero value is scaled as a root of 1.
    EXPECT_FLOAT_EQ(log.Channel(2).Average[0], static_cast<float>(scaled(100, 0xD3, 1)));
    EXPECT_FLOAT_EQ(log.Channel(3).Average[0], 100.0f);
    EXPECT_EQ(log.Channel(1).Caption, "A");
    EXPECT_EQ(log.Channel(1).Range, 3000);
    EXPECT_EQ(log.ChannelSettings.RangeText, "0-1000A");
}

TEST_F(DecoderTest, BackupKeepsUncorrectedValueAndClampsApplyToChannelOnly)
{
    // Has to be set before the decode, which is where the rounding takes place. The backup is not
    // rounded, so the two copies can be told apart below.
    ctx.settings.ApplyCalibrationCorrection = false;  // channel values are then rounded
    // Channel 1's divisor is 1, so a root of 4095 goes far beyond 3000 A.
    setUnit("XCT1D32505C2E00A01CF");
    fill(log, 2, dump(RecordFormat::Reading18, {{sq(4095), 0, 0}, {sq(1), 0, 0}}));
    fill(log, 3, dump(RecordFormat::Reading18, {{sq(0x0D3 / 2), 0, 0}, {0, 0, 0}}));
    fill(log, 4, dump(RecordFormat::Reading18, {{0, 0, 0}, {0, 0, 0}}));
    log.DecodeDownload();
    // Root 4095 with divisor 1 comes to 409500 plus 2.5 % of the excess, about 419735. The channel
    // is held at 3000 while the backup keeps the whole value. The second reading, root 1, is
    // exactly full scale and passes unchanged.
    EXPECT_FLOAT_EQ(log.Channel(1).Average[0], 3000.0f);
    EXPECT_FLOAT_EQ(log.ChannelBackup(1).Average[0], static_cast<float>(scaled(100, 1, sq(4095))));
    EXPECT_FLOAT_EQ(log.Channel(1).Average[1], 100.0f);
    // 0xD3 / 2 is an integer division, 211 / 2 = 105. That scales to 49.76 - 1.26 = 48.51, so the
    // backup holds 48.51 and the rounded channel 49.
    const float half = static_cast<float>(scaled(100, 0xD3, sq(0xD3 / 2)));
    EXPECT_FLOAT_EQ(log.ChannelBackup(2).Average[0], half);
    EXPECT_FLOAT_EQ(log.Channel(2).Average[0], std::nearbyint(half));
    // The raw minimum was 0; the backup too takes the first average as its first minimum.
    EXPECT_FLOAT_EQ(log.ChannelBackup(2).Minimum[0], half);

    // A voltage channel clamps at 1000.
    TVarilog volts;
    // The limit depends on the kind of channel, so the same oversized value is held at 1000 here
    // and at 3000 for a current.
    volts.UnitID = QStringLiteral("XV8AFF25051862E601FF");
    fill(volts, 1, dump(RecordFormat::Reading18, {{sq(4095), sq(4095), sq(4095)}}));
    volts.DecodeDownload();
    EXPECT_FLOAT_EQ(volts.Channel(1).Average[0], 1000.0f);
    EXPECT_GT(volts.ChannelBackup(1).Average[0], 1000.0f);
}

// Trimming and the end of the data, block by block.
TEST_F(DecoderTest, BlocksEndOnTheirOwnAndTheArmIsTrimmedToTheShortest)
{
    const Raw rec{sq(232), sq(232), sq(232)};
    // The 18 characters of one record. Cutting this text at 7, 9, 16 or 17 characters gives the
    // partial records used in the table.
    const std::string whole = MemoryRecords::encodeReadingRecord(RecordFormat::Reading18, rec);
    struct Case {
        std::string b2, b3, b4;
        int readings;
    };
    // The channels of one arm share their reading index, so a longer block is cut back to the
    // shortest one. Three and two records therefore leave two readings in every channel.
    const std::vector<Raw> three(3, rec), two(2, rec);
    const Case cases[] = {
        {dump(RecordFormat::Reading18, three), dump(RecordFormat::Reading18, three),
         dump(RecordFormat::Reading18, three), 3},
        {dump(RecordFormat::Reading18, three), dump(RecordFormat::Reading18, two),
         dump(RecordFormat::Reading18, three), 2},
        // 1..15 characters of a partial record at the end of the first block.
        {dump(RecordFormat::Reading18, three, whole.substr(0, 7) + kEots), dump(RecordFormat::Reading18, three),
         dump(RecordFormat::Reading18, three), 3},
        // 16 or 17: the record reaches into the EOTs; only that record is lost.
        {dump(RecordFormat::Reading18, three, whole.substr(0, 16) + kEots), dump(RecordFormat::Reading18, three),
         dump(RecordFormat::Reading18, three), 3},
        {dump(RecordFormat::Reading18, three), dump(RecordFormat::Reading18, three, whole.substr(0, 17) + kEots),
         dump(RecordFormat::Reading18, three), 3},
        // An empty block (or one of only the EOTs) empties the whole arm.
        {dump(RecordFormat::Reading18, three), kEots, dump(RecordFormat::Reading18, three), 0},
        {"", "", "", 0},
        // Odd digits and noise: a block of 2.5 records without EOT keeps its two whole records.
        {dump(RecordFormat::Reading18, two, whole.substr(0, 9)), dump(RecordFormat::Reading18, three),
         dump(RecordFormat::Reading18, three), 2},
    };
    for (const Case& c : cases) {
        TVarilog log;
        log.UnitID = QStringLiteral("XCT1D32505C2E00AE8CF");
        fill(log, 2, c.b2);
        fill(log, 3, c.b3);
        fill(log, 4, c.b4);
        log.DecodeDownload();
        // Averages, minimums, maximums and the backup have to be trimmed together. If one list
        // stayed longer, an index would no longer mean the same reading in all of them.
        for (int ch = 1; ch <= 3; ++ch) {
            EXPECT_EQ(log.Channel(ch).Count(), c.readings) << "channel " << ch;
            EXPECT_EQ(log.Channel(ch).Minimum.size(), static_cast<std::size_t>(c.readings));
            EXPECT_EQ(log.Channel(ch).Maximum.size(), static_cast<std::size_t>(c.readings));
            EXPECT_EQ(log.ChannelBackup(ch).Count(), c.readings) << "backup " << ch;
        }
        // Ranges are set even when trimming leaves no readings. An empty download is thus
        // different from a failed decode, which leaves FullScale at 0.
        EXPECT_EQ(log.FullScale, 3000);
    }
}

// Covers the two ways to get two channels: one record that carries both, where no trimming can be
// needed, and two separate blocks, which may differ in length.
TEST_F(DecoderTest, TwoChannelRecordsAndTwoChannelTrim)
{
    // Memory mode 3: one 24-digit record holds both channels, so they always match.
    setUnit("VA6BBE25031A07E6C3FF", 3);
    // The first three values of a record belong to channel 1 and the last three to channel 2, each
    // with its own divisor. With six values in 24 digits a value has four hex digits, and C3
    // squared, 38025, fits.
    fill(log, 1, dump(RecordFormat::Reading24,
                      {{sq(0xC3), 0, 0, sq(0xBE), 0, 0}, {sq(0xC3), 1, 1, sq(0xBE), 1, 1},
                       {sq(0xC3), 1, 1, sq(0xBE), 1, 1}}));
    log.DecodeDownload();
    EXPECT_EQ(log.Channel(1).Count(), 3);
    EXPECT_EQ(log.Channel(2).Count(), 3);
    EXPECT_FLOAT_EQ(log.Channel(1).Average[0], 230.0f);
    EXPECT_FLOAT_EQ(log.Channel(2).Average[0], 230.0f);
    EXPECT_TRUE(log.ChannelSettings.SlotEnabled[1]);

    // Voltage and current: two blocks trimmed to the shorter.
    TVarilog vc;
    vc.UnitID = QStringLiteral("XM2AD72560817AE6B4FF");
    // Four voltage records against three current records: the voltage channel and its backup must
    // both lose their last reading.
    fill(vc, 2, dump(RecordFormat::Reading18, std::vector<Raw>(4, Raw{sq(0x2B4), 0, 0})));
    fill(vc, 3, dump(RecordFormat::Reading18, std::vector<Raw>(3, Raw{sq(0x1D7), 0, 0})));
    vc.DecodeDownload();
    EXPECT_EQ(vc.Channel(1).Count(), 3);
    EXPECT_EQ(vc.ChannelBackup(1).Count(), 3);
    EXPECT_EQ(vc.Channel(2).Count(), 3);
    EXPECT_EQ(vc.Channel(2).Range, 500);
}

TEST_F(DecoderTest, ThreePhaseOlderModelGetsLineToLineVoltages)
{
    setUnit("XT9AB145Z20517E6A79C", 5);
    const std::uint32_t e[3] = {0x2A7, 0x2B1, 0x29C};
    // The blocks hold 3, 4 and 5 readings, so the channels must be trimmed to 3 and the
    // line-to-line channel must have the same length.
    for (int b = 0; b < 3; ++b)
        fill(log, b + 2, dump(RecordFormat::Reading18, std::vector<Raw>(3 + b, Raw{sq(e[b]), 0, 0})));
    log.DecodeDownload();
    for (int ch = 1; ch <= 3; ++ch)
        EXPECT_EQ(log.Channel(ch).Count(), 3);
    ASSERT_EQ(log.LineToLineChannel(1).Count(), 3);
    // Three equal phase voltages of 230 V give 230 × √3 = 398.37 V between lines. The tolerance
    // leaves room for float rounding.
    EXPECT_NEAR(log.LineToLineChannel(1).Average[0], 230.0 * std::sqrt(3.0), 0.01);
    EXPECT_EQ(log.LineToLineChannel(1).Range, 1000);
}

TEST_F(DecoderTest, OlderModelInOtherModesDecodesNothingButSetsRanges)
{
    // Mode 5 is the one in which the tests above decode this unit ID. Buffers 1 and 2 are both
    // filled, so a count of 0 shows that neither was read, not that there was nothing to read.
    for (int mode : {4, 6, 7, 8}) {
        TVarilog log;
        log.UnitID = QStringLiteral("XT9AB145Z20517E6A79C");
        log.MemoryMode = mode;
        fill(log, 1, dump(RecordFormat::Reading12, {{1, 1, 1}}));
        fill(log, 2, dump(RecordFormat::Reading18, {{1, 1, 1}}));
        log.DecodeDownload();
        EXPECT_EQ(log.Channel(1).Count(), 0) << mode;
        EXPECT_EQ(log.FullScale, 1000) << mode;
        EXPECT_EQ(log.Channel(1).Range, 1000) << mode;
        EXPECT_EQ(log.Channel(1).Caption, "L") << mode;
    }
}

TEST_F(DecoderTest, BadCalibrationValueStopsTheDecodeAndClearsTheChannels)
{
    // Channel 2's value (positions 5-6) is not hex; block 3 is the first to need it.
    setUnit("XCT1G32505C2E00AE8CF");
    for (int b = 2; b <= 4; ++b)
        fill(log, b, dump(RecordFormat::Reading18, {{sq(232), 0, 0}}));
    // The expected message is registered before the decode that raises it.
    ctx.messages.expect("The Logger's Setup Information contains incorrect data.");
    log.DecodeDownload();
    EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Error);
    EXPECT_EQ(ctx.messages.last().buttons, MsgButtons::OK);
    // Channel 1 had a good value and a readable block, yet it must end up empty too: a failed
    // decode leaves no partial result.
    for (int ch = 1; ch <= 3; ++ch) {
        EXPECT_EQ(log.Channel(ch).Count(), 0);
        EXPECT_EQ(log.ChannelBackup(ch).Count(), 0);
    }
    EXPECT_EQ(log.FullScale, 0) << "no ranges after a failed decode";

    // The same unit ID with an empty second block: no record needs the bad value.
    TVarilog ok;
    ok.UnitID = QStringLiteral("XCT1G32505C2E00AE8CF");
    fill(ok, 2, dump(RecordFormat::Reading18, {{sq(232), 0, 0}}));
    // Calibration values are read when a record needs them. With only the EOTs here the bad value
    // is not touched, the decode finishes and the ranges are set.
    fill(ok, 3, kEots);
    fill(ok, 4, dump(RecordFormat::Reading18, {{sq(232), 0, 0}}));
    ok.DecodeDownload();
    EXPECT_EQ(ok.FullScale, 3000);
    EXPECT_EQ(ok.Channel(1).Count(), 0);  // trimmed to the empty channel 2

    // A unit ID too short to hold its full scale.
    TVarilog shortId;
    shortId.UnitID = QStringLiteral("XV8AFF25051862");
    fill(shortId, 1, dump(RecordFormat::Reading18, {{1, 1, 1}}));
    ctx.messages.expect("incorrect data");
    shortId.DecodeDownload();
    EXPECT_EQ(shortId.Channel(1).Count(), 0);
}

// The decode starts from the buffers, which it leaves as they are, and replaces the channels. If
// it appended instead, the second run would give 4 readings.
TEST_F(DecoderTest, DecodingTwiceGivesTheSameChannels)
{
    setUnit("XV8AFF25051862E6D8FF");
    fill(log, 1, dump(RecordFormat::Reading18, {{sq(216), 0, 0}, {sq(216), 0, 0}}));
    log.DecodeDownload();
    log.DecodeDownload();
    EXPECT_EQ(log.Channel(1).Count(), 2);
    EXPECT_EQ(log.ChannelBackup(1).Count(), 2);
}

// Interruption logger.
TEST_F(DecoderTest, EventsAreFilteredAndKeptInTimeOrder)
{
    using MemoryRecords::encodeEventRecord;
    setUnit("VI5AFF45040C15E6B9FF");
    const std::uint32_t ref = 3600;  // 01:00:00 on the first day of the logger clock
    // Events carry seconds of the logger clock while RefDateAndTime counts in days, hence the
    // division by 86400. Events earlier than this reference are left out.
    log.RefDateAndTime = MemoryRecords::kLoggerEpochDays + ref / 86400.0;
    // Eight event records are not needed to see the rules: one is dropped for its time, five are
    // kept and sorted, and the one after FFFFFFFF is not read because that word ends the list.
    const std::string text = encodeEventRecord(ref - 1, true)      // before the reference: dropped
                             + encodeEventRecord(ref, true)        // at the reference: kept
                             + encodeEventRecord(ref + 60, false)
                             + encodeEventRecord(ref + 30, true)   // out of order
                             + encodeEventRecord(ref + 60, true)   // same time: placed before
                             + encodeEventRecord(ref + 90, false)
                             + "FFFFFFFF" + encodeEventRecord(ref + 120, true) + kEots;
    fill(log, 1, text);
    log.DecodeDownload();
    const TInterruptLog& events = log.InterruptLog;
    ASSERT_EQ(events.Count(), 5);
    // The two events at ref + 60 were sent as off, then on. The later one is inserted in front of
    // its equal, so on comes out first.
    const std::uint32_t seconds[] = {ref, ref + 30, ref + 60, ref + 60, ref + 90};
    const bool on[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        // Converts the stored day count back to seconds. The division by 86400 is not exact in a
        // double, so the comparison needs a tolerance.
        EXPECT_NEAR((events[i].Time - MemoryRecords::kLoggerEpochDays) * 86400.0, seconds[i], 1e-4) << i;
        EXPECT_EQ(events[i].SupplyOn, on[i]) << i;
    }
    EXPECT_EQ(log.FullScale, 0) << "the event arm sets no ranges";

    // A second decode starts from an empty list.
    log.DecodeDownload();
    EXPECT_EQ(log.InterruptLog.Count(), 5);
}

TEST_F(DecoderTest, EventAtOneHourAfterTheEpoch)
{
    setUnit("VI5AFF45040C15E6B9FF");
    log.RefDateAndTime = MemoryRecords::kLoggerEpochDays;
    // E10 is 3600 seconds. The top bit of the word holds the supply state, so 80000E10 is supply
    // on and 00000E10 supply off at the same moment.
    fill(log, 1, "80000E10" "00000E10" + kEots);
    log.DecodeDownload();
    ASSERT_EQ(log.InterruptLog.Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(log.InterruptLog[i].Time, MemoryRecords::kLoggerEpochDays + 1.0 / 24, 1e-9);
    // Supply off at the same time as the supply-on event goes before it.
    EXPECT_FALSE(log.InterruptLog[0].SupplyOn);
    EXPECT_TRUE(log.InterruptLog[1].SupplyOn);
}

// Second unit of a two-unit logger.
TEST_F(DecoderTest, VoltageSecondUnitEqualisesSixChannelsAndComputesLineToLine)
{
    setUnit("XSG1C41500318A0AD7CB");
    const std::uint32_t first[3] = {0x0D7, 0x0C4, 0x0CB};
    for (int b = 0; b < 3; ++b)
        fill(log, b + 2, dump(RecordFormat::Reading18, std::vector<Raw>(5, Raw{sq(first[b]), 0, 0})));
    log.DecodeDownload();
    ASSERT_EQ(log.Channel(1).Count(), 5);
    EXPECT_FLOAT_EQ(log.Channel(1).Average[0], 100.0f);

    // Only the ID and buffers 5 to 7 change between the two decodes. Channels 1 to 3 must still be
    // there, because the second half is matched against them.
    log.UnitID = QStringLiteral("XSGVB215Z0318AE6A9BF");  // second unit, type 23
    const std::uint32_t second[3] = {0x2A9, 0x2B2, 0x2BF};
    // Blocks of 3, 4 and 5 readings join a first half of 5. The shortest of the six sets the
    // length, so the channels decoded earlier are cut to 3 as well.
    for (int b = 0; b < 3; ++b)
        fill(log, b + 5, dump(RecordFormat::Reading18, std::vector<Raw>(3 + b, Raw{sq(second[b]), 0, 0})));
    log.DecodeSecondHalf();
    for (int ch = 1; ch <= 6; ++ch) {
        EXPECT_EQ(log.Channel(ch).Count(), 3) << ch;
        EXPECT_EQ(log.ChannelBackup(ch).Count(), 3) << ch;
    }
    EXPECT_FLOAT_EQ(log.Channel(4).Average[0], 230.0f);  // full scale E6 as it stands
    ASSERT_EQ(log.LineToLineChannel(1).Count(), 3);
    EXPECT_NEAR(log.LineToLineChannel(1).Average[0], 230.0 * std::sqrt(3.0), 0.01);
    EXPECT_TRUE(log.ChannelSettings.SlotEnabled[5]);
}

// A first unit multiplies its current full scale by 10, a second unit does not: 0A there and 64
// here both mean 100 A. Mixing up the two rules would make channels 4 to 6 wrong by a factor of
// ten.
TEST_F(DecoderTest, CurrentSecondUnitTakesItsFullScaleAsItStands)
{
    struct Case {
        const char* first;
        const char* second;
        double fullScale;
        std::uint32_t divisor;
    };
    const Case cases[] = {
        {"XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5", 100, 0x0DA},  // type 25: 64 = 100 A
        {"XSH0AF36E0B41705B8C0", "XSHUBB36E0B41732A6B2", 50, 0x1A6},   // type 29: 32 = 50 A
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        TVarilog log;
        log.UnitID = QString::fromLatin1(c.first);
        // The first half only has to supply two readings per channel, so that the second half is
        // not trimmed below the two checked here.
        for (int b = 2; b <= 4; ++b)
            fill(log, b, dump(RecordFormat::Reading18, std::vector<Raw>(2, Raw{1, 1, 1})));
        log.DecodeDownload();
        log.UnitID = QString::fromLatin1(c.second);
        for (int b = 5; b <= 7; ++b)
            fill(log, b, dump(RecordFormat::Reading18, {{sq(c.divisor), sq(4095), sq(4095)}, {1, 1, 1}}));
        log.DecodeSecondHalf();
        ASSERT_EQ(log.Channel(4).Count(), 2);
        EXPECT_FLOAT_EQ(log.Channel(4).Average[0], static_cast<float>(c.fullScale));
        const float big = static_cast<float>(scaled(c.fullScale, c.divisor, sq(4095)));
        EXPECT_FLOAT_EQ(log.Channel(4).Maximum[0], std::min(big, 3000.0f)) << "current clamp";
        EXPECT_EQ(log.LineToLineChannel(1).Count(), 0) << "no line-to-line values from currents";
        EXPECT_EQ(log.Channel(4).Caption, "A");
    }
}

// The ID is that of a first unit, for which the second-half decode has no arm. It must report this
// and leave channels 4 to 6 and the ranges unset, although buffers 5 to 7 hold valid records.
TEST_F(DecoderTest, SecondUnitWithoutArmIsRefused)
{
    setUnit("XSG1C41500318A0AD7CB");
    for (int b = 5; b <= 7; ++b)
        fill(log, b, dump(RecordFormat::Reading18, {{1, 1, 1}}));
    ctx.messages.expect("An error occured while processing downloaded data from the Varilog VC6 / VC6B.");
    log.DecodeSecondHalf();
    for (int ch = 4; ch <= 6; ++ch)
        EXPECT_EQ(log.Channel(ch).Count(), 0);
    EXPECT_EQ(log.FullScale, 0);
}

TEST_F(DecoderTest, SecondUnitShorterOrEmpty)
{
    // Empty and short are treated differently: two readings in the second half trim the four of
    // the first, but no readings at all leave the first half whole.
    for (int secondReadings : {0, 2}) {
        TVarilog log;
        log.UnitID = QStringLiteral("XSI3C845E0A2C414D0DA");  // type 41
        for (int b = 2; b <= 4; ++b)
            fill(log, b, dump(RecordFormat::Reading18, std::vector<Raw>(4, Raw{sq(0x1D0), 0, 0})));
        log.DecodeDownload();
        log.UnitID = QStringLiteral("XSIVAE45Z0A2C4E6A4B3");  // type 38
        for (int b = 5; b <= 7; ++b)
            fill(log, b, dump(RecordFormat::Reading18, std::vector<Raw>(secondReadings, Raw{sq(0x2A4), 0, 0})));
        log.DecodeSecondHalf();
        const int n = secondReadings == 0 ? 4 : 2;  // an empty half is filled with zero readings
        for (int ch = 1; ch <= 6; ++ch)
            EXPECT_EQ(log.Channel(ch).Count(), n) << secondReadings << " channel " << ch;
        EXPECT_EQ(log.LineToLineChannel(2).Count(), n);
    }
}

TEST_F(DecoderTest, NoiseAndLettersOutsideHexDecodeWithoutFault)
{
    // Characters that are not hex digits count as 0; a line break between records shifts the
    // rest of the block by two characters, which stay within the buffer.
    setUnit("XV8AFF25051862E6D8FF");
    const std::string rec = MemoryRecords::encodeReadingRecord(RecordFormat::Reading18, {sq(216), 0, 0});
    // The first record reads as 000010, 000190 and 009C40, so lower-case digits count. The text
    // has 76 characters: four records of 18 and 4 left over, which are ignored. The third record
    // begins with the line break and 16 characters of its own text, and the fourth is shifted
    // likewise.
    fill(log, 1, "00GZ10" "xx0190" "009c40" + rec + "\r\n" + rec + rec + kEots);
    log.DecodeDownload();
    ASSERT_EQ(log.Channel(1).Count(), 4);
    EXPECT_FLOAT_EQ(log.Channel(1).Average[0], static_cast<float>(scaled(230, 216, 0x10)));
    EXPECT_FLOAT_EQ(log.Channel(1).Maximum[0], static_cast<float>(scaled(230, 216, 0x9C40)));
    // The second record lies before the line break and is still aligned, so it decodes to full
    // scale.
    EXPECT_FLOAT_EQ(log.Channel(1).Average[1], 230.0f);
}
