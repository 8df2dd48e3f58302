// The recording window's reports as a user reaches them: the print selection, the questions the
// window asks before a long or a six-channel report, what it hands the report forms.
#include "viewer/ui/RecordingWindow.h"

#include "logger/Varilogger.h"
#include "platform/report/Report.h"
#include "reports/RecordingReports.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/ui/ChildHost.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ViewerFixtures;

namespace {

// One report that reached a preview or the printer. Only the address of the form is kept, which is
// enough to tell which report ran, and preview tells the two routes apart.
struct Output {
    const report::Report* form;
    bool preview;
};

// Takes the place of the preview window and logs the printer's master report instead of showing
// it. The log belongs to the fixture and has to outlive this object.
class RecordedPreview : public report::PreviewInterface {
public:
    explicit RecordedPreview(std::vector<Output>* log) : m_log(log) {}
    // Both routes end in showModal(), so each preview is logged once. The null result says there
    // is no window object.
    QObject* show(report::ReportPrinter* printer) override
    {
        showModal(printer);
        return nullptr;
    }
    void showModal(report::ReportPrinter* printer) override { m_log->push_back({printer->masterReport(), true}); }

private:
    std::vector<Output>* m_log;
};

// Turns a report of a derived type into a base pointer, so that it can be compared with
// Output::form.
const report::Report* form(report::Report& r) { return &r; }

class RecordingReportsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog pointer and the two report hooks are global, and both hooks capture this
        // fixture. TearDown() clears all three so that nothing calls into a finished test.
        DialogPrintouts = &dialog;
        report::setPreviewInterfaceClass([this] { return std::make_unique<RecordedPreview>(&outputs); });
        report::setPrintHandler([this](report::ReportPrinter& printer) {
            outputs.push_back({printer.masterReport(), false});
            return true;
        });
    }
    void TearDown() override
    {
        delete child;
        DialogPrintouts = nullptr;
        report::setPreviewInterfaceClass({});
        report::setPrintHandler({});
    }
    // Replaces the window and then empties the log, so each call starts the counts in outputs from
    // zero. The window gets no host; the cast gives the null pointer the type of the host
    // parameter.
    TFormChild& open(std::unique_ptr<TVarilog> recording)
    {
        delete child;
        child = new TFormChild(static_cast<TChildHost*>(nullptr), recording.release());
        outputs.clear();
        return *child;
    }
    // Shows the print selection and lets `choose` tick and press what a user would.
    void printSelection(const std::function<void(TDialogPrintouts&)>& choose)
    {
        bool shown = false;
        // ShowPrintDialog() blocks in the dialog's event loop, so the work is queued beforehand
        // and runs once that loop turns. The callback has to end by pressing a button that closes
        // the dialog, or the call would not return. `shown` proves that the callback ran with the
        // dialog open.
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget() == &dialog;
            choose(dialog);
        });
        child->ShowPrintDialog();
        EXPECT_TRUE(shown);
    }

    TestContext t;
    TDialogPrintouts dialog;
    TFormChild* child = nullptr;
    std::vector<Output> outputs;
};

}  // namespace

TEST_F(RecordingReportsWindowTest, DataListAsksAboutSixPagesOrMoreOnlyWhenPrinting)
{
    // 270 readings fit in five pages by the estimate; the 271st makes it six.
    open(makeRecording(SingleVoltage, 271));
    // The last two arguments are the first and last reading, counted from 0 and both included: 0
    // to 269 is 270 readings, 0 to 270 is 271.
    child->PrintDataList(false, 0, 269);
    EXPECT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(t.messages.shown().empty());

    outputs.clear();
    // The answer has to be queued before the call that asks. A part of the text is enough to
    // match, as the second expectation shows.
    t.messages.expect("Printing the Data List will create approximately 6 pages.  Are you sure you want to do this?",
                      MsgResult::No);
    child->PrintDataList(false, 0, 270);
    EXPECT_TRUE(outputs.empty());
    t.messages.expect("approximately 6 pages", MsgResult::Yes);
    child->PrintDataList(false, 0, 270);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_FALSE(outputs[0].preview);
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Question);

    outputs.clear();
    child->PrintDataList(true, 0, 270);
    EXPECT_EQ(outputs.size(), 1u);
    EXPECT_EQ(t.messages.shown().size(), 2u);  // a preview never asks
}

