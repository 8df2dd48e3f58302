/*
 * Checks the printed database list and the docket printed from a single database record. A print
 * handler installed in SetUp stores each printed document in jobs and reports success, and the
 * tests then read the texts back from a PDF made of that document. Tests that print the list first
 * run it through DBView::BuildLatestPerLogger, because PrintSummary needs to be told which records
 * are the latest of their loggers. Two tests also fill the form from frmReportDBList directly, to
 * check single columns before they are laid out on paper.
 */
#include "reports/DatabaseSummaryReport.h"

#include "common/DateTexts.h"
#include "common/Translation.h"
#include "database/DatabaseView.h"
#include "reports/DispatchDocket.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportFit.h"
#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Dates are day numbers with the time of day as the fraction, so .5 is noon. Due dates are given
// relative to this value: Now - 1 is one day overdue, Now + 3 is not yet due.
constexpr double Now = 46000.5;

class DatabaseSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // PrintSummary gets no time as an argument, unlike setData, so the clock is fixed here to
        // make the comparison with the due dates repeatable.
        ctx.clock.setNow(Now);
        report::setPrintHandler([this](report::ReportPrinter& printer) {
            jobs.push_back(printer.document());
            return true;
        });
    }
    // The handler holds a pointer to this fixture, so it is replaced by an empty one before the
    // fixture and its jobs are destroyed.
    void TearDown() override { report::setPrintHandler({}); }

    TestContext ctx;
    std::vector<report::Document> jobs;
};

TDBRec record(int logger, const char* status, double due, const QString& name)
{
    TDBRec rec;
    // Logger 7 gives XT9A0005010007ABC. The five digits after XT9A00050 are what the docket test
    // expects as Serial No 10007, and the 5 at character 8 is what it expects as 50 Hz.
    rec.UnitID = QStringLiteral("XT9A00050%1ABC").arg(10000 + logger);
    rec.Status = QString::fromLatin1(status);
    rec.SentDate = 45990.25;
    rec.DueDate = due;
    rec.CustomerName = name;
    return rec;
}

TEST_F(DatabaseSummaryTest, FortyRecordsInListOrderWithOverdueOnlyOnTheLatest)
{
    // Ten loggers, four records each, every record "Out" and past due.
    QList<TDBRec> list;
    // Records 3, 13, 23 and 33 share logger 3 and all have the same sent date. The checks below
    // expect the first of such a group, here record 3, to count as the latest.
    for (int i = 0; i < 40; ++i)
        list << record(i % 10, "Out", Now - 1, QStringLiteral("Cust%1").arg(i, 2, 10, QLatin1Char('0')));
    QStringList serials, latest;
    DBView::BuildLatestPerLogger(list, serials, latest);
    PrintSummary(list, latest, false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Quorvane Database Summary"));

    const QString text = pdfText(jobs[0], ctx.path(QStringLiteral("summary.pdf")));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("2009 v5.2.0 Build 0219")));
    EXPECT_TRUE(text.contains(QStringLiteral("Serial No:")));
    // A missing name gives -1 from indexOf, which is not greater than position, so the assertion
    // in the loop covers absence as well as order.
    int position = -1;
    for (int i = 0; i < 40; ++i) {
        // The padding keeps the names distinct as substrings: without it Cust1 would also be found
        // inside Cust10.
        const QString name = QStringLiteral("Cust%1").arg(i, 2, 10, QLatin1Char('0'));
        const int at = int(text.indexOf(name));
        ASSERT_GT(at, position) << name.toStdString();
        position = at;
        // Cuts out the printed line that holds the name. On the very first line lastIndexOf gives
        // -1, and adding 1 starts the cut at 0.
        const QString line = text.mid(text.lastIndexOf(QLatin1Char('\n'), at) + 1);
        const QString firstLine = line.left(line.indexOf(QLatin1Char('\n')));
        EXPECT_EQ(firstLine.contains(QStringLiteral("OVERDUE")), i < 10) << firstLine.toStdString();
    }
    // Counting over the whole text also catches a marker on a line that holds no customer name.
    EXPECT_EQ(text.count(QStringLiteral("OVERDUE")), 10);
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
}

