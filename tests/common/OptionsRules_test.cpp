/*
 * Checks the rules for values typed or chosen in the options, and how serial devices are listed
 * and described. Typed numbers, averaging periods and band choices are brought to a permitted
 * value instead of being refused, so these tests dwell on bad input. The logo and serial node
 * tests first build small files in the folder of the test context and then ask the functions about
 * them. The remaining tests compare the texts put before the user.
 */
#include "common/OptionsRules.h"
#include "platform/serial/SerialDevices.h"
#include "tests/support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

TEST(OptionsRules, TypedWholeNumbersBecomeTheNearestBound)
{
    // Text that is no whole number gives the lower bound, so 4.5 becomes 1 and not 4. A number too
    // long for any integer type still counts as a number, and its sign picks the bound.
    struct Case {
        const char* text;
        int min, max, expected;
    } cases[] = {
        {"0", 1, 99, 1},     {"120", 1, 99, 99},  {"57", 1, 99, 57},   {"abc", 1, 99, 1},  {"", 1, 99, 1},
        {"-5", 1, 99, 1},    {" 42 ", 1, 99, 42}, {"4.5", 1, 99, 1},   {"99999999999999999999", 1, 99, 99},
        {"-99999999999999999999", 0, 10, 0},      {"10001", 1, 10000, 10000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampTypedInteger(QString::fromLatin1(c.text), c.min, c.max), c.expected) << c.text;
}

TEST(OptionsRules, TypedRealsTakeEitherSeparatorAndTheNearestBound)
{
    EXPECT_DOUBLE_EQ(ClampTypedReal("0.7", 0.1, 1.0), 0.7);
    EXPECT_DOUBLE_EQ(ClampTypedReal("0,7", 0.1, 1.0), 0.7);
    EXPECT_DOUBLE_EQ(ClampTypedReal("5", 0.1, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(ClampTypedReal("x", 0.1, 1.0), 0.1);
    // "nan" needs a case of its own: comparisons with NaN are false, so a plain clamp would let it
    // through.
    EXPECT_DOUBLE_EQ(ClampTypedReal("nan", 1.0, 100.0), 1.0);
    // Too many digits for a double: still a number, above the upper bound.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    EXPECT_DOUBLE_EQ(ClampTypedReal(huge, 0.1, 1.0), 1.0);
    // The same size with a fraction, so the text cannot be recognised as huge by being all digits.
    EXPECT_DOUBLE_EQ(ClampTypedReal(huge + QStringLiteral(".5"), 0.1, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(ClampTypedReal(QStringLiteral("-") + huge, 0.1, 1.0), 0.1);
}

TEST(OptionsRules, AveragingDefaultShowsAndStoresAsTheSetupDialogReadsIt)
{
    // A stored period of 30 seconds shows as 30 with seconds; EN50160 hides 10 minutes behind it.
    TAveragingDefault seconds = TAveragingDefault::fromStored(2, 30, 2);
    EXPECT_FALSE(seconds.EN50160);
    EXPECT_FALSE(seconds.Minutes);
    EXPECT_EQ(seconds.Period, 30);
    // The arguments are resolution, value and units, with units 2 for seconds and 3 for minutes.
    // Resolution 3 means EN50160 and overrides the other two, so 4 seconds still reads as 10
    // minutes.
    TAveragingDefault en = TAveragingDefault::fromStored(3, 4, 2);
    EXPECT_TRUE(en.EN50160);
    EXPECT_TRUE(en.Minutes);
    EXPECT_EQ(en.Period, 10);
    // A garbage period is held within its own unit's limit.
    EXPECT_EQ(TAveragingDefault::fromStored(2, 500, 3).Period, 15);
    EXPECT_EQ(TAveragingDefault::fromStored(2, -3, 2).Period, 1);

    // Minutes turn 45 seconds into 1 minute; typing 20 with minutes gives 15; seconds reach 60.
    seconds.Period = 45;
    seconds.setUnit(true);
    // Not a plain clamp, which would give 15: the 45 seconds are turned into minutes.
    EXPECT_EQ(seconds.Period, 1);
    seconds.setPeriod(20);
    EXPECT_EQ(seconds.Period, 15);
    seconds.setUnit(false);
    // The way back does not convert: 15 minutes become 15 seconds, because the number already fits
    // the limit of 60.
    EXPECT_EQ(seconds.Period, 15);
    seconds.setPeriod(60);
    EXPECT_EQ(seconds.Period, 60);
    seconds.setPeriod(61);
    EXPECT_EQ(seconds.Period, 60);
    seconds.setPeriod(0);
    EXPECT_EQ(seconds.Period, 1);

    int resolution = 0, value = 0, units = 0;
    // Set directly, past setPeriod, to show that store writes 10 minutes for EN50160 whatever the
    // period holds.
    en.Period = 7;
    en.store(resolution, value, units);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::tuple{resolution, value, units}), (std::tuple{3, 10, 3}));
    seconds.setPeriod(30);
    seconds.store(resolution, value, units);
    EXPECT_EQ((std::tuple{resolution, value, units}), (std::tuple{2, 30, 2}));
}

TEST(OptionsRules, EN50160BandsMapBothWays)
{
    // The position in this list is the band index, and each pair is minus, then plus. The order is
    // not sorted and has to match on both ways of the mapping.
    const int pairs[4][2] = {{10, 10}, {6, 10}, {6, 6}, {10, 6}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(EN50160BandIndex(pairs[i][0], pairs[i][1]), i);
        int minus = 0, plus = 0;
        EN50160BandPair(i, minus, plus);
        EXPECT_EQ(minus, pairs[i][0]);
        EXPECT_EQ(plus, pairs[i][1]);
    }
    // A pair that is none of the four falls back to index 0, and an index out of range gives the
    // pair of index 0.
    EXPECT_EQ(EN50160BandIndex(8, 8), 0);
    int minus = 0, plus = 0;
    EN50160BandPair(-1, minus, plus);
    EXPECT_EQ(minus, 10);
    EXPECT_EQ(plus, 10);
}

TEST(OptionsRules, LogoCheckTellsBitmapsFromOtherFiles)
{
    TestContext t;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The capital suffix is deliberate: the check of the name must ignore case.
    ASSERT_TRUE(image.save(t.path("logo.BMP"), "BMP"));
    ASSERT_TRUE(image.save(t.path("photo.jpg"), "JPG"));
    // A JPEG named .bmp is no bitmap: the name alone does not make it one.
    ASSERT_TRUE(QFile::copy(t.path("photo.jpg"), t.path("fake.bmp")));
    EXPECT_EQ(CheckLogoFile(t.path("logo.BMP")), TLogoCheck::Valid);
    // The name is judged before the content: a .jpg is NotBitmap, while a .bmp that holds a JPEG
    // is Invalid.
    EXPECT_EQ(CheckLogoFile(t.path("photo.jpg")), TLogoCheck::NotBitmap);
    EXPECT_EQ(CheckLogoFile(t.path("fake.bmp")), TLogoCheck::Invalid);
    EXPECT_EQ(CheckLogoFile(t.path("missing.bmp")), TLogoCheck::Nothing);
    EXPECT_EQ(CheckLogoFile(QString()), TLogoCheck::Nothing);
    // A folder exists but is no file, so it counts as Nothing, like a missing file or an empty
    // name.
    EXPECT_EQ(CheckLogoFile(t.root.path()), TLogoCheck::Nothing);
}

TEST(OptionsRules, PortQuestionsNameTheFailure)
{
    // An empty question means there is nothing to ask. Only the text for a failed port names its
    // number.
    EXPECT_TRUE(PortTestQuestion(TPortTest::Opened, 3).isEmpty());
    EXPECT_EQ(PortTestQuestion(TPortTest::InUse, 3),
              "The selected COM Port is in use.\r\n\r\nAre you sure you want to use the COM Port?");
    EXPECT_EQ(PortTestQuestion(TPortTest::Failed, 7),
              "COM Port 7 could not be opened.  Are you sure you want to use it?");
}

TEST(SerialDevices, BuiltInNodesWithoutHardwareTakeNoNumber)
{
    TestContext t;
    const QString root = t.path("tty");
    // Builds a folder for one device with a "type" file in it, under a root of the test's own, so
    // the result does not depend on the computer's ports. The file is closed when the lambda
    // returns, which puts its content on disk before it is read.
    const auto node = [&](const char* name, const char* type) {
        QDir().mkpath(root + "/" + name);
        QFile f(root + "/" + name + "/type");
        // On failure this leaves only the lambda, not the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(type);
    };
    node("ttyS0", "4\n");
    node("ttyS1", "0\n");
    EXPECT_FALSE(IsPhantomSerialNode("ttyS0", root));
    // Type 0 marks a port without hardware behind it; ttyS0 with type 4 is kept.
    EXPECT_TRUE(IsPhantomSerialNode("ttyS1", root));
    EXPECT_FALSE(IsPhantomSerialNode("ttyS2", root));   // no such node: not ours to drop
    EXPECT_FALSE(IsPhantomSerialNode("ttyUSB0", root));  // adapters are always real
    // This lists the real devices of the computer running the test, so the loop may have nothing
    // to check.
    for (const TSerialDeviceInfo& info : ListSerialDevices())
        EXPECT_TRUE(info.present) << info.path.toStdString();
}

TEST(SerialDevices, SummaryNamesWhatTheSystemSays)
{
    TSerialDeviceInfo usb{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A10KXYZ", true};
    EXPECT_EQ(SerialDeviceSummary(usb), "/dev/ttyUSB0: FT232R USB UART (FTDI, serial number A10KXYZ)");
    // Empty fields leave no trace: no colon, no brackets. A device that is not present says so,
    // and one without a path reads "no device".
    EXPECT_EQ(SerialDeviceSummary(TSerialDeviceInfo{"/dev/pts/4", {}, {}, {}, true}), "/dev/pts/4");
    EXPECT_EQ(SerialDeviceSummary(TSerialDeviceInfo{"/dev/ttyUSB3", {}, {}, {}, false}), "/dev/ttyUSB3: not present");
    EXPECT_EQ(SerialDeviceSummary({}), "no device");
}