TEST_F(RecordingReportsWindowTest, AllInOneAsksFirstWhenTheSixthSlotIsInUse)
{
    open(makeRecording(ThreePhase, 20));
    child->PrintAllInOne(true);
    EXPECT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(t.messages.shown().empty());

    // This question depends on the recording, not on the length or the route: it is asked for a
    // preview as well as for printing.
    open(makeRecording(TwoUnit, 20));
    ASSERT_TRUE(child->Recording->ChannelSettings.SlotEnabled[5]);
    t.messages.expect("You have chosen to Print/Preview the All in One Summary with:", MsgResult::No);
    child->PrintAllInOne(true);
    EXPECT_TRUE(outputs.empty());
    t.messages.expect("Would you like to proceed?", MsgResult::Yes);
    child->PrintAllInOne(false);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].form, form(frmVLAllInOne()));
    EXPECT_FALSE(outputs[0].preview);
}

TEST_F(RecordingReportsWindowTest, TitlesAndCaptionsFollowTheKindOfGraph)
{
    struct Case {
        QString unitID;
        const char* graphTitle;
        const char* durationCaption;
        const char* percentCaption;
    };
    const Case cases[] = {
        {SingleVoltage, "Quorvane Voltage/Time Graph", "Voltage", "Percent Duration < V"},
        {ThreeCurrents, "Quorvane Current/Time Graph", "Current", "Percent Duration < A"},
        {VoltageAndCurrent, "Quorvane Voltage and Current/Time Graph", "Voltage and Current", "Percent Duration < V or A"},
    };
    for (const Case& c : cases) {
        open(makeRecording(c.unitID, 10));
        // The report forms are shared objects, so their titles are read right after the two runs,
        // before the next recording overwrites them.
        child->PrintTimeGraph(true);
        child->PrintDurationList(true);
        EXPECT_EQ(frmVLGraph().ReportTitle, c.graphTitle);
        EXPECT_EQ(frmVLGraph().Header.lblGraphTitle, c.graphTitle);
        EXPECT_EQ(frmVLDurationList().qrlblVoltageLabel, c.durationCaption);
        EXPECT_EQ(frmVLDurationList().qrlblPercentDurationLessThanLabel, c.percentCaption);
        ASSERT_EQ(outputs.size(), 2u);
        EXPECT_EQ(outputs[0].form, form(frmVLGraph()));
        EXPECT_EQ(outputs[1].form, form(frmVLDurationList()));
    }
}

TEST_F(RecordingReportsWindowTest, PreviewWindowIsCaptionedByTheReport)
{
    // This replaces the logging preview set in SetUp(), so the outputs log plays no part in this
    // test.
    RegisterCustomPreview();
    open(makeRecording(ThreePhase, 20));
    const auto caption = [](const std::function<void()>& run) {
        QString seen;
        // The timer fires inside the preview's own modal loop. It reads the title first and then
        // closes the window, which lets run() return.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TCustomQRPreview*>(QApplication::activeModalWidget());
            ASSERT_TRUE(preview);
            seen = preview->windowTitle();
            preview->tbiClose->trigger();
        });
        run();
        // Carries out pending deleteLater() calls now, so that a closed preview does not linger
        // when the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seen;
    };
    EXPECT_EQ(caption([&] { child->PrintTimeGraph(true); }), QStringLiteral("Quorvane Voltage/Time Graph"));
    EXPECT_EQ(caption([&] { child->PrintDataList(true, 0, 19); }), QStringLiteral("Quorvane Data List"));
    // The power-quality reports leave the preview its own caption.
    EXPECT_EQ(caption([&] { child->PrintUnbalanceGraph(true); }), QStringLiteral("Report Preview"));
}

TEST_F(RecordingReportsWindowTest, HeaderCarriesTheModelLineOfTheLogger)
{
    open(makeRecording(ThreePhase, 10));
    // Printing fills in the header, so it is read afterwards.
    child->PrintStatistics(true);
    const TReportHeader& header = frmVLStats().Header;
    EXPECT_EQ(header.lblModelNo, QStringLiteral("12345, V3-192 50Hz"));  // serial number, model, mains frequency
    EXPECT_EQ(header.lblName, QStringLiteral("Acme Ltd"));
}

