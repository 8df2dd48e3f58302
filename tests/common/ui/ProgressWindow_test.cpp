/*
 * Drives the status form through whole operations and reads back its gauge, label, size and the
 * windows it blocks. An operation sets its stage, then the stage's total, then shows a text and
 * reports steps, and closing ends it. The gauge's position depends on all of these calls together.
 * Later tests check that the form resizes for long texts and follows the language.
 */
#include "common/ui/ProgressWindow.h"

#include "tests/support/LabelFit.h"
#include "tests/support/TestContext.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(StatusForm, StagedOperationDrivesTheGauge)
{
    TestContext t;
    TStatusForm form;
    EXPECT_FALSE(form.isVisible());
    form.SetStage(3, 1);
    form.SetStageTotal(2);
    form.ShowStatus("Connecting to the logger");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.LabelInfo->text(), "Connecting to the logger");
    EXPECT_EQ(form.LabelInfo->textFormat(), Qt::PlainText);
    form.UpdateStageProgress(1);
    // Each of the 3 stages owns a third of the gauge; step 1 of 2 in stage 1 is (0 + 1/2) / 3 =
    // 16.67%, shown rounded as 17.
    EXPECT_EQ(form.GaugeProgress->value(), 17);  // 16.67
    form.SetStage(3, 2);
    // Entering stage 2 does not move the gauge by itself; the next step does, to (1 + 1/2) / 3 =
    // 50%.
    EXPECT_EQ(form.GaugeProgress->value(), 17);
    form.UpdateStageProgress(1);
    EXPECT_EQ(form.GaugeProgress->value(), 50);

    // With a total of zero there is no fraction to work out, so the step leaves the gauge where it
    // was.
    form.SetStageTotal(0);
    form.UpdateStageProgress(1);
    EXPECT_EQ(form.GaugeProgress->value(), 50);

    form.SetStage(3, 1);  // a new operation starts from 0
    EXPECT_EQ(form.GaugeProgress->value(), 0);
    EXPECT_EQ(form.Stage(), 1);
    EXPECT_EQ(form.StageCount(), 3);
}

TEST(StatusForm, StepProgressShowsEveryPosition)
{
    TestContext t;
    TStatusForm form;
    std::vector<int> shown;
    QObject::connect(form.GaugeProgress, &QProgressBar::valueChanged,
                     [&](int value) { shown.push_back(value); });
    form.StepProgress(10, 14);
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 13, 14}));
    EXPECT_EQ(form.GaugeProgress->value(), 14);
    // A start beyond the end moves nothing, so the gauge doesn't run backwards or jump to 20.
    form.StepProgress(20, 15);
    EXPECT_EQ(form.GaugeProgress->value(), 14);
}

TEST(StatusForm, ClosingFillsTheGaugeFromSixUp)
{
    TestContext t;
    // Pairs of the position before closing and the one after: 5 stays at 5, while 6 already fills
    // to 100.
    for (const auto& [from, ends] : {std::pair{5, 5}, std::pair{6, 100}, std::pair{60, 100}}) {
        TStatusForm form;
        form.ShowStatus("Reading");
        form.StepProgress(from, from);
        form.CloseStatus();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.GaugeProgress->value(), ends) << from;
    }
}

TEST(StatusForm, DisablesTheRegisteredWindowsWhileShown)
{
    TestContext t;
    QWidget mainWindow, setup, about;
    TStatusForm form;
    // The false keeps this window disabled after CloseStatus; the windows added without it are
    // enabled again.
    form.addBlockedWindow(&mainWindow, false);
    form.addBlockedWindow(&setup);
    {
        QWidget gone;
        form.addBlockedWindow(&gone);  // a window that closed meanwhile is skipped
    }
    form.addBlockedWindow(&about);
    form.ShowStatus("Writing setup");
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_FALSE(setup.isEnabled());
    EXPECT_FALSE(about.isEnabled());
    // A new text while the form is shown must not block the windows a second time, as a single
    // CloseStatus has to release them.
    form.ShowStatus("Verifying");
    form.CloseStatus();
    EXPECT_FALSE(mainWindow.isEnabled());  // the operation that showed the progress enables it
    EXPECT_TRUE(setup.isEnabled());
    EXPECT_TRUE(about.isEnabled());
}

TEST(StatusForm, ServesAsTheContextsProgress)
{
    TestContext t;
    TStatusForm form;
    IProgressService& progress = form;
    progress.setStage(2, 2);
    progress.setStageTotal(4);
    progress.showStatus("Downloading");
    progress.updateStageProgress(2);
    // Stage 2 of 2 at step 2 of 4 is (1 + 2/4) / 2 = 75%, so calls through the interface reach the
    // same gauge.
    EXPECT_EQ(form.GaugePosition(), 75);
    progress.closeStatus();
    EXPECT_FALSE(form.isVisible());
}

} // namespace

#include "common/Translation.h"
#include "common/ui/TranslateWidgets.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace {

TEST(StatusForm, ALongStageTextWrapsAndTheWindowGrowsForIt)
{
    TestContext t;
    TStatusForm form;
    form.ShowStatus("Reading");
    // Lets the pending layout work run, so that the height measured is the settled one.
    QCoreApplication::processEvents();
    const int oneLine = form.height();
    // The French stage text is longer than the window is wide.
    const QString stage = QString::fromUtf8("Vérification des informations de configuration dans l'enregistreur");
    form.ShowStatus(stage);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.LabelInfo->text(), stage);
    EXPECT_TRUE(ShownWhole(form.LabelInfo));
    EXPECT_GT(form.height(), oneLine);
    EXPECT_EQ(form.width(), 420);
    // The gauge's geometry is relative to the group box, so it is moved by the box's position
    // before being compared with the form's rectangle.
    EXPECT_TRUE(form.rect().contains(form.GaugeProgress->geometry().translated(form.GroupBox->pos())));
    // A short text again: the window shrinks back.
    form.ShowStatus("Reading");
    QCoreApplication::processEvents();
    EXPECT_EQ(form.height(), oneLine);
    form.CloseStatus();
}

TEST(StatusForm, FixedTextsFollowTheLanguage)
{
    TestContext t;
    // Set before the form is built, because its constructor already shows the texts in this
    // language.
    t.context.LanguageCode = 3;
    TStatusForm form;
    EXPECT_EQ(form.windowTitle(), "Status");
    EXPECT_EQ(form.GroupBox->title(), "Aktueller Vorgang");
    t.context.LanguageCode = 1;
    // Changing the code does not touch a form that exists; this call retranslates it, here from
    // German texts to French ones.
    TranslateComponentTree(&form);
    EXPECT_EQ(form.GroupBox->title(), QString::fromUtf8("Opération en cours"));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("État"));
}

} // namespace
