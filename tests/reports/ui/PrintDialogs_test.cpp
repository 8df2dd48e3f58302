/*
 * Drives the print dialogs with clicks, keys and triggered actions, and checks their widgets,
 * their results and the settings they leave behind. Every test builds a TestContext first; its
 * settings are what a dialog reads when it is shown and writes when it ends. Where a SampleReport
 * is alive, its Paper tells whether the stored size reached the reports: 0 gives A4, 1 gives
 * Letter, and -1 means that no size has been chosen yet.
 */
#include "common/SystemSettings.h"
#include "common/ui/ScreenFit.h"
#include "reports/ui/PaperSizeDialog.h"
#include "reports/ui/PrintingMessage.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "reports/ui/ReportStartup.h"
#include "tests/support/SampleReport.h"
#include "tests/support/TestContext.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

// Not the opposite of actionsDisabled(): with just one of the two actions enabled both functions
// return false, so either expectation fails when the actions get out of step.
bool actionsEnabled(const TDialogPrintouts& d) { return d.tbiPrint->isEnabled() && d.tbiPrintPreview->isEnabled(); }
bool actionsDisabled(const TDialogPrintouts& d) { return !d.tbiPrint->isEnabled() && !d.tbiPrintPreview->isEnabled(); }

}  // namespace

TEST(DialogPrintouts, ShowingUnticksTheReportsAndPresetsTheColourChoice)
{
    TestContext ctx;
    TDialogPrintouts dlg;
    // Both are set before the dialog is shown, so that show() has a tick to clear and a radio
    // choice to leave alone.
    dlg.radioSelected->setChecked(true);
    dlg.chkDuration->setChecked(true);

    ctx.settings.PrintOutOfToleranceValuesInRedDontAsk = true;
    ctx.settings.PrintOutOfToleranceValuesInRed = true;
    dlg.show();
    for (QCheckBox* box : dlg.reportBoxes())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(actionsDisabled(dlg));
    EXPECT_TRUE(dlg.chkOutOfToleranceInRedDontAsk->isChecked());
    EXPECT_TRUE(dlg.chkOutOfToleranceInRed->isChecked());
    EXPECT_FALSE(dlg.chkOutOfToleranceInRed->isEnabled());
    EXPECT_TRUE(dlg.radioSelected->isChecked());  // the radio choice survives
    dlg.hide();

    // Only the DontAsk setting changes. The colour setting was true, yet the box opens unticked:
    // the stored colour is taken over only while DontAsk is on.
    ctx.settings.PrintOutOfToleranceValuesInRedDontAsk = false;
    dlg.show();
    EXPECT_FALSE(dlg.chkOutOfToleranceInRedDontAsk->isChecked());
    EXPECT_FALSE(dlg.chkOutOfToleranceInRed->isChecked());
    EXPECT_TRUE(dlg.chkOutOfToleranceInRed->isEnabled());
}

TEST(DialogPrintouts, FitsAShortScreenAndScrollsToTheLastReport)
{
    TestContext ctx;
    TDialogPrintouts dlg;
    dlg.show();
    const int full = dlg.height();

    // A screen shorter than the panels at their smallest, as a 1366 x 768 one is for them.
    const int available = dlg.grpOptions->minimumSizeHint().height() - 150;
    // The rectangle is passed in, so the outcome does not hang on the real screen. It is 150
    // pixels lower than the options panel's smallest height, so the panel cannot fit whole and has
    // to scroll.
    ScreenFit::fitInto(dlg, QRect(0, 0, 1366, available));
    // Layout and resize events may still be queued; they have to run before the sizes below are
    // read.
    QCoreApplication::processEvents();
    EXPECT_LT(dlg.height(), full);
    EXPECT_LE(dlg.height(), available);
    EXPECT_TRUE(dlg.tbiExit->isVisible());
    EXPECT_TRUE(dlg.scrollOptions->verticalScrollBar()->isVisible());
    dlg.scrollOptions->ensureWidgetVisible(dlg.chkEnergy);
    // A widget scrolled wholly out of the viewport has an empty visible region, so this proves
    // that the box was really brought into view.
    EXPECT_FALSE(dlg.chkEnergy->visibleRegion().isEmpty());
    // The vertical scroll bar must not take its width from the panel.
    EXPECT_GE(dlg.grpOptions->width(), dlg.grpOptions->sizeHint().width());
}

