/*
 * Runs the Read Logger flow from connection to recording window against a simulated logger on a
 * virtual clock, and checks the outcome together with what is left in the host, the database, the
 * message box and the port. Host plays the main window, while ReadLoggerTest joins it to a
 * TestContext and a SimulatedLine on the same port number. A test first picks a logger with
 * useLogger(), then sets faults and expected messages, calls read(), and compares the command
 * letters the logger received with those the download should need. Faults that must strike in
 * mid-read are set by callbacks scheduled on the virtual clock. The rules tests call the
 * ReadLogger functions directly with no line at all, and one test reads through a pseudo-terminal
 * instead of the simulated line.
 */
#include "operations/ReadLoggerFlow.h"

#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "platform/serial/ComPort.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"
#include "tools/vlsim/PtyServer.h"

#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Host and the simulated line must use the same port number, or the flow would open a port with no
// logger behind it. The pseudo-terminal test replaces the number after it has built its Host.
constexpr int kCom = 7;

// Stands in for the main window: its port, its list of open recordings and the windows that the
// flow opens (each owns its recording, as a recording window does).
class Host final : public ReadLoggerHost {
public:
    Host() { port.setComNumber(kCom); }
    // The list holds plain pointers to recordings that the windows own, so they are taken out
    // before the members are destroyed. Recordings that a test appended itself stay in the list
    // and remain the test's to free.
    ~Host() override
    {
        for (auto& w : windows)
            recordings.removeAll(w.recording.get());
    }

    // A snapshot taken as the window opens. The enabled state and the busy cursor are restored by
    // the time the flow returns, so a test can check them only through these copies.
    struct Window {
        std::unique_ptr<TVarilog> recording;
        bool interruption = false;
        bool mainWindowEnabled = true;
        bool busyCursor = false;
    };

    TComPort& comPort() override { return port; }
    QList<TVarilog*>& openRecordings() override { return recordings; }
    // Returning true takes ownership of the recording. With windowsFail set it returns false
    // before touching the pointer, so the recording is still the caller's to take off the list and
    // free.
    bool openRecordingWindow(TVarilog* recording, bool interruption) override
    {
        if (windowsFail)
            return false;
        EXPECT_TRUE(recordings.contains(recording)) << "listed before its window opens";
        EXPECT_TRUE(recording->Modified) << "a download is unsaved";
        windows.push_back({std::unique_ptr<TVarilog>(recording), interruption, enabled,
                           QGuiApplication::overrideCursor() != nullptr});
        return true;
    }
    void showCommsError() override
    {
        ++commsErrors;
        EXPECT_FALSE(port.isTakenOver()) << "the handler is back before the advice shows";
    }
    bool mainWindowEnabled() const override { return enabled; }
    void setMainWindowEnabled(bool on) override { enabled = on; }

    TComPort port;
    QList<TVarilog*> recordings;
    std::vector<Window> windows;
    bool enabled = true;
    bool windowsFail = false;
    int commsErrors = 0;
};

// A Read Logger against the in-process simulated logger on the virtual clock.
class ReadLoggerTest : public ::testing::Test {
protected:
    // The new line is built before the assignment destroys the old one, and a line unbinds its
    // port number as it goes. A test that changes loggers must therefore reset line first, or the
    // old line would take the new binding away.
    void useLogger(int type) { line = std::make_unique<SimulatedLine>(ctx.clock, type, kCom); }
    void useLogger(const QByteArray& id, const QByteArray& id2 = {})
    {
        line = std::make_unique<SimulatedLine>(ctx.clock, id, id2, kCom);
    }
    // Dereferences line, so useLogger() has to come first.
    SimLogger& sim() { return line->logger(); }

    // Each call gets a new flow, so what carries over from one read to the next lives in host and
    // ctx, such as the list of recordings or FirstConnectionDone.
    ReadLoggerOutcome read(bool command = false)
    {
        ReadLoggerFlow flow(host);
        return command ? flow.ReadLoggerCommand(false) : flow.ReadLogger();
    }

    QStringList statusTexts() const { return ctx.progress.statusTexts(); }
    QByteArray commands() { return sim().commandLetters(); }

    // What every way out leaves behind.
    void expectCleanEnd()
    {
        EXPECT_FALSE(host.port.isTakenOver());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // An assertion here leaves this helper, not the calling test. It has to come before
        // back(), which is undefined on an empty list.
        ASSERT_FALSE(ctx.progress.calls.empty());
        EXPECT_EQ(ctx.progress.calls.back().op, "closeStatus");
        EXPECT_TRUE(host.enabled);
        // RTS on and DTR off is the resting state for two-unit loggers as well, where the flow has
        // moved the lines to reach the second unit and must move them back.
        EXPECT_TRUE(host.port.Rts());
        EXPECT_FALSE(host.port.Dtr());
        EXPECT_FALSE(ctx.context.Mode9600);
        EXPECT_TRUE(ctx.messages.allAnswered());
    }
    // The window keeps only the readings: the memory images went once they were decoded.
    static void expectNoMemoryImages(const TVarilog& rec)
    {
        // A Count of 0 could still hide an allocated buffer; the capacity of 0 shows that the
        // memory itself was given back.
        for (const TRecData128k& buffer : rec.ReceiveBuffers) {
            EXPECT_EQ(buffer.Count, 0);
            EXPECT_EQ(buffer.Data.capacity(), 0u);
        }
    }
    void expectNothingListed()
    {
        EXPECT_TRUE(host.recordings.isEmpty());
        EXPECT_TRUE(host.windows.empty());
    }

