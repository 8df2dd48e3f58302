/*
 * Exercises a recording held in memory, with no port attached: its initial state, text fields,
 * times, channel lists, type-dependent settings and bounded buffers. Most tests set UnitID and
 * MemoryMode first, because the captions, ranges, sample times and line-to-line handling are
 * chosen from them. Readings are then put into the channels with fill, a method cuts, copies or
 * combines them, and lengths compares what is left. Tests that need the clock or the program
 * settings create a TestContext before the recording.
 */
#include "logger/Varilogger.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds this overload by argument-dependent lookup in the namespace of QString, the
// global one. It therefore has to stay outside the unnamed namespace below; moved there, failures
// would no longer print the plain text.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace {

// Date-time values count in days, so one second is 1/86400. Sums of such fractions are not exact,
// which is why the time checks use a tolerance of 1e-9 days, a little under 0.1 ms.
constexpr double Second = 1.0 / 86400.0;

// Appends n equal readings with the minimum one below and the maximum one above the average, so a
// mix-up of the three lists shows: 230 gives 229, 230 and 231. Readings already in the channel
// stay, and n = 0 adds nothing.
void fill(TChannel& ch, int n, float value = 230.0f)
{
    for (int i = 0; i < n; ++i)
        ch.AppendReading(value - 1, value, value + 1);
}

// Returns the six counts and also checks that the minimum, average and maximum lists of each
// channel are equally long. A comparison of lengths thus also catches a method that cuts only one
// of the three lists.
std::array<int, 6> lengths(const std::array<TChannel, 6>& channels)
{
    std::array<int, 6> result{};
    for (std::size_t k = 0; k < 6; ++k) {
        result[k] = channels[k].Count();
        EXPECT_EQ(channels[k].Minimum.size(), channels[k].Average.size()) << k;
        EXPECT_EQ(channels[k].Maximum.size(), channels[k].Average.size()) << k;
    }
    return result;
}

} // namespace

TEST(Varilog, NewRecordingState)
{
    TestContext tc;
    const auto v = std::make_unique<TVarilog>();
    EXPECT_TRUE(v->UnitID.isEmpty());
    EXPECT_TRUE(v->CalibrationSamples.isEmpty());
    EXPECT_TRUE(v->FileName.isEmpty());
    EXPECT_EQ(v->Port, nullptr);
    EXPECT_EQ(v->ReceiveMode, rmIdle);
    EXPECT_EQ(v->ReceivedCount, 1);
    // The defaults fit together: skipping the first 13 characters and sending 179 ends at 13 + 179
    // = 192, the length read back.
    EXPECT_EQ(v->SetupReadLength, 192);
    EXPECT_EQ(v->SetupSendLength, 179);
    EXPECT_EQ(v->SetupSendStart, 13);
    EXPECT_EQ(v->IDSendLength, 20);
    // Ten samples of four hex digits each; types with longer samples need another length.
    EXPECT_EQ(v->CalibrationSampleLength, 40);
    EXPECT_FALSE(v->Modified || v->LineError || v->QuietIDRead || v->RawChars || v->QuickMode);
    EXPECT_EQ(v->PowerVoltageDefault, 400);
    EXPECT_EQ(v->PowerFactorDefault, 95);
    EXPECT_EQ(v->FullScale, 0);
    // The settings must point back at the recording that contains them, since their GetChannel
    // methods hand out pointers to that recording's channels.
    EXPECT_EQ(v->ChannelSettings.Owner, v.get());
    EXPECT_FALSE(v->Correction1.Loaded || v->Correction2.Loaded);
    EXPECT_EQ(v->Comments.Size(), 14476);
    // Comments are numbered from 1. The assertion ends the test at the first wrong entry instead
    // of reporting thousands.
    for (int k = 1; k <= 14476; ++k)
        ASSERT_TRUE(v->Comments[k].isEmpty());
    for (const auto* group : {&v->Channels, &v->ChannelBackups})
        for (const TChannel& ch : *group) {
            EXPECT_EQ(ch.Count(), 0);
            EXPECT_EQ(ch.Average.capacity(), 0u) << "a list takes room only for the readings it holds";
            EXPECT_EQ(ch.AvgHistogram().size(), 3001u);
        }
    for (const TRecData128k& buffer : v->ReceiveBuffers)
        EXPECT_EQ(buffer.Count, 0);
    EXPECT_TRUE(v->InterruptLog.IsEmpty());
    EXPECT_TRUE(v->SetupTextBytes().isEmpty());
}

