#include "operations/CalibrationFlow.h"

#include "database/CalibrationRegister.h"
#include "logger/Varilogger.h"
#include "platform/serial/ComPort.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"
#include "tools/vlsim/PtyServer.h"

#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kCom = 5;

class Host final : public CalibrationHost {
public:
    Host() { port.setComNumber(kCom); }
    TComPort& comPort() override { return port; }
    void showCommsError() override { ++commsErrors; }
    TComPort port;
    int commsErrors = 0;
};

const QString kCalibrationError = QStringLiteral("A calibration error has occurred!");
const QString kSaveQuestion = QStringLiteral("Would you like to save the Calibration Information");
const QString kStartButton = QStringLiteral("Please press the Start Logging button");

// The wizard's steps against the in-process simulated logger on the virtual clock.
class CalibrationFlowTest : public ::testing::Test {
protected:
    void SetUp() override { ctx.settings.Port = kCom; }

    void useLogger(const QByteArray& id, const QByteArray& id2 = {})
    {
        host.port.close();
        line.reset();
        line = std::make_unique<SimulatedLine>(ctx.clock, id, id2, kCom);
    }
    SimLogger& sim() { return line->logger(); }
    void means(int unit, std::initializer_list<int> values)
    {
        int ch = 0;
        for (int v : values)
            sim().setCalibrationMean(unit, ch++, static_cast<std::uint32_t>(v));
    }
    int writes()
    {
        int n = 0;
        for (const QByteArray& c : sim().commands)
            n += c.startsWith("y6") ? 1 : 0;
        return n;
    }
    // Through the first two pages with a clean supply of this frequency.
    void connect(int frequencyIndex = 0)
    {
        flow.FormShow();
        flow.CleanSupply = true;
        flow.FrequencyIndex = frequencyIndex;
        flow.btnCalibrationWizardNextClick();
    }
    void toCalibratePage()
    {
        connect();
        ASSERT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationVoltage);
        flow.btnCalibrationVoltageNextClick();
        ASSERT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrateLogger);
    }
    static QString encoded(const QString& id, const QString& f, const QString& c1, const QString& c2, const QString& c3)
    {
        QString out;
        TVarilog::EncodeCalibrationID(id, f, c1, c2, c3, out);
        return out;
    }
    void expectCleanEnd()
    {
        EXPECT_FALSE(host.port.isTakenOver());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(host.port.Rts());
        EXPECT_FALSE(host.port.Dtr());
        EXPECT_TRUE(ctx.messages.allAnswered());
    }

    TestContext ctx;
    std::unique_ptr<SimulatedLine> line;
    Host host;
    TCalibrationFlow flow{host};
};

TEST_F(CalibrationFlowTest, FirstPageNeedsTheCleanSupplyBoxAndAFrequency)
{
    flow.FormShow();
    for (auto [clean, frequency] : {std::pair{false, 0}, std::pair{true, -1}}) {
        flow.CleanSupply = clean;
        flow.FrequencyIndex = frequency;
        ctx.messages.expect("clean standard power supply");
        flow.btnCalibrationWizardNextClick();
        EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Error);
        EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationWizard);
    }
}

TEST_F(CalibrationFlowTest, AWrongSupplyFrequencyGoesBackToTheFirstPage)
{
    useLogger("XT9AB145Z20517E6A79C");  // a 50 Hz logger
    ctx.messages.expect("The supply's frequency is not correct for this unit.  Select the correct frequency and try again.");
    connect(1);
    EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationWizard);
    EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Warning);
    expectCleanEnd();
}

