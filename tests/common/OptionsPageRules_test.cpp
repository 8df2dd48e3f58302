/*
 * Checks the rules behind the options pages without opening a page: tolerance labels, tolerances
 * that follow the nominal value, the single default e-mail account, port and power factor
 * conversion, and named colours. Most tests run a table of inputs and expected results through one
 * function. The account test instead follows one copy through load, setDefault and a second load,
 * where each step builds on the one before.
 */
#include "common/OptionsPageRules.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(OptionsPageRules, TolerancePercentLabels)
{
    // Labels are rounded to half a percent by doubling, rounding and halving: 230 to 240 is 4.35
    // %, doubled 8.7, rounded 9, shown as 4.5.
    struct Case {
        int nominal, tolerance;
        const char* label;
    } cases[] = {
        {230, 240, "4.5"}, {230, 220, "-4.5"}, {110, 120, "9"},   {110, 100, "-9"},  {48, 52, "8.5"},
        {48, 42, "-12.5"}, {250, 251, "0.5"},  {250, 220, "-12"}, {215, 240, "11.5"}, {215, 214, "-0.5"},
        {600, 600, "0"},   {230, 230, "0"},
        {1000, 999, "0"},  // -0.2 rounds to nothing: never "-0"
        {400, 401, "0"},   // doubled 0.5 goes to the even 0, not away from zero
        {400, 403, "1"},   // doubled 1.5 goes to the even 2
        {1, 3000, "2.999E+05"},  // four significant digits at most
    };
    for (const Case& c : cases)
        EXPECT_EQ(TolerancePercentText(c.nominal, c.tolerance), QString::fromLatin1(c.label))
            << c.nominal << " " << c.tolerance;
}

TEST(OptionsPageRules, TolerancePercentUsesTheLocalesSeparator)
{
    // Keeps the current default locale. The default holds for the whole process, so it must be put
    // back or later tests would see decimal commas.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TolerancePercentText(230, 240), "4,5");
    EXPECT_EQ(TolerancePercentText(48, 42), "-12,5");
    QLocale::setDefault(before);
}

TEST(OptionsPageRules, NominalChangeMovesOnlyTolerancesOnTheWrongSide)
{
    // A tolerance on the wrong side moves to one step beyond the nominal value: at 250 an upper
    // 240 becomes 251, and at 215 a lower 220 becomes 214. The upper one stops at the maximum, as
    // with 600 of 600, and one equal to the nominal value stays.
    struct Case {
        int nominal, maximum, upper, lower, upperAfter, lowerAfter;
    } cases[] = {
        {250, 600, 240, 220, 251, 220}, {215, 600, 240, 220, 240, 214}, {600, 600, 590, 550, 600, 550},
        {230, 600, 230, 220, 230, 220}, {1, 600, 0, 5, 2, 0},           {3000, 3000, 10, 2999, 3000, 2999},
    };
    for (const Case& c : cases) {
        int upper = c.upper, lower = c.lower;
        ApplyNominalChange(c.nominal, c.maximum, upper, lower);
        EXPECT_EQ(upper, c.upperAfter) << c.nominal;
        EXPECT_EQ(lower, c.lowerAfter) << c.nominal;
    }
}

TEST(OptionsPageRules, OneDefaultAccount)
{
    std::array<TEmailAccount, 3> stored;
    stored[0].AccountName = "Office";
    stored[0].AccountAsDefault = true;
    stored[1].AccountName = "Field";
    // A second default flag in the stored data: load keeps the first one and clears this one.
    stored[2].AccountAsDefault = true;
    TEmailAccountsCopy copy;
    copy.load(stored);
    // Account numbers count from 1, while accounts() is indexed from 0. The number 0 means that no
    // account is the default.
    EXPECT_EQ(copy.defaultAccount(), 1);
    EXPECT_FALSE(copy.accounts()[2].AccountAsDefault);
    EXPECT_EQ(copy.itemText(1), "Account 1 - Office (Default)");
    EXPECT_EQ(copy.itemText(3), "Account 3 - ");
    copy.setDefault(2);
    EXPECT_EQ(copy.defaultAccount(), 2);
    EXPECT_EQ(copy.itemText(1), "Account 1 - Office");
    EXPECT_EQ(copy.itemText(2), "Account 2 - Field (Default)");

    stored[0].AccountAsDefault = stored[2].AccountAsDefault = false;
    copy.load(stored);
    EXPECT_EQ(copy.defaultAccount(), 0);
}

TEST(OptionsPageRules, SMTPPortText)
{
    // Only the form of the number is checked, not its range, so -5 is accepted. A number too large
    // for an int is refused, not wrapped.
    struct Case {
        const char* text;
        bool ok;
        int port;
    } cases[] = {{"25", true, 25},   {"-5", true, -5},  {" 587 ", true, 587}, {"abc", false, 0},
                 {"", false, 0},     {"2 5", false, 0}, {"25x", false, 0},    {"99999999999", false, 0}};
    for (const Case& c : cases) {
        int port = 0;
        EXPECT_EQ(ParseSMTPPort(QString::fromLatin1(c.text), port), c.ok) << c.text;
        // The port is compared only after success; its value after a failure is left open.
        if (c.ok) {
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(OptionsPageRules, PowerFactorRoundTrips)
{
    EXPECT_DOUBLE_EQ(PowerFactorShown(29), 0.29);
    EXPECT_EQ(PowerFactorStored(0.29), 29);
    // Stored values are hundredths. 0.29 * 100 falls just below 29 in a double, so cutting off
    // instead of rounding would store 28.
    for (int stored : {0, 1, 29, 57, 95, 100, 123})
        EXPECT_EQ(PowerFactorStored(PowerFactorShown(stored)), stored) << stored;
    EXPECT_EQ(PowerFactorStored(0.125), 12);  // halves go to even
    EXPECT_EQ(PowerFactorStored(-1), 0);
}

TEST(OptionsPageRules, NamedColoursIncludeTheExtraAndSystemColours)
{
    const QList<TColourEntry>& colours = NamedColours();
    // Red is the lowest byte: 33023 is 0x0080FF, red 255 and green 128.
    const int orange = NamedColourIndex(33023);
    const int brown = NamedColourIndex(16512);
    // Must stop the test here, since an index of -1 would be out of range for at() below.
    ASSERT_GE(orange, 0);
    ASSERT_GE(brown, 0);
    EXPECT_EQ(colours.at(orange).name, "Orange");
    EXPECT_EQ(colours.at(brown).name, "Brown");
    EXPECT_EQ(colours.at(NamedColourIndex(0x0000FF)).name, "Red");
    EXPECT_EQ(colours.at(NamedColourIndex(static_cast<TColor>(0x8000000F))).name, "Button Face");
    EXPECT_EQ(colours.at(NamedColourIndex(static_cast<TColor>(0x8000001E))).name, "Menu Bar");
    EXPECT_EQ(NamedColourIndex(0x00123456), -1);
}