// The settings object goes into the context before the recording is built, because the constructor
// takes the values over. 230 and 80 differ from the 400 and 95 seen above, so a default slipping
// through would be noticed.
TEST(Varilog, NewRecordingCopiesTheSettings)
{
    TestContext tc;
    TSystemSettings settings;
    settings.PowerVoltageDefault = 230;
    settings.PowerFactorDefault = 80;
    tc.context.settings = &settings;
    TVarilog v;
    EXPECT_EQ(v.PowerVoltageDefault, 230);
    EXPECT_EQ(v.PowerFactorDefault, 80);
}

TEST(Varilog, CustomerFieldsAreCutToTheirWidths)
{
    TVarilog v;
    v.SetName(QString(40, QLatin1Char('n')));
    EXPECT_EQ(v.GetName(), QString(35, QLatin1Char('n')));
    v.SetAddress(QString(60, QLatin1Char('a')), QStringLiteral("two"), {}, QStringLiteral("four"), {});
    EXPECT_EQ(v.Address1.length(), 55);
    // The address text ends at the first empty line: "two" is followed by an empty third line, so
    // "four" does not appear.
    EXPECT_EQ(v.GetAddressText(), QString(55, QLatin1Char('a')) + QStringLiteral("\r\ntwo"));
    v.SetPhoneNo(QString(25, QLatin1Char('1')));
    v.SetRefNo(QString(30, QLatin1Char('r')));
    EXPECT_EQ(v.GetPhoneNo().length(), 20);
    EXPECT_EQ(v.GetRefNo().length(), 26);
    v.Status = QStringLiteral("Out-of-the-office");
    EXPECT_EQ(v.Status.text(), QStringLiteral("Out-of-the"));
    v.UnitID = QString(30, QLatin1Char('X'));
    EXPECT_EQ(v.UnitID.length(), 22);

    // By the same rule an empty first line gives an empty text, even though the second line is
    // filled.
    v.SetAddress({}, QStringLiteral("two"), {}, {}, {});
    EXPECT_TRUE(v.GetAddressText().isEmpty());

    // A fixed-width field reads like the text it holds.
    v.UnitID = QStringLiteral("XT9AB145Z20517E6A79C");
    v.UnitID2 = v.UnitID.text();
    // Position 9 counts from 0, so this takes characters 10 to 14, right after "XT9AB145Z".
    const QString serial = v.UnitID.mid(9, 5);
    EXPECT_EQ(serial, QStringLiteral("20517"));
    // The comparisons are written with the field on either side and with plain strings, since each
    // form has to compile as well as give the right answer.
    EXPECT_TRUE(v.UnitID == v.UnitID2);
    EXPECT_TRUE(QStringLiteral("XT9AB145Z20517E6A79C") == v.UnitID);
    EXPECT_FALSE(v.UnitID != QStringLiteral("XT9AB145Z20517E6A79C"));
    EXPECT_TRUE(v.UnitID->startsWith(QLatin1String("XT9")));
    EXPECT_EQ(v.UnitID + QStringLiteral("!"), QStringLiteral("XT9AB145Z20517E6A79C!"));
}

