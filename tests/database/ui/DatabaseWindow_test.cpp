/*
 * Drives the database window and its dialogs against real files in a test context, and checks the
 * same outcome in three places: the list in memory, the bytes on disk and what the grids and
 * labels show. A test writes records to the database file, loads them into the shared database
 * state and builds the window on that state. Modal dialogs are played by a function put into
 * TFormDB::ModalRunner, which acts as the user and returns the dialog's result. Answers to message
 * boxes are queued with expect before the action that raises them, and print jobs are kept as
 * documents for inspection.
 */
#include "database/ui/DatabaseGrid.h"
#include "database/ui/DatabaseWindow.h"

#include "database/DatabaseState.h"
#include "database/FileLock.h"
#include "database/ui/DatabaseDetailsDialog.h"
#include "database/ui/DatabasePrintDialog.h"
#include "platform/report/Report.h"
#include "database/DatabaseChoice.h"
#include "database/ui/ArchiveDatabaseDialog.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <limits>

namespace {

// The clock stands still at this value, so due dates can be written relative to it: an Out record
// due at Now - 3 is overdue, one due at Now + 5 is not.
constexpr double Now = 46000.5;
// Several records may carry the same logger. The full list then shows them all, while the logger
// lists show one row for that logger.
const QString LoggerA = QStringLiteral("XT9A0005012345ABC");
const QString LoggerB = QStringLiteral("XT9A0006099999ABC");

// Sets the fields that the tests vary and leaves the rest at their defaults. Records that are In
// are given a due date of 0; the sent date is fixed a little before Now.
TDBRec record(const QString& unitID, const char* status, double due, const QString& name)
{
    TDBRec rec;
    rec.UnitID = unitID;
    rec.Status = QString::fromLatin1(status);
    rec.SentDate = 45990.25;
    rec.DueDate = due;
    rec.CustomerName = name;
    return rec;
}

// GoogleTest builds a new fixture for each test, so the context and the captured print jobs start
// afresh, but the modal runner and the print handler live outside it and must be reset by hand.
class DatabaseWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before a test loads or shows anything, because the overdue colours and the reminder
        // date depend on the current time.
        ctx.clock.setNow(Now);
        // Returning true reports the job as printed. The handler captures the fixture, so it has
        // to be removed before the fixture is destroyed.
        report::setPrintHandler([this](report::ReportPrinter& printer) {
            jobs.push_back(printer.document());
            return true;
        });
    }
    void TearDown() override
    {
        // The runner is static and would outlive the test, while the functions put into it capture
        // local variables by reference.
        TFormDB::ModalRunner = nullptr;
        report::setPrintHandler({});
        ctx.database.releaseDatabaseLock(true);
    }
    // Writes the records as the database file and loads it, taking the lock.
    void loadWithLock(const QList<TDBRec>& records)
    {
        QString error;
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void. A failure here ends the helper, not the calling test.
        ASSERT_TRUE(DBFile::writeFile(ctx.context.DBLocation, records, error));
        // With the list emptied first, whatever it holds afterwards came from the file just
        // written.
        ctx.database.DatabaseList.clear();
        ctx.database.LoadDatabase();
        // Owning the lock is a precondition of the tests that change records: without it the
        // database is read only, and a refusal would have a different cause from the one under
        // test.
        ASSERT_TRUE(OwnsLock(ctx.database.lockFile()));
    }
    // Reads the file again and bypasses the list in memory, so a change that was shown but not
    // stored is noticed. Callers use value(0), which gives a default record instead of failing
    // when the file has none.
    QList<TDBRec> onDisk()
    {
        QList<TDBRec> records;
        DBFile::readFile(ctx.context.DBLocation, records);
        return records;
    }

    TestContext ctx;
    // Documents in the order they were printed, one entry for each copy.
    std::vector<report::Document> jobs;
};

