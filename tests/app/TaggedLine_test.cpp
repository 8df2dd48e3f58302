/*
 * Checks that float parsing accepts a point or a comma as decimal separator under either default
 * locale, and that a tagged line yields its value only when the key opens the line. Each test
 * creates a TestContext first. The comma-locale test then puts a LocaleScope on top, so the scope
 * is destroyed first and the locale goes back before the context ends.
 */
#include "app/TaggedLine.h"

#include "tests/support/TestContext.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Switches the default locale for one test and restores the pinned one afterwards.
class LocaleScope {
public:
    // The member initialiser runs before the body, so m_saved copies the default in force before
    // setDefault replaces it.
    explicit LocaleScope(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

struct NumberCase {
    const char* text;
    float value;
};

} // namespace

TEST(StrToFloatTolerant, ReadsEitherSeparatorOnAPointLocale)
{
    TestContext test;
    // With both separators present the comma only groups: "1,234.56" gives 1234.56, while the lone
    // comma in "230,1" marks the decimals. EXPECT_FLOAT_EQ tolerates 4 ULPs, so the long
    // 230.100006103516 matches 230.1f.
    const NumberCase cases[] = {
        {"", 0.0f},          {"230.1", 230.1f},   {"230,1", 230.1f},   {"-5.5", -5.5f},
        {" 12.5 ", 12.5f},   {"1E-6", 1e-6f},     {"1,234.56", 1234.56f}, {"0", 0.0f},
        {"230.100006103516", 230.1f},
    };
    for (const NumberCase& c : cases)
        EXPECT_FLOAT_EQ(StrToFloatTolerant(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(SystemDecimalSeparator(), QStringLiteral("."));
}

TEST(StrToFloatTolerant, ReadsEitherSeparatorOnACommaLocale)
{
    TestContext test;
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SystemDecimalSeparator(), QStringLiteral(","));
    EXPECT_FLOAT_EQ(StrToFloatTolerant(QStringLiteral("1,234.56")), 1234.56f);
    EXPECT_FLOAT_EQ(StrToFloatTolerant(QStringLiteral("12.5")), 12.5f);
    EXPECT_FLOAT_EQ(StrToFloatTolerant(QStringLiteral("230,1")), 230.1f);
}

TEST(StrToFloatTolerant, UnreadableTextShowsTheMessageAndGivesZero)
{
    TestContext test;
    test.messages.expect(QStringLiteral("An error occurred while trying to convert the Number \""));
    EXPECT_EQ(StrToFloatTolerant(QStringLiteral("abc")), 0.0f);
    EXPECT_TRUE(test.messages.allAnswered());

    // Starts at 1 so that the zero below proves the failed call wrote it. The message count stays
    // 1, from "abc" alone: the Try variant reports through its result and shows nothing.
    float value = 1;
    QString cleaned;
    EXPECT_FALSE(TryStrToFloatTolerant(QStringLiteral("inf"), value, &cleaned));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(test.messages.shown().size(), 1u);
}

TEST(TaggedLine, ReadsKeysAtTheStartOfTheLineOnly)
{
    TestContext test;
    QString text = QStringLiteral("unchanged");
    EXPECT_TRUE(GetTaggedString(QStringLiteral("LoggerName="), QStringLiteral("LoggerName=  VL 3  "), text));
    EXPECT_EQ(text, QStringLiteral("VL 3"));
    EXPECT_TRUE(GetTaggedString(QStringLiteral("LoggerName="), QStringLiteral("  LoggerName=X"), text));
    EXPECT_EQ(text, QStringLiteral("X"));
    EXPECT_TRUE(GetTaggedString(QStringLiteral("LoggerName="), QStringLiteral("LoggerName="), text));
    EXPECT_EQ(text, QString());
    // Set again because the empty value above cleared it; the two failed lookups, wrong case and
    // key in mid-line, must leave it alone.
    text = QStringLiteral("unchanged");
    EXPECT_FALSE(GetTaggedString(QStringLiteral("LoggerName="), QStringLiteral("loggername=X"), text));
    EXPECT_FALSE(GetTaggedString(QStringLiteral("Name="), QStringLiteral("LoggerName=X"), text));
    EXPECT_EQ(text, QStringLiteral("unchanged"));

    std::int32_t number = -7;
    EXPECT_TRUE(GetTaggedInteger(QStringLiteral("LoggerType="), QStringLiteral("LoggerType=20"), number));
    EXPECT_EQ(number, 20);
    EXPECT_TRUE(GetTaggedInteger(QStringLiteral("N="), QStringLiteral("N=2.5"), number));
    EXPECT_EQ(number, 2);  // halves go to the even neighbour
    EXPECT_TRUE(GetTaggedInteger(QStringLiteral("N="), QStringLiteral("N=3,5"), number));
    EXPECT_EQ(number, 4);
    EXPECT_FALSE(GetTaggedInteger(QStringLiteral("N="), QStringLiteral("XN=3"), number));
    EXPECT_EQ(number, 4);
}