TEST_F(CalibrationFlowTest, VoltageAndCurrentLoggersNeedTheSameWholeValue)
{
    useLogger("XMEAD145J0615BE6C8F6");  // VEC-1K
    connect();
    ASSERT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationVoltage);
    EXPECT_EQ(flow.CurrentStep, 1);
    EXPECT_TRUE(flow.VoltageEnabled && flow.CurrentEnabled);
    EXPECT_EQ(flow.lblNoChannels, "3 Channels");
    flow.VoltageNominal = 230;
    flow.CurrentNominal = 235;
    ctx.messages.expect("You must enter the same value for the Calibration Voltage and the Calibration Current");
    flow.btnCalibrationVoltageNextClick();
    EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationVoltage);
    flow.CurrentNominal = 230.9;
    flow.btnCalibrationVoltageNextClick();
    EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrateLogger);
    EXPECT_EQ(flow.lblCalibrationCurrent, "231A");
    EXPECT_TRUE(ctx.messages.allAnswered());
}

TEST_F(CalibrationFlowTest, ASampleMeanOfFiveOrLessFailsWithoutWriting)
{
    useLogger("XT9AB145Z20517E6A79C");
    toCalibratePage();
    means(0, {0x2B0, 5, 0x29F});
    ctx.messages.expect(kCalibrationError);
    flow.btnCalibrateLoggerClick();
    EXPECT_EQ(writes(), 0);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(flow.lblChannelStatus[ch], "Failed") << ch;
    EXPECT_EQ(flow.lblChannelCalHex[0], "2B0");
    EXPECT_EQ(flow.lblChannelCalHex[1], "-") << "a value of 5 or less is not shown";
    EXPECT_FALSE(flow.CalibrateLoggerNextEnabled);
    EXPECT_EQ(QString(sim().unit(0).unitId), "XT9AB145Z20517E6A79C");
    expectCleanEnd();
}

TEST_F(CalibrationFlowTest, ValuesTheirDigitsCannotHoldAreRefusedBeforeAnyWrite)
{
    // The squared samples whose mean root is one more than the digits hold.
    struct Case {
        QByteArray id;
        std::uint32_t sample;
    } cases[] = {
        {"VA6AFF15021893F0C1FF", 0xFFFF},     // root 255.998: 256, above two hex digits on a V1-64
        {"XT9AB145Z20517E6A79C", 1024 * 1024},  // above three hex digits
    };
    for (const Case& c : cases) {
        useLogger(c.id);
        sim().unit(0).calibrationSample = {c.sample, c.sample, c.sample};
        toCalibratePage();
        ctx.messages.expect(kCalibrationError);
        flow.btnCalibrateLoggerClick();
        EXPECT_EQ(writes(), 0) << c.id.constData();
        EXPECT_EQ(flow.lblChannelStatus[0], "Failed");
        EXPECT_EQ(sim().unit(0).unitId, c.id);
        expectCleanEnd();
    }
}

TEST_F(CalibrationFlowTest, ThreeChannelSuccessWritesReadsBackAndRecordsANextDateAYearOn)
{
    const QString old = "XT9AB145Z20517E6A79C";
    useLogger(old.toLatin1());
    means(0, {0x2B0, 0x2A5, 0x19F});
    toCalibratePage();
    EXPECT_EQ(flow.lblCalibrationVoltage, "230V");
    EXPECT_EQ(flow.lblCalibrationCurrent, "N/A");
    EXPECT_EQ(flow.lblVLType, "V3-192");
    flow.btnCalibrateLoggerClick();
    const QString expected = encoded(old, "E6", "2B0", "2A5", "19F");
    EXPECT_EQ(QString(sim().unit(0).unitId), expected);
    EXPECT_EQ(flow.lblNewUnitID, expected);
    EXPECT_EQ(flow.lblUnitID, old) << "the old ID stays shown";
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(flow.lblChannelStatus[ch], "Successful");
    for (int ch = 3; ch < 6; ++ch)
        EXPECT_EQ(flow.lblChannelStatus[ch], "Not Present");
    EXPECT_EQ(flow.lblChannelCalDec[2], QString::number(0x19F));
    EXPECT_TRUE(flow.CalibrateLoggerNextEnabled);
    expectCleanEnd();

    // Pressed again on the same page: the logger's ID has changed where a calibration writes, yet
    // it is the same logger.
    means(0, {0x2B1, 0x2A6, 0x1A0});
    flow.btnCalibrateLoggerClick();
    EXPECT_EQ(writes(), 2);
    EXPECT_EQ(QString(sim().unit(0).unitId), encoded(old, "E6", "2B1", "2A6", "1A0"));
    EXPECT_TRUE(flow.CalibrateLoggerNextEnabled);

    ctx.messages.expect(kSaveQuestion, MsgResult::Yes);
    flow.btnCalibrateLoggerNextClick();
    EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::Finish);
    TCalibrationItemList items;
    TCalibrationRegister::LoadItems(items);
    ASSERT_EQ(items.size(), 3u) << "the two demonstration items and the new one";
    const TCalibrationItem& item = *items.back();
    EXPECT_EQ(item.SerialNo, "20517");
    EXPECT_EQ(item.LoggerType, 9);
    EXPECT_EQ(item.PlugType, 4);
    EXPECT_EQ(item.Frequency, 0);
    EXPECT_EQ(item.Notes, "Calibrated using Quorvane");
    EXPECT_TRUE(item.CalibrationAlarm);
    EXPECT_EQ(item.NextCalibrationDate, std::trunc(ctx.clock.now() + 365));
    EXPECT_EQ(item.NominalValue1, "E6");
    EXPECT_EQ(item.NominalValue2, "-");
    EXPECT_EQ(item.CalValue1, "2B1");
    EXPECT_EQ(item.CalValue4, "-");
    expectCleanEnd();
}

