/*
 * Checks the data list, duration, statistics and graph reports of an interruption log, together
 * with the choice of events to list and the CSV text of a printed list. The log helper builds a
 * recording with evenly spaced events, the PrintIL functions print it, and the captured documents
 * are read back as PDF or CSV text. PrintILDataList can ask a question first, so a test queues the
 * expected question and its answer in ctx.messages before the call.
 */
#include "reports/InterruptionReports.h"

#include "logger/Varilogger.h"
#include "platform/report/ReportExport.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestContext.h"
#include "viewer/InterruptionAnalysis.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr double Day1 = 46174.0;  // 1 June 2026
// Times are counted in days, so an hour is a twenty-fourth.
constexpr double Hour = 1.0 / 24;

class ILReportTest : public ::testing::Test {
protected:
    // `count` events, alternating off and on an hour apart, the log starting on.
    static std::unique_ptr<TVarilog> log(int count)
    {
        auto r = std::make_unique<TVarilog>();
        r->UnitID = QStringLiteral("VI5AFF45040C15E6B9FF");
        r->RefDateAndTime = Day1;
        r->ThresholdVoltage = 195;
        r->SetName(QStringLiteral("Smith"));
        r->SetRefNo(QStringLiteral("Site 4"));
        r->FileName = QStringLiteral("/data/Site 4 - Smith.itd");
        // Event i falls at a quarter past hour i, and true means that the supply is on. In log(4),
        // event 1 at 01:15 begins an interruption, event 2 at 02:15 ends it, and event 3 at 03:15
        // begins one that has no end.
        for (int i = 0; i < count; ++i)
            r->InterruptLog.Add(Day1 + i * Hour + 0.25 * Hour, i % 2 == 0);
        return r;
    }

    // The job number is part of the file name, so the PDFs of one test do not overwrite each
    // other. at() throws for a job that was not printed.
    QString text(std::size_t job) { return pdfText(jobs.at(job), ctx.path(QStringLiteral("r%1.pdf").arg(job))); }

    TestContext ctx;
    CapturedPrintJobs printed;
    std::vector<report::Document>& jobs = printed.jobs;
};