    // The order matters: the line refers to the clock inside ctx, and members are destroyed in
    // reverse, so ctx must be declared before line.
    TestContext ctx;
    std::unique_ptr<SimulatedLine> line;
    Host host;
};

TEST_F(ReadLoggerTest, SingleUnitVoltageLoggerOpensUnsavedAndIsRecordedAsReturned)
{
    useLogger(1);
    ASSERT_EQ(read(), ReadLoggerOutcome::Opened);
    expectCleanEnd();
    ASSERT_EQ(host.windows.size(), 1u);
    const Host::Window& w = host.windows[0];
    EXPECT_FALSE(w.interruption);
    EXPECT_TRUE(w.busyCursor);
    EXPECT_EQ(host.recordings, QList<TVarilog*>{w.recording.get()});
    EXPECT_TRUE(w.recording->Modified);
    EXPECT_EQ(w.recording->Channel(1).Count(), 100);
    EXPECT_EQ(w.recording->UnitID.text(), QString::fromLatin1(sim().unit(0).unitId));
    EXPECT_EQ(w.recording->GetName(), "Simulated Site");
    // The letters read as 1 and 1 for the connection, 1 for the ID stage, 2 for the setup block
    // and 4 for the memory dump.
    EXPECT_EQ(commands(), "11124");  // the first connection of the program reads the ID twice

    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    const TDBRec& rec = ctx.database.DatabaseList[0];
    EXPECT_EQ(rec.UnitID, w.recording->UnitID.text());
    EXPECT_EQ(rec.Status, "In");
    EXPECT_EQ(rec.CustomerName, "Simulated Site");
    EXPECT_GT(rec.DueDate, 46000.0);
    EXPECT_TRUE(QFile::exists(ctx.context.DBLocation));

    const QStringList texts = statusTexts();
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts[0], "Connecting to Logger on COM " + QString::number(ctx.settings.Port));
    EXPECT_EQ(texts[1], "Reading ID Information from Logger");
    EXPECT_TRUE(texts[2].startsWith("Reading Setup Information from Logger - ")) << texts[2].toStdString();
    EXPECT_TRUE(texts[3].startsWith("Reading Data from Logger - ")) << texts[3].toStdString();
    std::vector<std::pair<int, int>> stages;
    // Picks the stage changes out of the other progress calls and keeps their order, so a stage
    // that is skipped, repeated or out of turn fails the comparison below.
    for (const auto& call : ctx.progress.calls)
        if (call.op == "setStage")
            stages.emplace_back(call.a, call.b);
    EXPECT_EQ(stages, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {3, 3}, {1, 1}}));
}

TEST_F(ReadLoggerTest, CurrentLoggerDownloadsItsChannelsOneByOne)
{
    useLogger(11);
    ASSERT_EQ(read(), ReadLoggerOutcome::Opened);
    expectCleanEnd();
    ASSERT_EQ(host.windows.size(), 1u);
    const TVarilog& rec = *host.windows[0].recording;
    // The start is the same as for a single-block logger, but the channels come one per command:
    // 4, then R, then F. A type 1 logger sends its whole dump for the single 4.
    EXPECT_EQ(commands(), "11124RF");
    for (int ch = 1; ch <= 3; ++ch)
        EXPECT_EQ(rec.Channel(ch).Count(), 100) << ch;
    expectNoMemoryImages(rec);
    EXPECT_EQ(rec.Channel(1).UnitText, "A");
}

TEST_F(ReadLoggerTest, TwoUnitLoggerReadsBothUnitsAndSwapsTheUnitIDs)
{
    useLogger(20);
    ctx.settings.RTSChangeDelay = 1500;
    // The second unit recorded fewer readings: the window gets all six channels cut to its length.
    sim().unit(1).channels[2] = SimLogger::makeReadings(60, 1800);
    // Only one channel of the second unit was shortened, to 60 readings against the usual 100, yet
    // the checks below expect 60 in channels 1 to 6. The shortest channel sets the length, and the
    // backups have to be cut with the readings or the two would disagree.
    ASSERT_EQ(read(), ReadLoggerOutcome::Opened);
    expectCleanEnd();
    ASSERT_EQ(host.windows.size(), 1u);
    const TVarilog& rec = *host.windows[0].recording;
    EXPECT_EQ(rec.UnitID.text(), QString::fromLatin1(sim().unit(0).unitId));
    EXPECT_EQ(rec.UnitID2.text(), QString::fromLatin1(sim().unit(1).unitId));
    // The second unit adds 124RF to the first unit's 11124RF: its own ID read, setup block and
    // three channels. The double ID read of the connection is not repeated.
    EXPECT_EQ(commands(), "11124RF124RF");
    expectNoMemoryImages(rec);
    for (int ch = 1; ch <= 6; ++ch) {
        EXPECT_EQ(rec.Channel(ch).Count(), 60) << ch;
        EXPECT_EQ(rec.ChannelBackup(ch).Count(), 60) << ch;
    }
    // The control lines must select the first unit again once the second has been read.
    EXPECT_EQ(sim().activeUnit(), 0);
    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    EXPECT_EQ(ctx.database.DatabaseList[0].UnitID, rec.UnitID.text()) << "the first unit is recorded";
    const QStringList texts = statusTexts();
    EXPECT_EQ(texts.count("Reading ID Information from Logger"), 2);
}

