/*
 * Checks how a list of database records, newest first, becomes the grids of the database window:
 * which rows are overdue, which record is a logger's latest, what each cell shows, how text is
 * found and what is exported. Most tests pass records straight to RefreshGrids or to the DBView
 * functions, with a fixed time in place of the clock. Row 0 of each grid is the heading, so record
 * 0 of the list is row 1. The last of the 14 columns is hidden and holds the record's index in the
 * list, which leads from a row back to its record.
 */
#include "database/DatabaseView.h"

#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// A fixed time handed to RefreshGrids, so that due dates can be given relative to it and the
// results do not depend on the day of the run.
constexpr double Now = 46000.5;

TDBRec record(const QString& unitID, const char* status, double due, const QString& name = {})
{
    TDBRec rec;
    rec.UnitID = unitID;
    rec.Status = QString::fromLatin1(status);
    rec.SentDate = 45900.25;
    rec.DueDate = due;
    rec.CustomerName = name;
    return rec;
}

// Characters 10 to 14 are the serial number, here 12345, and character 8 gives the frequency: 5
// for 50Hz, 6 for 60Hz.
const QString LoggerA = QStringLiteral("XT9A0005012345ABC");
const QString LoggerB = QStringLiteral("XT9A0006099999ABC");
const QString Interruption = QStringLiteral("VI5A0005054321XYZ");

TEST(DatabaseView, OverdueOnlyOnTheLatestRecordOfALogger)
{
    TestContext ctx;
    // Most recent first: Out past due, then In, then an older Out.
    const QList<TDBRec> list{record(LoggerA, "Out", Now - 3), record(LoggerA, "In", Now - 10),
                             record(LoggerA, "Out", Now - 40)};
    TDBWindowModel model;
    model.RefreshGrids(list, Now);
    EXPECT_EQ(model.History.recordCount(), 3);
    // Four entries for three records, because the heading has one too. The oldest record is 40
    // days late but stays unmarked, since a newer record of the same logger exists.
    EXPECT_EQ(model.History.Overdue, (QList<bool>{false, true, false, false}));
    EXPECT_EQ(model.Logger.recordCount(), 1);
    EXPECT_TRUE(model.Logger.Overdue[1]);
    EXPECT_EQ(model.Out.recordCount(), 1);
    EXPECT_TRUE(model.Out.Overdue[1]);
    EXPECT_EQ(model.In.recordCount(), 0);
    EXPECT_EQ(model.RecordCountText(TDBWindowModel::HistoryPage), QStringLiteral("Records : 3"));
    EXPECT_EQ(model.RecordCountText(TDBWindowModel::InPage), QStringLiteral("Records : 0"));
    // The two lists run in parallel: the serial at a position belongs to the record whose index,
    // kept as text, stands at the same position in the other.
    EXPECT_EQ(model.LatestSerials, QStringList{QStringLiteral("12345")});
    EXPECT_EQ(model.LatestIndexes, QStringList{QStringLiteral("0")});
}

TEST(DatabaseView, OverdueRuleCases)
{
    TestContext ctx;
    // Each case expects a value for the newest record only. A row is overdue when it is its
    // logger's latest, is no interruption logger, has exactly the status "Out" and a due date
    // strictly before now.
    struct Case {
        const char* what;
        QList<TDBRec> list;
        bool firstOverdue;
    };
    const Case cases[] = {
        {"latest In, older Out long overdue", {record(LoggerA, "In", Now - 1), record(LoggerA, "Out", Now - 400)}, false},
        {"interruption logger never", {record(Interruption, "Out", Now - 5)}, false},
        {"due date 0 counts as past", {record(LoggerA, "Out", 0)}, true},
        {"due in the future", {record(LoggerA, "Out", Now + 1)}, false},
        {"due exactly now is not yet late", {record(LoggerA, "Out", Now)}, false},
        {"status other than Out", {record(LoggerA, "out", Now - 5)}, false},
    };
    for (const Case& c : cases) {
        TDBWindowModel model;
        model.RefreshGrids(c.list, Now);
        EXPECT_EQ(model.History.Overdue[1], c.firstOverdue) << c.what;
        for (int row = 2; row < model.History.Rows.size(); ++row)
            EXPECT_FALSE(model.History.Overdue[row]) << c.what;
    }
}