// Three records belong to two loggers. The full list has three rows and the logger list two; the
// first record of logger A is Out and that of logger B is In, which gives one row in each of the
// In and Out lists.
TEST_F(DatabaseWindowTest, GridsShowTheListsAndOverdueRowsInRed)
{
    loadWithLock({record(LoggerA, "Out", Now - 3, "Alpha"), record(LoggerB, "In", 0, "Beta"),
                  record(LoggerA, "In", 0, "Alpha old")});
    TFormDB form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Database - ") + ctx.context.DBLocation);
    EXPECT_EQ(form.SGList->rowCount(), 3);
    EXPECT_EQ(form.sgrdVL->rowCount(), 2);
    EXPECT_EQ(form.sgrdVLIn->rowCount(), 1);
    EXPECT_EQ(form.sgrdVLOut->rowCount(), 1);
    EXPECT_TRUE(form.SGList->isColumnHidden(13));
    EXPECT_EQ(form.SGList->headingText(5), QStringLiteral("Due/In Date"));
    EXPECT_EQ(form.sgrdVLIn->headingText(5), QStringLiteral("In Date"));
    EXPECT_EQ(form.sgrdVLOut->headingText(5), QStringLiteral("Due Date"));
    for (const DatabaseGrid* grid : {form.SGList, form.sgrdVL, form.sgrdVLIn, form.sgrdVLOut}) {
        EXPECT_EQ(grid->headingText(12), QStringLiteral("Notes")) << grid->objectName().toStdString();
        EXPECT_FALSE(grid->isColumnHidden(12));
    }
    EXPECT_EQ(form.SGList->isRed(0, 3), true);
    // A due date of 0 also lies before Now, but this record is In and its row is not red.
    EXPECT_NE(form.SGList->isRed(1, 3), true);
    EXPECT_EQ(form.sgrdVLOut->isRed(0, 8), true);
    EXPECT_EQ(form.lblDBRecordCount->text(), QStringLiteral("Records : 3"));
    // The record count follows the visible tab: tab 3 is the Out list, with one row, although the
    // database still has three records.
    form.pgcDB->setCurrentIndex(3);
    EXPECT_EQ(form.lblDBRecordCount->text(), QStringLiteral("Records : 1"));
}

TEST_F(DatabaseWindowTest, ReadOnlyDatabaseChangesNothing)
{
    QString error;
    const QList<TDBRec> records{record(LoggerA, "Out", Now + 5, "Alpha")};
    ASSERT_TRUE(DBFile::writeFile(ctx.context.DBLocation, records, error));
    // Kept as raw bytes, so that even a rewrite with equal records but different padding would be
    // seen.
    const QByteArray before = readBytes(ctx.context.DBLocation);
    // Another user holds the lock.
    writeBytes(ctx.database.lockFile(), "[Lock]\r\nSignature=Quorvane Database Lock\r\nUsername=Sam\r\nLockID=12345\r\n");
    // Loading asks whether to go on while another user holds the lock, so the answer must be
    // queued first. Yes opens the database read only.
    ctx.messages.expect("The database is currently in use by Sam", MsgResult::Yes);
    ctx.database.LoadDatabase();
    ASSERT_TRUE(ctx.database.DatabaseReadOnly);
    TFormDB form(nullptr);

    // The cast relies on ShowRecordDetails running no dialog other than the details dialog.
    TFormDB::ModalRunner = [](QDialog& dialog) {
        auto& details = static_cast<TFormDBDetails&>(dialog);
        details.txtCustomerName->setText("Changed");
        // QLineEdit::setText clears the modified flag. It is set by hand so that the text counts
        // as an edit; otherwise Save would find nothing to store and close as Exit does.
        details.txtCustomerName->setModified(true);
        details.tbiSave->trigger();
        return details.result();
    };
    ctx.messages.expect("Sorry, database is read only - you cannot alter a record");
    form.ShowRecordDetails(0);
    EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Error);
    EXPECT_EQ(ctx.database.DatabaseList[0].CustomerName, QStringLiteral("Alpha"));

    form.SGList->setCurrentCell(0, 0);
    // The two messages come in this order: the question is asked first, and only the answer Yes
    // leads to the read-only refusal.
    ctx.messages.expect("Are you sure you want to delete the selected record?", MsgResult::Yes)
        .expect("Sorry, database is read only - you cannot delete a record");
    form.tbiDBErase->trigger();
    EXPECT_EQ(ctx.database.DatabaseList.size(), 1);
    EXPECT_EQ(readBytes(ctx.context.DBLocation), before);
}

