/*
 * Tests the docket setup dialog and the copies edits of the two print dialogs by clicking, typing
 * and pasting as a user would. The setup tests write docket.ini first, open the dialog on it, and
 * then compare the widgets, the file and the shared print form. Printing is caught by a handler
 * that stores the finished document, so no printer is needed. Messages and file dialog answers are
 * scripted in the TestContext and must be queued before the action that raises them.
 */
#include "database/ui/DatabasePrintDialog.h"
#include "database/ui/DocketSetupDialog.h"
#include "database/ui/PrintDispatchDialog.h"

#include "platform/ini/ProfileFile.h"
#include "platform/report/Report.h"
#include "reports/DispatchDocket.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Catches print jobs and gives access to the ini file the dialog loads from. A test that needs
// stored settings writes them before the dialog is shown.
class DocketSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx.settings.PaperSize = 0;
        // The handler keeps a copy of the document and answers true in place of real printing. It
        // captures this, so TearDown has to remove it before the fixture is destroyed.
        report::setPrintHandler([this](report::ReportPrinter& printer) {
            jobs.push_back(printer.document());
            return true;
        });
    }
    void TearDown() override { report::setPrintHandler({}); }

    QString ini() const { return ctx.context.DocsDir + QStringLiteral("docket.ini"); }
    // Writes a real 20 x 20 bitmap. The format is passed explicitly and does not depend on the
    // name's extension, and the unusual size lets a test tell the custom picture from the built-in
    // one.
    QString bitmap(const QString& name, QColor colour)
    {
        const QString path = ctx.path(name);
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path, "BMP");
        return path;
    }

    TestContext ctx;
    std::vector<report::Document> jobs;
};

TEST_F(DocketSetupTest, ShowingResetsACustomPictureWhoseFileIsGone)
{
    ProfileFile file(ini());
    file.writeString("Heading", "Title", "Site Docket");
    // Keys in the file count lines from 1 while the widget arrays count from 0, so Line2 here is
    // index 1 in the checks below.
    file.writeString("Instructions", "Line2UseCustomImage", "1");
    file.writeString("Instructions", "Line2CustomImagePath", "/nowhere/step.bmp");
    TFormPrintSetup dlg;
    // Another tab is chosen beforehand, so that finding tab 0 afterwards shows that opening the
    // dialog selects the first tab.
    dlg.pgcMain->setCurrentIndex(2);
    // The picture file is looked for while the dialog is being shown, so the message must be
    // queued before show().
    ctx.messages.expect("Cannot find image file - /nowhere/step.bmp\r\n\r\nResetting to default image.");
    dlg.show();
    EXPECT_EQ(dlg.pgcMain->currentIndex(), 0);
    EXPECT_EQ(dlg.EditTitle->text(), QStringLiteral("Site Docket"));
    EXPECT_FALSE(dlg.chkInstructionsGraphic[1]->isChecked());
    EXPECT_TRUE(dlg.txtInstructionsCustomImagePath[1]->text().isEmpty());
    EXPECT_EQ(dlg.RowPictures[1], BuiltInInstructionPicture(1));
    // The ini file has no entry for this box, so a checked box is the default.
    EXPECT_TRUE(dlg.chkPrintSetupSummary->isChecked());
    EXPECT_EQ(dlg.cboPaperSize->currentIndex(), 0);
    EXPECT_EQ(dlg.EditTitle->maxLength(), 30);
    EXPECT_EQ(dlg.EditLine[0]->maxLength(), 150);
    dlg.hide();
}