// Every value prints whole in its column: the dates of the locale's short format, the name at its
// full 23 characters (wide letters), the phone and the captions.
TEST_F(DatabaseSummaryTest, EveryValueFitsItsColumn)
{
    TDBRec wide = record(1, "Out", 46372.0, QString(23, QLatin1Char('W')));  // due 16 Dec 2026
    wide.SentDate = 46344.5;
    wide.ReminderDate = 46350.0;
    wide.CustomerPhone = QString(18, QLatin1Char('8'));
    wide.CustomerAddress1 = QStringLiteral("1 Main Street");
    const QList<TDBRec> list{wide, record(2, "In", 0, QStringLiteral("Short"))};
    QStringList serials, latest;
    DBView::BuildLatestPerLogger(list, serials, latest);
    PrintSummary(list, latest, false);
    ASSERT_EQ(jobs.size(), 1u);
    // Comparing the joined texts with an empty string makes a failure print the texts that do not
    // fit.
    EXPECT_EQ(textsThatDoNotFit(jobs[0]).join("; ").toStdString(), "");
    const QString text = pdfText(jobs[0], ctx.path(QStringLiteral("fit.pdf")));
    EXPECT_TRUE(text.contains(ShortDateText(46372.0))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString(23, QLatin1Char('W'))));
}

// A translated status longer than ten letters prints whole and fits its column (pl "PO TERMINIE").
TEST_F(DatabaseSummaryTest, TranslatedOverduePrintsWhole)
{
    ASSERT_TRUE(SetDictionaryLanguage(10));
    const QList<TDBRec> list{record(3, "Out", Now - 1, QStringLiteral("Late"))};
    QStringList serials, latest;
    DBView::BuildLatestPerLogger(list, serials, latest);
    TfrmReportDBList& form = frmReportDBList();
    form.setData(&list, latest, Now);
    // Column 3 is the status. value() gives an empty string if there are fewer columns, so the
    // comparison fails without stopping the program.
    EXPECT_EQ(form.DetailTexts(0).value(3), QStringLiteral("PO TERMINIE"));
    // The form was given the address of a local list. Passing null takes it back, so that the form
    // is not left with that address when the test ends.
    form.setData(nullptr, {}, 0);
    PrintSummary(list, latest, false);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textsThatDoNotFit(jobs[0]).join("; ").toStdString(), "");
    EXPECT_TRUE(pdfText(jobs[0], ctx.path(QStringLiteral("pl.pdf"))).contains(QStringLiteral("PO TERMINIE")));
}

TEST_F(DatabaseSummaryTest, CutsAndInterruptionLogger)
{
    TDBRec longOne = record(1, "In", 0, QString(30, QLatin1Char('N')));
    longOne.CustomerPhone = QStringLiteral("01234567890123456789");
    longOne.CustomerAddress1 = QString(30, QLatin1Char('A'));
    longOne.CustomerAddress2 = QString(30, QLatin1Char('B'));
    TDBRec il;
    il.UnitID = QStringLiteral("VI5A0005054321XYZ");
    il.Status = QStringLiteral("Out");
    il.DueDate = Now - 10;
    const QList<TDBRec> list{longOne, il};
    QStringList serials, latest;
    DBView::BuildLatestPerLogger(list, serials, latest);
    TfrmReportDBList& form = frmReportDBList();
    form.setData(&list, latest, Now);
    const QStringList first = form.DetailTexts(0);
    EXPECT_EQ(first[7], QString(23, QLatin1Char('N')));
    EXPECT_EQ(first[8], QStringLiteral("012345678901234567"));
    // The address lines are joined with a comma and a space and cut at 50 characters: 30 letters A
    // and the 2 of the separator leave room for 18 of the 30 letters B.
    EXPECT_EQ(first[9], QString(30, QLatin1Char('A')) + QStringLiteral(", ") + QString(18, QLatin1Char('B')));
    const QStringList second = form.DetailTexts(1);
    // The record is Out and ten days past due, yet its status stays Out: a unit ID starting with
    // VI5 is not marked overdue. The last check of this test confirms the same on paper.
    EXPECT_EQ(second[3], QStringLiteral("Out"));
    EXPECT_EQ(second[5], QStringLiteral("-"));
    EXPECT_EQ(second[2], QStringLiteral("50/60Hz"));
    form.setData(nullptr, {}, 0);

    PrintSummary(list, latest, false);
    const QString text = pdfText(jobs.back(), ctx.path(QStringLiteral("cuts.pdf")));
    EXPECT_TRUE(text.contains(QString(23, QLatin1Char('N'))));
    // Together with the line above this fixes the cut at exactly 23 characters.
    EXPECT_FALSE(text.contains(QString(24, QLatin1Char('N'))));
    EXPECT_FALSE(text.contains(QStringLiteral("OVERDUE")));
}