TEST_F(DatabaseWindowTest, DetailsDialogShowsAndSavesTheRecord)
{
    TDBRec rec = record(LoggerA, "Out", Now - 1, QStringLiteral("Alpha Ltd"));
    rec.CustomerAddress1 = QStringLiteral("1 Road");
    rec.CustomerAddress5 = QStringLiteral("ZIP");
    rec.CustomerPhone = QStringLiteral("0123");
    rec.CustomerRefNo = QStringLiteral("REF");
    // The notes and the file name share one stored field, so a change to the notes must leave the
    // file name behind them intact.
    rec.NotesAndFile = ComposeNotesAndFile(QStringLiteral("first\r\nsecond"), QStringLiteral("rec.vld"));
    loadWithLock({rec});
    TFormDB form(nullptr);

    QString state, reminder, notes, file, clip;
    // What the dialog shows is copied into locals here, and checked only after ShowRecordDetails
    // has returned.
    TFormDB::ModalRunner = [&](QDialog& dialog) {
        auto& d = static_cast<TFormDBDetails&>(dialog);
        dialog.show();
        state = d.LabelState->text();
        reminder = d.LabelReminder->text();
        notes = d.MemoNotes->toPlainText();
        file = d.lblFileName->text();
        d.tbiCopy->trigger();
        clip = QGuiApplication::clipboard()->text();
        // Nothing changed: Save ends as Exit does.
        d.tbiSave->trigger();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // The first Save closed the dialog, so it is shown again for a second round that does
        // change the record.
        dialog.show();
        d.btnReminderSent->trigger();
        d.MemoNotes->setPlainText(QStringLiteral("new notes"));
        // Index 1 is the second address line. The 60 characters are more than the record holds,
        // and 55 of them are expected back from the file.
        d.txtCustomerAddress[1]->setText(QString(60, QLatin1Char('x')));
        d.tbiSave->trigger();
        return d.result();
    };
    form.ShowRecordDetails(0);
    EXPECT_EQ(state, QStringLiteral("Out, Overdue"));
    EXPECT_EQ(reminder, QStringLiteral("Not Sent"));
    // The notes are padded to 199 characters while the break still counts as two: 13 characters of
    // text and 186 blanks. The edit box then holds the break as one character, which leaves 198.
    EXPECT_EQ(notes, QStringLiteral("first\r\nsecond").leftJustified(199, QLatin1Char(' ')).replace("\r\n", "\n"));
    EXPECT_EQ(file, QStringLiteral("rec.vld"));
    EXPECT_EQ(clip, QStringLiteral("Alpha Ltd\r\n1 Road\r\n\r\n\r\n\r\nZIP\r\nREF"));

    const TDBRec saved = onDisk().value(0);
    // The Reminder Sent button stamps the current time, which the fixed clock makes exactly Now.
    EXPECT_DOUBLE_EQ(DBFile::fromStoredDate(saved.ReminderDate), Now);
    QString savedNotes, savedFile;
    SplitNotesAndFile(saved.NotesAndFile, savedNotes, savedFile);
    EXPECT_EQ(savedNotes.trimmed(), QStringLiteral("new notes"));
    EXPECT_EQ(savedFile, QStringLiteral("rec.vld"));
    EXPECT_EQ(saved.CustomerAddress2.size(), 55);
    // Column 6 is the reminder date. It must have moved on from the blank-date text "-", which
    // shows that the window was updated along with the file.
    EXPECT_EQ(form.SGList->text(0, 6).isEmpty(), false);
    EXPECT_NE(form.SGList->text(0, 6), QStringLiteral("-"));
}

