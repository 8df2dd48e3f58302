#include "common/Messages.h"

#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageDialog, RoutesToTheMessageService)
{
    TestContext t;
    t.messages.expect("Saved").expect("Overwrite?", MsgResult::No);
    ShowMessageDlg("Saved");
    EXPECT_EQ(MessageDlgEx("Overwrite?", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    ASSERT_EQ(t.messages.shown().size(), 2u);
    EXPECT_EQ(t.messages.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(t.messages.shown()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(t.messages.shown()[1].icon, MsgIcon::Question);
    EXPECT_EQ(t.messages.shown()[1].buttons, MsgButtons::YesNo);
}

TEST(MessageDialog, WithoutAServiceAnswersLikeAClosedDialog)
{
    TestContext t;
    t.context.messages = nullptr;
    ShowMessageDlg("nobody sees this");
    EXPECT_EQ(MessageDlgEx("x", MsgIcon::Warning, MsgButtons::OK), MsgResult::OK);
    EXPECT_EQ(MessageDlgEx("x", MsgIcon::Question, MsgButtons::YesNo), MsgResult::Cancel);
    EXPECT_EQ(MessageDlgEx("x", MsgIcon::Question, MsgButtons::YesNoCancel), MsgResult::Cancel);
}

} // namespace