TEST(Varilog, DateTimeTextsByFixedPositions)
{
    TestContext tc;
    // This time is what a text that cannot be read falls back to further down.
    tc.clock.setNow(45000.25);
    TVarilog v;
    // Only the digits at their fixed positions count, so dots pass as separators; the text comes
    // back with slashes and colons. Day 46000 is 9 December 2025.
    ASSERT_TRUE(v.SetRefDateAndTimeText(QStringLiteral("09.12.2025 13.05.07")));
    EXPECT_EQ(v.GetRefDateAndTimeText(), QStringLiteral("09/12/2025 13:05:07"));
    EXPECT_NEAR(v.RefDateAndTime, 46000 + (13 * 3600 + 5 * 60 + 7) * Second, 1e-9);

    const char* bad[] = {"ab/12/2025 13:05:07", "31/02/2025 13:05:07", "09/12/2025 24:00:00", ""};
    for (const char* text : bad) {
        // Reset to 1 before each case, so the check below proves that a refused text sets the
        // field to the current time rather than leaving it alone. 31/02 has good digits but is no
        // date, and 24:00:00 is past the last hour.
        v.RefDateAndTime = 1;
        EXPECT_FALSE(v.SetRefDateAndTimeText(QString::fromLatin1(text))) << text;
        EXPECT_DOUBLE_EQ(v.RefDateAndTime, 45000.25) << text;
    }
    // A time that lies a hair below a whole second still shows that second.
    EXPECT_EQ(TVarilog::FormatDateTimeText(46000.5 - 1e-10), QStringLiteral("09/12/2025 12:00:00"));
}

TEST(Varilog, IntervalSecondsPerModeAndUnit)
{
    // The even modes give 600 seconds whatever the resolution and units. In the odd modes units 2
    // means seconds, while 3 and 0 mean minutes: 15 with units 3 gives 15 * 60 = 900. 50000000
    // minutes would be 3000000000 seconds, beyond an int, so the result stops at the limit of the
    // type, and likewise on the negative side.
    struct Case {
        int mode, resolution, units, seconds;
    } cases[] = {
        {4, 15, 3, 600}, {2, 1, 2, 600}, {8, 99, 2, 600}, {6, 0, 0, 600},
        {1, 15, 3, 900}, {1, 15, 2, 15}, {7, 5, 0, 300}, {3, 30, 2, 30},
        // A damaged file's averaging period in minutes must not overflow.
        {1, 50000000, 3, 2147483647}, {1, -50000000, 3, -2147483647 - 1},
    };
    TVarilog v;
    for (const Case& c : cases) {
        v.MemoryMode = c.mode;
        v.Resolution = c.resolution;
        v.ResolutionUnits = c.units;
        EXPECT_EQ(v.GetIntervalSeconds(), c.seconds) << c.mode << " " << c.resolution << " " << c.units;
    }
}

TEST(Varilog, SampleTimes)
{
    TestContext tc;
    TVarilog v;
    v.UnitID = QStringLiteral("VA6AFF15021893F0C1FF");
    v.RefDateAndTime = 46000.5;
    v.StartTimeCount = 120;
    v.MemoryMode = 1;
    v.Resolution = 1;
    v.ResolutionUnits = 3;
    fill(v.Channels[0], 10);
    EXPECT_NEAR(v.GetStartTime(), 46000.5 + 120 * Second, 1e-9);
    EXPECT_DOUBLE_EQ(v.GetFirstSampleTime(), v.GetStartTime());
    // Ten readings at one minute span 10 * 60 = 600 seconds, not 540: the last sample time
    // includes the whole interval of the last reading.
    EXPECT_NEAR(v.GetLastSampleTime() - v.GetFirstSampleTime(), 600 * Second, 1e-9);
    // Once set, ValidCount decides instead of the ten stored readings: 4 * 60 = 240 seconds.
    v.Channels[0].ValidCount = 4;
    EXPECT_NEAR(v.GetLastSampleTime() - v.GetFirstSampleTime(), 240 * Second, 1e-9);

    // The interruption logger counts from its events, and from its setup time without any.
    v.UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
    // StartTimeCount still holds 120 but has no effect for this type.
    EXPECT_DOUBLE_EQ(v.GetStartTime(), 46000.5);
    EXPECT_DOUBLE_EQ(v.GetFirstSampleTime(), 46000.5);
    EXPECT_DOUBLE_EQ(v.GetLastSampleTime(), 46000.5);
    v.InterruptLog.Add(46001.0, false);
    v.InterruptLog.Add(46002.0, true);
    EXPECT_DOUBLE_EQ(v.GetFirstSampleTime(), 46001.0);
    EXPECT_DOUBLE_EQ(v.GetLastSampleTime(), 46002.0);
    // Log entries are indexed from 0, unlike comments, so this is the second event; its flag true
    // reads as state 1.
    EXPECT_EQ(v.InterruptLog[1].State(), 1);
    v.InterruptLog.Clear();
    EXPECT_EQ(v.InterruptLog.Count(), 0);
}

