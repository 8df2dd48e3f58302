/*
 * Checks how calibration offsets and divisors for a logger type are read from
 * CalibrationCorrection.dat and handed out per channel. Each test writes the file into the
 * context's program or user folder, calls LoadForLoggerType and then looks at Loaded, the header
 * fields and PairFor. The header and the block are separate results: version fields can be filled
 * while Loaded stays false, and PairFor then gives the default pair 3 and 100.
 */
#include "logger/CalibrationCorrection.h"

#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Three blocks, each for a separate rule. The first type 20 block has two channels and a surplus
// third section; the second type 20 block, with 7,7, must lose to the first; the type 1 block puts
// its section ahead of its type and channel count.
const QByteArray kFile =
    "Quorvane calibration correction\r\n"
    "Version 1.00.00\r\n"
    "Data Version 2.03.01\r\n"
    "Data Date 14-Mar-2009\r\n"
    "[LoggerDataStart]\r\n"
    "LoggerType=20\r\n"
    "LoggerCode=TC1\r\n"
    "LoggerName=Three-current 1000A\r\n"
    "LoggerChannels=2\r\n"
    "[Channel1Start]\r\n"
    "1,50\r\n"
    "2.5,100\r\n"
    "[Channel1End]\r\n"
    "[Channel2Start]\r\n"
    "4,200\r\n"
    "[Channel2End]\r\n"
    "[Channel3Start]\r\n"
    "9,9\r\n"
    "[Channel3End]\r\n"
    "[LoggerDataEnd]\r\n"
    "[LoggerDataStart]\r\n"
    "LoggerType=20\r\n"
    "LoggerChannels=1\r\n"
    "[Channel1Start]\r\n"
    "7,7\r\n"
    "[Channel1End]\r\n"
    "[LoggerDataEnd]\r\n"
    "[LoggerDataStart]\r\n"
    "[Channel1Start]\r\n"
    "5,10\r\n"
    "[Channel1End]\r\n"
    "LoggerType=1\r\n"
    "LoggerChannels=3\r\n"
    "[LoggerDataEnd]\r\n";

// Both outputs start at 0, which no test expects, so a PairFor that leaves them untouched fails.
// The channel in the message tells calls in a loop apart.
void expectPair(const TCalibrationCorrection& c, int channel, double offset, double divisor)
{
    double o = 0, d = 0;
    c.PairFor(channel, o, d);
    EXPECT_DOUBLE_EQ(o, offset) << "channel " << channel;
    EXPECT_DOUBLE_EQ(d, divisor) << "channel " << channel;
}

} // namespace

TEST(CalibrationCorrection, ReadsTheFirstBlockOfTheType)
{
    TestContext test;
    writeBytes(test.context.ProgramDir + "CalibrationCorrection.dat", kFile);
    TCalibrationCorrection c;
    c.LoadForLoggerType(20);
    ASSERT_TRUE(c.Loaded);
    EXPECT_EQ(c.LoggerType, 20);
    EXPECT_EQ(c.LoggerCode, QStringLiteral("TC1"));
    EXPECT_EQ(c.LoggerName, QStringLiteral("Three-current 1000A"));
    EXPECT_EQ(c.LoggerChannels, 2);
    EXPECT_EQ(c.FileVersion, QStringLiteral("1.00.00"));
    EXPECT_EQ(c.DataVersion, QStringLiteral("2.03.01"));
    EXPECT_EQ(c.DataDate, QStringLiteral("14-Mar-2009"));
    expectPair(c, 1, 2.5, 100);  // the last pair line of a section counts; either decimal separator
    expectPair(c, 2, 4, 200);
    expectPair(c, 3, 3, 100);  // beyond LoggerChannels: the section is skipped
}

TEST(CalibrationCorrection, ChannelCountAfterTheSectionsGivesTheDefaultPairs)
{
    TestContext test;
    writeBytes(test.context.ProgramDir + "CalibrationCorrection.dat", kFile);
    TCalibrationCorrection c;
    c.LoadForLoggerType(1);
    ASSERT_TRUE(c.Loaded);
    EXPECT_EQ(c.LoggerChannels, 3);
    // The pair 5,10 stands before LoggerChannels, when the count is not yet known, so it is not
    // kept and channel 1 gets 3 and 100 like the others.
    for (int k = 1; k <= 3; ++k)
        expectPair(c, k, 3, 100);
}

TEST(CalibrationCorrection, VersionOnlyLoadAndMissingBlocks)
{
    TestContext test;
    TCalibrationCorrection c;
    c.LoadForLoggerType(20);  // no file anywhere: not loaded, no message
    EXPECT_FALSE(c.Loaded);
    EXPECT_TRUE(c.FileVersion.isEmpty());

    // The user's folder stands in when the program's folder has no file.
    writeBytes(test.context.UserDir + "CalibrationCorrection.dat", kFile);
    // No block has type -1, so this reads just the header: the versions are filled in, but nothing
    // counts as loaded.
    c.LoadForLoggerType(-1);
    EXPECT_FALSE(c.Loaded);
    EXPECT_EQ(c.FileVersion, QStringLiteral("1.00.00"));
    EXPECT_EQ(c.DataDate, QStringLiteral("14-Mar-2009"));
    expectPair(c, 1, 3, 100);

    // The program's folder wins over the user's.
    writeBytes(test.context.ProgramDir + "CalibrationCorrection.dat",
              "Version 1.00.00\r\n[LoggerDataStart]\r\nLoggerType=20\r\n");
    // The user's folder still holds a complete type 20 block. Loaded being false therefore also
    // proves that a bad block in the program's folder does not fall back to the user's file.
    c.LoadForLoggerType(20);  // a block without its end line
    EXPECT_FALSE(c.Loaded);
}

TEST(CalibrationCorrection, BadVersionsShowTheirMessage)
{
    TestContext test;
    const QString path = test.context.ProgramDir + "CalibrationCorrection.dat";
    // An existing but empty file is reported, unlike an absent one, which is passed over silently.
    writeBytes(path, "");
    test.messages.expect(QStringLiteral("either corrupted or blank"));
    TCalibrationCorrection c;
    c.LoadForLoggerType(20);
    EXPECT_FALSE(c.Loaded);

    QByteArray newer = kFile;
    // Only the file version changes; the "Data Version" line does not match the replaced text. The
    // blocks stay valid, so the refusal comes from the version alone.
    newer.replace("Version 1.00.00", "Version 1.01.00");
    writeBytes(path, newer);
    test.messages.expect(QStringLiteral("Please upgrade to a newer version to open the Calibration Correction file."));
    c.LoadForLoggerType(20);
    EXPECT_FALSE(c.Loaded);
    // The version is stored before it is refused, so a caller can still see which one was found.
    EXPECT_EQ(c.FileVersion, QStringLiteral("1.01.00"));
    EXPECT_TRUE(test.messages.allAnswered());
    // One message for each of the two loads; the front one belongs to the empty file.
    EXPECT_EQ(test.messages.shown().size(), 2u);
    EXPECT_NE(test.messages.shown().front().text.indexOf(QStringLiteral("contact Support")), -1);
}
