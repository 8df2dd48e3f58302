/*
 * Drives the calibration manager window, its item dialog and its report against a register file in
 * a temporary folder. A test usually writes the register, opens the window, triggers its actions
 * and then compares the grid, the item list and the bytes on disk. The item dialog would block in
 * exec(), so tests put their own function in the static ModalRunner, which fills the dialog in and
 * returns its result. Messages are registered with the context before the action that shows them,
 * and the context's clock decides what is overdue.
 */
#include "database/ui/CalibrationManagerWindow.h"

#include "database/ui/CalibrationItemDialog.h"
#include "platform/report/ReportExport.h"
#include "reports/CalibrationManagerReport.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/ReportFit.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableWidget>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// First line of a register file. Alone, it makes a register with no items, which differs from
// having no file: then the window shows two demonstration items.
const QByteArray kHeading2 = "Quorvane Calibration Data v2.0\r\n";

// Builds one register item as 16 lines, each ended by CR LF. A file therefore has 1 + 16 x items
// lines with its heading: 17 for one item, 33 for two, 49 for three. The order of the lines is the
// file format, so none may be moved. Both dates are day numbers, and the note carries the serial
// number so that rows can be told apart.
QByteArray block(const QByteArray& serial, int type, int last, int next, bool alarm = true)
{
    return serial + "\r\n" + QByteArray::number(type) + "\r\n4\r\n" + QByteArray::number(last) + "\r\n"
           + QByteArray::number(next) + "\r\n0\r\n" + (alarm ? "1" : "0") + "\r\nnote " + serial
           + "\r\nE6\r\n-\r\n2A7\r\n2B1\r\n29C\r\n0FF\r\n0FF\r\n0FF\r\n";
}

class CalibrationManagerTest : public ::testing::Test {
protected:
    // ModalRunner is static and outlives the test, while the functions put there capture the
    // test's local variables by reference. Restoring exec() keeps a later test from calling one
    // with dead references.
    void TearDown() override { TfrmCalibrationItem::ModalRunner = [](TfrmCalibrationItem& d) { return d.exec(); }; }

    // Opens and shows the window on the register as it is at that moment, so a test writes its
    // file first. The caller owns the window, and resetting the pointer closes it.
    std::unique_ptr<TfrmCalibrationManager> open()
    {
        auto window = std::make_unique<TfrmCalibrationManager>(nullptr);
        window->show();
        return window;
    }
    // Texts of one column from top to bottom, hidden columns included. Each cell must have an
    // item, since the pointer is not checked.
    static QStringList column(const TfrmCalibrationManager& w, int c)
    {
        QStringList texts;
        for (int row = 0; row < w.sgrdCalibration->rowCount(); ++row)
            texts << w.sgrdCalibration->item(row, c)->text();
        return texts;
    }
    // Lines of a file without their CR LF. Splitting "a\r\nb\r\n" at LF gives "a\r", "b\r" and an
    // empty piece; the last piece is dropped and one byte is cut from the others. The file must
    // end in a line break, or its last line is lost.
    QList<QByteArray> fileLines(const QString& path)
    {
        QList<QByteArray> lines = readBytes(path).split('\n');
        lines.removeLast();
        for (QByteArray& line : lines)
            line.chop(1);
        return lines;
    }

    // Supplies the temporary folder, clock and messages. As a fixture member it outlives windows
    // held in a test's local variables, so they can still save while closing.
    TestContext ctx;
};

TEST_F(CalibrationManagerTest, OpeningAndClosingWithoutARegisterWritesTheDemonstrationItems)
{
    auto w = open();
    EXPECT_EQ(column(*w, 0), (QStringList{"40187", "51862"}));
    EXPECT_EQ(column(*w, 1), (QStringList{"V3-192N", "V1-64HR"}));
    EXPECT_EQ(column(*w, 5), (QStringList{"On", "On"}));
    // Of the 18 columns the last three are hidden, which leaves the 15 that the export writes.
    EXPECT_EQ(w->sgrdCalibration->columnCount(), 18);
    for (int c = 15; c < 18; ++c)
        EXPECT_TRUE(w->sgrdCalibration->isColumnHidden(c));
    EXPECT_EQ(TfrmCalibrationManager::openInstance(), w.get());
    w.reset();
    EXPECT_EQ(TfrmCalibrationManager::openInstance(), nullptr);
    // Counted after the window is gone: one heading line plus 2 x 16 item lines.
    EXPECT_EQ(fileLines(TCalibrationRegister::FileName()).size(), 33);
}