QByteArray registerFile()
{
    QFile file(TCalibrationRegister::FileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sample reply garbled on the line (a character that is no hex digit, or a sample whose leading
// digit changed) is read again; the clean repeat calibrates exactly as a clean line does. For
// both sample widths, one- and two-unit loggers, and loggers that need the start button (which
// the repeat asks for again).
TEST_F(CalibrationFlowTest, AGarbledSampleReplyIsReadAgainAndTheCleanRepeatCalibrates)
{
    struct Case {
        const char* what;
        QByteArray id, id2;
        int at;         // the character replaced in the first sample reply (from 1)
        char with;
        int startButtons;
    } const cases[] = {
        {"six digits, no hex digit in channel 2", "XT9AB145Z20517E6A79C", {}, 8, 'G', 0},
        {"six digits, channel 2's leading digit", "XT9AB145Z20517E6A79C", {}, 7, '8', 0},
        {"six digits, channel 3's last sample", "XT9AB145Z20517E6A79C", {}, 175, 'F', 0},
        {"four digits, no hex digit", "VA6AFF15021893F0C1FF", {}, 4, ':', 0},
        {"four digits, leading digit", "VA6AFF15021893F0C1FF", {}, 9, '1', 0},
        {"two units with the start button", "XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5", 2, 'x', 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useLogger(c.id, c.id2);
        const bool oneChannel = c.id.startsWith("VA6");
        if (oneChannel) {
            means(0, {0xC4});
        } else {
            means(0, {0x2AE, 0x2B8, 0x2A3});
            means(1, {0x2A9, 0x2B2, 0x2BF});
        }
        toCalibratePage();
        sim().faults.garbledSampleReplies = 1;
        sim().faults.garbleSampleAt = c.at;
        sim().faults.garbleSampleWith = c.with;
        for (int i = 0; i < c.startButtons; ++i)
            ctx.messages.expect(kStartButton);
        flow.btnCalibrateLoggerClick();
        EXPECT_EQ(sim().faults.garbledSampleReplies, 0) << "the garbled reply was sent";
        EXPECT_EQ(sim().commands.count("z8"), c.id2.isEmpty() ? 2 : 3);
        EXPECT_TRUE(flow.CalibrateLoggerNextEnabled);
        if (oneChannel) {
            EXPECT_EQ(QString(sim().unit(0).unitId), QString::fromLatin1(c.id.left(14)) + "F0C4FF");
            EXPECT_EQ(flow.lblChannelCalDec[0], QString::number(0xC4));
        } else if (c.id2.isEmpty()) {
            EXPECT_EQ(QString(sim().unit(0).unitId), encoded(QString::fromLatin1(c.id), "E6", "2AE", "2B8", "2A3"));
            EXPECT_EQ(flow.lblChannelCalHex[1], "2B8");
        } else {
            EXPECT_EQ(QString(sim().unit(0).unitId), encoded(QString::fromLatin1(c.id), "0A", "2AE", "2B8", "2A3"));
            EXPECT_EQ(QString(sim().unit(1).unitId), encoded(QString::fromLatin1(c.id2), "64", "2A9", "2B2", "2BF"));
        }
        EXPECT_EQ(writes(), c.id2.isEmpty() ? 1 : 2);
        expectCleanEnd();
    }
}

// No sound reply in three reads: the calibration error, "Failed", nothing written into the
// logger and nothing added to the register.
TEST_F(CalibrationFlowTest, ThreeGarbledSampleRepliesFailWithoutWriting)
{
    const QByteArray old = "XT9AB145Z20517E6A79C";
    useLogger(old);
    means(0, {0x2AE, 0x2B8, 0x2A3});
    toCalibratePage();
    const QByteArray before = registerFile();
    sim().faults.garbledSampleReplies = 3;
    sim().faults.garbleSampleAt = 31;  // channel 3's second sample
    sim().faults.garbleSampleWith = '?';
    ctx.messages.expect(kCalibrationError);
    flow.btnCalibrateLoggerClick();
    EXPECT_EQ(sim().commands.count("z8"), 3);
    EXPECT_EQ(writes(), 0) << "no y6";
    EXPECT_EQ(sim().unit(0).unitId, old);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(flow.lblChannelStatus[ch], "Failed") << ch;
    EXPECT_FALSE(flow.CalibrateLoggerNextEnabled) << "nothing to add to the register";
    EXPECT_EQ(registerFile(), before);
    expectCleanEnd();
}

// A sample reply that stops part-way (the logger falls silent, the read times out) is read again
// as a garbled one is, with the start-button message again where the type needs it, before or
// after the read; the whole repeat calibrates as a clean line does. Three that stop part-way:
// "Failed", nothing written into the logger, nothing added to the register.
TEST_F(CalibrationFlowTest, ASampleReplyThatStopsPartWayIsReadAgain)
{
    struct Case {
        const char* what;
        QByteArray id, id2;
        int keeps;      // the characters of each short reply that arrive
        int short_;     // how many replies in a row stop part-way
        int startButtons;
    } const cases[] = {
        {"six digits, cut mid-sample", "XT9AB145Z20517E6A79C", {}, 100, 1, 0},
        {"six digits, one character short", "XT9AB145Z20517E6A79C", {}, 179, 1, 0},
        {"four digits, no reply at all", "VA6AFF15021893F0C1FF", {}, 0, 1, 0},
        {"one current, the start button after each read", "XCS1FF150123456400FF", {}, 30, 1, 2},
        {"two units with the start button before each read", "XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5", 50, 1, 3},
        {"three short replies", "XT9AB145Z20517E6A79C", {}, 100, 3, 0},
        {"three short replies, the start button before each", "XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5", 10, 3, 3},
        {"three short replies, the start button after each", "XCS1FF150123456400FF", {}, 30, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.messages.clear();
        useLogger(c.id, c.id2);
        const bool twoUnits = !c.id2.isEmpty();
        means(0, {0xC4, 0xC5, 0xC6});
        means(1, {0x2A9, 0x2B2, 0x2BF});
        toCalibratePage();
        const QByteArray before = registerFile();
        sim().faults.shortSampleReplies = c.short_;
        sim().faults.shortSampleReplyKeeps = c.keeps;
        for (int i = 0; i < c.startButtons; ++i)
            ctx.messages.expect(kStartButton);
        const bool fails = c.short_ == 3;
        if (fails)
            ctx.messages.expect(kCalibrationError);
        flow.btnCalibrateLoggerClick();
        EXPECT_EQ(sim().faults.shortSampleReplies, 0) << "the short replies were sent";
        EXPECT_EQ(sim().commands.count("z8"), fails ? 3 : twoUnits ? 3 : 2);
        if (fails) {
            EXPECT_EQ(writes(), 0) << "no y6";
            EXPECT_EQ(sim().unit(0).unitId, c.id);
            EXPECT_EQ(flow.lblChannelStatus[0], "Failed");
            EXPECT_FALSE(flow.CalibrateLoggerNextEnabled) << "nothing to add to the register";
            EXPECT_EQ(registerFile(), before);
        } else {
            EXPECT_EQ(writes(), twoUnits ? 2 : 1);
            EXPECT_EQ(flow.lblChannelStatus[0], "Successful");
            EXPECT_EQ(flow.lblChannelCalDec[0], QString::number(0xC4));
            if (c.id.startsWith("XT9")) {
                EXPECT_EQ(QString(sim().unit(0).unitId), encoded(QString::fromLatin1(c.id), "E6", "0C4", "0C5", "0C6"));
            }
            if (twoUnits) {
                EXPECT_EQ(QString(sim().unit(1).unitId), encoded(QString::fromLatin1(c.id2), "64", "2A9", "2B2", "2BF"));
            }
            EXPECT_TRUE(flow.CalibrateLoggerNextEnabled);
        }
        expectCleanEnd();
    }
}

// The ID reply just before the write comes one character short, after the identity check passed:
// no identity was read, so nothing is written (a logger swapped meanwhile would get the old ID).
TEST_F(CalibrationFlowTest, AShortIDReplyBeforeTheWriteFailsWithoutWriting)
{
    struct Case {
        const char* what;
        QByteArray id, id2;
        int startButtons;
    } const cases[] = {
        {"a three-channel logger", "XT9AB145Z20517E6A79C", {}, 0},
        {"one channel", "VA6AFF15021893F0C1FF", {}, 0},
        {"a two-unit logger with the start button", "XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useLogger(c.id, c.id2);
        means(0, {0xC4, 0xC4, 0xC4});
        toCalibratePage();
        sim().faults.shortIDReplyIn = 3;  // Connect's read, the identity check, the read before the write
        for (int i = 0; i < c.startButtons; ++i)
            ctx.messages.expect(kStartButton);
        ctx.messages.expect("The unit has been changed!");
        flow.btnCalibrateLoggerClick();
        EXPECT_EQ(sim().faults.shortIDReplyIn, 0) << "the short reply was sent";
        EXPECT_EQ(writes(), 0) << "no y6";
        EXPECT_EQ(sim().unit(0).unitId, c.id);
        EXPECT_EQ(flow.lblChannelStatus[0], "Failed");
        EXPECT_FALSE(flow.CalibrateLoggerNextEnabled);
        expectCleanEnd();
    }
}

// An ID reply that arrives short while the wizard connects is no identity to show and check
// later: the cannot-connect message and the first page again, for the first unit and the second.
TEST_F(CalibrationFlowTest, AShortIDReplyWhileConnectingGoesBackToTheFirstPage)
{
    struct Case {
        const char* what;
        QByteArray id, id2;
        int idReply;  // Connect reads twice on the first connection, then the wizard's own read
    } const cases[] = {
        {"the first unit", "XT9AB145Z20517E6A79C", {}, 3},
        {"the second unit", "XSG1C41500318A0AD7CB", "XSGVB215Z0318AE6A9BF", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ctx.context.FirstConnectionDone = false;
        useLogger(c.id, c.id2);
        sim().faults.shortIDReplyIn = c.idReply;
        ctx.messages.expect("Cannot connect to Logger.");
        connect();
        EXPECT_EQ(sim().faults.shortIDReplyIn, 0) << "the short reply was sent";
        EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationWizard);
        EXPECT_EQ(flow.lblUnitID2, "-");
        expectCleanEnd();
    }
}

// A logger whose setup blocks name other units (garbled on the line) is calibrated from its ID
// replies alone: the wizard never asks for a setup block, so nothing of a block reaches the IDs it
// shows, checks or writes.
TEST_F(CalibrationFlowTest, SetupBlocksNamingOtherUnitsDoNotReachTheWizard)
{
    const QByteArray first = "XSH1D81500823F0AE1DE";
    const QByteArray second = "XSH1E31500823F64DAD5";
    useLogger(first, second);
    sim().unit(0).setupUnitId = "XSLAD81500829F0AE1DE";
    sim().unit(1).setupUnitId = "XSH1E31500823F64DAD6";
    means(0, {0x0D7, 0x0C4, 0x0CB});
    means(1, {0x2A9, 0x2B2, 0x2BF});
    connect();
    ASSERT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationVoltage);
    EXPECT_EQ(flow.lblUnitID, QString::fromLatin1(first));
    EXPECT_EQ(flow.lblUnitID2, QString::fromLatin1(second));
    flow.btnCalibrationVoltageNextClick();
    ctx.messages.expect(kStartButton);
    ctx.messages.expect(kStartButton);
    flow.btnCalibrateLoggerClick();
    EXPECT_EQ(QString(sim().unit(0).unitId), encoded(first, "0A", "0D7", "0C4", "0CB"));
    EXPECT_EQ(QString(sim().unit(1).unitId), encoded(second, "64", "2A9", "2B2", "2BF"));
    for (const QByteArray& c : sim().commands)
        EXPECT_NE(c, "2") << "no setup block is read";
    expectCleanEnd();
}

TEST_F(CalibrationFlowTest, AnsweringNoStillFinishes)
{
    useLogger("XT9AB145Z20517E6A79C");
    toCalibratePage();
    flow.btnCalibrateLoggerClick();
    ctx.messages.expect(kSaveQuestion, MsgResult::No);
    flow.btnCalibrateLoggerNextClick();
    EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::Finish);
    EXPECT_FALSE(QFile::exists(TCalibrationRegister::FileName()));
}

TEST_F(CalibrationFlowTest, TwoUnitLoggersWriteTheFullScaleEachUnitStores)
{
    struct Case {
        QByteArray first, second;
        int type;
        QString firstScale, secondScale;
        int startMessages;
        int secondType;
    } cases[] = {
        // VC6-1K: currents on the first unit (100 A / 10), voltages on the second (230 V).
        {"XSG1C41500318A0AD7CB", "XSGVB215Z0318AE6A9BF", 20, "0A", "E6", 0, 23},
        // I6-1K: the second unit of currents stores 100 A as it stands.
        {"XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5", 25, "0A", "64", 2, 25},
    };
    for (const Case& c : cases) {
        ctx.messages.clear();
        QFile::remove(TCalibrationRegister::FileName());
        useLogger(c.first, c.second);
        means(0, {0x0D7, 0x0C4, 0x0CB});
        means(1, {0x2A9, 0x2B2, 0x2BF});
        connect();
        ASSERT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationVoltage) << c.type;
        EXPECT_EQ(flow.lblNoChannels, "6 Channels");
        EXPECT_EQ(flow.lblUnitID2, QString::fromLatin1(c.second));
        EXPECT_EQ(flow.CurrentNominal, 100);
        flow.btnCalibrationVoltageNextClick();
        for (int i = 0; i < c.startMessages; ++i)
            ctx.messages.expect(kStartButton);
        flow.btnCalibrateLoggerClick();
        const QString first = encoded(c.first, c.firstScale, "0D7", "0C4", "0CB");
        const QString second = encoded(c.second, c.secondScale, "2A9", "2B2", "2BF");
        EXPECT_EQ(QString(sim().unit(0).unitId), first) << c.type;
        EXPECT_EQ(QString(sim().unit(1).unitId), second) << c.type;
        EXPECT_EQ(flow.lblNewUnitID, first);
        EXPECT_EQ(flow.lblNewUnitID2, second);
        for (int ch = 0; ch < 6; ++ch)
            EXPECT_EQ(flow.lblChannelStatus[ch], "Successful") << c.type << " channel " << ch + 1;
        EXPECT_EQ(flow.lblChannelCalHex[3], "2A9");
        EXPECT_EQ(QString(flow.Recording()->UnitID), first) << "the logger is known by its first unit";
        expectCleanEnd();

        ctx.messages.expect(kSaveQuestion, MsgResult::Yes);
        flow.btnCalibrateLoggerNextClick();
        TCalibrationItemList items;
        TCalibrationRegister::LoadItems(items);
        const TCalibrationItem& item = *items.back();
        EXPECT_EQ(item.LoggerType, c.type) << "not the second unit's " << c.secondType;
        EXPECT_EQ(item.NominalValue1, c.firstScale);
        EXPECT_EQ(item.NominalValue2, c.secondScale);
        EXPECT_EQ(item.CalValue4, "2A9");

        // Again on the same page: each unit is compared with its own earlier identity.
        for (int i = 0; i < c.startMessages; ++i)
            ctx.messages.expect(kStartButton);
        flow.btnCalibrateLoggerClick();
        EXPECT_TRUE(flow.CalibrateLoggerNextEnabled) << c.type;
        EXPECT_TRUE(ctx.messages.allAnswered());
    }
}

TEST_F(CalibrationFlowTest, ASecondUnitCurrentAboveItsTwoDigitsFailsBeforeItsWrite)
{
    useLogger("XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5");
    connect();
    flow.CurrentNominal = 300;  // 30 on the first unit, 300 on the second: more than FF
    flow.btnCalibrationVoltageNextClick();
    ctx.messages.expect(kStartButton).expect(kCalibrationError);
    flow.btnCalibrateLoggerClick();
    EXPECT_EQ(sim().unit(0).unitId.mid(14, 2), "1E");
    EXPECT_EQ(sim().unit(1).unitId, "XSH1E31500823F64DAD5");
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(flow.lblChannelStatus[0], "Successful");
    EXPECT_EQ(flow.lblChannelStatus[3], "Failed");
    EXPECT_FALSE(flow.CalibrateLoggerNextEnabled);
    expectCleanEnd();
}

TEST_F(CalibrationFlowTest, OneVoltageChannelWritesItsValueAfterTheFullScale)
{
    const QString old = "VA6AFF15021893F0C1FF";
    useLogger(old.toLatin1());
    means(0, {0xC4});
    toCalibratePage();
    EXPECT_EQ(flow.lblNoChannels, "1 Channel");
    EXPECT_EQ(flow.lblCalibrationCurrent, "N/A");
    flow.VoltageNominal = 240;
    flow.btnCalibrateLoggerClick();
    EXPECT_EQ(QString(sim().unit(0).unitId), old.left(14) + "F0C4FF");
    EXPECT_EQ(flow.lblChannelCalHex[0], "F0C4");
    EXPECT_EQ(flow.lblChannelCalDec[0], QString::number(0xC4));
    for (int ch = 1; ch < 6; ++ch)
        EXPECT_EQ(flow.lblChannelStatus[ch], "Not Present");
    expectCleanEnd();
}

// A two-channel voltage logger (its second channel shows in memory mode 3): channel 1, then
// channel 2 on a connection of its own, whose new ID is built from the identity that connection
// accepted, so it keeps what channel 1 wrote. A reply garbled before channel 2's write (in a
// character the new ID keeps) writes nothing more.
TEST_F(CalibrationFlowTest, TwoVoltageChannelsAreCalibratedOneAfterTheOther)
{
    const QString old = "VA6BBE25031A07E6C3FF";  // V2-64
    const QString afterFirst = old.left(14) + "E6C4" + old.mid(18, 2);
    const QString afterSecond = afterFirst.left(4) + "B7" + afterFirst.mid(6, 8) + "E6" + afterFirst.mid(16, 4);
    for (const bool garbled : {false, true}) {
        SCOPED_TRACE(garbled ? "garbled before the second write" : "clean");
        useLogger(old.toLatin1());
        means(0, {0xC4, 0xB7});
        flow.FormShow();
        flow.Recording()->MemoryMode = 3;
        flow.CleanSupply = true;
        flow.FrequencyIndex = 0;
        flow.btnCalibrationWizardNextClick();
        ASSERT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationVoltage);
        EXPECT_EQ(flow.lblNoChannels, "2 Channels");
        flow.btnCalibrationVoltageNextClick();
        if (garbled) {
            // Channel 1 connects, checks, reads before and after its write; then channel 2's three.
            QByteArray reply = afterFirst.toLatin1();
            reply[8] = '7';
            sim().faults.garbledIDReplyIn = 7;
            sim().faults.garbledIDReply = reply;
            ctx.messages.expect("The unit has been changed!");
        }
        flow.btnCalibrateLoggerClick();
        EXPECT_EQ(QString(sim().unit(0).unitId), garbled ? afterFirst : afterSecond);
        EXPECT_EQ(flow.lblChannelStatus[0], "Successful");
        EXPECT_EQ(flow.lblChannelStatus[1], garbled ? "Failed" : "Successful");
        EXPECT_EQ(flow.lblNewUnitID, garbled ? afterFirst : afterSecond);
        EXPECT_EQ(flow.CalibrateLoggerNextEnabled, !garbled);
        EXPECT_EQ(sim().faults.garbledIDReplyIn, 0);
        expectCleanEnd();
    }
}

}  // namespace

namespace {

TEST_F(CalibrationFlowTest, ASecondUnitThatDoesNotAnswerGoesBackToTheFirstPage)
{
    useLogger("XSG1C41500318A0AD7CB", "XSGVB215Z0318AE6A9BF");
    sim().unit(1).unitId.clear();  // the second unit stays silent
    ctx.messages.expect("Cannot connect to Logger.");
    connect();
    EXPECT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationWizard);
    EXPECT_EQ(QString(flow.Recording()->UnitID), "XSG1C41500318A0AD7CB");
    EXPECT_EQ(flow.lblUnitID2, "-");
    expectCleanEnd();
}

}  // namespace

