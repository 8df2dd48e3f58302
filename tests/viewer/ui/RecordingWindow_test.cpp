#include "viewer/ui/RecordingWindow.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "tools/samplegen/SampleRecordings.h"
#include "viewer/ui/ChildHost.h"
#include "viewer/ui/CommentDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace ViewerFixtures;

namespace {

// A main window stand-in that records what the recording window tells it.
class RecordingHost : public QWidget, public TChildHost {
public:
    // Each call is logged as text in the order it came, so tests can compare whole sequences.
    // Flags are written as 1 or 0.
    QStringList calls;
    QStringList recentFiles;

    void EnableFileCommands(bool on) override { calls << QStringLiteral("EnableFileCommands %1").arg(on); }
    void EnableOpenCommands(bool on) override { calls << QStringLiteral("EnableOpenCommands %1").arg(on); }
    void ConfigureReportsForLoggerChild(int kind) override { calls << QStringLiteral("Configure %1").arg(kind); }
    void DisableReports() override { calls << QStringLiteral("DisableReports"); }
    void ShowFileInformation(bool show, TVarilog* r) override
    {
        // The second digit tells whether a recording was passed: "1 1" shows one, and "0 0" hides
        // the information and passes none.
        calls << QStringLiteral("ShowFileInformation %1 %2").arg(show).arg(r != nullptr);
    }
    void AddRecentFile(const QString& path) override { recentFiles << path; }
};

// The window reports to host, so it is deleted in TearDown() while host still exists. child is a
// QPointer and turns null if a close deletes the window, which makes a further delete do nothing.
class ChildTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        TDlgComment::ModalRunner = nullptr;
        delete child;
    }

    TFormChild* open(std::unique_ptr<TVarilog> recording)
    {
        delete child;
        child = new TFormChild(static_cast<TChildHost*>(&host), recording.release());
        return child;
    }

    // True when the window accepted the close.
    bool closeChild()
    {
        child->show();
        return child->close();
    }

    TestContext test;
    RecordingHost host;
    QPointer<TFormChild> child;
};

// The path is stored in FileName here, because the window goes by that field to tell a file from a
// download.
std::unique_ptr<TVarilog> load(const QString& path)
{
    auto r = std::make_unique<TVarilog>();
    EXPECT_TRUE(r->LoadFromFile(path)) << path.toStdString();
    r->FileName = path;
    return r;
}

} // namespace