TEST(DatabaseView, LatestRecordPerLoggerIsTheFirstMetWithSerialsCaseFolded)
{
    // The serials abcde and ABCDE count as one logger. The first record met supplies both the
    // spelling and the index, so records 2 and 3 add nothing.
    const QList<TDBRec> list{record(LoggerB, "In", 0), record(QStringLiteral("XT9A00050abcdeZZ"), "Out", 0),
                             record(LoggerB, "Out", 0), record(QStringLiteral("XT9A00050ABCDEZZ"), "In", 0)};
    QStringList serials, indexes;
    DBView::BuildLatestPerLogger(list, serials, indexes);
    EXPECT_EQ(serials, (QStringList{"99999", "abcde"}));
    EXPECT_EQ(indexes, (QStringList{"0", "1"}));
}

TEST(DatabaseView, RowCells)
{
    TestContext ctx;
    TDBRec rec = record(LoggerA, "Out", 0, QStringLiteral("Jones"));
    rec.CustomerAddress2 = QStringLiteral("Street");
    rec.CustomerAddress4 = QStringLiteral("Town");
    rec.CustomerRefNo = QStringLiteral("R1");
    // The escape ends at the t, which is no hexadecimal digit. In the cell the line break turns
    // into two blanks and the character A6 into one, giving "line one  line two".
    rec.NotesAndFile = ComposeNotesAndFile(QStringLiteral("line one\r\nline\x00A6two"), QStringLiteral("/d/file.vld"));
    const QStringList cells = DBView::RowCells(rec, 7);
    ASSERT_EQ(cells.size(), 14);
    EXPECT_EQ(cells[0], QStringLiteral("12345"));
    EXPECT_EQ(cells[2], QStringLiteral("50Hz"));
    EXPECT_EQ(cells[3], QStringLiteral("Out"));
    // A due date of 0 is shown as a dash, though the overdue rule counts it as past.
    EXPECT_EQ(cells[5], QStringLiteral("-"));
    EXPECT_EQ(cells[6], QStringLiteral("-"));
    EXPECT_EQ(cells[7], QStringLiteral("R1"));
    // An empty first line gives a leading ", ".
    EXPECT_EQ(cells[10], QStringLiteral(", Street, Town"));
    EXPECT_EQ(cells[11], QStringLiteral("file.vld"));
    EXPECT_TRUE(cells[12].startsWith(QStringLiteral("line one  line two")));
    EXPECT_EQ(cells[13], QStringLiteral("7"));

    // Interruption logger out: no due date, both frequencies.
    const QStringList il = DBView::RowCells(record(Interruption, "Out", Now), 0);
    EXPECT_EQ(il[2], QStringLiteral("50/60Hz"));
    EXPECT_EQ(il[5], QStringLiteral("-"));
    // A unit ID too short for its frequency digit.
    EXPECT_EQ(DBView::FrequencyText(record(QStringLiteral("XT9A00"), "In", 0)), QStringLiteral("-"));
    EXPECT_EQ(DBView::FrequencyText(record(QStringLiteral("XT9A0006"), "In", 0)), QStringLiteral("60Hz"));
}