TEST(Varilog, EqualiseUnevenChannelsCutsToTheShortestNonEmpty)
{
    TVarilog v;
    // The empty fifth channel must neither pull the common length down to 0 nor be filled up; the
    // shortest of the others, 97, decides. No unit ID is set, and no line-to-line readings may
    // appear.
    const int counts[6] = {100, 98, 99, 97, 0, 100};
    for (std::size_t k = 0; k < 6; ++k) {
        fill(v.Channels[k], counts[k]);
        fill(v.ChannelBackups[k], counts[k]);
    }
    v.EqualiseChannelLengths();
    v.EqualiseBackupChannelLengths();
    const std::array<int, 6> expected{97, 97, 97, 97, 0, 97};
    EXPECT_EQ(lengths(v.Channels), expected);
    EXPECT_EQ(lengths(v.ChannelBackups), expected);
    for (const TChannel& ll : v.LineToLine)
        EXPECT_EQ(ll.Count(), 0);
}

TEST(Varilog, EqualiseFillsAnEmptyHalfWithZerosAndLineToLine)
{
    struct Case {
        const char* unitID;
        int filledFrom;    // 1: channels 1-3 hold readings, 4: channels 4-6
        // Two equal phase voltages of 230 give 230 * sqrt(3) = 398.37. The value is 0 where the
        // channels used for the calculation are the ones just filled with zeros.
        float lineToLine;  // first line-to-line reading afterwards
    } cases[] = {
        // Six-channel voltage-and-current loggers: line-to-line always of the voltages in 4-6.
        {"XSG1C41500318A0AD7CB", 1, 0.0f},
        {"XSG1C41500318A0AD7CB", 4, 398.37f},
        {"XSIVAE45Z0A2C4E6A4B3", 4, 398.37f},
        // Six-current loggers: of the half just filled with zeros.
        {"XSH1D81500823F0AE1DE", 1, 0.0f},
        {"XSH1D81500823F0AE1DE", 4, 0.0f},
        // Three-phase voltage loggers keep the line-to-line of their channels 1-3.
        {"XT9AB145Z20517E6A79C", 1, 398.37f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitID + std::string(" from ") + std::to_string(c.filledFrom));
        TVarilog v;
        v.UnitID = QString::fromLatin1(c.unitID);
        for (int k = c.filledFrom; k < c.filledFrom + 3; ++k) {
            // Channel k gets 50 + k readings, so the three lengths differ and equalising has to
            // cut as well as fill: 51, 52 and 53 all become 51.
            fill(v.Channel(k), 50 + k, 230.0f);
            fill(v.ChannelBackup(k), 50 + k, 230.0f);
        }
        // Both versions and a repeat must leave exactly n line-to-line readings.
        v.EqualiseChannelLengths();
        v.EqualiseBackupChannelLengths();
        v.EqualiseChannelLengths();
        const int n = 50 + c.filledFrom;
        const std::array<int, 6> all{n, n, n, n, n, n};
        EXPECT_EQ(lengths(v.Channels), all);
        EXPECT_EQ(lengths(v.ChannelBackups), all);
        // The half that held nothing: 4 when channels 1-3 were filled, otherwise 1. Looking at the
        // last average of its first channel and the first maximum of its third samples both ends
        // of the filling.
        const int zeroFrom = c.filledFrom == 1 ? 4 : 1;
        EXPECT_FLOAT_EQ(v.Channel(zeroFrom).Average.back(), 0.0f);
        EXPECT_FLOAT_EQ(v.ChannelBackup(zeroFrom + 2).Maximum.front(), 0.0f);
        for (const TChannel& ll : v.LineToLine) {
            ASSERT_EQ(ll.Count(), n);
            EXPECT_NEAR(ll.Average[0], c.lineToLine, 0.01f);
            // Only the average is calculated for line-to-line channels. Minimum and maximum hold
            // zeros, so that the three lists keep the same length.
            EXPECT_FLOAT_EQ(ll.Minimum[0], 0.0f);
            EXPECT_FLOAT_EQ(ll.Maximum[0], 0.0f);
        }
    }
}