// A second unit that holds no data: channels 4-6 read zero all along, as long as channels 1-3.
TEST_F(ReadLoggerTest, SecondUnitWithoutDataGivesZeroReadings)
{
    useLogger(25);
    sim().unit(1).noData = true;
    ASSERT_EQ(read(), ReadLoggerOutcome::Opened);
    expectCleanEnd();
    const TVarilog& rec = *host.windows.at(0).recording;
    for (int ch = 1; ch <= 6; ++ch) {
        ASSERT_EQ(rec.Channel(ch).Count(), 100) << ch;
        // Compares two truth values: reading 50 must differ from zero on channels 1 to 3 and be
        // exactly zero on 4 to 6. The count asserted just above keeps index 50 in range.
        EXPECT_EQ(rec.Channel(ch).Average[50] == 0.0f, ch > 3) << ch;
    }
    EXPECT_EQ(rec.UnitID2.text(), QString::fromLatin1(sim().unit(1).unitId));
}

// With no identity of its own, nothing tells the second unit's setup block from one garbled on
// the line: it is incorrect data, and the first unit's identity is no stand-in for the check.
TEST_F(ReadLoggerTest, SecondUnitThatDoesNotAnswerItsIDReadIsIncorrectData)
{
    useLogger(20);
    // Once the lines select the second unit, its ID replies never arrive.
    std::function<void()> watch = [this, &watch] {
        // The fault must wait for the second unit. Set from the start, it would cut the first
        // unit's ID replies too, and the read would never get as far as the case under test. Until
        // then the callback schedules itself again every 5 ticks; it refers to the local watch,
        // which therefore has to outlive the read.
        if (sim().activeUnit() == 1) {
            sim().faults.onlyCommand = '1';
            sim().faults.cutReplyAfter = 0;
            return;
        }
        ctx.clock.schedule(5, watch);
    };
    ctx.clock.schedule(5, watch);
    ctx.messages.expect("The Logger's Setup Information contains incorrect data.");
    EXPECT_EQ(read(), ReadLoggerOutcome::SetupFailed);
    // 11124RF is the complete first unit. The 12 after it is the second unit's ID read and setup
    // block, and the letters 4, R and F do not follow.
    EXPECT_EQ(commands(), "11124RF12") << "the second unit's channels are not downloaded";
    expectCleanEnd();
    expectNothingListed();
    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    EXPECT_EQ(ctx.database.DatabaseList[0].UnitID, QString::fromLatin1(sim().unit(0).unitId));
}

TEST_F(ReadLoggerTest, InterruptionLoggerOpensItsOwnWindow)
{
    useLogger(7);
    ASSERT_EQ(read(), ReadLoggerOutcome::Opened);
    expectCleanEnd();
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_TRUE(host.windows[0].interruption);
    // Interruption loggers deliver events rather than readings, so the four entries land in
    // InterruptLog and channel 1 stays empty.
    EXPECT_EQ(host.windows[0].recording->InterruptLog.Count(), 4);
    EXPECT_EQ(host.windows[0].recording->Channel(1).Count(), 0);
    EXPECT_EQ(host.windows[0].recording->ThresholdVoltage, 200);
}

TEST_F(ReadLoggerTest, EmptyMemoryNamesTheSiteAndOpensNothing)
{
    useLogger(6);
    sim().unit(0).noData = true;
    ctx.messages.expect("This Logger was setup for Simulated Site, however contains no recorded data.");
    ASSERT_EQ(read(), ReadLoggerOutcome::EmptyMemory);
    expectCleanEnd();
    expectNothingListed();
    // An empty logger is a normal result, not a failure, hence the information icon where the
    // download failures below show the error icon.
    EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Information);
    EXPECT_EQ(ctx.database.DatabaseList.size(), 1) << "the return is recorded before the download";
}