TEST(DatabaseView, StatusOfAnEarlierLanguageIsOutOnceLoaded)
{
    TestContext ctx;
    TDBRec stored = record(LoggerA, "Fuori", Now - 2);
    QString error;
    // The file is written directly, so the Italian word really is on disk. LoadDatabase has to
    // translate it before the grids are filled, because they compare the status exactly.
    ASSERT_TRUE(DBFile::writeFile(ctx.context.DBLocation, {stored}, error));
    ctx.database.LoadDatabase();
    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    TDBWindowModel model;
    model.RefreshGrids(ctx.database.DatabaseList, Now);
    EXPECT_EQ(model.Out.recordCount(), 1);
    EXPECT_EQ(model.Out.Rows[1][3], QStringLiteral("Out"));
    EXPECT_TRUE(model.Out.Overdue[1]);
    ctx.database.releaseDatabaseLock(true);
}

TEST(DatabaseView, FindOrderAndCaseFolding)
{
    // Row 0 is the heading, so the record made with i = 3 sits in row 4 and the one with index 5
    // in row 6.
    QList<QStringList> rows{QStringList(14, QStringLiteral("head"))};
    for (int i = 0; i < 6; ++i) {
        QStringList cells(14, QString());
        cells[13] = QString::number(i);
        if (i == 3)
            cells[12] = QStringLiteral("Customer said CALL BEFORE visit");
        rows << cells;
    }
    EXPECT_EQ(DBView::FindInGrid(rows, QStringLiteral("call before"), 1, 6, 0, 13), 4);
    // Starting below the match finds nothing: the search runs to the last row and does not go back
    // to the top.
    EXPECT_EQ(DBView::FindInGrid(rows, QStringLiteral("call before"), 5, 6, 0, 13), -1);
    EXPECT_EQ(DBView::FindInGrid(rows, QString(), 1, 6, 0, 13), -1);
    // Digits also match the hidden index column.
    EXPECT_EQ(DBView::FindInGrid(rows, QStringLiteral("5"), 1, 6, 0, 13), 6);
    // Ending the search at column 12 leaves the hidden index out, and the only 5 is there.
    EXPECT_EQ(DBView::FindInGrid(rows, QStringLiteral("5"), 1, 6, 0, 12), -1);
    // Only a to z fold; other letters compare exactly.
    EXPECT_TRUE(DBView::ContainsFolded(QStringLiteral("MÜLLER"), QStringLiteral("mÜller")));
    EXPECT_FALSE(DBView::ContainsFolded(QStringLiteral("MÜLLER"), QStringLiteral("müller")));
}

TEST(DatabaseView, ExportWritesTabTerminatedFieldsAndRefusesAnEmptyDatabase)
{
    TestContext ctx;
    TDBWindowModel model;
    model.RefreshGrids({}, Now);
    const QString path = ctx.path(QStringLiteral("export.txt"));
    // An empty database is refused before the file is opened, so no file is left behind.
    EXPECT_EQ(model.ExportToText(path), TDBWindowModel::ExportResult::Empty);
    EXPECT_FALSE(QFile::exists(path));

    model.RefreshGrids({record(LoggerA, "In", 0, QStringLiteral("Jones"))}, Now);
    ASSERT_EQ(model.ExportToText(path), TDBWindowModel::ExportResult::Written);
    const QList<QByteArray> lines = readBytes(path).split('\n');
    ASSERT_EQ(lines.size(), 3);  // two lines and the empty rest after the last line end
    EXPECT_TRUE(lines[2].isEmpty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(lines[i].endsWith("\t\r")) << i;
        // Each field is followed by a tab, the last one included, so 13 tabs stand for columns 0
        // to 12.
        EXPECT_EQ(lines[i].count('\t'), 13) << i;
    }
    EXPECT_TRUE(lines[0].startsWith("Serial No\tModel No\t"));
    EXPECT_TRUE(lines[1].startsWith("12345\t"));
    EXPECT_TRUE(lines[1].contains("\tJones\t"));
    EXPECT_FALSE(lines[1].contains("\t0\t\r"));  // the hidden index is not written

    EXPECT_EQ(model.ExportToText(ctx.path(QStringLiteral("no/such/folder/x.txt"))), TDBWindowModel::ExportResult::Failed);
}

} // namespace