TEST_F(ChildTest, OpensEverySampleFamilyWithTheLimitsOfItsKind)
{
    QDir(test.root.path()).mkdir(QStringLiteral("samples"));
    const QStringList paths = SampleRecordings::writeAll(test.path(QStringLiteral("samples")));
    ASSERT_GE(paths.size(), 5);
    // kind is the number the host gets for setting up its reports: 0 for voltages, 1 for currents
    // and 2 for both. The limits lie round the nominal value: 220 to 240 round 230, or 380 to 420
    // round 400 for currents alone.
    struct Expect {
        const char* file;
        int kind, upper, lower, nominal;
    } const expects[] = {
        {"Sample Single Phase Voltage.vld", 0, 240, 220, 230},
        {"Sample Three Phase Voltage.vld", 0, 240, 220, 230},
        {"Sample Three Phase Current.vld", 1, 420, 380, 400},
        {"Sample Voltage and Current.vld", 2, 240, 220, 230},
        {"Sample Six Channel.vld", 2, 240, 220, 230},
    };
    for (const Expect& e : expects) {
        host.calls.clear();
        open(load(test.path(QStringLiteral("samples/") + QLatin1String(e.file))));
        SCOPED_TRACE(e.file);
        EXPECT_TRUE(child->Ready);
        EXPECT_TRUE(child->PaintEnabled);
        EXPECT_FALSE(child->Recording->Modified);
        EXPECT_EQ(child->windowTitle(), QStringLiteral("Logger"));
        EXPECT_EQ(child->CurrentTab(), ChildTab::DataGraphs);
        EXPECT_EQ(child->UpperTolerance, e.upper);
        EXPECT_EQ(child->LowerTolerance, e.lower);
        EXPECT_EQ(child->Nominal, e.nominal);
        EXPECT_EQ(child->Recording->Channel(1).ValidCount, 1008);
        // The markers start at a third and two thirds of the 1008 readings, 336 and 672, and count
        // from 1. LastVisible counts from 0, so the last reading is 1007.
        EXPECT_EQ(child->Marker1Row, 336);
        EXPECT_EQ(child->Marker2Row, 672);
        EXPECT_EQ(child->LastVisible, 1007);
        // AutoScaleGraph fits the vertical range to the readings: multiples of 10 inside 0 .. full scale.
        EXPECT_EQ(child->GraphLow % 10, 0);
        EXPECT_GE(child->GraphLow, 0);
        EXPECT_GT(child->GraphHigh, child->GraphLow);
        EXPECT_LE(child->GraphHigh, child->Recording->FullScale);
        EXPECT_EQ(child->Recording->Comments[37], QStringLiteral("Heating switched on"));
        EXPECT_EQ(child->Memo1->toPlainText(), QStringLiteral("Sample recording made for trying the program.\n"
                                                              "Logger fitted at the main distribution board."));
        EXPECT_EQ(child->txtCustomerName->text(), QStringLiteral("Sample Site"));
        EXPECT_FALSE(child->lblSerialNo->text().isEmpty());
        EXPECT_TRUE(host.calls.contains(QStringLiteral("EnableFileCommands 1")));
        EXPECT_TRUE(host.calls.contains(QStringLiteral("Configure %1").arg(e.kind)));

        child->FormActivate();
        EXPECT_EQ(child->windowTitle(), child->Recording->FileName);
        EXPECT_EQ(child->lblVLFilename->text(), child->Recording->FileName);
        EXPECT_EQ(host.calls.last(), QStringLiteral("ShowFileInformation 1 1"));
        child->FormDeactivate();
        // Deactivating takes back what activating set up, and closing sends the same three calls.
        // The log is emptied in between so that the calls of the close can be compared in full.
        EXPECT_EQ(host.calls.mid(host.calls.size() - 3),
                  (QStringList{"EnableFileCommands 0", "DisableReports", "ShowFileInformation 0 0"}));

        host.calls.clear();
        EXPECT_TRUE(closeChild()) << "an unmodified recording closes without a question";
        EXPECT_EQ(host.calls, (QStringList{"EnableFileCommands 0", "DisableReports", "ShowFileInformation 0 0"}));
    }
}

TEST_F(ChildTest, ANewDownloadGetsAnomalyCommentsWhenTheSettingAsks)
{
    test.settings.CommentOutOfToleranceValues = true;
    test.settings.CommentOutOfToleranceValuesString = QStringLiteral("Odd");
    // The lambda gets a reading index from 0, while comments are numbered from 1: the 250 V at
    // index 2 lies above the 240 V limit and is commented as number 3. The comment set on reading
    // 1 is lost, because automatic commenting does not keep it.
    auto r = makeRecording(SingleVoltage, 6, [](int, int i) { return i == 2 ? 250.0f : 230.0f; });
    r->Comments.Set(1, QStringLiteral("lost"));
    open(std::move(r));
    EXPECT_EQ(child->Recording->Comments[3], QStringLiteral("Odd"));
    EXPECT_EQ(child->Recording->Comments[1], QString());
    EXPECT_TRUE(child->Recording->Modified);

    // A recording opened from a file keeps its comments.
    auto saved = makeRecording(SingleVoltage, 6, [](int, int i) { return i == 2 ? 250.0f : 230.0f; });
    saved->FileName = test.path(QStringLiteral("x.vld"));
    open(std::move(saved));
    EXPECT_EQ(child->Recording->Comments[3], QString());
    EXPECT_FALSE(child->Recording->Modified);
}

