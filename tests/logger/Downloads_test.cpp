/*
 * Runs whole downloads against a simulated logger on a virtual clock, from the command letter to
 * the decoded channels. Rig joins the simulated line, the port and a TVarilog, and useUnit() gives
 * the recording the identity it needs before a download starts. The download sends a letter per
 * block, changes the line speed, collects the characters up to the closing EOTs and then decodes.
 * The tests check the result code along with the letters, speeds, status texts and timing. For
 * two-unit loggers useUnit(1) must come between DownloadChannels1to3() and DownloadChannels4to6().
 */
#include "logger/Varilogger.h"

#include "common/SystemSettings.h"
#include "logger/MemoryRecords.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The line and the port must use the same number, or the port would not open onto the simulated
// line.
constexpr int kCom = 31;
const QByteArray kEots("\x04\x04", 2);

using Download = std::int32_t (TVarilog::*)();

// The first speed change on the line that catches written characters still on their way
// (no drain between the write and the change), or an empty text when there is none.
QString speedChangeBeforeDrain(const QStringList& events)
{
    // A write sets the flag and a drain clears it, so "write", "baud 57600" is reported while
    // "write", "drain", "baud 57600" is not. Changing speed too early would garble a command that
    // is still being sent.
    bool pending = false;
    QString speed = QStringLiteral("baud 9600");
    for (const QString& event : events) {
        if (event.startsWith(QLatin1String("write ")))
            pending = true;
        else if (event == QLatin1String("drain"))
            pending = false;
        else if (event.startsWith(QLatin1String("baud "))) {
            // Setting the speed that is already in force does no harm to characters on their way,
            // so only a real change counts.
            if (event != speed && pending)
                return event;
            speed = event;
        }
    }
    return {};
}

// A recording connected to an in-process simulated logger on the virtual clock.
class Rig {
public:
    Rig(TestContext& ctx, int loggerType) : ctx(ctx), line(ctx.clock, loggerType, kCom) { attach(); }
    Rig(TestContext& ctx, const QByteArray& id, const QByteArray& id2 = {})
        : ctx(ctx), line(ctx.clock, id, id2, kCom)
    {
        attach();
    }

    // The order of these members matters. The line exists before attach() opens the port, and log,
    // which holds a pointer to port, is destroyed before it.
    TestContext& ctx;
    SimulatedLine line;
    TComPort port;
    TVarilog log;

    SimLogger& sim() { return line.logger(); }

    // Takes the identity and setup of unit 0 or 1 as the read flow does before a download.
    void useUnit(int index)
    {
        // The decoder works from UnitID and MemoryMode, so both must belong to the unit being
        // read. RTS is raised for unit 0 and DTR for unit 1, with the other line dropped.
        const SimUnit& unit = sim().unit(index);
        log.UnitID = QString::fromLatin1(unit.unitId);
        log.MemoryMode = unit.memoryMode();
        port.setRts(index == 0);
        port.setDtr(index == 1);
    }

    QStringList statusTexts() const { return ctx.progress.statusTexts(); }

    QByteArray commands() { return sim().commandLetters(); }

private:
    void attach()
    {
        port.setComNumber(kCom);
        EXPECT_EQ(port.open(), TComPort::OpenResult::Ok);
        log.SetComPort(&port);
        useUnit(0);
    }
};

// Takes the root itself, not the square the logger sends, and does not hold negative results at 0.
// Use it only for roots large enough to stay positive.
double scaled(double fullScale, double divisor, double root)
{
    const double l = fullScale / divisor * root;
    return l + (l - fullScale) * 0.025;
}

}  // namespace