TEST_F(RecordingReportsWindowTest, DataListTakesEachViewsOwnLimits)
{
    open(makeRecording(ThreePhase, 10));
    TChannelSettings& cs = child->Recording->ChannelSettings;
    ASSERT_FALSE(cs.LineToLineView);
    // The user drags the phase view's upper line, then turns to the line-to-line view and drags
    // its lower line: the report takes each set of limits from its own view, whichever is shown.
    child->UpperTolerance = 251;
    child->PrintDataList(true, 0, 9);
    EXPECT_EQ(frmVLDataList().UpperLimit, 251);
    EXPECT_EQ(frmVLDataList().LineUpperLimit, cs.LineUpperLimit());

    // Switching the view also switches what UpperTolerance and LowerTolerance hold: from here they
    // are the line-to-line limits, while the 251 set for the phase view is kept and still reaches
    // the report as UpperLimit.
    child->ShowLineToLine();
    const int lineUpper = child->UpperTolerance;
    child->LowerTolerance = 371;
    child->PrintDataList(true, 0, 9);
    EXPECT_EQ(frmVLDataList().UpperLimit, 251);
    EXPECT_EQ(frmVLDataList().LineUpperLimit, lineUpper);
    EXPECT_EQ(frmVLDataList().LineLowerLimit, 371);
}

TEST_F(RecordingReportsWindowTest, PrintSelectionRunsTheTickedReportsInOrderOverTheChosenRange)
{
    open(makeRecording(ThreePhase, 30));  // a reading every 10 seconds
    printSelection([](TDialogPrintouts& d) {
        EXPECT_TRUE(d.radioAll->isChecked());
        EXPECT_TRUE(d.grpUnbalance->isEnabled());
        EXPECT_FALSE(d.grpPower->isEnabled());  // no currents
        // The boxes are ticked in another order than the reports run in, so the checks below show
        // that the order is the window's own: graph, statistics, data list.
        d.chkDataList->setChecked(true);
        d.chkStatistics->setChecked(true);
        d.chkVoltageTimeGraph->setChecked(true);
        d.tbiPrintPreview->trigger();
    });
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].form, form(frmVLGraph()));
    EXPECT_EQ(outputs[1].form, form(frmVLStats()));
    EXPECT_EQ(outputs[2].form, form(frmVLDataList()));
    EXPECT_TRUE(outputs[2].preview);
    EXPECT_EQ(frmVLDataList().FirstReading, 0);
    EXPECT_EQ(frmVLDataList().LastReading, 29);

    // A chosen range: readings 2 to 5 of the first minute, printed.
    outputs.clear();
    printSelection([](TDialogPrintouts& d) {
        d.chkDataList->setChecked(true);
        // The start moves to 20 seconds, which is reading 20 / 10 = 2. The stop is counted from
        // the moved start, so it falls at 50 seconds, reading 5.
        d.startTime->setTime(d.startTime->time().addSecs(20));
        d.stopDate->setDate(d.startDate->date());
        d.stopTime->setTime(d.startTime->time().addSecs(30));
        EXPECT_TRUE(d.radioSelected->isChecked());  // changing a picker chooses the range
        d.tbiPrint->trigger();
    });
    // A single report shows that the ticks of the first showing were not kept.
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_FALSE(outputs[0].preview);
    EXPECT_EQ(frmVLDataList().FirstReading, 2);
    EXPECT_EQ(frmVLDataList().LastReading, 5);

    // The range stays chosen for the next showing, whose pickers start from the whole recording.
    outputs.clear();
    t.messages.expect("Sorry, range specified is invalid");
    printSelection([](TDialogPrintouts& d) {
        EXPECT_TRUE(d.radioSelected->isChecked());
        d.chkDataList->setChecked(true);
        d.stopDate->setDate(d.startDate->date());
        d.stopTime->setTime(d.startTime->time());  // an empty range
        d.tbiPrintPreview->trigger();
    });
    EXPECT_TRUE(outputs.empty());
    ASSERT_EQ(t.messages.shown().size(), 1u);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Sorry, range specified is invalid"));
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Error);
}

// The energy report prints the totals the tab shows: with two voltages and one current, which would
// count that current twice, none.
TEST_F(RecordingReportsWindowTest, EnergyReportPrintsTheTotalsTheTabShows)
{
    struct Case {
        QString unitID;
        bool totals;
    };
    for (const Case& c : {Case{ThreeCurrents, true}, Case{QStringLiteral("XMEAFF150123456400FF"), false}}) {
        TFormChild& w = open(makeRecording(c.unitID, 20));
        w.PrintEnergyGraph(true);
        ASSERT_EQ(outputs.size(), 1u);
        const TfrmVLEnergy& energy = frmVLEnergy();
        // Without totals the two texts are empty and the average holds no value, so no total can
        // be told from a total of zero.
        EXPECT_EQ(energy.lblTotalEnergyValue.isEmpty(), !c.totals) << c.unitID.toStdString();
        EXPECT_EQ(energy.lblTotalEnergyCost.isEmpty(), !c.totals) << c.unitID.toStdString();
        EXPECT_EQ(energy.TotalHourly.Avg.has_value(), c.totals) << c.unitID.toStdString();
    }
}