TEST_F(ChildTest, TabsWithoutTheirDataAreRefused)
{
    open(makeRecording(SingleVoltage, 10));
    // Starting from a tab other than the opening one shows that a refused click goes back to where
    // the user was, not to a fixed tab.
    child->SelectTab(ChildTab::Information);
    ASSERT_EQ(child->CurrentTab(), ChildTab::Information);
    struct Case {
        ChildTab tab;
        const char* message;
    } const cases[] = {
        {ChildTab::VoltageUnbalance, "The Voltage Unbalance information is only available"},
        {ChildTab::Power, "The Power information is only available"},
        {ChildTab::Energy, "The Energy information is only available"},
    };
    for (const Case& c : cases) {
        test.messages.expect(QString::fromLatin1(c.message));
        // The click goes to the real tab bar, so the refusal is tested on a user's own switch. The
        // values of ChildTab double as tab indexes here, so their order has to match the tabs.
        QTest::mouseClick(child->pgcMain->tabBar(), Qt::LeftButton, {},
                          child->pgcMain->tabBar()->tabRect(static_cast<int>(c.tab)).center());
        EXPECT_EQ(child->CurrentTab(), ChildTab::Information) << c.message;
    }
    EXPECT_TRUE(test.messages.allAnswered());
    EXPECT_TRUE(child->SelectTab(ChildTab::DataStatistics));

    open(makeRecording(TwoUnit, 10));
    EXPECT_TRUE(child->SelectTab(ChildTab::VoltageUnbalance));
    EXPECT_TRUE(child->SelectTab(ChildTab::Power));
    EXPECT_TRUE(child->SelectTab(ChildTab::Energy));
    EXPECT_TRUE(test.messages.shown().size() == 3u);
}