TEST_F(CalibrationManagerTest, SortingByADateFollowsTheDayNumbersNotTheTexts)
{
    // 10 Dec 2025, 9 Jan 2026, 1 Feb 2025: in text order neither date column would come out right.
    writeBytes(TCalibrationRegister::FileName(),
               kHeading2 + block("0000C", 9, 45999, 46001) + block("0000A", 9, 45700, 46031)
                   + block("0000B", 9, 46010, 45689));
    // The file lists C, A, B, so A, B, C shows that a new window sorts by serial number.
    auto w = open();
    EXPECT_EQ(column(*w, 0), (QStringList{"0000A", "0000B", "0000C"}));
    // Next dates in order are 45689 (B), 46001 (C) and 46031 (A).
    w->tbiSortNextCalibrationDate->trigger();
    EXPECT_EQ(column(*w, 0), (QStringList{"0000B", "0000C", "0000A"}));
    EXPECT_FALSE(w->tbiSortSerialNo->isChecked());
    // Last dates in order are 45700 (A), 45999 (C) and 46010 (B), a different order from both
    // earlier ones, so a sort that did nothing would be caught.
    w->tbiSortLastCalibrationDate->trigger();
    EXPECT_EQ(column(*w, 0), (QStringList{"0000A", "0000C", "0000B"}));
    // The hidden index still finds each row's item after sorting.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(w->itemOfRow(row)->SerialNo, w->sgrdCalibration->item(row - 1, 0)->text());
    // A refill keeps the chosen order.
    w->FillGrid();
    EXPECT_EQ(column(*w, 0), (QStringList{"0000A", "0000C", "0000B"}));
}

TEST_F(CalibrationManagerTest, UpdatingAnItemOfATypeWithoutAModelEntryAsksForTheModel)
{
    auto w = open();  // the second demonstration item is a V1-64HR (type 18)
    // The update works on the selected row, so the selection comes first.
    w->sgrdCalibration->selectRow(1);
    int runs = 0;
    // Runs inside tbiEditClick() in place of exec(). The counter proves that the dialog was opened
    // once, as the checks in here would pass silently if it never ran.
    TfrmCalibrationItem::ModalRunner = [&](TfrmCalibrationItem& d) {
        ++runs;
        EXPECT_EQ(d.windowTitle(), "Update");
        EXPECT_FALSE(d.txtSerialNo->isEnabled());
        // Type 18 has no entry in the model list, so nothing is selected, and the first save is
        // refused until a model is chosen.
        EXPECT_EQ(d.cboModelType->currentIndex(), -1);
        EXPECT_EQ(d.cboPlugType->currentText(), "EU");
        ctx.messages.expect("Please enter the Model Type.");
        d.tbiSave->trigger();
        EXPECT_TRUE(ctx.messages.allAnswered());
        // The introduction is followed directly by the model line, so no other field was
        // complained about before it.
        EXPECT_NE(ctx.messages.last().text.indexOf("Please enter the following information before continuing:\r\n\r\n\r\n"
                                                   "Please enter the Model Type.\r\n"),
                  -1);
        // Type 33 is the V3-192N that the grid shows afterwards. The dialog survived the refused
        // save, so the same one can be saved again.
        d.cboModelType->setCurrentIndex(TfrmCalibrationItem::ModelIndexOfType(33));
        d.tbiSave->trigger();
        return d.result();
    };
    w->tbiEditClick();
    EXPECT_EQ(runs, 1);
    // Row 2 here and table row 1 below are the same item, seen through the two ways of counting.
    EXPECT_EQ(w->itemOfRow(2)->LoggerType, 33);
    EXPECT_EQ(w->sgrdCalibration->item(1, 1)->text(), "V3-192N");
}

