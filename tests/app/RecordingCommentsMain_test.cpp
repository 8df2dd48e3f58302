// The comments of a recording opened in the main window as the program builds it, put on through
// the commands a user finds on the recording window's toolbars.
#include "app/MainWindow.h"
#include "logger/Varilogger.h"
#include "viewer/ui/RecordingWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/viewer/ViewerFixtures.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class RecordingCommentsMainTest : public ::testing::Test {
protected:
    void SetUp() override { WriteQuietStart(t.context.UserDir, t.context.DocsDir); }
    void TearDown() override { program.reset(); }

    // Opens the recording through a real file, as File > Open would, and shows its Data List tab
    // as a click on the tab does.
    TFormChild& openAtTheDataList(std::unique_ptr<TVarilog> recording)
    {
        program = std::make_unique<ProgramWindows>(t);
        const QString path = t.path(QStringLiteral("site.vld"));
        EXPECT_TRUE(recording->SaveToFile(path));
        program->main().OpenDataFile(path);
        QApplication::processEvents();
        auto* child = qobject_cast<TFormChild*>(program->main().ActiveRecordingChild());
        EXPECT_NE(child, nullptr);
        QTabBar* tabs = child->pgcMain->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(ChildTab::DataList)).center());
        EXPECT_EQ(child->CurrentTab(), ChildTab::DataList);
        // The toolbars lay themselves out to the window's width as the event loop runs.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        return *child;
    }

    TestContext t;
    std::unique_ptr<ProgramWindows> program;
};

// The buttons of a toolbar in their order, with what a user reads on each: its caption, or its
// tooltip where the row is too narrow for captions.
QList<std::pair<QString, QToolButton*>> buttonsOf(QToolBar* toolbar)
{
    QList<std::pair<QString, QToolButton*>> buttons;
    for (QAction* action : toolbar->actions()) {
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
        if (button && button->isVisible())
            buttons.append({button->toolButtonStyle() == Qt::ToolButtonIconOnly ? button->toolTip() : button->text(), button});
    }
    return buttons;
}

} // namespace

// "Comment any Anomalous Readings outisde Tolerances on Graph" stands beside "Add Comment" on the
// data list's toolbar. Clicked there, its question answered No leaves the comments alone; Yes
// marks the reading outside the tolerance and empties the other comments.
TEST_F(RecordingCommentsMainTest, TheAnomalyCommandStandsBesideAddCommentOnTheDataList)
{
    using namespace ViewerFixtures;
    auto recording = makeRecording(SingleVoltage, 5, [](int, int i) { return i == 4 ? 200.0f : 230.0f; });
    recording->Comments.Set(1, QStringLiteral("mine"));
    TFormChild& child = openAtTheDataList(std::move(recording));
    auto* toolbar = child.findChild<QToolBar*>(QStringLiteral("tbDataList"));
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(toolbar->isVisible());
    const auto buttons = buttonsOf(toolbar);
    qsizetype addComment = -1;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i].first == QLatin1String("Add Comment"))
            addComment = i;
    ASSERT_GE(addComment, 0) << "Add Comment on the data list";
    ASSERT_LT(addComment + 1, buttons.size()) << "a command beside it";
    EXPECT_EQ(buttons[addComment + 1].first, "Comment any Anomalous Readings outisde Tolerances on Graph");
    QToolButton* anomalies = buttons[addComment + 1].second;
    EXPECT_FALSE(anomalies->icon().isNull()) << "with its picture";

    {
        user::Answers answers;
        answers.message("Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?",
                        MsgButtons::No);
        ASSERT_TRUE(user::click(anomalies));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    }
    EXPECT_EQ(child.Recording->Comments[1], QStringLiteral("mine"));
    EXPECT_EQ(child.Recording->Comments[5], QString());
    EXPECT_FALSE(child.Recording->Modified);

    {
        user::Answers answers;
        answers.message("Please note that this will delete any Graph Comments you have added.", MsgButtons::Yes);
        ASSERT_TRUE(user::click(anomalies));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    }
    EXPECT_EQ(child.Recording->Comments[1], QString());
    EXPECT_EQ(child.Recording->Comments[5], QStringLiteral("Anomalous Value"));
    EXPECT_TRUE(child.Recording->Modified);
}