TEST_F(DocketSetupTest, RestoreDefaultsChangesTheFieldsButNotTheFileUntilExit)
{
    ProfileFile file(ini());
    file.writeString("Heading", "Title", "Mine");
    file.writeString("Address", "ReturnLine1", "Acme");
    file.writeString("Setup", "PrintSetupSummary", "0");
    // Comparing raw bytes catches a write of any kind, even one that would store equal values in
    // another layout.
    const QByteArray before = readBytes(ini());
    TFormPrintSetup dlg;
    dlg.show();

    ctx.messages.expect("Do you wish to continue?", MsgResult::No);
    dlg.tbiRestoreDefaults->trigger();
    EXPECT_EQ(ctx.messages.last().icon, MsgIcon::Question);
    EXPECT_EQ(ctx.messages.last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(dlg.EditTitle->text(), QStringLiteral("Mine"));

    // The same action is expected here by a different part of its question; this time Yes lets the
    // reset go on.
    ctx.messages.expect("This will restore all your Docket settings", MsgResult::Yes);
    dlg.tbiRestoreDefaults->trigger();
    EXPECT_EQ(dlg.EditTitle->text(), QStringLiteral("Dispatch Note and Instructions"));
    EXPECT_TRUE(dlg.EditReturnAddress[0]->text().isEmpty());
    EXPECT_TRUE(dlg.EditLine[5]->text().isEmpty());
    EXPECT_FALSE(dlg.chkPrintSetupSummary->isChecked());  // kept
    EXPECT_EQ(readBytes(ini()), before);

    // Exit is the step that writes. Loading the file afresh proves that the defaults reached the
    // disk and that the summary choice, which the reset left alone, was saved as it was.
    dlg.tbiExit->trigger();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const TDocketSettings saved = TDocketSettings::load(ini());
    EXPECT_EQ(saved.Title, QStringLiteral("Dispatch Note and Instructions"));
    EXPECT_TRUE(saved.ReturnLines[0].isEmpty());
    EXPECT_FALSE(saved.PrintSetupSummary);
}

TEST_F(DocketSetupTest, ClosingWithoutExitSavesNothing)
{
    // The ini file was never written here, so its absence at the end shows that neither opening
    // nor rejecting the dialog creates it.
    TFormPrintSetup dlg;
    dlg.show();
    dlg.EditTitle->setText("Changed");
    dlg.reject();
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(DocketSetupTest, PictureDialogAcceptsOnlyBitmaps)
{
    // The upper-case extension is deliberate: the check for bitmaps must ignore case.
    const QString blue = bitmap("P.BMP", Qt::blue);
    TFormPrintSetup dlg;
    dlg.show();
    // Row 6, box on: a PNG is refused and the dialog comes back; the bitmap is shown at once.
    dlg.chkInstructionsGraphic[5]->click();
    // Two answers for one click: the first is refused and the dialog opens again for the second.
    // picture.png is never created on disk, so the refusal goes by the name and not by the
    // contents.
    ctx.fileDialogs.answer(ctx.path("picture.png")).answer(blue);
    ctx.messages.expect("only supports the use of Bitmap Images (.bmp)");
    dlg.sbtnInstructions[5]->click();
    EXPECT_EQ(ctx.fileDialogs.asked().size(), 2u);
    EXPECT_TRUE(ctx.fileDialogs.asked().front().filter.contains("*.bmp"));
    EXPECT_EQ(dlg.txtInstructionsCustomImagePath[5]->text(), blue);
    EXPECT_EQ(dlg.RowPictures[5].size(), QSize(20, 20));

    // Row 1, box off: the path is taken but the built-in picture stays until the box goes on.
    ctx.fileDialogs.answer(blue);
    dlg.sbtnInstructions[0]->click();
    EXPECT_EQ(dlg.RowPictures[0], BuiltInInstructionPicture(0));
    // Switching the box on applies the path that was taken earlier; no new file dialog is needed.
    // The next click switches it off and brings the built-in picture back.
    dlg.chkInstructionsGraphic[0]->click();
    EXPECT_EQ(dlg.RowPictures[0].size(), QSize(20, 20));
    dlg.chkInstructionsGraphic[0]->click();
    EXPECT_EQ(dlg.RowPictures[0], BuiltInInstructionPicture(0));

    // Cancel changes nothing.
    ctx.fileDialogs.answer(QString());
    dlg.sbtnInstructions[5]->click();
    EXPECT_EQ(dlg.txtInstructionsCustomImagePath[5]->text(), blue);
}

TEST_F(DocketSetupTest, PrintTestSavesThenPrintsAnEmptyLogger)
{
    TFormPrintSetup dlg;
    dlg.show();
    dlg.EditTitle->setText("Test Title");
    // The new title is in the ini file although Exit was not used, so a test print also saves the
    // settings.
    dlg.tbiPrintTest->trigger();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(TDocketSettings::load(ini()).Title, QStringLiteral("Test Title"));
    // The form is shared and keeps the values of the last job, so its fields can be read after
    // printing. The title comes from the settings, while the customer, reference and summary stay
    // empty because no logger was set up.
    const TqrptPrintDocket& form = qrptPrintDocket();
    EXPECT_EQ(form.lblDocketTitle, QStringLiteral("Test Title"));
    EXPECT_TRUE(form.lblCustomerName.isEmpty());
    EXPECT_TRUE(form.lblDocketRefNo.isEmpty());
    EXPECT_TRUE(form.lblSetupSummary.isEmpty());
}

TEST_F(DocketSetupTest, PaperSizeChoiceIsTheSettingAtOnce)
{
    // A setting of -1 matches no entry, so the box opens with nothing selected.
    ctx.settings.PaperSize = -1;
    TFormPrintSetup dlg;
    dlg.show();
    EXPECT_EQ(dlg.cboPaperSize->currentIndex(), -1);
    dlg.cboPaperSize->setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is emitted by hand. The setting and the form's paper must follow without saving or
    // closing.
    emit dlg.cboPaperSize->activated(1);
    EXPECT_EQ(ctx.settings.PaperSize, 1);
    EXPECT_EQ(qrptPrintDocket().Paper, report::PaperSize::Letter);
    ctx.settings.PaperSize = 0;
}

TEST(PrintDispatch, AsksForOneToNineCopiesAndKeepsTheNumber)
{
    TestContext ctx;
    TfmPrintDispatch dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Setup Complete!"));
    EXPECT_EQ(dlg.seCopies->minimum(), 1);
    EXPECT_EQ(dlg.seCopies->maximum(), 9);
    EXPECT_EQ(dlg.copies(), 1);
    EXPECT_TRUE(dlg.btnYes->isDefault());
    dlg.show();
    dlg.seCopies->setValue(3);
    dlg.btnYes->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Showing the same dialog again must not reset the number: the 3 is still there, and refusing
    // with No is a separate result.
    dlg.show();
    EXPECT_EQ(dlg.copies(), 3);
    dlg.btnNo->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// The copies edit of both print dialogs as a user types into it: "0" and leaving the edit give
// one copy, as every other number edit takes a number below its range; a letter after the number
// is refused as it is typed.
TEST(PrintDispatch, ZeroCopiesTypedBecomeOne)
{
    TestContext ctx;
    TfmPrintDispatch dispatch;
    TfmDBPrint database(nullptr);
    // Traced: "0" replaces the 4 and is raised to the minimum 1 on leaving; in "3x" the x never
    // enters the edit, so 3 remains.
    for (const auto& [keys, copiesLeft] : {std::pair{"0", 1}, std::pair{"3x", 3}}) {
        for (QSpinBox* copies : {dispatch.seCopies, database.seCopies}) {
            copies->setValue(4);
            // Without the selection the keys would be added to the 4 instead of replacing it.
            copies->selectAll();
            QTest::keyClicks(copies, QString::fromLatin1(keys));
            // The dialogs are not shown here, so no real focus change occurs. The event is sent
            // directly to make the edit settle its text as it would when the user tabs away.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(copies, &out);
            EXPECT_EQ(copies->value(), copiesLeft) << keys;
            // Value and text are checked apart, because an edit can show something other than the
            // value it holds.
            EXPECT_EQ(copies->text(), QString::number(copiesLeft)) << keys;
        }
        EXPECT_EQ(dispatch.copies(), copiesLeft) << keys;
    }
}

// Pasted through the clipboard over the number: a number of copies is read ("7", above the range
// nine at once); text with a word after the number, or none, is refused and the copies kept; an
// emptied edit gets its copies back.
TEST(PrintDispatch, PastedCopiesAreANumberOrRefused)
{
    TestContext ctx;
    TfmPrintDispatch dispatch;
    TfmDBPrint database(nullptr);
    // An expected 4 means the starting number was kept. " 2 " shows that surrounding blanks are
    // ignored, "12" is cut to the maximum 9, and "1.5" is refused because it is not a whole
    // number.
    struct Case {
        const char* pasted;
        int copies;
    } const cases[] = {{"7", 7}, {" 2 ", 2}, {"12", 9}, {"3 copies", 4}, {"3x", 4}, {"abc", 4}, {"", 4}, {"1.5", 4}};
    for (const Case& c : cases) {
        for (QSpinBox* copies : {dispatch.seCopies, database.seCopies}) {
            SCOPED_TRACE(c.pasted);
            copies->setValue(4);
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            // Home followed by Shift+End selects the whole text by keyboard, so the paste replaces
            // the 4.
            QTest::keyClick(copies, Qt::Key_Home);
            QTest::keyClick(copies, Qt::Key_End, Qt::ShiftModifier);
            // Pasting an empty clipboard would not clear the edit, so the empty case deletes the
            // selection instead.
            if (*c.pasted)
                QTest::keyClick(copies, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(copies, Qt::Key_Delete);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(copies, &out);
            EXPECT_EQ(copies->value(), c.copies);
            EXPECT_EQ(copies->text(), QString::number(c.copies));
        }
        EXPECT_EQ(dispatch.copies(), c.copies) << c.pasted;
    }
}

} // namespace
