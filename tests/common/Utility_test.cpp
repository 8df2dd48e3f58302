/*
 * Checks small helpers for hexadecimal and binary texts, cleaning of names and replies, file
 * lookup, and a tick-based timer and delay. Most are pure functions run through tables of input
 * and expected output. The timer tests share one start time, set by StartTimer and read by
 * TimerExpired, and run on the test context's clock, which moves only when told to or during
 * Delay, so the limits can be checked to the millisecond.
 */
#include "common/Utility.h"

#include "tests/support/TestContext.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Utility, HexToInt)
{
    // The result is signed, so eight F digits give -1. Longer texts lose their leading digits:
    // "123456789" keeps 23456789.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"FF", 255},
        {"ff", 255},
        {"3fF", 1023},
        {"7FFFFFFF", 0x7FFFFFFF},
        {"FFFFFFFF", -1},
        {"80000000", static_cast<std::int32_t>(0x80000000u)},
        {"123456789", 0x23456789},  // more than eight digits keeps the low 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexToInt(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(HexToInt(QByteArray(c.text)), c.value) << c.text;
    }
}

TEST(Utility, TryHexToIntAcceptsOnlyWholeHexNumbers)
{
    const struct {
        const char* text;
        bool ok;
        std::int32_t value;
    } cases[] = {
        {"E6", true, 230}, {"0a", true, 10}, {"FFFFFFFF", true, -1}, {"", false, 7},
        {"G1", false, 7},  {" 1", false, 7}, {"123456789", false, 7},
    };
    for (const auto& c : cases) {
        // Both start at 7, the value expected in the failing rows, which shows that a refused text
        // leaves the output as it was.
        std::int32_t fromText = 7;
        std::int32_t fromBytes = 7;
        EXPECT_EQ(TryHexToInt(QString::fromLatin1(c.text), fromText), c.ok) << c.text;
        EXPECT_EQ(TryHexToInt(QByteArray(c.text), fromBytes), c.ok) << c.text;
        EXPECT_EQ(fromText, c.value) << c.text;
        EXPECT_EQ(fromBytes, c.value) << c.text;
    }
}

TEST(Utility, HexDigitValueKeepsDefaultForOtherCharacters)
{
    EXPECT_EQ(HexDigitValue(QLatin1Char('0'), -1), 0);
    EXPECT_EQ(HexDigitValue(QLatin1Char('9'), -1), 9);
    EXPECT_EQ(HexDigitValue(QLatin1Char('A'), -1), 10);
    EXPECT_EQ(HexDigitValue(QLatin1Char('F'), -1), 15);
    EXPECT_EQ(HexDigitValue(QLatin1Char('G'), -1), -1);
    EXPECT_EQ(HexDigitValue(QLatin1Char(' '), 7), 7);
}

TEST(Utility, BinaryTexts)
{
    EXPECT_EQ(IntToBin(5, 4), "0101");
    EXPECT_EQ(IntToBin(0xFFFFFFFFu, 32), QString(32, QLatin1Char('1')));
    // 6 is 110 in binary, and two places keep the "10" at its end.
    EXPECT_EQ(IntToBin(6, 2), "10");  // the low bits only
    EXPECT_EQ(IntToBin(6, 0), "");
    const char* digits[] = {"0", "1", "2", "3"};
    const char* bits[] = {"00", "01", "10", "11"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DigitToBits(QLatin1String(digits[i])), QLatin1String(bits[i]));
        EXPECT_EQ(BitsToDigit(QLatin1String(bits[i])), i);
    }
    // A text that is not exactly one digit from 0 to 3 gives "00", so "12" is not read as its
    // first digit.
    for (const char* other : {"", "4", "x", "12"})
        EXPECT_EQ(DigitToBits(QLatin1String(other)), "00") << other;
    for (const char* other : {"", "1", "2", "111", "ab"})
        EXPECT_EQ(BitsToDigit(QLatin1String(other)), 0) << other;
}

TEST(Utility, TrimSpacesDropsBlanksOnly)
{
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    // Only the last space goes; the tab before it is kept and also ends the trimming.
    EXPECT_EQ(TrimSpaces("\ta b\t "), "\ta b\t");
    EXPECT_EQ(TrimSpaces("    "), "");
    EXPECT_EQ(TrimSpaces(""), "");
}

TEST(Utility, IsPrintable)
{
    // The accepted range is 32 to 255, tested on both sides of each end.
    EXPECT_FALSE(IsPrintable(QChar(31)));
    EXPECT_TRUE(IsPrintable(QChar(32)));
    EXPECT_TRUE(IsPrintable(QChar(255)));
    EXPECT_FALSE(IsPrintable(QChar(256)));
    EXPECT_FALSE(IsPrintable(QChar(0)));
}