TEST_F(ReadLoggerTest, DownloadFailuresEachSayWhyAndLeaveNothingOpen)
{
    struct Case {
        const char* name;
        int type;
        std::function<void(SimLogger&)> fault;
        ReadLoggerOutcome outcome;
        const char* message;
    };
    // Setting onlyCommand confines a fault to one command: 4 is the whole dump on type 1, while R
    // is the second channel on type 11, so the first channel has already arrived. In the second
    // case the first unit downloads completely, and its readings must still be thrown away when
    // the second unit stops.
    const Case cases[] = {
        {"stops answering mid-download", 1, [](SimLogger& s) { s.faults.onlyCommand = '4'; s.faults.dropAfter = 900; },
         ReadLoggerOutcome::TimedOut, "A Timeout error has occurred while Reading Data from the Logger."},
        {"second unit stops mid-download", 20,
         [](SimLogger& s) { s.unit(1).rawDump[1] = QByteArray(500, 'A'); }, ReadLoggerOutcome::TimedOut,
         "A Timeout error has occurred"},
        {"line error cuts a block", 11,
         [](SimLogger& s) { s.faults.onlyCommand = 'R'; s.faults.lineErrorAfter = 50; }, ReadLoggerOutcome::BadEnd,
         "An error has occurred while Reading Data from the Logger."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own context, host and line, so messages, progress calls and database
        // records from one case cannot satisfy the checks of the next. The fixture's own members
        // stay unused here.
        TestContext local;
        Host h;
        SimulatedLine l(local.clock, c.type, kCom);
        c.fault(l.logger());
        local.messages.expect(c.message);
        ReadLoggerFlow flow(h);
        EXPECT_EQ(flow.ReadLogger(), c.outcome);
        EXPECT_TRUE(h.recordings.isEmpty());
        EXPECT_TRUE(h.windows.empty());
        EXPECT_FALSE(h.port.isTakenOver());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(h.port.Rts());
        EXPECT_FALSE(h.port.Dtr());
        ASSERT_FALSE(local.messages.shown().empty());
        EXPECT_EQ(local.messages.last().icon, MsgIcon::Error);
        // The expected message above names only the beginning of the text, so the closing advice
        // is compared separately.
        EXPECT_TRUE(local.messages.last().text.endsWith(
            ".  Please check your connection and try again.  Please also ensure that you are not running any PDA or "
            "Mobile Phone synchronisation software such as ActiveSync, HotSync or TrueSync.  If problems persist, "
            "please contact your local distributor or Pellmor Ltd. for more information."));
        EXPECT_TRUE(local.messages.allAnswered());
        EXPECT_EQ(local.progress.calls.back().op, "closeStatus");
    }
}

// A line error just after the memory dump's end was read: the block is whole, but the line is
// suspect, so the download is not shown.
TEST_F(ReadLoggerTest, LineErrorAtTheEndOfTheDumpDiscardsTheDownload)
{
    useLogger(1);
    auto deliver = sim().sink;
    // Wraps the logger's original sink. The bytes are passed on first, and the framing error
    // follows one tick later, so the end of the block is already delivered when the line turns
    // bad. The baud test leaves out replies sent at 9600, which confines the error to the faster
    // download.
    sim().sink = [this, deliver](const QByteArray& bytes, int baud, int lineError) {
        deliver(bytes, baud, lineError);
        if (baud != 9600 && bytes.endsWith("\x04\x04"))
            ctx.clock.schedule(1, [this] { line->injectLineError(LineErrorBits::Framing); });
    };
    ctx.messages.expect("A Communications problem (Line Error) has been detected!  Please check your connection");
    EXPECT_EQ(read(), ReadLoggerOutcome::LineError);
    EXPECT_TRUE(ctx.messages.last().text.endsWith("  If problems persist, please contact your local distributor or "
                                                  "Pellmor Ltd. for more information."));
    expectCleanEnd();
    expectNothingListed();
}

// A line error before the first character of the dump: nothing was received.
TEST_F(ReadLoggerTest, LineErrorBeforeTheDumpIsNoData)
{
    useLogger(1);
    std::function<void()> watch = [this, &watch] {
        // Looks at every tick for the dump command and breaks the line as soon as it appears. A
        // longer interval could let characters through first, and the outcome would no longer be
        // NoData.
        if (sim().commands.contains("4")) {
            line->injectLineError(LineErrorBits::Overrun);
            return;
        }
        ctx.clock.schedule(1, watch);
    };
    ctx.clock.schedule(1, watch);
    ctx.messages.expect("No Data has been received from the Logger.  Please check your connection");
    EXPECT_EQ(read(), ReadLoggerOutcome::NoData);
    expectCleanEnd();
    expectNothingListed();
}

TEST_F(ReadLoggerTest, RefusalsBeforeTheDownloadRecordNothing)
{
    // Calibration value 00 at positions 17-18.
    useLogger("VA6AFF15021893F000FF");
    ctx.messages.expect("Read failed\r\n\r\nA Problem has occurred while opening the data file.");
    EXPECT_EQ(read(), ReadLoggerOutcome::CalibrationZero);
    EXPECT_TRUE(ctx.messages.last().text.endsWith("\r\n\r\nCalibration Value = 00"));
    expectCleanEnd();
    expectNothingListed();
    // The refusal comes before the return is recorded, so the database must stay empty.
    EXPECT_TRUE(ctx.database.DatabaseList.isEmpty());
}

TEST_F(ReadLoggerTest, ACutSetupBlockIsReported)
{
    useLogger(1);
    sim().faults.onlyCommand = '2';
    // Only the setup reply is cut, after 100 bytes. The ID replies arrive whole, so the read gets
    // past the connection and fails at the block itself.
    sim().faults.cutReplyAfter = 100;
    ctx.messages.expect("The Logger's Setup Information contains incorrect data.");
    EXPECT_EQ(read(), ReadLoggerOutcome::SetupFailed);
    expectCleanEnd();
    expectNothingListed();
    EXPECT_TRUE(ctx.database.DatabaseList.isEmpty());
}

// A setup block that names another unit than the ID reply just accepted was garbled on the line
// (a model digit and a serial digit here): it is incorrect data, so nothing is recorded under the
// garbled ID and no download starts.
TEST_F(ReadLoggerTest, ASetupBlockNamingAnotherUnitIsIncorrectData)
{
    useLogger("XT9AB145Z20517E6A79C");
    // Differs from the logger's real ID in two places: the third character is L instead of 9, and
    // the fourteenth is 8 instead of 7.
    sim().unit(0).setupUnitId = "XTLAB145Z20518E6A79C";
    ctx.messages.expect("The Logger's Setup Information contains incorrect data.  Please attempt to Read Data "
                        "from this Logger again.");
    EXPECT_EQ(read(), ReadLoggerOutcome::SetupFailed);
    EXPECT_EQ(commands(), "1112") << "no download after the setup block";
    expectCleanEnd();
    expectNothingListed();
    EXPECT_TRUE(ctx.database.DatabaseList.isEmpty());
    for (const QString& text : statusTexts())
        EXPECT_FALSE(text.contains("Unknown")) << text.toStdString();
}

// The same for the second unit of a two-unit logger: its channels are not downloaded, and the
// record of the first unit (whose ID and block agreed, written before its download) keeps its ID.
TEST_F(ReadLoggerTest, ASecondUnitSetupBlockNamingAnotherUnitIsIncorrectData)
{
    useLogger(20);
    QByteArray garbled = sim().unit(1).unitId;
    // Index 11 is the twelfth character. Choosing 8 when it is 7, and 7 otherwise, gives a
    // different ID whatever the simulated unit carries.
    garbled[11] = garbled[11] == '7' ? '8' : '7';
    sim().unit(1).setupUnitId = garbled;
    ctx.messages.expect("The Logger's Setup Information contains incorrect data.");
    EXPECT_EQ(read(), ReadLoggerOutcome::SetupFailed);
    EXPECT_EQ(commands(), "11124RF12") << "the second unit's channels are not downloaded";
    expectCleanEnd();
    expectNothingListed();
    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    EXPECT_EQ(ctx.database.DatabaseList[0].UnitID, QString::fromLatin1(sim().unit(0).unitId));
}

// A setup block with a garbled ID after an ID reply that lost a byte: the identity accepted
// before (the first unit's at Connect; none of its own for the second unit) decides, so the block
// is incorrect data for either unit: nothing is recorded under the garbled ID, no download starts.
TEST_F(ReadLoggerTest, AShortIDReplyBeforeAGarbledSetupBlockIsIncorrectData)
{
    // In idReply the ID replies are counted from the start of the read. Replies 1 and 2 belong to
    // the connection and reply 3 precedes the first unit's setup block. In 11124RF12 the fourth 1
    // is the second unit's only ID read, hence the 4 in the last case.
    struct Case {
        int type;
        int unit;
        int idReply;          // the ID reply just before the unit's setup block
        const char* commands;
        int records;          // the first unit of a two-unit logger is recorded before its download
    } const cases[] = {
        {9, 0, 3, "1112", 0},
        {20, 0, 3, "1112", 0},
        {20, 1, 4, "11124RF12", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", unit " << c.unit + 1);
        // Without this the second and third cases would connect with a single ID read, and the
        // reply numbers in the table would be one too high.
        ctx.context.FirstConnectionDone = false;  // the program's first connection again
        ctx.database.DatabaseList.clear();
        host.port.close();
        line.reset();  // a line unbinds its port number when it goes
        useLogger(c.type);
        QByteArray garbled = sim().unit(c.unit).unitId;
        garbled[2] = garbled[2] == 'L' ? 'M' : 'L';
        sim().unit(c.unit).setupUnitId = garbled;
        sim().faults.shortIDReplyIn = c.idReply;
        ctx.messages.expect("The Logger's Setup Information contains incorrect data.");
        EXPECT_EQ(read(), ReadLoggerOutcome::SetupFailed);
        // The counter has run down to 0, which proves that the short reply took place. Otherwise
        // the case could pass on the garbled setup block alone.
        EXPECT_EQ(sim().faults.shortIDReplyIn, 0) << "the short reply was sent";
        EXPECT_EQ(commands(), c.commands);
        expectCleanEnd();
        expectNothingListed();
        ASSERT_EQ(ctx.database.DatabaseList.size(), static_cast<qsizetype>(c.records));
        for (const auto& record : ctx.database.DatabaseList)
            EXPECT_EQ(record.UnitID, QString::fromLatin1(sim().unit(0).unitId));
    }
}

TEST_F(ReadLoggerTest, NoAnswerGivesTheConnectionAdvice)
{
    useLogger(1);
    sim().faults.silent = true;
    EXPECT_EQ(read(), ReadLoggerOutcome::ConnectFailed);
    // The advice comes from the host's own window, shown exactly once, and no recording has been
    // listed by then.
    EXPECT_EQ(host.commsErrors, 1);
    expectCleanEnd();
    expectNothingListed();
}

// The connection-error window names the cause (the host's window reads it from the port): no
// message of its own before it.
TEST_F(ReadLoggerTest, APortInUseIsToldByTheConnectionWindowAlone)
{
    useLogger(1);
    line->openResult = ISerialBackend::OpenResult::InUse;
    EXPECT_EQ(read(), ReadLoggerOutcome::ConnectFailed);
    // The port must still hold the cause after the flow has returned, because the connection
    // window takes its explanation from there.
    EXPECT_EQ(host.port.lastOpenResult(), TComPort::OpenResult::InUse);
    EXPECT_EQ(host.commsErrors, 1);
    expectCleanEnd();
}

TEST_F(ReadLoggerTest, ThirtyThreeRecordingsAreRefusedWithoutTouchingThePort)
{
    useLogger(1);
    // With 32 recordings listed, the next download would be the 33rd. The vector owns them and the
    // host's list only points to them.
    std::vector<std::unique_ptr<TVarilog>> open(32);
    for (auto& r : open) {
        r = std::make_unique<TVarilog>();
        host.recordings.append(r.get());
    }
    ctx.messages.expect("Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.");
    EXPECT_EQ(read(), ReadLoggerOutcome::TooManyRecordings);
    // The limit has to be checked before the port is opened; a refusal that came later would have
    // disturbed the logger for nothing.
    EXPECT_EQ(line->opens, 0);
    EXPECT_EQ(host.recordings.size(), 32);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The recordings are freed at the end of this test while the host lives on, so its list must
    // not keep pointers to them.
    host.recordings.clear();
}

TEST_F(ReadLoggerTest, ReadOnlyDatabaseDoesNothing)
{
    useLogger(1);
    QFile lock(LockFileName(ctx.context.DBLocation));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("[Lock]\r\nSignature=Quorvane Database Lock\r\nUsername=Ann Other\r\nLockID=4711\r\n");
    // Closing writes the buffered text to disk, so the flow finds the complete lock of another
    // user when it looks at the database.
    lock.close();
    EXPECT_EQ(read(), ReadLoggerOutcome::ReadOnly);
    EXPECT_TRUE(ctx.database.DatabaseReadOnly);
    EXPECT_EQ(line->opens, 0);
    EXPECT_TRUE(ctx.progress.calls.empty());
    EXPECT_TRUE(ctx.messages.shown().empty());
}

TEST_F(ReadLoggerTest, TheCommandDisablesTheMainWindowAndGivesBackItsState)
{
    useLogger(1);
    ASSERT_EQ(read(true), ReadLoggerOutcome::Opened);
    // The window was disabled while the recording opened and is enabled again afterwards; the
    // snapshot and the host's present state show both halves.
    EXPECT_FALSE(host.windows.at(0).mainWindowEnabled);
    EXPECT_TRUE(host.enabled);

    // A window that cannot be made: the recording leaves the list and is freed.
    host.windowsFail = true;
    // Starting from a disabled window tells restoring the earlier state apart from simply enabling
    // the window at the end, which the first read could not do.
    host.enabled = false;
    EXPECT_EQ(read(true), ReadLoggerOutcome::WindowFailed);
    EXPECT_FALSE(host.enabled) << "a disabled window stays disabled";
    // The one recording left is from the first read; the failed one must not remain in the list.
    EXPECT_EQ(host.recordings.size(), 1);
    EXPECT_FALSE(host.port.isTakenOver());
}

TEST_F(ReadLoggerTest, ControlLinesWaitOnlyWhenTheyChange)
{
    useLogger(20);
    ctx.settings.RTSChangeDelay = 3000;
    TComPort& port = host.port;
    ASSERT_EQ(port.open(), TComPort::OpenResult::Ok);
    // Measures the wait in virtual time. Opening the port leaves the first unit selected, so the
    // calls true, false, false, true, true change the lines only at the second and fourth, and
    // just those two may cost the full delay of 3000.
    auto timed = [&](bool first) {
        const std::uint64_t before = ctx.clock.elapsed();
        ReadLogger::SetPortControlLines(port, first);
        return ctx.clock.elapsed() - before;
    };
    EXPECT_LT(timed(true), 3000u) << "the first unit is selected already";
    EXPECT_GE(timed(false), 3000u);
    EXPECT_EQ(sim().activeUnit(), 1);
    EXPECT_LT(timed(false), 3000u);
    EXPECT_GE(timed(true), 3000u);
    EXPECT_LT(timed(true), 3000u);
    EXPECT_EQ(sim().activeUnit(), 0);
}

// The same read over a real serial device: the simulated logger behind a pseudo-terminal.
TEST(ReadLoggerPty, ReadsALoggerOnAPseudoTerminal)
{
    constexpr int kPtyCom = 42;
    TestContext ctx;
    // The time source, the logger and the server each refer to the object declared before them, so
    // this order keeps those objects alive until their users are gone.
    VirtualTimeSource time(ctx.clock);
    SimLogger sim(time, 12);
    PtyServer server(sim);
    server.setWaitForDelivery(true);
    ASSERT_TRUE(server.open()) << server.errorString().toStdString();
    TComPort::bindDevice(kPtyCom, server.slavePath());
    {
        // The inner block ends the host, and with it the port, before the port number is unbound
        // below.
        Host host;
        // Host sets itself to the simulated line's number, so it has to be pointed at the
        // pseudo-terminal before the flow opens the port.
        host.port.setComNumber(kPtyCom);
        ReadLoggerFlow flow(host);
        EXPECT_EQ(flow.ReadLogger(), ReadLoggerOutcome::Opened);
        ASSERT_EQ(host.windows.size(), 1u);
        const TVarilog& rec = *host.windows[0].recording;
        EXPECT_EQ(rec.UnitID.text(), QString::fromLatin1(sim.unit(0).unitId));
        for (int ch = 1; ch <= 3; ++ch)
            EXPECT_EQ(rec.Channel(ch).Count(), 100) << ch;
        EXPECT_FALSE(host.port.isTakenOver());
        EXPECT_EQ(ctx.database.DatabaseList.size(), 1);
        host.port.close();
    }
    TComPort::unbind(kPtyCom);
}

TEST(ReadLoggerRules, DownloadsAndUnitsByType)
{
    using ReadLogger::DownloadKind;
    for (int t = 0; t <= 41; ++t) {
        // Types 9 to 15, 17 and everything from 20 up download channel by channel, and type 18
        // sends a single channel. That leaves 0 to 8, 16 and 19 for the single block.
        const bool perChannel = (t >= 9 && t <= 15) || t == 17 || t >= 20;
        const DownloadKind expected =
            perChannel ? DownloadKind::Channels1to3 : t == 18 ? DownloadKind::SingleChannel : DownloadKind::SingleBlock;
        EXPECT_EQ(ReadLogger::DownloadKindFor(t), expected) << t;
    }
    const std::vector<int> twoUnit{20, 21, 22, 25, 26, 27, 28, 39, 40, 41};
    // Goes through the types outside the list as well, so a wrong yes is caught too. Type 24, for
    // example, downloads channel by channel but has only one unit.
    for (int t = 0; t <= 41; ++t)
        EXPECT_EQ(ReadLogger::IsTwoUnitType(t), std::find(twoUnit.begin(), twoUnit.end(), t) != twoUnit.end()) << t;
    // A value of 00 in either of two pairs is enough. At positions 15-16 and 17-18 the first ID
    // has 00 and 0C, the second F0 and 00, and the third F0 and C1, which is accepted although it
    // contains a zero digit.
    EXPECT_TRUE(ReadLogger::HasZeroCalibrationValue("VA6AFF15021893000CFF"));
    EXPECT_TRUE(ReadLogger::HasZeroCalibrationValue("VA6AFF15021893F000FF"));
    EXPECT_FALSE(ReadLogger::HasZeroCalibrationValue("VA6AFF15021893F0C1FF"));
}

TEST(ReadLoggerRules, FirmwareReplies)
{
    struct Case {
        QByteArray reply;
        bool accepted;
        bool reads9600;
    };
    // Being accepted and reading at 9600 are separate questions. The bare 582-R_ is a valid reply
    // but has no letter after it, p is too early a letter while q and z will do, and 581-R_q fails
    // on its number. A reply of nine characters passes and one of ten does not; a trailing
    // carriage return is refused as well.
    const Case cases[] = {
        {"5", false, false},           {"582-R_q123", false, false}, {"582-R_p", true, false},
        {"582-R_q", true, true},       {"582-R_z.1", true, true},    {"582-R q", false, false},
        {"582-R_", true, false},       {"581-R_q", true, false},     {"582-R_q\r", false, false},
    };
    for (const Case& c : cases) {
        QString text;
        EXPECT_EQ(ReadLogger::AcceptFirmwareReply(c.reply, text), c.accepted) << c.reply.constData();
        // The second question makes sense only for an accepted reply, since the text comes from
        // the call above.
        if (c.accepted) {
            EXPECT_EQ(ReadLogger::FirmwareReads9600(text), c.reads9600) << c.reply.constData();
        }
    }
}

TEST_F(ReadLoggerTest, ReadAt9600ChecksTheFirmwareFirst)
{
    struct Case {
        QByteArray firmware;
        Firmware9600Outcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {"5", Firmware9600Outcome::NotRead, "Firmware Version could not be read."},
        {"582-R_q1234", Firmware9600Outcome::NotRead, "Firmware Version could not be read."},
        {"582-R_p", Firmware9600Outcome::WrongFirmware,
         "This Logger does not have the required firmware version for Reading Data at 9600bps."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware.constData());
        TestContext local;
        Host h;
        SimulatedLine l(local.clock, 1, kCom);
        l.logger().firmware = c.firmware;
        local.messages.expect(c.message);
        ReadLoggerFlow flow(h);
        EXPECT_EQ(flow.ReadLoggerAt9600(), c.outcome);
        EXPECT_FALSE(h.port.isTakenOver());
        EXPECT_FALSE(local.context.Mode9600);
        EXPECT_TRUE(h.enabled);
        EXPECT_TRUE(h.windows.empty());
        // The firmware query must be the only command sent: a logger that fails the check is not
        // asked for its ID, let alone its data.
        EXPECT_EQ(l.logger().commands, QList<QByteArray>{"v"});
        EXPECT_TRUE(local.messages.allAnswered());
    }
}

TEST_F(ReadLoggerTest, ReadAt9600WithTheRightFirmwareDownloadsAt9600)
{
    useLogger(11);
    sim().firmware = "582-R_q";
    ReadLoggerFlow flow(host);
    bool modeDuringRead = false;
    std::function<void()> watch = [&] {
        // The 9600 mode is switched off again before the flow returns, so it has to be sampled
        // during the read. More than three commands means that the firmware query and both ID
        // reads of the connection are past.
        if (sim().commands.size() > 3) {
            modeDuringRead = ctx.context.Mode9600;
            return;
        }
        ctx.clock.schedule(50, watch);
    };
    ctx.clock.schedule(50, watch);
    ASSERT_EQ(flow.ReadLoggerAt9600(), Firmware9600Outcome::ReadLoggerRan);
    EXPECT_EQ(flow.LastReadOutcome, ReadLoggerOutcome::Opened);
    EXPECT_TRUE(flow.FirmwareReplyOK);
    EXPECT_EQ(flow.FirmwareText, "582-R_q");
    EXPECT_TRUE(modeDuringRead);
    EXPECT_EQ(commands(), "v11129IK");
    expectCleanEnd();
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0].recording->Channel(3).Count(), 100);
    // The right command letters alone would not prove the slower download; the line must also
    // never have been switched to 57600.
    EXPECT_FALSE(line->baudHistory.contains(57600));
}

} // namespace