TEST(DialogPrintouts, LabelsToggleTheirBoxesAndTheBoxesDriveTheActions)
{
    TestContext ctx;
    TDialogPrintouts dlg;
    dlg.show();
    QTest::mouseClick(dlg.lblPower, Qt::LeftButton);
    EXPECT_TRUE(dlg.chkPower->isChecked());
    EXPECT_TRUE(actionsEnabled(dlg));
    QTest::mouseClick(dlg.lblPower, Qt::LeftButton);
    EXPECT_FALSE(dlg.chkPower->isChecked());
    EXPECT_TRUE(actionsDisabled(dlg));

    dlg.chkDataList->setChecked(true);  // by code, as the user would
    EXPECT_TRUE(actionsEnabled(dlg));
    // With two reports ticked, unticking one must leave the actions enabled; they go off only with
    // the last tick.
    dlg.chkEnergy->click();
    dlg.chkDataList->setChecked(false);
    EXPECT_TRUE(actionsEnabled(dlg));
    dlg.chkEnergy->click();
    EXPECT_TRUE(actionsDisabled(dlg));

    // A disabled report cannot be ticked through its label.
    dlg.chkUnbalance->setEnabled(false);
    QTest::mouseClick(dlg.lblUnbalance, Qt::LeftButton);
    EXPECT_FALSE(dlg.chkUnbalance->isChecked());

    // Each click toggles the box, so the first locks the colour choice and the second frees it,
    // without the dialog being shown again.
    dlg.chkOutOfToleranceInRedDontAsk->click();
    EXPECT_FALSE(dlg.chkOutOfToleranceInRed->isEnabled());
    dlg.chkOutOfToleranceInRedDontAsk->click();
    EXPECT_TRUE(dlg.chkOutOfToleranceInRed->isEnabled());
}

TEST(DialogPrintouts, OnlyTheUsersPickerChangesSelectTheRange)
{
    TestContext ctx;
    TDialogPrintouts dlg;
    dlg.radioAll->setChecked(true);
    // The opening window sets the pickers; that is no choice of the user's.
    dlg.startDate->setDate(QDate(2024, 3, 1));
    dlg.stopTime->setTime(QTime(12, 0, 0));
    dlg.show();
    EXPECT_TRUE(dlg.radioAll->isChecked());
    // The key steps the section the cursor is in, here the day, so 1 March becomes 2 March.
    QTest::keyClick(dlg.startDate, Qt::Key_Up);
    EXPECT_TRUE(dlg.radioSelected->isChecked());
    EXPECT_EQ(dlg.startDate->date(), QDate(2024, 3, 2));

    // Back to the whole range, so that the second picker has to switch the radio button by itself.
    dlg.radioAll->setChecked(true);
    QTest::keyClick(dlg.stopTime, Qt::Key_Down);
    EXPECT_TRUE(dlg.radioSelected->isChecked());
}

TEST(DialogPrintouts, ResultsAndTheSettingsWrittenOnClose)
{
    TestContext ctx;
    TDialogPrintouts dlg;
    // The rows run in order on one dialog. The Exit row expects Preview to be true although the
    // dialog was rejected, so Preview says nothing unless the result is Accepted.
    struct Case {
        QAction* action;
        int result;
        bool preview;
    } cases[] = {{dlg.tbiPrint, QDialog::Accepted, false},
                 {dlg.tbiPrintPreview, QDialog::Accepted, true},
                 {dlg.tbiExit, QDialog::Rejected, true}};
    for (const Case& c : cases) {
        // The pass before left this true. Without the reset, the check after the action would hold
        // even if nothing had been written.
        ctx.settings.PrintOutOfToleranceValuesInRedDontAsk = false;
        dlg.show();
        // trigger() does nothing on a disabled action, so Print and Preview need at least one
        // ticked report.
        dlg.chkStatistics->setChecked(true);
        dlg.chkOutOfToleranceInRed->setChecked(true);
        dlg.chkOutOfToleranceInRedDontAsk->setChecked(true);
        c.action->trigger();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), c.result);
        EXPECT_EQ(dlg.Preview, c.preview);
        EXPECT_TRUE(ctx.settings.PrintOutOfToleranceValuesInRedDontAsk);
        EXPECT_TRUE(ctx.settings.PrintOutOfToleranceValuesInRed);
        // The ticks outlive the closing, so a caller can still read which reports were chosen; the
        // next show clears them.
        EXPECT_TRUE(dlg.chkStatistics->isChecked());
    }
    // The close box cancels and writes the settings too.
    dlg.show();
    // The last pass stored true, so the box opens ticked and unticking it is a change that the
    // settings must show.
    dlg.chkOutOfToleranceInRedDontAsk->setChecked(false);
    dlg.close();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(ctx.settings.PrintOutOfToleranceValuesInRedDontAsk);
}