// The details dialog over notes kept with carriage returns and line feeds: a save that leaves the
// notes as shown stores the field byte for byte as it was read (with or without a file name after
// it); edited notes are stored with every line break a carriage return and a line feed, nothing
// added after the last line, and the 199-character cut counts both characters of each break.
TEST_F(DatabaseWindowTest, TheDetailsDialogKeepsTheNotesLineBreaks)
{
    // The break after the last line is deliberate: a save that leaves the notes alone must not
    // drop it.
    const QString composed = ComposeNotesAndFile(QStringLiteral("first\r\nsecond\r\n"), QStringLiteral("rec.vld"));
    // Seventy short lines make 210 characters as pasted and 280 once each break is stored as two.
    // The 199-character cut therefore falls after 49 whole lines, where counting a break as one
    // would let 66 through.
    const QString pasted = QStringLiteral("ab\n").repeated(70);
    // Real key presses mark the field as modified by themselves. The cursor goes to the end first,
    // so that "Alpha" becomes "Alpha Ltd".
    const auto typeIntoName = [](TFormDBDetails& d) {
        d.txtCustomerName->setFocus();
        d.txtCustomerName->end(false);
        QTest::keyClicks(d.txtCustomerName, QStringLiteral(" Ltd"));
    };
    struct Case {
        const char* what;
        QString stored;
        std::function<void(TFormDBDetails&)> edit;
        QString expected;
    } const cases[] = {
        {"only the name changed", composed, typeIntoName, composed},
        {"only the name changed, notes alone", QStringLiteral("first\r\nsecond\r\n"), typeIntoName,
         QStringLiteral("first\r\nsecond\r\n")},
        {"a line typed after the notes", QStringLiteral("first\r\nsecond"),
         [](TFormDBDetails& d) {
             d.MemoNotes->setFocus();
             QTest::keyClick(d.MemoNotes, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(d.MemoNotes, Qt::Key_Return);
             QTest::keyClicks(d.MemoNotes, QStringLiteral("third"));
         },
         ComposeNotesAndFile(QStringLiteral("first\r\nsecond\r\nthird"), QString())},
        {"lines pasted over the notes", composed,
         [&pasted](TFormDBDetails& d) {
             QGuiApplication::clipboard()->setText(pasted);
             d.MemoNotes->setFocus();
             // Selecting everything before the paste replaces the old notes completely, yet the
             // expected field still ends with the file name.
             QTest::keyClick(d.MemoNotes, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(d.MemoNotes, Qt::Key_V, Qt::ControlModifier);
         },
         ComposeNotesAndFile(QStringLiteral("ab\r\n").repeated(70), QStringLiteral("rec.vld"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDBRec rec = record(LoggerA, "Out", Now + 5, QStringLiteral("Alpha"));
        rec.NotesAndFile = c.stored;
        // Each case starts from a newly written database instead of the file that the case before
        // it saved.
        QFile::remove(ctx.context.DBLocation);
        loadWithLock({rec});
        TFormDB form(nullptr);
        TFormDB::ModalRunner = [&c](QDialog& dialog) {
            auto& d = static_cast<TFormDBDetails&>(dialog);
            dialog.show();
            c.edit(d);
            d.tbiSave->trigger();
            return d.result();
        };
        form.ShowRecordDetails(0);
        const TDBRec saved = onDisk().value(0);
        EXPECT_EQ(saved.NotesAndFile, c.expected);
        EXPECT_EQ(ctx.database.DatabaseList[0].NotesAndFile, c.expected);
        // Stored and expected notes are equal in just the cases that type into the name, so that
        // comparison also tells which name to expect.
        EXPECT_EQ(saved.CustomerName, c.stored == c.expected ? QStringLiteral("Alpha Ltd") : QStringLiteral("Alpha"));
    }
    // The grid shows each break as two blanks, as it shows the notes every other writer stores.
    TFormDB form(nullptr);
    // The list still holds the record of the last case, the pasted lines, where each stored "ab"
    // and its break appear as "ab" and two blanks.
    EXPECT_TRUE(form.SGList->text(0, 12).startsWith(QStringLiteral("ab  ab  ab"))) << form.SGList->text(0, 12).toStdString();
}

TEST_F(DatabaseWindowTest, ErasingTheLastRecordLeavesThePlaceholder)
{
    loadWithLock({record(LoggerA, "In", 0, "Only")});
    TFormDB form(nullptr);
    form.SGList->setCurrentCell(0, 0);
    // Answering No must leave the record in place; the same command is then given again with Yes.
    ctx.messages.expect("Are you sure you want to delete the selected record?", MsgResult::No);
    form.tbiDBErase->trigger();
    EXPECT_EQ(ctx.database.DatabaseList.size(), 1);
    ctx.messages.expect("Are you sure you want to delete the selected record?", MsgResult::Yes);
    form.tbiDBErase->trigger();
    EXPECT_TRUE(ctx.database.DatabaseList.isEmpty());
    // An empty database is not an empty file: it keeps one record's worth of bytes, which reading
    // does not report as a record.
    EXPECT_EQ(readBytes(ctx.context.DBLocation).size(), DBFile::RecordSize);
    EXPECT_TRUE(onDisk().isEmpty());
    EXPECT_EQ(form.lblDBRecordCount->text(), QStringLiteral("Records : 0"));
    EXPECT_EQ(form.SGList->rowCount(), 0);
}

// A database that this user may read but not replace (the lock free, so it is ours): every change
// is refused with a message that says it was not stored, and the window shows what the file holds.
TEST_F(DatabaseWindowTest, ARefusedSaveLeavesTheListAndTheWindowAsTheFileIs)
{
    const QString notStored = QStringLiteral("The change was not stored in the database.");
    // The text both selects the branch below and labels a failure. The two erase cases share a
    // branch and differ only in the records they start with.
    for (const char* change : {"erase", "erase the last record", "details", "archive"}) {
        SCOPED_TRACE(change);
        const bool last = QLatin1String(change) == QLatin1String("erase the last record");
        QList<TDBRec> records{record(LoggerA, "Out", Now + 5, "Alpha"), record(LoggerB, "In", 0, "Beta"),
                              record(LoggerA, "In", 0, "Alpha old")};
        if (last)
            records = {record(LoggerA, "In", 0, "Only")};
        QFile::remove(ctx.context.DBLocation);
        loadWithLock(records);
        const QByteArray before = readBytes(ctx.context.DBLocation);
        TFormDB form(nullptr);
        // Protected only after the load, because writing the database file and taking the lock
        // must still succeed.
        ReadOnlyForSaver readOnly(ctx.context.DBLocation, ctx.root.path());
        // If the protection had no effect, the saves would succeed and the checks below would fail
        // for a misleading reason.
        ASSERT_TRUE(readOnly.refused());
        // Checks the latest message for the file and the cause, the failed save, and the closing
        // sentence that the change was not stored. It must be called before another message is
        // raised.
        const auto refusal = [&] {
            const QString text = ctx.messages.last().text;
            EXPECT_TRUE(text.contains("The file " + ctx.context.DBLocation + " is read only for this user."))
                << text.toStdString();
            EXPECT_TRUE(text.contains("Error saving Database.")) << text.toStdString();
            EXPECT_TRUE(text.endsWith(notStored)) << text.toStdString();
        };
        if (QLatin1String(change) == QLatin1String("details")) {
            bool stillOpen = false;
            QString kept;
            TFormDB::ModalRunner = [&](QDialog& dialog) {
                auto& d = static_cast<TFormDBDetails&>(dialog);
                dialog.show();
                d.txtCustomerName->setText("Changed");
                d.txtCustomerName->setModified(true);
                ctx.messages.expect("is read only for this user");
                d.tbiSave->trigger();
                refusal();
                // What the user typed is still there, to try again or to leave.
                stillOpen = d.isVisible();
                kept = d.txtCustomerName->text();
                // The refused save left the dialog open, so it is closed by Exit before its result
                // is returned.
                d.tbiExit->trigger();
                return d.result();
            };
            form.ShowRecordDetails(0);
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(kept, QStringLiteral("Changed"));
        } else if (QLatin1String(change) == QLatin1String("archive")) {
            const QString archive = ctx.path(QStringLiteral("kept.dba"));
            TfrmArchiveDB dialog(nullptr, ctx.database);
            dialog.show();
            // The file dialog's answer has to be waiting before Browse is clicked.
            ctx.fileDialogs.answer(archive);
            dialog.btnBrowse->click();
            // One message: the archive written, the database not trimmed, and why.
            ctx.messages.expect("The archive " + archive + " was written, but the database could not be trimmed");
            dialog.btnArchive->click();
            ASSERT_EQ(ctx.messages.shown().size(), 1u);
            EXPECT_TRUE(ctx.messages.last().text.endsWith("The file " + ctx.context.DBLocation
                                                         + " is read only for this user."))
                << ctx.messages.last().text.toStdString();
            // The archive is complete, byte for byte what the database held, although trimming the
            // database failed.
            EXPECT_EQ(readBytes(archive), before);
            for (const auto& shown : ctx.messages.shown())
                EXPECT_FALSE(shown.text.contains("Complete")) << shown.text.toStdString();
        } else {
            form.SGList->setCurrentCell(0, 0);
            ctx.messages.expect("Are you sure you want to delete the selected record?", MsgResult::Yes)
                .expect("is read only for this user");
            form.tbiDBErase->trigger();
            refusal();
        }
        // Access is given back before the files are compared, and so that the next pass can
        // replace the database.
        readOnly.restore();
        EXPECT_TRUE(ctx.messages.allAnswered());
        EXPECT_EQ(readBytes(ctx.context.DBLocation), before);
        // The window and the list are what the file holds.
        const QList<TDBRec> file = onDisk();
        // Sizes are asserted first, because the loop below indexes both lists.
        ASSERT_EQ(ctx.database.DatabaseList.size(), file.size());
        for (int i = 0; i < file.size(); ++i)
            EXPECT_EQ(ctx.database.DatabaseList[i].CustomerName, file[i].CustomerName);
        EXPECT_EQ(form.SGList->rowCount(), file.size());
        EXPECT_EQ(form.lblDBRecordCount->text(), QStringLiteral("Records : %1").arg(file.size()));
        // Messages shown in one pass would otherwise be counted in the next, and the archive case
        // requires exactly one.
        ctx.messages.clear();
        QFile::remove(ctx.path(QStringLiteral("kept.dba")));
    }
}

TEST_F(DatabaseWindowTest, FindSelectsThenReportsTheEndThenStartsAgain)
{
    QList<TDBRec> records;
    for (int i = 0; i < 6; ++i) {
        // Only record 3 contains the phrase, in its notes and in capitals, so finding it from
        // lower-case text shows that the search covers the notes and ignores letter case.
        TDBRec rec = record(LoggerA, "In", 0, QStringLiteral("Customer %1").arg(i));
        if (i == 3)
            rec.NotesAndFile = ComposeNotesAndFile(QStringLiteral("PLEASE CALL AHEAD of visit"), QString());
        records << rec;
    }
    loadWithLock(records);
    TFormDB form(nullptr);
    form.SGList->setCurrentCell(0, 0);
    form.SpeedSearchClick();
    form.FindText->setText("call ahead");
    form.FindDialogFind();
    EXPECT_EQ(form.SGList->currentRow(), 3);
    ctx.messages.expect("Reached end of list, record not found.");
    // This search goes on after row 3, finds nothing more and reports the end. The one after it
    // starts again from the top and reaches row 3 once more.
    form.FindDialogFind();
    EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Information);
    form.FindDialogFind();
    EXPECT_EQ(form.SGList->currentRow(), 3);
    // An empty search text matches nothing and gives the end-of-list message, instead of stopping
    // at the next row.
    form.FindText->clear();
    ctx.messages.expect("Reached end of list");
    form.FindDialogFind();
    form.FindDialog->close();
}

TEST_F(DatabaseWindowTest, PrintCommandsAndCopies)
{
    loadWithLock({record(LoggerA, "In", 0, "Alpha")});
    TFormDB form(nullptr);
    TfmDBPrint printDialog;
    // The print command uses this global pointer, which here refers to a local dialog. It is
    // cleared at the end of the test, before that dialog goes out of scope.
    fmDBPrint = &printDialog;
    form.pgcDB->setCurrentIndex(3);  // Out: no records
    ctx.messages.expect("You have not selected a Database entry in your current Database tab");
    form.BtnPrintListClick();
    EXPECT_TRUE(jobs.empty());

    form.pgcDB->setCurrentIndex(0);
    form.SGList->setCurrentCell(0, 0);
    // Chosen beforehand to show that the print command sets the choice back: the runner finds
    // Docket selected when the dialog opens.
    printDialog.rbSummary->setChecked(true);
    TFormDB::ModalRunner = [&](QDialog&) {
        EXPECT_EQ(printDialog.selected(), TfmDBPrint::Docket);
        printDialog.seCopies->setValue(3);
        printDialog.tbiPrint->trigger();
        return printDialog.result();
    };
    form.BtnPrintListClick();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Quorvane Docket"));
    // The last of the three copies is examined, so a job that came out empty after the first would
    // be caught.
    EXPECT_TRUE(report::textRecord(jobs[2]).contains(QStringLiteral("Alpha")));

    // Exit prints nothing.
    TFormDB::ModalRunner = [&](QDialog&) {
        printDialog.tbiExit->trigger();
        return printDialog.result();
    };
    form.BtnPrintListClick();
    EXPECT_EQ(jobs.size(), 3u);
    fmDBPrint = nullptr;
}

} // namespace

namespace {

// Everything a grid shows: its rows' texts and colours, its headings and its column widths.
QStringList screenOf(const TFormDB& form)
{
    QStringList screen{form.lblDBRecordCount->text(), form.windowTitle()};
    for (const DatabaseGrid* grid : {form.SGList, form.sgrdVL, form.sgrdVLIn, form.sgrdVLOut}) {
        QString widths;
        // All 14 columns are covered. A hidden column is recorded as width -1, and a red cell is
        // marked with an asterisk, so a difference in either shows up as a text difference.
        for (int col = 0; col < 14; ++col)
            widths += grid->headingText(col) + "/" + QString::number(grid->isColumnHidden(col) ? -1 : grid->columnWidth(col)) + " ";
        screen << grid->objectName() + " " + widths;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QString line;
            for (int col = 0; col < 14; ++col)
                line += grid->text(row, col) + (grid->isRed(row, col) ? "*|" : "|");
            screen << line;
        }
    }
    return screen;
}

} // namespace

// An erase, an edit or an added record changes the lists without building them again from nothing,
// yet the window shows exactly what a full refresh shows: counts, the Logger/In/Out lists (the
// logger key without letter case, its first record winning), colours and column widths.
TEST_F(DatabaseWindowTest, OneChangeShowsWhatAFullRefreshShows)
{
    const QString lowerA = QStringLiteral("xt9a0005012345abc");  // logger A, other letter case
    // Records 0 and 1 are the latest of loggers A and B, so one logger is Out at the start. Record
    // 2 is an older one of logger A, In, written in the other letter case.
    const QList<TDBRec> start{record(LoggerA, "Out", Now - 3, "Alpha"),       record(LoggerB, "In", 0, "Beta"),
                              record(lowerA, "In", 0, "Alpha older, a much longer name"),
                              record(LoggerB, "Out", Now - 30, "Beta old"), record(LoggerA, "Out", Now - 90, "Alpha oldest")};
    // The counts follow from the first record of each logger. Erasing record 0 makes record 2 the
    // latest of logger A, which is In, so none is Out; erasing record 2 leaves one Out; changing
    // record 1 to Out, or adding an Out record for logger B at the head, gives two.
    struct Case {
        const char* what;
        std::function<void(TFormDB&, DatabaseState&)> change;
        int records;
        int loggersOut;
    } cases[] = {
        {"erase the latest record of logger A: its older record (other case) becomes latest",
         [](TFormDB& f, DatabaseState&) { f.DeleteRecord(0); }, 4, 0},
        {"erase an older record, the longest name with it",
         [](TFormDB& f, DatabaseState&) { f.DeleteRecord(2); }, 4, 1},
        {"edit a record",
         [](TFormDB& f, DatabaseState& db) {
             db.DatabaseList[1].Status = "Out";
             db.DatabaseList[1].CustomerName = "Beta, renamed at much greater length";
             f.RecordChanged(1);
         },
         5, 2},
        {"add a record at the head",
         [](TFormDB& f, DatabaseState& db) {
             // New records go to the head of the list, because the first record of a logger counts
             // as its latest.
             db.DatabaseList.prepend(record(LoggerB, "Out", Now + 5, "Beta again"));
             f.RecordAdded();
         },
         6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadWithLock(start);
        TFormDB form(nullptr);
        form.show();
        form.SGList->setCurrentCell(3, 2);
        c.change(form, ctx.database);
        // Taken before the full refresh, which would hide any difference that the smaller update
        // left behind.
        const QStringList changed = screenOf(form);
        EXPECT_EQ(form.SGList->rowCount(), c.records);
        EXPECT_EQ(form.sgrdVL->rowCount(), 2);
        EXPECT_EQ(form.sgrdVLOut->rowCount(), c.loggersOut);
        form.RefreshGrids();
        EXPECT_EQ(changed, screenOf(form));
        EXPECT_EQ(form.SGList->headingText(12), "Notes");
        // RecordAdded updates the window without writing the file, so in that case the file has
        // one record fewer than the list, 5 against 6. Erasing and editing do save, and there the
        // two sizes agree.
        EXPECT_EQ(onDisk().size(), ctx.database.DatabaseList.size() - (std::string(c.what).rfind("add", 0) == 0 ? 1 : 0));
    }
}

// Typed letters that the 8-bit record cannot hold are named before saving, never changed silently.
TEST_F(DatabaseWindowTest, SavingTypedTextNamesTheCharactersTheRecordCannotHold)
{
    loadWithLock({record(LoggerA, "Out", Now + 5, QStringLiteral("Alpha Ltd"))});
    TFormDB form(nullptr);
    // Accented letters alone are no problem: ë, Œ, € and ó fit the record, while Ł and ź do not,
    // and only those two may be named in the question.
    const QString typed = QString::fromUtf8("Zoë Œ€ Łódź");
    TFormDB::ModalRunner = [&](QDialog& dialog) {
        auto& d = static_cast<TFormDBDetails&>(dialog);
        dialog.show();
        d.txtCustomerName->selectAll();
        d.txtCustomerName->insert(typed);  // as typed: the edit counts as changed
        d.tbiSave->trigger();
        return d.result();
    };
    const QString question = QStringLiteral("These characters cannot be stored in the equipment database");
    // No abandons the save, so both the list and the file must keep the old name.
    ctx.messages.expect(question, MsgResult::No);
    form.ShowRecordDetails(0);
    ASSERT_EQ(ctx.messages.shown().size(), 1u);
    EXPECT_TRUE(ctx.messages.last().text.contains(QString::fromUtf8(": Łź\n\nSave anyway?")))
        << ctx.messages.last().text.toStdString();
    EXPECT_EQ(ctx.database.DatabaseList[0].CustomerName, "Alpha Ltd");
    EXPECT_EQ(onDisk().value(0).CustomerName, "Alpha Ltd");

    ctx.messages.expect(question, MsgResult::Yes);
    // The same runner types the same text again; only the answer differs. Each character that
    // cannot be held is then stored as one question mark, and the others are unchanged.
    form.ShowRecordDetails(0);
    EXPECT_EQ(onDisk().value(0).CustomerName, QString::fromUtf8("Zoë Œ€ ?ód?"));
    EXPECT_TRUE(ctx.messages.allAnswered());
}

namespace {

// Stored dates that are no calendar date (beyond the years 1 to 9999, NaN) show the blank-date text
// in the grids, the details dialog and the printed Database Summary, never a made-up year; the
// overdue rule stays (a due date of -1e300 has passed), and a details save that leaves the dates
// alone writes the file byte for byte as it was.
TEST_F(DatabaseWindowTest, DatesThatAreNoCalendarDateShowTheBlankText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both records are Out, so they appear in every list but the In list, which is left out of the
    // loop below.
    TDBRec huge = record(LoggerA, "Out", -1e300, QStringLiteral("Huge Ltd"));
    huge.SentDate = 1e300;
    huge.ReminderDate = 1e18;
    TDBRec notANumber = record(LoggerB, "Out", nan, QStringLiteral("Nan Ltd"));
    notANumber.SentDate = nan;
    notANumber.ReminderDate = nan;
    // Notes as a save writes them (padded), so that a save changes no byte but where it must.
    for (TDBRec* rec : {&huge, &notANumber})
        rec->NotesAndFile = ComposeNotesAndFile(QStringLiteral("notes"), QStringLiteral("site.vld"));
    loadWithLock({huge, notANumber});
    // The same bytes are compared after each save and again after printing.
    const QByteArray before = readBytes(ctx.context.DBLocation);
    TFormDB form(nullptr);
    form.show();

    const QString blank = QStringLiteral("-");
    for (const DatabaseGrid* grid : {form.SGList, form.sgrdVL, form.sgrdVLOut}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        ASSERT_EQ(grid->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int col : {4, 5, 6})
                EXPECT_EQ(grid->text(row, col), blank) << "row " << row << ", column " << col;
        EXPECT_TRUE(grid->isRed(0, 0)) << "a due date of -1e300 has passed";
        EXPECT_FALSE(grid->isRed(1, 0)) << "no time is later than NaN";
    }

    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        QStringList shown;
        TFormDB::ModalRunner = [&](QDialog& dialog) {
            auto& d = static_cast<TFormDBDetails&>(dialog);
            dialog.show();
            shown = {d.LabelSent->text(), d.LabelDue->text(), d.LabelReminder->text()};
            // A field typed over with its own text: the record is saved, its dates untouched.
            d.txtCustomerName->setText(d.txtCustomerName->text());
            d.txtCustomerName->setModified(true);
            d.tbiSave->trigger();
            // Accepted shows that a save really took place. Without this check, equal bytes could
            // simply mean that nothing was written.
            EXPECT_EQ(d.result(), QDialog::Accepted);
            return d.result();
        };
        form.ShowRecordDetails(index);
        EXPECT_EQ(shown, QStringList({blank, blank, blank}));
        EXPECT_EQ(readBytes(ctx.context.DBLocation), before);
    }

    TfmDBPrint printDialog;
    fmDBPrint = &printDialog;
    form.SGList->setCurrentCell(0, 0);
    TFormDB::ModalRunner = [&](QDialog&) {
        printDialog.rbSummary->setChecked(true);
        printDialog.tbiPrint->trigger();
        return printDialog.result();
    };
    form.BtnPrintListClick();
    fmDBPrint = nullptr;
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Quorvane Database Summary"));
    // The text is taken from a rendered PDF, so the check covers what reaches the page.
    const QString text = pdfText(jobs[0], ctx.path(QStringLiteral("summary.pdf")));
    ASSERT_TRUE(text.contains(QStringLiteral("Huge Ltd")) && text.contains(QStringLiteral("Nan Ltd"))) << text.toStdString();
    // No year of many digits; the three dates of each record print as blanks.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.contains(QStringLiteral("Huge Ltd")) && !line.contains(QStringLiteral("Nan Ltd")))
            continue;
        // Six or more digits in a row on a customer's line would be a year made up from a value
        // such as 1e18.
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("\\d{6,}")))) << line.toStdString();
        // The sent, due and reminder dates each print as a dash between blanks, hence at least
        // three.
        EXPECT_GE(line.count(QStringLiteral(" - ")), 3) << line.toStdString();
    }
    EXPECT_EQ(readBytes(ctx.context.DBLocation), before);
}

} // namespace