TEST_F(ReadLoggerTest, EverySimulatedLoggerReadsLikeAMainsSite)
{
    // A hand trial against the simulated logger should look like a real site: about 230 V on a
    // voltage channel (120 V on a logger calibrated for such a supply, 48 V on the DC logger) and
    // tens of amperes on a current channel.
    const int types[] = {0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 14, 15, 17, 18, 20, 21, 22, 24, 25, 26, 27, 28,
                         30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41};
    for (int type : types) {
        SCOPED_TRACE("type " + std::to_string(type));
        host.port.close();
        line.reset();  // its port number is free before the next logger takes it
        useLogger(type);
        // Answers whatever question a type raises on the way, so the loop does not depend on which
        // loggers ask one.
        ctx.messages.answerAllWith(MsgResult::Yes);
        ASSERT_EQ(read(), ReadLoggerOutcome::Opened);
        const TVarilog& r = *host.windows.back().recording;
        int checked = 0;
        for (int c = 1; c <= 6; ++c) {
            const TChannel& ch = r.Channel(c);
            // Channels without readings are skipped, which also keeps the division below from
            // dividing by zero. The count checked after the loop stops a type with no readings at
            // all from passing unexamined.
            if (ch.Average.empty())
                continue;
            double sum = 0;
            for (float v : ch.Average)
                sum += v;
            const double mean = sum / static_cast<double>(ch.Average.size());
            SCOPED_TRACE("channel " + std::to_string(c) + " " + ch.CaptionLetter().toStdString() + " "
                         + std::to_string(mean));
            // The order of the tests matters: a current channel is recognised by its unit before
            // the voltage limits can apply. E/G channels have only an upper limit of 20, and type
            // 30 must lie between 44 and 54. Other channels must average 218 to 242 or 114 to 126.
            if (ch.UnitLetter() == "A") {
                EXPECT_GE(mean, 10.0);
                EXPECT_LE(mean, 100.0);
            } else if (ch.CaptionLetter() == "E/G") {
                EXPECT_LE(mean, 20.0);
            } else if (type == 30) {
                EXPECT_NEAR(mean, 49.0, 5.0);
            } else {
                EXPECT_TRUE(std::abs(mean - 230.0) <= 12.0 || std::abs(mean - 120.0) <= 6.0);
            }
            ++checked;
        }
        EXPECT_GT(checked, 0);
        // The windows own the recordings, so the list of plain pointers is emptied before they are
        // freed. Clearing both also keeps the loop below the limit on open recordings.
        host.recordings.clear();
        host.windows.clear();
    }
}