TEST_F(CalibrationManagerTest, ModelListConversionsAreInverse)
{
    // Going from position to type and back must return the same position, which also proves that
    // no two positions share a type. The bound is inclusive, so ModelCount itself is tried.
    for (int position = 0; position <= TfrmCalibrationItem::ModelCount; ++position)
        EXPECT_EQ(TfrmCalibrationItem::ModelIndexOfType(TfrmCalibrationItem::TypeOfModelIndex(position)), position);
    // Types that a register may hold but the list does not offer. They must give -1 and not some
    // neighbouring entry, or an update would silently change the model.
    for (int type : {5, 13, 16, 18, 19, 23, 29})
        EXPECT_EQ(TfrmCalibrationItem::ModelIndexOfType(type), -1) << type;
    EXPECT_EQ(TfrmCalibrationItem::TypeOfModelIndex(35), -1);
    TfrmCalibrationItem d;
    EXPECT_EQ(d.cboModelType->count(), 34);
    EXPECT_EQ(d.cboModelType->itemText(TfrmCalibrationItem::ModelIndexOfType(9)), "V3-192");
}

TEST_F(CalibrationManagerTest, AddValidatesTheFieldsAndFiltersSerialNumberKeys)
{
    auto w = open();
    TfrmCalibrationItem::ModalRunner = [&](TfrmCalibrationItem& d) {
        EXPECT_EQ(d.windowTitle(), "Add");
        EXPECT_TRUE(d.chkCalibrationAlarm->isChecked());
        ctx.messages.expect("Please only use the keys 0-9 and A-F when entering the Serial No.");
        // The refused g leaves a 0 in its place, so 1a2g becomes 1a20. That is four digits, and
        // the F typed later completes the fifth. Letters keep the case they were typed in.
        QTest::keyClicks(d.txtSerialNo, "1a2g");
        EXPECT_EQ(d.txtSerialNo->text(), "1a20");
        // One message gathers all complaints, so a single expectation is enough and the other
        // parts are looked up in its text.
        ctx.messages.expect("Please enter the 5-digit Serial No");
        d.tbiSave->trigger();
        const QString text = ctx.messages.last().text;
        for (const char* part : {"Model Type", "Frequency", "Case Type"})
            EXPECT_NE(text.indexOf(part), -1) << part;
        EXPECT_EQ(text.indexOf("Next Calibration Date is set after"), -1) << "tomorrow is after today";
        QTest::keyClicks(d.txtSerialNo, "F");
        d.cboModelType->setCurrentIndex(TfrmCalibrationItem::ModelIndexOfType(41));
        EXPECT_EQ(d.cboModelType->currentIndex(), -1) << "type 41 has no entry of its own";
        d.cboModelType->setCurrentIndex(TfrmCalibrationItem::ModelIndexOfType(11));
        // Index 1 is stored as 60Hz. Plug index 4 is stored as 5, so the stored plug type is one
        // above the list position.
        d.cboFrequency->setCurrentIndex(1);
        d.cboPlugType->setCurrentIndex(4);
        // One day past the next date is refused; the boundary, equal dates, is tried right after.
        d.dtpLastCalibrationDate->setDate(d.dtpNextCalibrationDate->date().addDays(1));
        ctx.messages.expect("Please make sure the Next Calibration Date is set after the Last Calibration Date.");
        d.tbiSave->trigger();
        d.dtpLastCalibrationDate->setDate(d.dtpNextCalibrationDate->date());  // the same day passes
        d.tbiSave->trigger();
        return d.result();
    };
    w->tbiAddClick();
    EXPECT_TRUE(ctx.messages.allAnswered());
    ASSERT_EQ(w->ItemList().size(), 3u);
    const TCalibrationItem& added = *w->ItemList().back();
    EXPECT_EQ(added.SerialNo, "1a20F");
    EXPECT_EQ(added.LoggerType, 11);
    EXPECT_EQ(added.PlugType, 5);
    EXPECT_EQ(added.FrequencyText, "60Hz");
    // One heading line plus 3 x 16, read while the window is still open, so closing cannot be what
    // saved it.
    EXPECT_EQ(fileLines(TCalibrationRegister::FileName()).size(), 49) << "Add saves at once";
}

