/*
 * Checks two readers that look for a key at the start of a line and hand back the rest as text or
 * as a whole number. They return whether the key was found, and the caller's variable changes only
 * when it was.
 */
#include "common/TaggedLine.h"

#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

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
    // A known value is put back so that the two failed matches can be seen to leave it alone.
    text = QStringLiteral("unchanged");
    EXPECT_FALSE(GetTaggedString(QStringLiteral("LoggerName="), QStringLiteral("loggername=X"), text));
    EXPECT_FALSE(GetTaggedString(QStringLiteral("Name="), QStringLiteral("LoggerName=X"), text));
    EXPECT_EQ(text, QStringLiteral("unchanged"));

    std::int32_t number = -7;
    EXPECT_TRUE(GetTaggedInteger(QStringLiteral("LoggerType="), QStringLiteral("LoggerType=20"), number));
    EXPECT_EQ(number, 20);
    EXPECT_TRUE(GetTaggedInteger(QStringLiteral("N="), QStringLiteral("N=2.5"), number));
    EXPECT_EQ(number, 2);  // halves go to the even neighbour
    // A comma works as a decimal mark too. 3.5 goes to 4 and 2.5 to 2, both even.
    EXPECT_TRUE(GetTaggedInteger(QStringLiteral("N="), QStringLiteral("N=3,5"), number));
    EXPECT_EQ(number, 4);
    EXPECT_FALSE(GetTaggedInteger(QStringLiteral("N="), QStringLiteral("XN=3"), number));
    EXPECT_EQ(number, 4);
}