TEST_F(DatabaseSummaryTest, RecordDocketCarriesTheRecordAndItsOwnSummary)
{
    TDBRec rec = record(7, "Out", Now + 3, QStringLiteral("Dock Customer"));
    rec.CustomerAddress1 = QStringLiteral("1 Quay");
    rec.CustomerRefNo = QStringLiteral("R-9");
    rec.CustomerPhone = QStringLiteral("555");
    rec.ReminderDate = Now;
    const QList<TDBRec> list{rec};
    PrintRecordDocket(list, 1, false);  // outside the list: nothing
    EXPECT_TRUE(jobs.empty());
    PrintRecordDocket(list, 0, false);
    ASSERT_EQ(jobs.size(), 1u);
    // This is a reference to the shared form, so after the second print below it shows the texts
    // of that print.
    const TqrptPrintDocket& docket = qrptPrintDocket();
    EXPECT_EQ(docket.lblCustomerName, QStringLiteral("Dock Customer"));
    EXPECT_EQ(docket.lblCustomerAddress[0], QStringLiteral("1 Quay"));
    EXPECT_EQ(docket.lblDocketRefNo, QStringLiteral("R-9"));
    EXPECT_TRUE(docket.lblSetupSummary.startsWith(QStringLiteral("Serial No 10007, Model No ")));
    EXPECT_TRUE(docket.lblSetupSummary.contains(QStringLiteral(", 50 Hz, Setup at ")));
    const QString text = pdfText(jobs[0], ctx.path(QStringLiteral("recdocket.pdf")));
    EXPECT_FALSE(text.contains(QStringLiteral("555")));

    // The reminder makes no difference to the docket.
    rec.ReminderDate = 0;
    PrintRecordDocket({rec}, 0, false);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(report::textRecord(jobs[0]), report::textRecord(jobs[1]));
    EXPECT_EQ(docket.lblSetupSummary, RecordDocketSummary(rec));
}

// A record whose sent date is no calendar date prints the blank-date text on its docket, as the
// grid and the summary show it, not a made-up year.
TEST_F(DatabaseSummaryTest, RecordDocketOfADateThatIsNoCalendarDateSaysNone)
{
    // The values fail in different ways: 1e300 is too large for a 64-bit integer, 1e18 fits in one
    // but is far beyond any calendar, and NaN makes every less-than or greater-than test false.
    for (const double sent : {1e300, -1e300, 1e18, std::nan("")}) {
        SCOPED_TRACE(sent);
        TDBRec rec = record(7, "Out", Now + 3, QStringLiteral("Dock Customer"));
        rec.SentDate = sent;
        PrintRecordDocket({rec}, 0, false);
        EXPECT_TRUE(qrptPrintDocket().lblSetupSummary.endsWith(QStringLiteral(", Setup at -")))
            << qrptPrintDocket().lblSetupSummary.toStdString();
    }
    // The same docket with an ordinary date must show that date, which proves that the dash is not
    // printed for every record.
    TDBRec rec = record(7, "Out", Now + 3, QStringLiteral("Dock Customer"));
    PrintRecordDocket({rec}, 0, false);
    EXPECT_TRUE(qrptPrintDocket().lblSetupSummary.endsWith(QStringLiteral(", Setup at ") + DateTimeText(rec.SentDate)));
}

} // namespace