TEST(DialogPrintouts, PrintSetupReappliesThePaperSizeOfTheSetting)
{
    TestContext ctx;
    // The form is never handed to the dialog; the size has to reach it without that.
    SampleReport form(1);
    ctx.settings.PaperSize = 1;
    TDialogPrintouts dlg;
    int setups = 0;
    // Replaces the printer set-up, so no modal window opens. It leaves A4 behind, so Letter can
    // only come from the setting being applied again afterwards.
    dlg.PrinterSetupDialog = [&](QWidget*) {
        ++setups;
        form.Paper = report::PaperSize::A4;  // whatever the printer set-up chose
    };
    dlg.tbiPrintSetup->trigger();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(form.Paper, report::PaperSize::Letter);
}

TEST(PaperSizePrompt, PreselectsTheStoredSizeAndStoresTheChoice)
{
    TestContext ctx;
    TfrmPaperSize prompt;
    EXPECT_EQ(prompt.cboPaperSize->count(), 2);
    // An unset size (-1) preselects the first entry, the same as 0. The choice is made at each
    // show, hence the hide() at the end of every pass.
    const std::pair<int, int> preselect[] = {{-1, 0}, {0, 0}, {1, 1}};
    for (const auto& [setting, index] : preselect) {
        ctx.settings.PaperSize = setting;
        prompt.show();
        EXPECT_EQ(prompt.cboPaperSize->currentIndex(), index) << setting;
        prompt.hide();
    }
    ctx.settings.PaperSize = -1;
    prompt.show();
    prompt.cboPaperSize->setCurrentIndex(1);
    QTest::mouseClick(prompt.btnOK, Qt::LeftButton);
    EXPECT_EQ(ctx.settings.PaperSize, 1);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

TEST(PaperSizePrompt, StaysOpenWithoutAChoiceAndCannotBeEscaped)
{
    TestContext ctx;
    ctx.settings.PaperSize = -1;
    TfrmPaperSize prompt;
    prompt.show();
    // Escape rejects a QDialog by default; this prompt has to ignore it.
    QTest::keyClick(&prompt, Qt::Key_Escape);
    EXPECT_TRUE(prompt.isVisible());
    prompt.cboPaperSize->setCurrentIndex(-1);
    // Announced before the click, because the message comes up while btnOKClick() is still
    // running.
    ctx.messages.expect("Please select your Paper Size before continuing.");
    prompt.btnOKClick();
    EXPECT_TRUE(prompt.isVisible());
    EXPECT_EQ(ctx.settings.PaperSize, -1);
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(PrintingMessage, ShowsTheReportBeingMade)
{
    TestContext ctx;
    TfmPrintingMessage message;
    EXPECT_EQ(message.lblPrinting->text(), QStringLiteral("Preparing ..."));
    // 340 x 72, or larger where the fonts need it: the line is never squeezed.
    EXPECT_GE(message.width(), 340);
    EXPECT_GE(message.height(), 72);
    message.show();
    message.lblPrinting->setText(QStringLiteral("Data List"));
    EXPECT_TRUE(message.isVisible());
    EXPECT_GE(message.lblPrinting->height(), message.lblPrinting->fontMetrics().height());
}

TEST(ReportStartup, FirstShowAsksForAnUnsetPaperSizeThenAppliesItAndRegistersThePreview)
{
    TestContext ctx;
    SampleReport form(1);
    TfrmPaperSize prompt;
    // The registration is global. Clearing it first means that only the call below can set it, and
    // clearing it at the end keeps it from later tests.
    report::setPreviewInterfaceClass({});

    ctx.settings.PaperSize = 0;
    PrepareReportsAtFirstShow(prompt);  // a size is set: no prompt
    EXPECT_EQ(form.Paper, report::PaperSize::A4);
    EXPECT_TRUE(report::hasPreviewInterface());

    ctx.settings.PaperSize = -1;
    bool asked = false;
    // The second call blocks in the prompt's modal loop, so the answer must be queued beforehand;
    // the timer fires inside that loop. Without it, nothing would press OK and the test would
    // hang.
    QTimer::singleShot(0, [&] {
        asked = QApplication::activeModalWidget() == &prompt;
        prompt.cboPaperSize->setCurrentIndex(1);
        prompt.btnOK->click();
    });
    PrepareReportsAtFirstShow(prompt);
    EXPECT_TRUE(asked);
    EXPECT_EQ(ctx.settings.PaperSize, 1);
    EXPECT_EQ(form.Paper, report::PaperSize::Letter);
    report::setPreviewInterfaceClass({});
}
