/*
 * Checks how message texts wrap and how message boxes are answered. The wrapping test lays the
 * prepared text out with Qt at several widths and looks at each line start that falls inside the
 * path. The dialog tests go through the message service of the test context, first with queued
 * answers and then with no service at all.
 */
#include "common/Messages.h"

#include "tests/support/TestContext.h"

#include <QFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Where Qt's word wrap starts each line after the first of `text` at `width` pixels.
QList<int> lineStarts(const QString& text, int width)
{
    QTextLayout layout(text, QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine, because it decides where this line
        // ends and the next one starts.
        line.setLineWidth(width);
        if (line.textStart() > 0)
            starts << line.textStart();
    }
    layout.endLayout();
    return starts;
}

TEST(MessageText, APathBreaksOnlyAfterASeparator)
{
    const QString path = "/home/pat-jones/Documents/Quorvane/site-one_(copy).vld";
    const QString text = "The file " + path + " could not be read - please check it.";
    const QString shown = KeepPathsWhole(text);
    const qsizetype first = shown.indexOf("/home");
    // One past the end of the path: 4 is the length of ".vld".
    const qsizetype last = shown.indexOf(".vld") + 4;
    for (int width : {60, 90, 120, 180, 260}) {
        SCOPED_TRACE(width);
        const QList<int> starts = lineStarts(shown, width);
        EXPECT_FALSE(starts.isEmpty());
        for (int start : starts) {
            // A break right before or right after the path is allowed; only breaks inside it are
            // judged.
            if (start <= first || start >= last)
                continue;
            // Steps back over zero-width spaces and word joiners to the last visible character
            // before the break.
            qsizetype before = start - 1;
            while (before > 0 && (shown.at(before) == QChar(0x200B) || shown.at(before) == QChar(0x2060)))
                --before;
            EXPECT_EQ(shown.at(before), QChar('/')) << shown.mid(start, 12).toStdString();
        }
    }
    // Words that are no path, and the words around a path, are left as they are.
    EXPECT_EQ(KeepPathsWhole("a - b </b> x/y"), "a - b </b> x/y");
    // Taking the two invisible characters out must give back the original text, so nothing else
    // was changed.
    EXPECT_EQ(KeepPathsWhole(text).remove(QChar(0x200B)).remove(QChar(0x2060)), text);
    // Two backslashes give two places to break; the hyphen gives none.
    EXPECT_EQ(KeepPathsWhole("\"C:\\Data\\a-b.vld\"").count(QChar(0x200B)), 2);
}

TEST(MessageDialog, RoutesToTheMessageService)
{
    TestContext t;
    // Answers are used up in the order they are queued, so the second message is the one that gets
    // No.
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
    // Cancel comes back although YesNo offers no such button, so callers must not take every
    // answer but No for a Yes.
    EXPECT_EQ(MessageDlgEx("x", MsgIcon::Question, MsgButtons::YesNo), MsgResult::Cancel);
    EXPECT_EQ(MessageDlgEx("x", MsgIcon::Question, MsgButtons::YesNoCancel), MsgResult::Cancel);
}

} // namespace
