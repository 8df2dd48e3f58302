/*
 * Checks that Translate puts the product name in for both upper-case PROGRAM_NAME marks of a text
 * under language codes 0 and 2, and that ReplaceProgramName, too, leaves other spellings as they
 * are.
 */
#include "app/uTranslate.h"

#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

namespace {

TEST(Translate, ReplacesTheProgramNamePlaceholder)
{
    TestContext t;
    for (int language : {0, 2}) {
        t.context.LanguageCode = language;
        EXPECT_EQ(Translate("PROGRAM_NAME and PROGRAM_NAME"), "Quorvane 2009 and Quorvane 2009");
        EXPECT_EQ(Translate("program_name stays"), "program_name stays");
        EXPECT_EQ(Translate("Plain text"), "Plain text");
    }
    EXPECT_EQ(ReplaceProgramName("About PROGRAM_NAME"), "About Quorvane 2009");
    EXPECT_EQ(ReplaceProgramName("Program_Name"), "Program_Name");
}

} // namespace