TEST_F(CalibrationManagerTest, EraseAsksAndRemovesTheSelectedRowsItem)
{
    auto w = open();
    w->tbiSortNextCalibrationDate->trigger();
    w->sgrdCalibration->selectRow(0);  // the overdue first demonstration item sorts first
    // Answering No must leave both items; the same click is then repeated with Yes.
    ctx.messages.expect("Are you sure you want to delete the selected record?", MsgResult::No);
    w->TBItem1Click();
    EXPECT_EQ(w->ItemList().size(), 2u);
    ctx.messages.expect("Are you sure you want to delete the selected record?", MsgResult::Yes);
    w->TBItem1Click();
    ASSERT_EQ(w->ItemList().size(), 1u);
    EXPECT_EQ(w->ItemList()[0]->SerialNo, "51862");
    // One heading line plus 16 for the item left. The window is still open, so the erase itself
    // wrote the file.
    EXPECT_EQ(fileLines(TCalibrationRegister::FileName()).size(), 17);
}

// A register this user may not write: each edit is refused with a message saying it was not
// stored, the grid stays as the file is, a refused Add or Update keeps its dialog open with what
// was typed, and closing writes nothing.
TEST_F(CalibrationManagerTest, ARegisterThatCannotBeWrittenShowsWhatTheFileHolds)
{
    const QString path = TCalibrationRegister::FileName();
    const QByteArray bytes = kHeading2 + block("A1001", 33, 45000, 46500) + block("A1002", 9, 45100, 46600);
    writeBytes(path, bytes);
    const QString notStored = QStringLiteral("The change was not stored in the register.");
    {
        // The window loads the register before writing is refused. The refusal lasts to the end of
        // this block, so it still holds when the window is closed below.
        auto w = open();
        ReadOnlyForSaver readOnly(path, ctx.root.path());
        ASSERT_TRUE(readOnly.refused());
        // Checks the latest message for three things: what failed, why, and, as its last sentence,
        // that the change was not stored.
        const auto refused = [&] {
            const QString text = ctx.messages.last().text;
            EXPECT_TRUE(text.contains("An error occurred while saving the Calibration Manager data.")) << text.toStdString();
            EXPECT_TRUE(text.contains("The file " + path + " is read only for this user.")) << text.toStdString();
            EXPECT_TRUE(text.endsWith(notStored)) << text.toStdString();
        };
        const QStringList serials{"A1001", "A1002"};

        bool openAfterRefusal = false;
        QString typed;
        // Serves both Add and Update, told apart by AddMode. The dialog is shown by hand because
        // exec() does not run, and isVisible() would otherwise be false whatever the save did.
        TfrmCalibrationItem::ModalRunner = [&](TfrmCalibrationItem& d) {
            d.show();
            if (d.AddMode) {
                QTest::keyClicks(d.txtSerialNo, "0000F");
                d.cboModelType->setCurrentIndex(TfrmCalibrationItem::ModelIndexOfType(9));
                d.cboFrequency->setCurrentIndex(2);
                d.cboPlugType->setCurrentIndex(3);
            } else {
                d.memNotes->setPlainText("checked");
            }
            ctx.messages.expect("is read only for this user");
            d.tbiSave->trigger();
            refused();
            // Recorded between the refused save and the exit, since the exit closes the dialog and
            // would hide whether the refusal had kept it open.
            openAfterRefusal = d.isVisible() && d.result() != QDialog::Accepted;
            typed = d.AddMode ? d.txtSerialNo->text() : d.memNotes->toPlainText();
            d.tbiExit->trigger();
            return d.result();
        };
        for (const char* edit : {"add", "update", "erase"}) {
            SCOPED_TRACE(edit);
            // Cleared for each edit, so the true left by Add cannot stand in for Update.
            openAfterRefusal = false;
            if (QLatin1String(edit) == QLatin1String("add")) {
                w->tbiAddClick();
                EXPECT_TRUE(openAfterRefusal);
                EXPECT_EQ(typed, "0000F");
            } else if (QLatin1String(edit) == QLatin1String("update")) {
                w->sgrdCalibration->selectRow(1);
                w->tbiEditClick();
                EXPECT_TRUE(openAfterRefusal);
                EXPECT_EQ(typed, "checked");
            } else {
                w->sgrdCalibration->selectRow(0);
                // Two messages come in this order: the question, answered Yes, and then the
                // refusal. The item must still be there although the user agreed.
                ctx.messages.expect("Are you sure you want to delete the selected record?", MsgResult::Yes)
                    .expect("is read only for this user");
                w->TBItem1Click();
                refused();
            }
            EXPECT_TRUE(ctx.messages.allAnswered());
            // The grid, the item list and the file are compared separately, because a change
            // undone in one could remain in another.
            EXPECT_EQ(column(*w, 0), serials);
            EXPECT_EQ(column(*w, 14), (QStringList{"note A1001", "note A1002"}));
            ASSERT_EQ(w->ItemList().size(), 2u);
            EXPECT_EQ(w->ItemList()[1]->Notes, "note A1002");
            EXPECT_EQ(readBytes(path), bytes);
        }
        // Closing writes nothing (and says nothing): the list is what the file holds.
        const size_t messages = ctx.messages.shown().size();
        // Closed while writing is still refused, so an attempt to save would add a message to the
        // count.
        w.reset();
        EXPECT_EQ(ctx.messages.shown().size(), messages);
    }
    EXPECT_EQ(readBytes(path), bytes);
}