namespace {

// The happy path over a real serial device: the simulated logger behind a pseudo-terminal.
TEST(CalibrationOverPty, ThreeChannelLoggerIsCalibratedThroughARealDevice)
{
    constexpr int kPtyCom = 42;
    TestContext ctx;
    ctx.settings.Port = kPtyCom;
    VirtualTimeSource time(ctx.clock);
    SimLogger sim(time, QByteArray("XT9AB145Z20517E6A79C"));
    sim.setCalibrationMean(0, 0, 0x2B0);
    sim.setCalibrationMean(0, 1, 0x2A5);
    sim.setCalibrationMean(0, 2, 0x29F);
    PtyServer server(sim);
    server.setWaitForDelivery(true);
    ASSERT_TRUE(server.open()) << server.errorString().toStdString();
    TComPort::bindDevice(kPtyCom, server.slavePath());
    {
        Host host;
        host.port.setComNumber(kPtyCom);
        TCalibrationFlow flow(host);
        flow.FormShow();
        flow.CleanSupply = true;
        flow.FrequencyIndex = 0;
        flow.btnCalibrationWizardNextClick();
        ASSERT_EQ(flow.CurrentPage, TCalibrationFlow::Page::CalibrationVoltage);
        flow.btnCalibrationVoltageNextClick();
        flow.btnCalibrateLoggerClick();
        EXPECT_TRUE(flow.CalibrateLoggerNextEnabled);
        QString expected;
        TVarilog::EncodeCalibrationID("XT9AB145Z20517E6A79C", "E6", "2B0", "2A5", "29F", expected);
        EXPECT_EQ(flow.lblNewUnitID, expected);
        EXPECT_EQ(QString::fromLatin1(sim.unit(0).unitId), expected);
        EXPECT_FALSE(host.port.isTakenOver());
        flow.FormClose();
        host.port.close();
    }
    TComPort::unbind(kPtyCom);
}

}  // namespace
