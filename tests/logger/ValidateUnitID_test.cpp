/*
 * Checks the serial-number validator from both sides: identities it must accept in silence, and
 * texts it must refuse with a warning. Both tests run through a table. Accepting means a true
 * result and no message; refusing means false and exactly one warning with an OK button. Each
 * refusal gets a TestContext of its own, so the message count starts afresh for every case.
 */
#include "logger/ValidateUnitID.h"

#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

TEST(ValidateUnitID, AcceptsEveryExampleIDOfTheModelTable)
{
    TestContext t;
    const char* accepted[] = {
        "VA3AFF45010427E6B4FF", "VA6AFF15021893F0C1FF", "VA6BBE25031A07E6C3FF", "XV6AFF3602204E7862FF",
        "XV8AFF25051862E6D8FF", "VI5AFF45040C15E6B9FF", "VI5AFF36040D027860FF", "XT9AB145Z20517E6A79C",
        "XTCAC415U3A0F1E6F20B", "XT9BB645Z40187E6A2A0", "XTCB0E36E4B3E9781318", "XD6AD925E7039230E4EA",
        "XCS1FF4516B2D40AA4FF", "XCT1D32505C2E00AE8CF", "XCR1D315E5D0110AE8CF", "XCT0A936E5F3B805B0C2",
        "XCN2E455Z6A01714F0F9", "XMEAD145J0615BE6C8F6", "XM2AD72560817AE6B4FF", "XM2BF03610918D786AFF",
        "XSG1C41500318A0AD7CB", "XSGVB215Z0318AE6A9BF", "XSI3C845E0A2C414D0DA", "XSIVAE45Z0A2C4E6A4B3",
        "XSH1D81500823F0AE1DE", "XSH1E31500823F64DAD5", "XSH0AF36E0B41705B8C0", "XSHUBB36E0B41732A6B2",
        // The prefix shared by two models is accepted whatever its fourth character.
        "VA6CFF4500F055E6B0FF",
        // The serial-number field takes codes up to "{".
        "XCS1FF4516B{D40AA4FF",
    };
    for (const char* id : accepted)
        EXPECT_TRUE(ValidateUnitID(QString::fromLatin1(id))) << id;
    // Checked once after the loop, so a message from any ID in the table fails here, though
    // without naming the ID.
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST(ValidateUnitID, RefusesWithTheMessageOfTheCase)
{
    struct Case {
        const char* id;
        const char* message;
    };
    // A message may be only the telling part of the full text. The "|" case marks the upper limit
    // of the 12th character: its code follows directly on "{", which the accepted table holds at
    // that same position.
    const Case cases[] = {
        {"VA1AFF45000912E6A8FF", "an Pellmor Varilog V1-16, which cannot be used with this version of "
                                 "Quorvane.  Please contact Pellmor Ltd. to obtain V2.5.3 of Quorvane, which "
                                 "is compatible with the V1-16."},
        {"XPQAB045Z0D022E6B0B0", "Varilog PQ-1, which cannot be used with this version of Quorvane.  Please "
                                 "ensure that you are using the latest version"},
        {"XPQBB045Z0F044E6B0B0", "Varilog PQ-2, which"},
        {"XPQCB045Z0F044E6B0B0", "Varilog PQ-3, which"},
        {"XMTAB045J0C011E6B0F0", "returned an unknown Serial Number."},
        {"XVRAB045Z0E033E6B0B0", "returned an unknown Serial Number."},
        {"XZZAB045Z0E033E6B0B0", "returned an unknown Serial Number."},
        {"xt9aB145Z20517E6A79C", "for more information.\r\n\r\n[xt9aB145Z20517E6A79C]"},
        {"XT9AB145Z2051", "corrupted Serial Number.  Please check your connection and try again."},
        {"XT9AB145Z20|17E6A79C", "[XT9AB145Z20|17E6A79C]"},
        {"", "corrupted Serial Number"},
    };
    for (const Case& c : cases) {
        TestContext t;
        t.messages.expect(QString::fromLatin1(c.message));
        EXPECT_FALSE(ValidateUnitID(QString::fromLatin1(c.id))) << c.id;
        // Stops the test here when the count is wrong, because last() below needs a recorded
        // message.
        ASSERT_EQ(t.messages.shown().size(), 1u) << c.id;
        EXPECT_EQ(t.messages.last().icon, MsgIcon::Warning);
        EXPECT_EQ(t.messages.last().buttons, MsgButtons::OK);
    }
}