TEST_F(CalibrationManagerTest, ExportWritesTheVisibleColumnsInTheGridOrder)
{
    // A heading without items opens an empty grid, with no demonstration items, so the export has
    // nothing to write and must not create a file.
    writeBytes(TCalibrationRegister::FileName(), kHeading2);
    auto w = open();
    const QString path = ctx.path("export.txt");
    ctx.messages.expect("Sorry, cannot export the information without first adding Loggers.");
    w->ExportToText(path);
    EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Error);
    EXPECT_FALSE(QFile::exists(path));

    // Added as B then A, with different frequencies, alarms and notes. The export must list A
    // first, as the grid does.
    w->AddOrUpdateItem("0000B", "", 9, 4, 0, "second", true, 46000, 46100, "E6", "-", "2A7", "2B1", "29C", "0FF",
                       "0FF", "0FF");
    w->AddOrUpdateItem("0000A", "", 9, 4, 1, "first", false, 46000, 46200, "E6", "-", "", "", "", "", "", "");
    ctx.messages.expect("The Export has been completed.");
    w->ExportToText(path);
    const QList<QByteArray> lines = fileLines(path);
    ASSERT_EQ(lines.size(), 3);
    // 14 tabs separate the 15 visible columns; a hidden column slipping in would raise the count.
    for (const QByteArray& line : lines)
        EXPECT_EQ(line.count('\t'), 14) << line.constData();
    EXPECT_TRUE(lines[0].startsWith("Serial No\tModel No\tFrequency\tNext Calibration Date"));
    EXPECT_TRUE(lines[1].startsWith("0000A\tV3-192\t60Hz\t"));
    // The seven tabs after the dash enclose six empty values, so empty cells keep their place and
    // the note stays in its own column.
    EXPECT_TRUE(lines[1].endsWith("\tOff\tE6\t-\t\t\t\t\t\t\tfirst"));
    EXPECT_TRUE(lines[2].startsWith("0000B\t"));
}