// With every channel empty there is no shortest length to cut to, and the call must leave them all
// as they are.
TEST(Varilog, EqualiseAllEmptyDoesNothing)
{
    TVarilog v;
    v.EqualiseChannelLengths();
    EXPECT_EQ(lengths(v.Channels), (std::array<int, 6>{}));
}

TEST(Varilog, LineToLineUsesTheShortestSourceChannel)
{
    TVarilog v;
    fill(v.Channels[0], 5, 230.0f);
    fill(v.Channels[1], 3, 0.0f);
    fill(v.Channels[2], 4, 230.0f);
    // With false the sources are channels 1-3.
    v.ComputeLineToLineVoltages(false);
    // One length holds for all three results: 31 also gets 3 readings, although its own sources
    // have 4 and 5.
    for (const TChannel& ll : v.LineToLine)
        EXPECT_EQ(ll.Count(), 3);
    // Against a phase at 0 the result is the other phase voltage itself, 230; two phases of 230
    // give 398.37.
    EXPECT_NEAR(v.LineToLine12().Average[0], 230.0f, 0.001f);
    EXPECT_NEAR(v.LineToLine31().Average[0], 398.37f, 0.01f);
}

TEST(Varilog, TrimmingCutsToTheShortestOfTheGroup)
{
    TVarilog v;
    fill(v.Channels[0], 10);
    fill(v.Channels[1], 7);
    fill(v.Channels[2], 5);
    // Only the first two channels are compared and cut, 10 to 7; the third keeps its 5 until the
    // call for three channels brings all of them to 5.
    v.TrimChannels2();
    EXPECT_EQ(v.Channels[0].Count(), 7);
    EXPECT_EQ(v.Channels[2].Count(), 5);
    v.TrimChannels3();
    EXPECT_EQ(lengths(v.Channels), (std::array<int, 6>{5, 5, 5, 0, 0, 0}));

    fill(v.ChannelBackups[0], 4);
    // Adds nothing, which leaves the channel empty on purpose. Unlike equalising, trimming counts
    // an empty channel as the shortest, so its partner loses all its readings.
    fill(v.ChannelBackups[1], 0);
    v.TrimBackupChannels2();
    EXPECT_EQ(v.ChannelBackups[0].Count(), 0);
}

TEST(Varilog, CopyChannelHeadersOrEverything)
{
    TChannel source;
    fill(source, 3);
    source.Statistics.AvgMean = 229.5;
    source.HistogramPeak = 7;
    source.ValidCount = 2;
    source.RawCount = 3;
    source.Range = 1000;
    source.Caption = QStringLiteral("L");
    source.UnitText = QStringLiteral("V");
    source.Number = QStringLiteral("2");
    source.AvgHistogram()[230] = 3;

    TChannel headers;
    // With true only the descriptive values go over, such as statistics, range and captions;
    // readings and histogram stay behind.
    TVarilog::CopyChannel(headers, source, true);
    EXPECT_EQ(headers.Count(), 0);
    EXPECT_EQ(headers.AvgHistogram()[230], 0);
    EXPECT_DOUBLE_EQ(headers.Statistics.AvgMean, 229.5);
    EXPECT_EQ(headers.Range, 1000);
    EXPECT_EQ(headers.NumberText(), QStringLiteral("2"));

    TChannel full;
    fill(full, 2, 100.0f);
    TVarilog::CopyChannel(full, source, false);
    // Two readings of its own plus three copied make five, so index 0 is still the old 100 and
    // index 4 is the last copied one. A caller who wants a replacement has to start with an empty
    // target.
    ASSERT_EQ(full.Count(), 5);  // appended, not replaced
    EXPECT_FLOAT_EQ(full.Avg()[0], 100.0f);
    EXPECT_FLOAT_EQ(full.Max()[4], 231.0f);
    EXPECT_EQ(full.AvgHistogram()[230], 3);

    TVarilog v;
    v.Channels[3] = std::move(full);
    // Copies headers only, so the backup has a ValidCount of 2 with no readings behind it.
    // ValidCount is therefore no bound for indexing the lists.
    v.BackupChannels(true);
    EXPECT_EQ(v.ChannelBackups[3].Count(), 0);
    EXPECT_EQ(v.ChannelBackups[3].ValidCount, 2);
}