TEST_F(ILReportTest, ManyPagesOfEventsAreAskedAboutOnlyWhenPrinted)
{
    // The arguments are the first and last event, both included: 0 to 269 is 270 events on 5
    // pages, and one event more makes it 6.
    EXPECT_EQ(DataListPages(0, 269), 5);
    EXPECT_EQ(DataListPages(0, 270), 6);
    auto r = log(271);
    // 270 events: printed without a question.
    EXPECT_TRUE(PrintILDataList(*r, 0, 269, false));
    ASSERT_EQ(jobs.size(), 1u);
    // 271: the question, and No prints nothing.
    ctx.messages.expect(QStringLiteral("Printing the Data List will create approximately 6 pages.  Are you sure you "
                                       "want to do this?"),
                        MsgResult::No);
    EXPECT_FALSE(PrintILDataList(*r, 0, 270, false));
    EXPECT_EQ(jobs.size(), 1u);
    ctx.messages.expect(QStringLiteral("approximately 6 pages"), MsgResult::Yes);
    EXPECT_TRUE(PrintILDataList(*r, 0, 270, false));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(ctx.messages.allAnswered());

    const QString pdf = text(0);
    EXPECT_TRUE(pdf.contains(QStringLiteral("Quorvane Data List")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("2009 v5.2.0 Build 0219")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Site 4 - Smith.itd")));
    // The first event: day 46174 plus a quarter of an hour.
    EXPECT_TRUE(pdf.contains(QStringLiteral("01/06/2026 00:15:00")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Page 2")));
    // The page count in the question is an estimate, so the real one is checked only against a
    // lower limit.
    EXPECT_GE(jobs[0].pageCount(), 5);
}

TEST_F(ILReportTest, EventRangeFromThePickers)
{
    auto r = log(10);  // events at 00:15, 01:15, ... 09:15
    int first = -1;
    int last = -1;
    // A range that ends where it starts is refused.
    EXPECT_FALSE(EventRange(r->InterruptLog, Day1 + Hour, Day1 + Hour, first, last));
    // From 01:00 to 04:00 takes in the events at 01:15, 02:15 and 03:15, which are 1 to 3.
    ASSERT_TRUE(EventRange(r->InterruptLog, Day1 + Hour, Day1 + 4 * Hour, first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 3);
    // After the last event: the list starts at event 1.
    ASSERT_TRUE(EventRange(r->InterruptLog, Day1 + 1, Day1 + 2, first, last));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 9);
    // Before the first event: the list ends at event 1.
    ASSERT_TRUE(EventRange(r->InterruptLog, Day1 - 2, Day1 - 1, first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 1);
}

TEST_F(ILReportTest, DurationsStatisticsAndGraphOnPaper)
{
    auto r = log(4);  // on, off, on, off: the last interruption is still open
    // With false the unfinished interruption stays in the rows. The statistics below pass true
    // instead, which goes with their line "Data Ignores Final Event".
    const TInterruptionAnalysis a = AnalyseInterruptions(r->InterruptLog, false);
    QList<QStringList> grid{{"Interruption Start", "Interruption End", "Interruption Duration"}};
    for (const TInterruptionRow& row : a.Rows)
        grid << (row.Closed ? QStringList{EventTimeText(row.Start), EventTimeText(row.End),
                                          InterruptionDurationText(row.End - row.Start)}
                            : QStringList{EventTimeText(row.Start), QString(), QString()});
    // The order of these three calls gives the job numbers used below: 0 for durations, 1 for
    // statistics and 2 for the graph.
    PrintILDuration(*r, grid, false);
    PrintILStatistics(*r, InterruptionStatistics(*r, AnalyseInterruptions(r->InterruptLog, true)), true, false);
    QImage graph(400, 200, QImage::Format_RGB32);
    graph.fill(Qt::white);
    PrintILGraph(*r, graph, false);
    ASSERT_EQ(jobs.size(), 3u);

    const QString durations = text(0);
    EXPECT_TRUE(durations.contains(QStringLiteral("Quorvane Duration")));
    EXPECT_TRUE(durations.contains(
        QRegularExpression(QStringLiteral("01/06/2026 01:15:00\\s+01/06/2026 02:15:00\\s+0 days 01:00:00"))))
        << durations.toStdString();
    // The open interruption's row: its start alone.
    const int open = static_cast<int>(durations.indexOf(QStringLiteral("01/06/2026 03:15:00")));
    ASSERT_GE(open, 0);
    // Takes the text from the start time to the end of its line. Any end time or duration printed
    // beside it would make the comparison fail.
    EXPECT_EQ(durations.mid(open).section(QLatin1Char('\n'), 0, 0).trimmed(), "01/06/2026 03:15:00");

    const QString stats = text(1);
    EXPECT_TRUE(stats.contains(QStringLiteral("Data Ignores Final Event")));
    EXPECT_TRUE(stats.contains(QStringLiteral("Number of Interruptions beginning during night-time (18:00 - 05:59)")));
    EXPECT_TRUE(stats.contains(QStringLiteral("Threshold Voltage:")));
    EXPECT_TRUE(stats.contains(QStringLiteral("195V")));

    EXPECT_EQ(jobs[2].pageCount(), 1);
    EXPECT_TRUE(text(2).contains(QStringLiteral("Quorvane Voltage/Time Graph")));
}

}  // namespace

namespace {

TEST_F(ILReportTest, ThePreviewCsvKeepsTheFileNameBesideItsCaptionAndNoFormula)
{
    auto r = log(4);
    // A spreadsheet can read a cell that begins with @ as a formula. The CSV is expected to put an
    // apostrophe before it, which makes it plain text.
    r->SetName(QStringLiteral("@SUM(A1:A9)"));
    ASSERT_TRUE(PrintILDataList(*r, 0, 3, false));
    ASSERT_EQ(jobs.size(), 1u);
    const QStringList lines = report::csvText(jobs[0]).split(QStringLiteral("\r\n"));
    // filter keeps the lines that contain the text, so a count of 1 means that caption and value
    // stand side by side, and on one line only.
    EXPECT_EQ(lines.filter(QStringLiteral("Name:,'@SUM(A1:A9),")).size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("Filename:,/data/Site 4 - Smith.itd")).size(), 1);
}

}  // namespace