TEST_F(CalibrationManagerTest, ReportPrintsTheRowsInGridOrderAsPdf)
{
    // Noon of day 46000. Item A, due on 45990, is overdue, and C, due on 46100, is not. Fixing the
    // clock keeps this true whatever day the test runs.
    ctx.clock.setNow(46000.5);
    writeBytes(TCalibrationRegister::FileName(),
               kHeading2 + block("0000C", 9, 45900, 46100) + block("0000A", 33, 45000, 45990, false));
    auto w = open();
    ctx.messages.answerAllWith(MsgResult::OK);
    w->tbiSortNextCalibrationDate->trigger();
    TfrmCalibrationManagerReport& report = TfrmCalibrationManager::ReportForm();
    // The rows are copied from the grid as it stands, so sorting comes before filling, and filling
    // before prepare() builds the pages.
    w->fillReport(report);
    ASSERT_EQ(report.Rows.size(), 2);
    EXPECT_TRUE(report.Rows[0].Overdue);
    EXPECT_FALSE(report.Rows[1].Overdue);
    // The report form is reached through a static function and is not created here, so its printer
    // is reset before the pages are built.
    report.printer().reset();
    report.prepare();
    const QString pdf = ctx.path("report.pdf");
    ASSERT_TRUE(report::writePdf(report.printer().document(), pdf));
    // Needs the pdftotext program on the path; without it the wait fails and so does the test.
    // -layout keeps columns side by side, and the final dash sends the text to standard output.
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    // The PDF's font joins "ff" into one glyph.
    const QString out = QString::fromUtf8(text.readAllStandardOutput()).replace(QChar(0xFB00), "ff");
    EXPECT_NE(out.indexOf("Quorvane Calibration Manager Report"), -1) << out.toStdString();
    EXPECT_NE(out.indexOf("2009 v5.2.0 Build 0219"), -1);
    EXPECT_NE(out.indexOf("Next Calibration Date"), -1);
    EXPECT_NE(out.indexOf("Last Calibration Date"), -1);
    // Every heading and value prints whole in its column.
    EXPECT_EQ(textsThatDoNotFit(report.printer().document()).join("; ").toStdString(), "");
    // Positions in the extracted text stand for the printed order. Both must be found first, as a
    // missing serial gives -1 and would make the comparison meaningless.
    const qsizetype a = out.indexOf("0000A"), c = out.indexOf("0000C");
    ASSERT_NE(a, -1);
    ASSERT_NE(c, -1);
    EXPECT_LT(a, c) << "the grid's order, by next calibration date";
    EXPECT_NE(out.indexOf("V3-192N"), -1);
    EXPECT_NE(out.indexOf("note 0000A"), -1);
    EXPECT_NE(out.indexOf("Off"), -1) << out.toStdString();

    // An empty grid refuses.
    w.reset();
    // Written once the first window is gone and before the next opens, so the new window starts
    // without rows.
    writeBytes(TCalibrationRegister::FileName(), kHeading2);
    ctx.messages.clear();
    auto empty = open();
    ctx.messages.expect("You must enter information before you can Print or Preview the Calibration Manager Report.");
    empty->PrintReport(true);
    EXPECT_TRUE(ctx.messages.allAnswered());
}

TEST_F(CalibrationManagerTest, OverdueRowsAreDrawnInRed)
{
    // At noon of day 46000 an item due on 46000 already counts as overdue, and one due on 46001
    // does not. These two rows sit on either side of that limit.
    ctx.clock.setNow(46000.5);
    writeBytes(TCalibrationRegister::FileName(),
               kHeading2 + block("0000A", 9, 45000, 46000) + block("0000B", 9, 45000, 46001));
    auto w = open();
    // Through the delegate's own style option, as a paint would see it.
    class Probe : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::initStyleOption;
    };
    // A member of QStyledItemDelegate made reachable through Probe, called on the real delegate
    // (casting the delegate to Probe would be a cast to a type it is not).
    const auto initStyleOption = &Probe::initStyleOption;
    auto* delegate = static_cast<QStyledItemDelegate*>(w->sgrdCalibration->itemDelegate());
    auto textColour = [&](int row) {
        // The option starts with the table's own palette, so a row that the delegate leaves alone
        // keeps the normal text colour and the red can come from nowhere but the delegate.
        QStyleOptionViewItem o;
        o.palette = w->sgrdCalibration->palette();
        (delegate->*initStyleOption)(&o, w->sgrdCalibration->model()->index(row, 0));
        return o.palette.color(QPalette::Text);
    };
    EXPECT_EQ(textColour(0), QColor(Qt::red)) << "due today";
    EXPECT_NE(textColour(1), QColor(Qt::red)) << "due tomorrow";
}

}  // namespace