// A reply as a label shows it: every character that prints nothing takes one place as "?"; every
// other character, 8-bit letters and the no-break space among them, is shown as it came.
TEST(Utility, PrintableReplyShowsACharacterThatPrintsNothingAsAQuestionMark)
{
    // "\x01" is closed before "427" because a hex escape would take the following digits as well.
    // The row that starts with a zero byte gives its length, 6, as it would otherwise end at that
    // byte.
    const struct {
        QString reply, shown;
    } cases[] = {
        {"XT9AB145Z20517E6A79C", "XT9AB145Z20517E6A79C"},
        {QString::fromLatin1("1\x01" "427"), "1?427"},
        {QString::fromLatin1("\x00\x1f \x7f\x80\x9f", 6), "?? ???"},
        {QString::fromLatin1("\xa0\xe9\xff~"), QString::fromLatin1("\xa0\xe9\xff~")},
        {"A\r\nB\t", "A??B?"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintableReply(c.reply), c.shown) << c.reply.toStdString();
        EXPECT_EQ(PrintableReply(c.reply).size(), c.reply.size());
    }
}

TEST(Utility, SanitizeFileName)
{
    // The zero character is joined on separately, since a plain literal would end there.
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {"site/one:two", "site_one_two"},
        {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {QString("tab\there\nand") + QChar(0) + "x", "tab_here_and_x"},
        {"plain name.vld", "plain name.vld"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SanitizeFileName(c.name), c.expected);
        // Each forbidden character is replaced by one underscore, so the length never changes.
        EXPECT_EQ(SanitizeFileName(c.name).size(), c.name.size());
    }
    EXPECT_EQ(ReplaceCharByUnderscore("a.b.c", QLatin1Char('.')), "a_b_c");
}

TEST(Utility, FileExistsWild)
{
    TestContext t;
    QFile file(t.path("docs/logo.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(FileExistsWild(t.path("docs/logo.bmp")));
    EXPECT_TRUE(FileExistsWild(t.path("docs/*.bmp")));
    EXPECT_TRUE(FileExistsWild(t.path("docs/l?go.*")));
    EXPECT_TRUE(FileExistsWild(t.path("docs")));  // any attribute: folders count too
    EXPECT_FALSE(FileExistsWild(t.path("docs/*.jpg")));
    EXPECT_FALSE(FileExistsWild(t.path("docs/missing.bmp")));
    EXPECT_FALSE(FileExistsWild(t.path("nofolder/*.bmp")));
    EXPECT_FALSE(FileExistsWild(""));
}

TEST(Utility, GetLongFileNameKeepsThePath)
{
    EXPECT_EQ(GetLongFileName("/tmp/some file.vld"), "/tmp/some file.vld");
    EXPECT_EQ(GetLongFileName(""), "");
}

TEST(Utility, FrequencyText)
{
    EXPECT_EQ(FrequencyText(0), "50Hz");
    EXPECT_EQ(FrequencyText(1), "60Hz");
    EXPECT_EQ(FrequencyText(2), "50/60Hz");
    EXPECT_EQ(FrequencyText(3), "");
    EXPECT_EQ(FrequencyText(-1), "");
}

TEST(UtilityTimer, TimerExpiresAfterItsTime)
{
    TestContext t;
    // The start is fixed, so the timer runs out at tick 1500: at 1499 it is still running, and at
    // 1500 exactly it has expired.
    t.clock.setTicks(1000);
    StartTimer();
    EXPECT_FALSE(TimerExpired(500));
    t.clock.advance(499);
    EXPECT_FALSE(TimerExpired(500));
    t.clock.advance(1);
    EXPECT_TRUE(TimerExpired(500));
    EXPECT_TRUE(TimerExpired(0));
    StartTimer();  // a restart starts again from now
    EXPECT_FALSE(TimerExpired(1));
}

TEST(UtilityTimer, TimerAndDelayAcrossTheTickWrap)
{
    TestContext t;
    // The 32-bit tick count passes zero here: 0xFFFFFF00 plus 266 gives 10. The time gone must
    // still come out as 266, so 266 has expired and 267 has not.
    t.clock.setTicks(0xFFFFFF00u);
    StartTimer();
    t.clock.advance(0x100 + 10);  // the tick count is now 10
    EXPECT_EQ(t.clock.tickCount(), 10u);
    EXPECT_TRUE(TimerExpired(0x100 + 10));
    EXPECT_FALSE(TimerExpired(0x100 + 11));

    t.clock.setTicks(0xFFFFFFF0u);
    // Elapsed time is a 64-bit count and does not wrap with the ticks, so a plain difference gives
    // the length of the delay.
    const std::uint64_t before = t.clock.elapsed();
    Delay(100);
    EXPECT_EQ(t.clock.elapsed() - before, 100u);
}

TEST(UtilityTimer, DelayLetsEventsRunAtLeastOnce)
{
    TestContext t;
    // A delay of zero or less still lasts one tick, so waiting events get a turn.
    for (int ms : {0, -5}) {
        const std::uint64_t before = t.clock.elapsed();
        Delay(ms);
        EXPECT_EQ(t.clock.elapsed() - before, 1u) << ms;
    }
    bool ran = false;
    // The event is due at 40, inside the delay of 50, so it must run while Delay is waiting.
    t.clock.schedule(40, [&] { ran = true; });
    Delay(50);
    EXPECT_TRUE(ran);
}

} // namespace