TEST_F(ChildTest, SaveAsOffersTheSanitizedNameAndAsksBeforeReplacing)
{
    auto r = makeRecording(ThreePhase, 30);
    r->SetRefNo(QString());
    r->SetName(QString());
    r->Modified = true;
    open(std::move(r));

    // Cancel in the dialog: nothing written, nothing recorded.
    test.fileDialogs.answer(QString());
    // A null answer stands for Cancel. The argument of SaveRecording() is true for Save As and
    // false for Save; without a file name, Save has to ask too.
    EXPECT_FALSE(child->SaveRecording(false));
    ASSERT_EQ(test.fileDialogs.asked().size(), 1u);
    EXPECT_EQ(test.fileDialogs.asked()[0].path, test.context.DefaultDirectory + QStringLiteral(" - .vld"));
    EXPECT_EQ(test.fileDialogs.asked()[0].caption, QStringLiteral("Save Data"));
    EXPECT_TRUE(child->Recording->FileName.isEmpty());
    EXPECT_TRUE(host.recentFiles.isEmpty());

    const QString first = test.path(QStringLiteral("first.vld"));
    test.fileDialogs.answer(test.path(QStringLiteral("first")));  // the default extension is added
    EXPECT_TRUE(child->SaveRecording(false));
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_FALSE(child->Recording->Modified);
    EXPECT_EQ(child->windowTitle(), first);
    EXPECT_EQ(host.recentFiles, QStringList{first});

    // Save of an unmodified recording writes nothing but still records the path.
    QFile::remove(first);
    // With the file removed, its absence afterwards proves that nothing was written. The host logs
    // every path it is told, so the second save makes two entries.
    EXPECT_TRUE(child->SaveRecording(false));
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(host.recentFiles.size(), 2);

    // Save As onto an existing file: No keeps everything, Yes replaces it.
    const QString other = test.path(QStringLiteral("other.vld"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    // A changed reference does not alter the offered name: once the recording has a file, Save As
    // starts from that file's name.
    child->Recording->SetRefNo(QStringLiteral("R/1"));
    test.fileDialogs.answer(other);
    test.messages.expect(other + QStringLiteral(" already exists.  Do you want to replace it?"), MsgResult::No);
    EXPECT_FALSE(child->SaveRecording(true));
    EXPECT_EQ(test.fileDialogs.asked().back().path, test.context.DefaultDirectory + QStringLiteral("first.vld"));
    // The window asks about the existing file itself, so the dialog must not ask as well.
    EXPECT_FALSE(test.fileDialogs.asked().back().confirmOverwrite);
    EXPECT_EQ(child->Recording->FileName, first);
    test.fileDialogs.answer(other);
    test.messages.expect(QStringLiteral(" already exists."), MsgResult::Yes);
    EXPECT_TRUE(child->SaveRecording(true));
    EXPECT_EQ(child->Recording->FileName, other);
    EXPECT_GT(QFileInfo(other).size(), 3);
    EXPECT_EQ(host.recentFiles.last(), other);
}

TEST_F(ChildTest, AFailedSaveLeavesTheRecordingUnsaved)
{
    auto r = makeRecording(SingleVoltage, 10);
    r->Modified = true;
    open(std::move(r));
    // The folder does not exist, so writing fails. Modified has to stay set, or a later close
    // would drop the data without asking.
    test.fileDialogs.answer(test.path(QStringLiteral("missing/folder/x.vld")));
    // One message, with the cause.
    test.messages.expect(QStringLiteral("An error occurred while saving the File.  Please ensure that:-"));
    EXPECT_FALSE(child->SaveRecording(false));
    ASSERT_EQ(test.messages.shown().size(), 1u);
    EXPECT_NE(test.messages.last().text.indexOf(QStringLiteral("\r\rError - ")), -1);
    // The text has to go on after "Error - ": its length is compared with the position just behind
    // that mark, so an empty cause fails.
    EXPECT_GT(test.messages.last().text.size(),
              test.messages.last().text.indexOf(QStringLiteral("Error - ")) + QStringLiteral("Error - ").size());
    EXPECT_TRUE(child->Recording->Modified);
    EXPECT_TRUE(child->Recording->FileName.isEmpty());
    EXPECT_EQ(child->windowTitle(), QStringLiteral("Logger"));
    EXPECT_TRUE(host.recentFiles.isEmpty());
    EXPECT_TRUE(test.messages.allAnswered());
}

TEST_F(ChildTest, TheCloseQuestionOfADownload)
{
    auto r = makeRecording(SingleVoltage, 10);
    r->Modified = true;
    open(std::move(r));
    test.messages.expect(QStringLiteral("This data was read from a Logger, but was not saved.\n\nWould you like to save it?"),
                         MsgResult::Cancel);
    // Three tries on the same window: Cancel keeps it, Yes followed by a cancelled save dialog
    // keeps it too, and a save that succeeds lets it close.
    EXPECT_FALSE(closeChild());
    EXPECT_EQ(test.messages.last().icon, MsgIcon::Warning);
    EXPECT_EQ(test.messages.last().buttons, MsgButtons::YesNoCancel);

    // Yes, then Cancel in the save dialog: the window stays.
    test.messages.expect(QStringLiteral("This data was read"), MsgResult::Yes);
    test.fileDialogs.answer(QString());
    EXPECT_FALSE(closeChild());

    // Yes and a name: saved and closed.
    const QString path = test.path(QStringLiteral("saved.vld"));
    test.messages.expect(QStringLiteral("This data was read"), MsgResult::Yes);
    test.fileDialogs.answer(path);
    EXPECT_TRUE(closeChild());
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(ChildTest, TheCloseQuestionOfAFile)
{
    const QString path = test.path(QStringLiteral("kept.vld"));
    auto r = makeRecording(SingleVoltage, 10);
    r->FileName = path;
    open(std::move(r));
    // Changing the edit marks the recording as modified, and the file name set above picks the
    // question that names the file. Nothing exists at path yet, so its absence after No shows that
    // no save took place.
    child->txtCustomerName->setText(QStringLiteral("Changed"));
    EXPECT_TRUE(child->Recording->Modified);
    test.messages.expect(QStringLiteral("Do you want to save the changes you made to \"") + path + QStringLiteral("\"?"),
                         MsgResult::No);
    EXPECT_TRUE(closeChild());
    EXPECT_FALSE(QFileInfo::exists(path)) << "No closes without writing";

    auto again = makeRecording(SingleVoltage, 10);
    again->FileName = path;
    again->Modified = true;
    open(std::move(again));
    // No file dialog answer is queued: the recording already has a name, so Yes saves straight to
    // it.
    test.messages.expect(QStringLiteral("Do you want to save the changes"), MsgResult::Yes);
    EXPECT_TRUE(closeChild());
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(ChildTest, CommentsAreAddedEditedErasedAndSaved)
{
    open(makeRecording(ThreePhase, 30));
    // The first marker sits at 30 / 3 = 10, and the comment commands work on the reading it marks.
    ASSERT_EQ(child->Marker1Row, 10);

    TDlgComment::ModalRunner = [](TDlgComment& dlg) {
        // The four entries are "None" and L1 to L3. An index of -1 means no channel is chosen yet.
        EXPECT_EQ(dlg.cboChannelList->count(), 4);
        EXPECT_EQ(dlg.cboChannelList->currentIndex(), -1);
        // The line break becomes a space, and the channel at index 2 is put in front as [L2],
        // giving "[L2]dip at noon".
        dlg.EditComment->setText(QStringLiteral("dip\nat noon"));
        dlg.cboChannelList->setCurrentIndex(2);
        dlg.tbiOK->trigger();
        return dlg.result();
    };
    // Turned off first, to show that adding a comment switches the display of comments back on.
    child->ShowComments = false;
    child->tbiAddComment->trigger();
    EXPECT_EQ(child->Recording->Comments[10], QStringLiteral("[L2]dip at noon"));
    EXPECT_TRUE(child->Recording->Modified);
    EXPECT_TRUE(child->ShowComments);
    EXPECT_TRUE(child->tbiShowComments->isChecked());

    // Opening it again shows L2 and the text alone; Add with "None" stores the text alone.
    TDlgComment::ModalRunner = [](TDlgComment& dlg) {
        // The dialog splits the stored text again: the [L2] mark selects the channel and the rest
        // goes into the edit. Index 0, "None", drops the mark.
        EXPECT_EQ(dlg.cboChannelList->currentText(), QStringLiteral("L2"));
        EXPECT_EQ(dlg.EditComment->text(), QStringLiteral("dip at noon"));
        dlg.cboChannelList->setCurrentIndex(0);
        dlg.tbiOK->trigger();
        return dlg.result();
    };
    child->BtnCommentClick();
    EXPECT_EQ(child->Recording->Comments[10], QStringLiteral("dip at noon"));

    // Exit changes nothing; Erase asks, and No keeps the comment.
    TDlgComment::ModalRunner = [](TDlgComment& dlg) {
        dlg.tbiCancel->trigger();
        return dlg.result();
    };
    child->BtnCommentClick();
    EXPECT_EQ(child->Recording->Comments[10], QStringLiteral("dip at noon"));
    TDlgComment::ModalRunner = [](TDlgComment& dlg) {
        dlg.tbiErase->trigger();
        return dlg.result();
    };
    test.messages.expect(QStringLiteral("Are you sure you want to delete this comment."), MsgResult::No);
    child->BtnCommentClick();
    EXPECT_EQ(child->Recording->Comments[10], QStringLiteral("dip at noon"));

    // Another reading's comment, then a save and a fresh load.
    child->Marker1Row = 20;
    TDlgComment::ModalRunner = [](TDlgComment& dlg) {
        dlg.EditComment->setText(QStringLiteral("surge"));
        dlg.cboChannelList->setCurrentIndex(3);
        dlg.tbiOK->trigger();
        return dlg.result();
    };
    child->BtnCommentClick();
    const QString path = test.path(QStringLiteral("comments.vld"));
    test.fileDialogs.answer(path);
    ASSERT_TRUE(child->SaveRecording(false));
    auto back = load(path);
    EXPECT_EQ(back->Comments[10], QStringLiteral("dip at noon"));
    EXPECT_EQ(back->Comments[20], QStringLiteral("[L3]surge"));

    // Erase with Yes empties it.
    child->Marker1Row = 20;
    TDlgComment::ModalRunner = [](TDlgComment& dlg) {
        dlg.tbiErase->trigger();
        return dlg.result();
    };
    test.messages.expect(QStringLiteral("delete this comment"), MsgResult::Yes);
    child->BtnCommentClick();
    EXPECT_EQ(child->Recording->Comments[20], QString());
}

TEST_F(ChildTest, TheAnomalyCommandAsksFirst)
{
    // Index 4 is comment 5, and 200 V lies under the lower limit of 220 V. The user's own comment
    // goes on reading 1, which is in tolerance, so its loss after Yes comes from the clearing and
    // not from a new comment.
    open(makeRecording(SingleVoltage, 5, [](int, int i) { return i == 4 ? 200.0f : 230.0f; }));
    child->Recording->Comments.Set(1, QStringLiteral("mine"));
    test.messages.expect(QStringLiteral("Are you sure you wish to Comment any Anomalous Readings"), MsgResult::No);
    child->TBXItem1->trigger();
    EXPECT_EQ(child->Recording->Comments[1], QStringLiteral("mine"));
    EXPECT_FALSE(child->Recording->Modified);
    test.messages.expect(QStringLiteral("this will delete any Graph Comments"), MsgResult::Yes);
    child->TBXItem1->trigger();
    EXPECT_EQ(child->Recording->Comments[1], QString());
    EXPECT_EQ(child->Recording->Comments[5], QStringLiteral("Anomalous Value"));
    EXPECT_TRUE(child->Recording->Modified);
}

TEST_F(ChildTest, LocationDetailsAndNotesMarkTheRecordingModified)
{
    const QString path = test.path(QStringLiteral("loc.vld"));
    auto r = makeRecording(SingleVoltage, 10);
    r->FileName = path;
    open(std::move(r));
    EXPECT_FALSE(child->Recording->Modified) << "filling the edits is no change";
    // The edits count from 0 and the address lines from 1, so edit 2 is a3. Reading back a1 shows
    // that the first line keeps its text.
    child->txtCustomerAddress[2]->setText(QStringLiteral("Third line"));
    EXPECT_TRUE(child->Recording->Modified);
    QString a1, a2, a3, a4, a5;
    child->Recording->GetAddress(a1, a2, a3, a4, a5);
    EXPECT_EQ(a1, QStringLiteral("1 High Street"));
    EXPECT_EQ(a3, QStringLiteral("Third line"));

    child->Recording->Modified = false;
    child->Memo1->setPlainText(QStringLiteral("first\nsecond"));
    EXPECT_TRUE(child->Recording->Modified);
    EXPECT_TRUE(child->Recording->Notes.isEmpty()) << "the memo goes into the recording when it is written";
    // The recording's own Notes are still empty at this point, so a recalculation that refilled
    // the memo from them would wipe what was typed.
    child->HideZeroItems[0]->trigger();  // a recalculation
    EXPECT_EQ(child->Memo1->toPlainText(), QStringLiteral("first\nsecond")) << "typed notes are kept";
    // The memo cuts text at 255 characters. The short text is put back afterwards, as it is what
    // the save has to write.
    child->Memo1->setPlainText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(child->Memo1->toPlainText().size(), 255);
    child->Memo1->setPlainText(QStringLiteral("first\nsecond"));
    ASSERT_TRUE(child->SaveRecording(false));
    EXPECT_EQ(child->Recording->Notes, (QStringList{"first", "second"}));
    auto back = load(path);
    EXPECT_EQ(back->Notes, (QStringList{"first", "second"}));
    EXPECT_EQ(back->Address3, QStringLiteral("Third line"));
}

TEST_F(ChildTest, HideZeroesAtGraphEndRecalculates)
{
    // Indexes 90 to 99 are zero, which leaves 90 readings, and hiding takes 3 more: 87. The last
    // visible index is then 86 and the first marker 87 / 3 = 29, not the 5 set by hand.
    open(makeRecording(SingleVoltage, 100, [](int, int i) { return i >= 90 ? 0.0f : 230.0f; }));
    EXPECT_EQ(child->Recording->Channel(1).ValidCount, 100);
    child->Marker1Row = 5;
    child->HideZeroItems[1]->trigger();
    EXPECT_TRUE(child->HideTrailingZeros);
    for (QAction* item : child->HideZeroItems)
        EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(child->Recording->Channel(1).ValidCount, 87);
    EXPECT_EQ(child->LastVisible, 86);
    EXPECT_EQ(child->Marker1Row, 29) << "the markers are placed again";
    EXPECT_FALSE(child->tbiScaleGraph->isChecked() && !test.settings.AutoScaleGraph);
    child->HideZeroItems[0]->trigger();
    EXPECT_FALSE(child->HideTrailingZeros);
    EXPECT_EQ(child->Recording->Channel(1).ValidCount, 100);
}

TEST_F(ChildTest, ARecordingWithoutReadingsOpens)
{
    open(makeRecording(ThreePhase, 0));
    EXPECT_TRUE(child->Ready);
    // A third of 0 readings is 0, and the last index is 0 - 1 = -1, an empty range. Adding a
    // comment finds no reading and gives a message; no runner is set, as the dialog is not
    // reached.
    EXPECT_EQ(child->Marker1Row, 0);
    EXPECT_EQ(child->LastVisible, -1);
    test.messages.expect(QStringLiteral("An error occurred while locating the Comment."));
    child->tbiAddComment->trigger();
    EXPECT_TRUE(test.messages.allAnswered());
}

TEST_F(ChildTest, InformationTabAndClipboard)
{
    auto r = makeRecording(TwoUnit, 20);
    // The name holds markup on purpose. It has to appear as typed in the edit and in the copied
    // text, while lblCalValues2Label carries markup of its own.
    r->SetName(QStringLiteral("<b>Bold</b> & Co"));
    open(std::move(r));
    EXPECT_EQ(child->txtCustomerName->text(), QStringLiteral("<b>Bold</b> & Co"));
    EXPECT_EQ(child->LabelUnitIdString2->text(), TwoUnit2);
    EXPECT_EQ(child->lblCurrentRange->text(), QStringLiteral("0-1000A"));
    EXPECT_TRUE(child->lblCurrentRangeLabel->isEnabled());
    EXPECT_EQ(child->lblSerialNo->textFormat(), Qt::PlainText);
    EXPECT_TRUE(child->lblCalValues2Label->text().startsWith(QStringLiteral("<b>Nominal 2:<br>L1:")));
    child->tbiCopyInformation->trigger();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Setup Information\r\n\r\nRecording Mode\r\n")));
    EXPECT_TRUE(text.contains(TwoUnit2 + QStringLiteral("\r\n<b>Bold</b> & Co\r\n")));
}

TEST_F(ChildTest, TheLongLivedCommentDialogIsFilledAfreshEachTime)
{
    // DlgComment is a global, so the test owns this dialog and has to clear the pointer after
    // deleting it.
    DlgComment = new TDlgComment;
    open(makeRecording(ThreePhase, 30));
    int channels = 0;
    TDlgComment::ModalRunner = [&channels](TDlgComment& dlg) {
        // Written at each showing, so it ends with the count of the second one: 4, where a list
        // filled again without being emptied would have 8. The index of -1 shows that the first
        // choice is gone as well.
        channels = dlg.cboChannelList->count();
        EXPECT_EQ(dlg.cboChannelList->currentIndex(), -1);
        dlg.EditComment->setText(QStringLiteral("first"));
        dlg.cboChannelList->setCurrentIndex(1);
        dlg.tbiOK->trigger();
        return dlg.result();
    };
    child->BtnCommentClick();
    child->Marker1Row = 11;
    child->BtnCommentClick();
    EXPECT_EQ(channels, 4);
    EXPECT_EQ(child->Recording->Comments[11], QStringLiteral("[L1]first"));
    delete DlgComment;
    DlgComment = nullptr;
}

TEST_F(ChildTest, SettingsGiveTheDisplaySwitchesOfANewWindow)
{
    // A new window takes its switches from the settings, so they are all set before open().
    test.settings.IgnoreGraphValuesAtStart = true;
    test.settings.IgnoreGraphValuesAtStartCount = 4;
    test.settings.DefaultShowAverage = true;
    test.settings.DefaultShowComments = false;
    test.settings.DisplayChannel[1][TSystemSettings::DisplayMax] = true;
    test.settings.DisplayChannel[3][TSystemSettings::DisplayAvg] = true;  // slot 4 is off
    test.settings.TruncateGraphLeadingZeroes = true;
    open(makeRecording(VoltageAndCurrent, 40, [](int, int i) { return i >= 35 ? 0.0f : 230.0f; }));
    EXPECT_FALSE(child->lblHideFirst->isHidden());
    EXPECT_EQ(child->lblHideFirst->text(),
              QStringLiteral("Hide first 4 value(s) at graph-start when calculating Statistics"));
    EXPECT_TRUE(child->ShowAverage);
    EXPECT_FALSE(child->ShowComments);
    EXPECT_FALSE(child->tbiShowComments->isChecked());
    // DisplayChannel[3] asks for the average of the fourth slot, but that slot is off and its
    // switch stays false. The maximum was asked for slot 1 alone.
    EXPECT_EQ(child->ShowAvg, (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_EQ(child->ShowMax, (std::array<bool, 6>{false, true, false, false, false, false}));
    EXPECT_EQ(child->StatsChannel, (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(child->HideTrailingZeros);
    EXPECT_TRUE(child->HideZeroItems[3]->isChecked());
    // 35 readings come before the zeros and 3 more are cut, as with the Hide item: 35 - 3 = 32,
    // for both channels.
    EXPECT_EQ(child->Recording->Channel(1).ValidCount, 32);
    EXPECT_EQ(child->Recording->Channel(2).ValidCount, 32);
    EXPECT_EQ(child->ValueFormat, QStringLiteral("0.0"));
}