// Every family end to end, at the configured 57600 baud.
TEST(Downloads, EachFamilyDownloadsAndDecodes)
{
    struct Case {
        int type;
        Download download;
        const char* commands;
        int channels;
    };
    // At 57600 baud channels 1, 2 and 3 are asked for with 4, R and F, so the string shows how
    // many blocks a model sends. Types 2 and 8 give two channels from one letter because both come
    // in a single block.
    const Case cases[] = {
        {0, &TVarilog::DownloadSingleBlock, "3", 1},  // the 32kb loggers always load at 19200
        {4, &TVarilog::DownloadSingleBlock, "3", 1},
        {1, &TVarilog::DownloadSingleBlock, "4", 1},
        {2, &TVarilog::DownloadSingleBlock, "4", 2},
        {6, &TVarilog::DownloadSingleBlock, "4", 1},
        {8, &TVarilog::DownloadSingleBlock, "4", 2},
        {18, &TVarilog::DownloadSingleChannel, "4", 1},
        {10, &TVarilog::DownloadChannels1to3, "4", 1},
        {17, &TVarilog::DownloadChannels1to3, "4R", 2},
        {31, &TVarilog::DownloadChannels1to3, "4R", 2},
        {11, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {12, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {24, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {30, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {9, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {33, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {37, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {36, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {20, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {28, &TVarilog::DownloadChannels1to3, "4RF", 3},
        {40, &TVarilog::DownloadChannels1to3, "4RF", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        TestContext ctx;
        Rig rig(ctx, c.type);
        // The member pointer lets one loop run the different download methods; the parentheses are
        // needed because the call binds tighter than .* does.
        ASSERT_EQ((rig.log.*c.download)(), 1);
        EXPECT_EQ(rig.commands(), c.commands);
        for (int ch = 1; ch <= 3; ++ch) {
            // The simulated logger holds 100 readings per channel here. Channels the model does
            // not have must stay empty.
            EXPECT_EQ(rig.log.Channel(ch).Count(), ch <= c.channels ? 100 : 0) << "channel " << ch;
            EXPECT_EQ(rig.log.ChannelBackup(ch).Count(), rig.log.Channel(ch).Count()) << "backup " << ch;
        }
        EXPECT_GT(rig.log.Channel(1).Average[1], 0.0f);
        EXPECT_EQ(rig.log.ChannelBackup(1).Range, rig.log.Channel(1).Range) << "backup headers copied";
        // Whatever speed the dump used, the port has to be back at 9600, where the next command
        // exchange starts.
        EXPECT_EQ(rig.port.Baud(), 9600);
        EXPECT_EQ(rig.line.baudHistory.back(), 9600);
        EXPECT_EQ(rig.log.ReceiveMode, rmIdle);
        EXPECT_EQ(rig.statusTexts().back(), "Processing Data - Please Wait...");
    }
}

TEST(Downloads, ExactValuesArriveFromTheLogger)
{
    TestContext ctx;
    Rig rig(ctx, 11);  // XCT1D32505C2E00AE8CF: 100 A full scale, channel 1 divisor 0E8
    // The simulator counts channels from 0, the recording from 1. Values are sent as squares, so
    // 464 * 464 arrives as root 464 and scales to 200 + 2.5 = 202.5 A.
    rig.sim().unit(0).channels[0] = {{232 * 232, 116 * 116, 464 * 464}, {464 * 464, 232 * 232, 232 * 232}};
    rig.sim().unit(0).channels[1] = rig.sim().unit(0).channels[0];
    rig.sim().unit(0).channels[2] = rig.sim().unit(0).channels[0];
    ASSERT_EQ(rig.log.DownloadChannels1to3(), 1);
    const TChannel& ch1 = rig.log.Channel(1);
    ASSERT_EQ(ch1.Count(), 2);
    EXPECT_FLOAT_EQ(ch1.Average[0], 100.0f);
    EXPECT_FLOAT_EQ(ch1.Minimum[0], 100.0f);
    EXPECT_FLOAT_EQ(ch1.Maximum[0], 202.5f);
    EXPECT_FLOAT_EQ(ch1.Average[1], 202.5f);
    // The same raw value gives another reading on channel 2, whose divisor is 211: 109.95 + 0.25 =
    // 110.20 A.
    EXPECT_FLOAT_EQ(rig.log.Channel(2).Average[0], static_cast<float>(scaled(100, 0xD3, 232)));
}

TEST(Downloads, SpeedsAndCommandLetters)
{
    struct Case {
        int type;
        int corvexSpeed;
        bool mode9600;
        Download download;
        const char* commands;
        int baud;
    };
    // The letters change with the speed: 4RF at 57600, 3WS at 19200 and 9IK at 9600. Mode9600
    // takes precedence over CorvexSpeed, as the rows with speed 1 and letter 9 show.
    const Case cases[] = {
        {11, 1, false, &TVarilog::DownloadChannels1to3, "4RF", 57600},
        {11, 0, false, &TVarilog::DownloadChannels1to3, "3WS", 19200},
        {11, 1, true, &TVarilog::DownloadChannels1to3, "9IK", 9600},
        {1, 0, false, &TVarilog::DownloadSingleBlock, "3", 19200},
        {1, 1, true, &TVarilog::DownloadSingleBlock, "9", 9600},
        {0, 1, true, &TVarilog::DownloadSingleBlock, "9", 9600},
        {18, 0, false, &TVarilog::DownloadSingleChannel, "3", 19200},
        {7, 1, false, &TVarilog::DownloadSingleBlock, "4", 57600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " speed " + std::to_string(c.corvexSpeed));
        TestContext ctx;
        ctx.settings.CorvexSpeed = c.corvexSpeed;
        ctx.context.Mode9600 = c.mode9600;
        Rig rig(ctx, c.type);
        ASSERT_EQ((rig.log.*c.download)(), 1);
        EXPECT_EQ(rig.commands(), c.commands);
        // The history is searched because the port is already back at 9600 by now and no longer
        // shows the speed of the dump.
        EXPECT_TRUE(rig.line.baudHistory.contains(c.baud));
        EXPECT_EQ(speedChangeBeforeDrain(rig.line.lineEvents), QString()) << rig.line.lineEvents.join(" | ").toStdString();
        EXPECT_EQ(rig.port.Baud(), 9600);
        const QString speedText = c.baud == 57600 ? "56kbps" : c.baud == 19200 ? "19.2kbps" : "9.6kbps";
        EXPECT_TRUE(rig.statusTexts().first().endsWith(" Kb received - " + speedText))
            << rig.statusTexts().first().toStdString();
    }
}

TEST(Downloads, ProgressTextNamesModelSerialAndChannel)
{
    TestContext ctx;
    Rig rig(ctx, 11);
    // 1000 readings of 18 characters and two EOTs are 18002 characters. Two hex digits make a
    // byte, so the progress counts 9001 bytes.
    rig.sim().unit(0).channels[0] = SimLogger::makeReadings(1000, 1800);  // 18000 characters
    ASSERT_EQ(rig.log.DownloadChannels1to3(), 1);
    const QStringList texts = rig.statusTexts();
    EXPECT_TRUE(texts.contains("Reading Data from Logger - I3-1K / I3R-1K - 5C2E0 - Channel 1/3 - 0.3 Kb "
                               "received - 56kbps"))
        << texts.join('\n').toStdString();
    // Kb here means 1024 bytes: 9000 / 1024 = 8.79, shown as 8.8, and the first step of 300 bytes
    // shows as 0.3.
    EXPECT_TRUE(texts.contains("Reading Data from Logger - I3-1K / I3R-1K - 5C2E0 - Channel 1/3 - 8.8 Kb "
                               "received - 56kbps"));
    EXPECT_TRUE(texts.filter(" - Channel 3/3 - ").size() > 0);
    // A text each time the bytes pass another 300, not one per chunk: 9001 bytes of channel 1
    // pass 0, 300, ..., 9000.
    EXPECT_EQ(texts.filter(" - Channel 1/3 - ").size(), 31);
}

TEST(Downloads, TwoUnitLoggerGivesSixChannelsOfEqualLength)
{
    TestContext ctx;
    Rig rig(ctx, 20);
    // Index 1 of the second unit is channel 5 of the recording. Its 90 readings must shorten the
    // other five channels, including those already decoded from the first unit.
    rig.sim().unit(1).channels[1].resize(90);  // the second unit's channel 5 holds fewer readings
    ASSERT_EQ(rig.log.DownloadChannels1to3(), 1);
    EXPECT_EQ(rig.log.Channel(1).Count(), 100);
    EXPECT_TRUE(rig.statusTexts().filter(" - Channel 1/6 - ").size() > 0);

    // Drops the texts of the first half, so the checks below see only those of the second.
    ctx.progress.calls.clear();
    // The first unit's ID has to be saved before useUnit(1) overwrites UnitID with that of the
    // second.
    rig.log.UnitID2 = rig.log.UnitID;
    rig.useUnit(1);
    ASSERT_EQ(rig.log.DownloadChannels4to6(), 1);
    for (int ch = 1; ch <= 6; ++ch) {
        EXPECT_EQ(rig.log.Channel(ch).Count(), 90) << ch;
        EXPECT_EQ(rig.log.ChannelBackup(ch).Count(), 90) << ch;
    }
    EXPECT_EQ(rig.log.LineToLineChannel(1).Count(), 90);
    const QStringList texts = rig.statusTexts();
    for (const char* channel : {" - Channel 4/6 - ", " - Channel 5/6 - ", " - Channel 6/6 - "})
        EXPECT_FALSE(texts.filter(channel).isEmpty()) << channel;
    EXPECT_EQ(texts.back(), "Processing Data - Please Wait...");
    EXPECT_EQ(rig.log.Channel(4).Caption, "L");
    EXPECT_EQ(rig.log.Channel(1).Caption, "A");
}

TEST(Downloads, SecondHalfOfEachTwoUnitFamily)
{
    for (int type : {25, 28, 39, 22}) {
        SCOPED_TRACE("type " + std::to_string(type));
        TestContext ctx;
        Rig rig(ctx, type);
        ASSERT_EQ(rig.log.DownloadChannels1to3(), 1);
        rig.useUnit(1);
        ASSERT_EQ(rig.log.DownloadChannels4to6(), 1);
        // The second unit answers to the same three letters as the first; the control lines set by
        // useUnit() make the difference, not the command.
        EXPECT_EQ(rig.commands(), "4RF4RF");
        for (int ch = 1; ch <= 6; ++ch)
            EXPECT_EQ(rig.log.Channel(ch).Count(), 100) << ch;
        EXPECT_GT(rig.log.Channel(6).Average[0], 0.0f);
    }
}

TEST(Downloads, InterruptionLoggerEvents)
{
    TestContext ctx;
    Rig rig(ctx, 7);
    // 818326800 seconds are 9471 days and 9 hours on the logger clock. The reference must be set
    // before the download, since the decode at its end drops events from before it.
    rig.log.RefDateAndTime = MemoryRecords::kLoggerEpochDays + 818326800 / 86400.0;
    ASSERT_EQ(rig.log.DownloadSingleBlock(), 1);
    ASSERT_EQ(rig.log.InterruptLog.Count(), 4);
    EXPECT_FALSE(rig.log.InterruptLog[0].SupplyOn);
    EXPECT_TRUE(rig.log.InterruptLog[1].SupplyOn);
}

// Results 2, 3 and 4, and "NO DATA".
TEST(Downloads, BlockOutcomes)
{
    struct Case {
        const char* name;
        std::function<void(Rig&)> arrange;
        int result;
        bool lineError;
        bool atLeast15s;
    };
    // Result 2 is a block that did not end properly, 3 a line error with nothing received, 4 a
    // line error after some characters. Result 1 also covers "NO DATA", so a caller cannot take it
    // as proof that there are readings.
    const Case cases[] = {
        {"no reply at all", [](Rig& r) { r.sim().faults.silent = true; }, 2, false, true},
        {"one EOT then silence",
         [](Rig& r) { r.sim().unit(0).rawDump[0] = QByteArray("000E10000190009C40\x04", 19); }, 2, false, true},
        {"dump without EOT", [](Rig& r) { r.sim().unit(0).rawDump[0] = QByteArray("000E10000190"); }, 2, false,
         true},
        {"line error mid-dump",
         [](Rig& r) { r.sim().faults.lineErrorAfter = 40; }, 4, true, false},
        // The error is seen before the character that carried it is taken in.
        {"line error on the first character", [](Rig& r) { r.sim().faults.lineErrorAfter = 0; }, 3, true, false},
        {"no data in lower case",
         [](Rig& r) { r.sim().unit(0).rawDump[0] = QByteArray("no data\x04\x04", 9); }, 1, false, false},
        {"no data", [](Rig& r) { r.sim().unit(0).noData = true; }, 1, false, false},
        {"dump larger than a buffer",
         [](Rig& r) { r.sim().unit(0).rawDump[0] = QByteArray(270000, '0') + kEots; }, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext ctx;
        Rig rig(ctx, 18);
        c.arrange(rig);
        // Taken after Rig has opened the port, so only the download is timed. The clock is
        // virtual, so the 15 s wait does not hold up the test run.
        const std::uint64_t start = ctx.clock.elapsed();
        EXPECT_EQ(rig.log.DownloadSingleBlock(), c.result);
        EXPECT_EQ(rig.log.LineError, c.lineError);
        EXPECT_EQ(rig.log.LineErrorCode != 0, c.lineError);
        EXPECT_EQ(ctx.clock.elapsed() - start >= 15000, c.atLeast15s);
        // None of these outcomes may reach the decoder: no readings, no "Processing Data" text,
        // and the port still returns to 9600.
        EXPECT_EQ(rig.log.Channel(1).Count(), 0);
        EXPECT_EQ(rig.port.Baud(), 9600);
        EXPECT_FALSE(rig.statusTexts().contains("Processing Data - Please Wait..."));
    }
}

TEST(Downloads, LineErrorBeforeAnyCharacterGivesNothingReceived)
{
    TestContext ctx;
    Rig rig(ctx, 18);
    rig.sim().faults.silent = true;
    // The error is scheduled on the virtual clock and strikes 100 ms in, while the download is
    // waiting for a first character.
    ctx.clock.schedule(100, [&] { rig.line.injectLineError(4); });
    EXPECT_EQ(rig.log.DownloadSingleBlock(), 3);
    EXPECT_TRUE(rig.log.LineError);
    EXPECT_EQ(rig.log.LineErrorCode, 4);
}

TEST(Downloads, LineErrorIsRecordedOncePerRecording)
{
    TestContext ctx;
    Rig rig(ctx, 18);
    // With the flag already set, a further error neither ends the block nor stores its code. The
    // download completes with its 100 readings, and LineErrorCode stays 0.
    rig.log.LineError = true;  // an earlier block of this recording saw one
    rig.sim().faults.lineErrorAfter = 40;
    EXPECT_EQ(rig.log.DownloadSingleChannel(), 1);
    EXPECT_EQ(rig.log.Channel(1).Count(), 100);
    EXPECT_EQ(rig.log.LineErrorCode, 0);
}

TEST(Downloads, FailedBlockEndsThePerChannelDownloadAtOnce)
{
    TestContext ctx;
    Rig rig(ctx, 11);
    // Six digits without EOTs: channel 1 arrives whole, channel 2 runs into the wait and returns
    // 2.
    rig.sim().unit(0).rawDump[1] = QByteArray("000E10");  // channel 2 never ends
    EXPECT_EQ(rig.log.DownloadChannels1to3(), 2);
    EXPECT_EQ(rig.commands(), "4R") << "channel 3 is not asked for";
    EXPECT_GT(rig.log.ReceiveBuffer(2).Count, 0) << "the blocks received stay in their buffers";
    EXPECT_EQ(rig.log.Channel(1).Count(), 0) << "the decoder does not run";
    EXPECT_EQ(rig.log.ReceiveMode, rmChannel2) << "a failed block leaves its mode";

    // A "NO DATA" channel also ends it, with 1.
    TestContext ctx2;
    Rig other(ctx2, 11);
    // The text has 7 letters and spaces plus two EOTs, hence the length 9. Although the result is
    // 1, channels 2 and 3 are not asked for.
    other.sim().unit(0).rawDump[0] = QByteArray("NO DATA\x04\x04", 9);
    EXPECT_EQ(other.log.DownloadChannels1to3(), 1);
    EXPECT_EQ(other.commands(), "4");
    EXPECT_EQ(other.log.Channel(1).Count(), 0);
}

TEST(Downloads, DownloadEmptiesEarlierData)
{
    TestContext ctx;
    Rig rig(ctx, 11);
    ASSERT_EQ(rig.log.DownloadChannels1to3(), 1);
    // The second download is shorter, so anything left over from the first would show as a count
    // above 10.
    rig.sim().unit(0).channels[0].resize(10);
    rig.sim().unit(0).channels[1].resize(10);
    rig.sim().unit(0).channels[2].resize(10);
    ASSERT_EQ(rig.log.DownloadChannels1to3(), 1);
    EXPECT_EQ(rig.log.Channel(1).Count(), 10);
    EXPECT_EQ(rig.log.ChannelBackup(1).Count(), 10);
    // Count is in characters: ten records of 18 and the two EOTs, 182 in all.
    EXPECT_EQ(rig.log.ReceiveBuffer(2).Count, 10 * 18 + 2);
}

TEST(Downloads, FullMemoryBlock)
{
    TestContext ctx;
    Rig rig(ctx, 18);
    // Rounded down to whole records, with room kept for the two EOTs, so the block still ends
    // normally instead of overrunning the buffer.
    const int records = (TRecData128k::Capacity - 2) / 18;  // the most a buffer holds with its EOTs
    rig.sim().unit(0).channels[0] = SimLogger::makeReadings(records, 1800);
    const std::uint64_t start = ctx.clock.elapsed();
    ASSERT_EQ(rig.log.DownloadSingleChannel(), 1);
    EXPECT_EQ(rig.log.Channel(1).Count(), records);
    EXPECT_EQ(rig.log.ReceiveBuffer(1).Count, records * 18 + 2);
    // The characters' wire time at 57600 baud, and not much more.
    const double wireMs = (records * 18.0 + 2) * 10 / 57.6;
    EXPECT_GE(static_cast<double>(ctx.clock.elapsed() - start), wireMs);
    EXPECT_LT(static_cast<double>(ctx.clock.elapsed() - start), wireMs * 1.02);
}