TEST(Varilog, CaptionsSlotsAndRangesByType)
{
    TestContext tc;
    struct Case {
        const char* unitID;
        int mode;
        const char* captions;  // caption/unit/number of channels 1-6 and line-to-line 1-3, "|" apart
        // The slots can depend on the mode as well as the type: the VA6B unit has two on in mode 3
        // but one in mode 1.
        const char* slotsOn;   // "1" on, "0" off, slots 1..6
        // One digit per slot, 1 where the channel measures current and 0 otherwise, filled in even
        // for slots that are off.
        const char* kinds;
        bool ll13, ll46, power;
        // The text does not follow from the numeric ranges: one row shows 0-2000A beside a range
        // of 3000, another 0-300A beside 500.
        const char* rangeText;
        std::array<int, 9> ranges;  // channels 1-6, line-to-line 1-3
        int fullScale;
    } cases[] = {
        {"VA3AFF45010427E6B4FF", 1, "LV1|LV2|LV3||||LV1|LV2|LV3", "100000", "000000", false, false, false, "",
         {1000, 1000, 1000, 0, 0, 0, 1000, 1000, 1000}, 1000},
        {"VA6BBE25031A07E6C3FF", 3, "LV1|LV2|LV3||||LV1|LV2|LV3", "110000", "000000", false, false, false, "",
         {1000, 1000, 1000, 0, 0, 0, 1000, 1000, 1000}, 1000},
        {"VA6BBE25031A07E6C3FF", 1, "LV1|LV2|LV3||||LV1|LV2|LV3", "100000", "000000", false, false, false, "",
         {1000, 1000, 1000, 0, 0, 0, 1000, 1000, 1000}, 1000},
        {"XT9AB145Z20517E6A79C", 1, "LV1|LV2|LV3||||LV1|LV2|LV3", "111000", "000000", true, false, false, "",
         {1000, 1000, 1000, 0, 0, 0, 1000, 1000, 1000}, 1000},
        {"XD6AD925E7039230E4EA", 1, "LV1|LV2|LV3||||||", "111000", "000000", false, false, false, "",
         {600, 600, 600, 0, 0, 0, 0, 0, 0}, 600},
        {"XCS1FF4516B2D40AA4FF", 1, "AA1|AA2|AA3||||||", "100000", "111111", false, false, true, "0-1000A",
         {1000, 0, 0, 0, 0, 0, 0, 0, 0}, 1000},
        {"XCN2E455Z6A01714F0F9", 1, "AA1|AA2|AA3||||||", "111000", "111111", false, false, true, "0-2000A",
         {3000, 3000, 3000, 0, 0, 0, 3000, 3000, 3000}, 3000},
        {"XMEAD145J0615BE6C8F6", 1, "LV1|E/GV|AA1||||||", "111000", "001000", false, false, true, "0-1000A",
         {1000, 1000, 1000, 0, 0, 0, 1000, 1000, 1000}, 1000},
        {"XM2AD72560817AE6B4FF", 1, "LV1|AA1|||||||", "110000", "010000", false, false, true, "0-300A",
         {1000, 500, 0, 0, 0, 0, 1000, 1000, 0}, 1000},
        {"XSI3C845E0A2C414D0DA", 1, "AA1|AA2|AA3|LV1|LV2|LV3|LV1|LV2|LV3", "111111", "111000", false, true, true,
         "0-3000A", {3000, 3000, 3000, 1000, 1000, 1000, 1000, 1000, 1000}, 3000},
        {"XSH0AF36E0B41705B8C0", 1, "AA1|AA2|AA3|AA1|AA2|AA3|AA1|AA2|AA3", "111111", "111111", false, false, true,
         "0-300A", {3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000}, 3000},
        // The voltage unit of a six-channel logger changes only the slots.
        {"XSGVB215Z0318AE6A9BF", 1, "||||||||", "111111", "111000", false, true, true, "",
         {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        // Units the program does not work with change nothing.
        {"VI5AFF45040C15E6B9FF", 1, "||||||||", "000000", "000000", false, false, false, "",
         {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        TVarilog v;
        // Unit ID and mode have to be in place before the two calls below, which choose their
        // values from them.
        v.UnitID = QString::fromLatin1(c.unitID);
        v.MemoryMode = c.mode;
        v.SetChannelCaptions();
        v.SetChannelRanges();
        QStringList captions;
        std::array<int, 9> ranges{};
        for (int k = 1; k <= 9; ++k) {
            // Numbers 7 to 9 stand for line-to-line channels 1 to 3, hence k - 6.
            const TChannel& ch = k <= 6 ? v.Channel(k) : v.LineToLineChannel(k - 6);
            captions << ch.Caption + ch.UnitText + ch.Number;
            ranges[static_cast<std::size_t>(k - 1)] = ch.Range;
        }
        QString slotsOn, kinds;
        for (std::size_t i = 0; i < 6; ++i) {
            slotsOn += v.ChannelSettings.SlotEnabled[i] ? QLatin1Char('1') : QLatin1Char('0');
            kinds += QString::number(v.ChannelSettings.SlotKind[i]);
        }
        const TChannelSettings& s = v.ChannelSettings;
        EXPECT_EQ(captions.join(QLatin1Char('|')), QString::fromLatin1(c.captions)) << c.unitID;
        EXPECT_EQ(slotsOn, QString::fromLatin1(c.slotsOn)) << c.unitID << " mode " << c.mode;
        EXPECT_EQ(kinds, QString::fromLatin1(c.kinds)) << c.unitID;
        EXPECT_EQ(s.LineToLine13, c.ll13) << c.unitID;
        EXPECT_EQ(s.LineToLine46, c.ll46) << c.unitID;
        EXPECT_EQ(s.PowerCapable, c.power) << c.unitID;
        // Being able to show line-to-line values does not switch that view on, even where the type
        // has them.
        EXPECT_FALSE(s.LineToLineView);
        EXPECT_EQ(s.RangeText, QString::fromLatin1(c.rangeText)) << c.unitID;
        EXPECT_EQ(ranges, c.ranges) << c.unitID;
        EXPECT_EQ(v.FullScale, c.fullScale) << c.unitID;
    }
}

TEST(ChannelSettings, SlotChannelsAndSelectedKind)
{
    TVarilog v;
    TChannelSettings& s = v.ChannelSettings;
    EXPECT_EQ(s.GetSelectedKind(), 0);
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(s.GetChannel(slot), nullptr);

    // Only enabled slots count for the selected kind. Slots 1 and 4 have kinds 1 and 0, a mix,
    // which gives 2; once slot 4 is also 1 the answer is 1, although the disabled slots 5 and 6
    // still hold 0.
    s.SlotEnabled = {true, false, false, true, false, false};
    s.SlotKind = {1, 1, 1, 0, 0, 0};
    EXPECT_EQ(s.GetSelectedKind(), 2);
    s.SlotKind[3] = 1;
    EXPECT_EQ(s.GetSelectedKind(), 1);
    // SlotQuantity gives access to the same array as SlotKind, so writing through it changes the
    // selected kind.
    s.SlotQuantity() = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(s.GetSelectedKind(), 0);

    s.SlotEnabled.fill(true);
    EXPECT_EQ(s.GetChannel1(), &v.Channels[0]);
    EXPECT_EQ(s.GetChannel6(), &v.Channels[5]);
    s.LineToLineView = true;
    EXPECT_EQ(s.GetChannel2(), &v.Channels[1]);  // no line-to-line channels for either group
    s.LineToLine46 = true;
    EXPECT_EQ(s.GetChannel3(), &v.Channels[2]);
    EXPECT_EQ(s.GetChannel4(), &v.LineToLine[0]);
    EXPECT_EQ(s.GetChannel6(), &v.LineToLine[2]);
    s.LineToLine13 = true;
    EXPECT_EQ(s.GetChannel2(), &v.LineToLine[1]);
}

TEST(Varilog, LoggerTypeAndLongID)
{
    TVarilog v;
    int plug = -1;
    // Type 5 is the answer both for an empty ID and for a model that is not known, so it does not
    // prove that a unit was recognised.
    EXPECT_EQ(v.GetLoggerType(plug), 5);
    v.UnitID = QStringLiteral("XZZAB045Z0E033E6B0B0");
    EXPECT_EQ(v.GetLoggerType(), 5);
    v.UnitID = QStringLiteral("XT9BB645Z40187E6A2A0");
    EXPECT_EQ(v.GetLoggerType(plug), 33);
    EXPECT_EQ(plug, 4);
    EXPECT_TRUE(v.HasLongID());
    v.UnitID2 = QStringLiteral("XSGVB215Z0318AE6A9BF");
    // Works on UnitID2 and overwrites the same variable, which held 4 from the first unit.
    EXPECT_EQ(v.GetLoggerType2(plug), 23);
    EXPECT_EQ(plug, 1);
    v.UnitID = QStringLiteral("VA1AFF45000912E6A8FF");
    EXPECT_EQ(v.GetLoggerType(), 3);
    // WriteID sends 13 characters instead of 20 for this same ID.
    EXPECT_FALSE(v.HasLongID());
}

TEST(Varilog, CommentsAndReceiveBuffersAreBounded)
{
    TVarilog v;
    EXPECT_TRUE(v.Comments.Set(1, QStringLiteral("first")));
    EXPECT_TRUE(v.Comments.Set(14476, QStringLiteral("last")));
    // Valid numbers run from 1 to 14476. Outside them Set refuses and reading gives an empty text,
    // so neither needs a check by the caller.
    EXPECT_FALSE(v.Comments.Set(0, QStringLiteral("x")));
    EXPECT_FALSE(v.Comments.Set(14477, QStringLiteral("x")));
    EXPECT_EQ(v.Comments[1], QStringLiteral("first"));
    EXPECT_EQ(v.Comments[14476], QStringLiteral("last"));
    EXPECT_TRUE(v.Comments[14477].isEmpty());
    EXPECT_TRUE(v.Comments[-3].isEmpty());

    TRecData128k& buffer = v.ReceiveBuffer(7);
    const std::vector<char> block(TRecData128k::Capacity - 2, 'A');
    EXPECT_EQ(buffer.Append(block.data(), static_cast<int>(block.size())), TRecData128k::Capacity - 2);
    // Two places are left, so only "BC" is stored and the return value says so. The caller has to
    // compare it with the length offered to notice the loss; the single-character form returns
    // false instead.
    EXPECT_EQ(buffer.Append("BCDE", 4), 2);
    EXPECT_FALSE(buffer.Append('F'));
    EXPECT_EQ(buffer.Count, TRecData128k::Capacity);
    EXPECT_EQ(buffer.Data[TRecData128k::Capacity - 1], 'C');
    buffer.Clear();
    EXPECT_EQ(buffer.Count, 0);
    EXPECT_TRUE(buffer.Append('G'));
    // Bytes covers just the Count characters received since Clear, not the whole capacity.
    EXPECT_EQ(buffer.Bytes(), QByteArray("G"));
}

TEST(Varilog, MemoryModeTexts)
{
    // Modes 1 and 6 share one text although their intervals are worked out differently, so the
    // text cannot be turned back into a mode. Numbers outside the known modes, such as 0 and 9,
    // give an empty text.
    EXPECT_EQ(MemoryModeText(1), QStringLiteral("Start on plug-in, stop when full"));
    EXPECT_EQ(MemoryModeText(6), QStringLiteral("Start on plug-in, stop when full"));
    EXPECT_EQ(MemoryModeText(7), QStringLiteral("Start on plug-in, wrap around"));
    EXPECT_TRUE(MemoryModeText(9).isEmpty());
    EXPECT_TRUE(MemoryModeText(0).isEmpty());
}
