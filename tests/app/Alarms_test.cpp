/*
 * Drives a real main window and checks when its calibration and database buttons start, keep and
 * stop flashing. start() writes the settings and database files, then builds and shows the window;
 * a test that needs its own calibration register writes it before that. The timer handlers are
 * called directly, so no test waits out the one-second interval. Answers for messages and file
 * dialogs are queued in the shared context before the action that asks for them.
 */
#include "app/MainWindow.h"

#include "common/ui/ProgressWindow.h"
#include "database/CalibrationRegister.h"
#include "database/DatabaseRecord.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "operations/ui/CalibrationWizard.h"
#include "platform/serial/ComPort.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QByteArray kHeading2 = "Quorvane Calibration Data v2.0\r\n";

QByteArray block(const QByteArray& serial, int next, bool alarm)
{
    return serial + "\r\n33\r\n4\r\n45000\r\n" + QByteArray::number(next) + "\r\n0\r\n" + (alarm ? "1" : "0")
           + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
}

// The main window's two flashing buttons, on a user whose settings and (empty) database exist.
class AlarmsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Due days are judged against this fixed time: 45990 has passed, 46100 is still to come.
        ctx.clock.setNow(46000.5);
        // Dialogs run through this hook return 0 at once without showing, so a test does not block
        // waiting for a user.
        TfrmQVMain::ModalRunner = [](QDialog&) { return 0; };
    }
    void TearDown() override
    {
        // The window goes while the stub is still in place for a dialog its destruction might run.
        // The hook is static, so it is cleared for the tests that follow.
        window.reset();
        TfrmQVMain::ModalRunner = {};
    }

    // The files must exist before the window is built, because it takes its settings and database
    // from them. The reference returned is good until `window` is reset or start() runs again.
    TfrmQVMain& start(bool databaseAlarm = true)
    {
        const QString db = ctx.context.DocsDir + "qvane.db";
        writeBytes(db, DBFile::encodeRecord(TDBRec::placeholder()));
        writeBytes(ctx.context.UserDir + "qvane.ini",
                   "[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat Jones\r\n"
                   "Company=Acme\r\n[General]\r\nShowTips=0\r\nEnableDatabaseAlarm="
                       + QByteArray(databaseAlarm ? "1" : "0") + "\r\n[Database]\r\nDBLocation=" + db.toUtf8()
                       + "\r\n");
        window = std::make_unique<TfrmQVMain>();
        window->show();
        return *window;
    }
    // The calibration button uses 2 for normal and 3 for alarm; the database button uses 0 and 1.
    static int picture(QPushButton* button) { return button->property("alarmPicture").toInt(); }

    TestContext ctx;
    std::unique_ptr<TfrmQVMain> window;
};

TEST_F(AlarmsTest, CalibrationAlarmFlashesFromStartUpWithTheDemonstrationItems)
{
    TfrmQVMain& w = start();
    ASSERT_TRUE(w.tmrCalibrationAlarm->isActive());
    EXPECT_EQ(w.tmrCalibrationAlarm->interval(), 1000);
    EXPECT_EQ(picture(w.jvbtnCalibrationManager), 2);
    // The first tick shows the normal picture, the second the alarm picture.
    w.tmrCalibrationAlarmTimer();
    EXPECT_EQ(picture(w.jvbtnCalibrationManager), 2);
    w.tmrCalibrationAlarmTimer();
    EXPECT_EQ(picture(w.jvbtnCalibrationManager), 3);

    // While a logger operation shows its progress the button keeps its picture.
    TStatusForm progress;
    // StatusForm is a global pointer and `progress` a local, so the old value is put back before
    // the test returns.
    TStatusForm* const before = StatusForm;
    StatusForm = &progress;
    progress.show();
    w.tmrCalibrationAlarmTimer();
    EXPECT_EQ(picture(w.jvbtnCalibrationManager), 3);
    progress.hide();
    // The tick during the progress display did not count: had it advanced the cycle, this one
    // would show 3 again instead of 2.
    w.tmrCalibrationAlarmTimer();
    EXPECT_EQ(picture(w.jvbtnCalibrationManager), 2);
    StatusForm = before;
}

TEST_F(AlarmsTest, OnlyADueEntryWithItsAlarmOnFlashes)
{
    // Each entry fails one condition: the first is due but has its alarm off, the second has its
    // alarm on but is due at 46100.
    writeBytes(TCalibrationRegister::FileName(), kHeading2 + block("00001", 45990, false) + block("00002", 46100, true));
    TfrmQVMain& w = start();
    EXPECT_FALSE(w.tmrCalibrationAlarm->isActive());
    writeBytes(TCalibrationRegister::FileName(), kHeading2 + block("00001", 45990, true));
    // The register is read from the file again here, so the change made while the window runs is
    // noticed.
    w.SetCalibrationAlarm();
    EXPECT_TRUE(w.tmrCalibrationAlarm->isActive()) << "the manager window need not be open";
    // Finding no cause does not stop a running alarm.
    writeBytes(TCalibrationRegister::FileName(), kHeading2);
    w.SetCalibrationAlarm();
    EXPECT_TRUE(w.tmrCalibrationAlarm->isActive());
}

TEST_F(AlarmsTest, OpeningTheManagerStopsTheAlarmAndLeavingItStartsItAgain)
{
    TfrmQVMain& w = start();
    w.tmrCalibrationAlarmTimer();
    // Two ticks leave the alarm picture showing, so the later check for 2 proves that opening the
    // manager resets it.
    w.tmrCalibrationAlarmTimer();
    ASSERT_EQ(picture(w.jvbtnCalibrationManager), 3);
    // click() does nothing on a disabled button, so this is settled first.
    ASSERT_TRUE(w.jvbtnCalibrationManager->isEnabled());
    w.jvbtnCalibrationManager->click();
    EXPECT_FALSE(w.tmrCalibrationAlarm->isActive());
    EXPECT_EQ(picture(w.jvbtnCalibrationManager), 2);
    ASSERT_TRUE(w.CalibrationManagerForm);
    EXPECT_TRUE(w.IsCalibrationManagerActive());
    EXPECT_TRUE(w.ExportAs->isEnabled());
    EXPECT_TRUE(w.MdiArea->currentSubWindow()->isMaximized());
    EXPECT_EQ(w.CalibrationManagerForm->windowTitle(), "Calibration Manager");

    // Another document window taking over deactivates the manager: the alarm starts again.
    auto* other = w.MdiArea->addSubWindow(new QWidget);
    other->show();
    w.MdiArea->setActiveSubWindow(other);
    EXPECT_TRUE(w.tmrCalibrationAlarm->isActive());

    // Showing it again by its command stops it; closing it starts it once more and writes the file.
    w.tbiMenuCalibrationManager->trigger();
    EXPECT_FALSE(w.tmrCalibrationAlarm->isActive());
    EXPECT_TRUE(w.IsCalibrationManagerActive());
    w.MdiArea->currentSubWindow()->close();
    // Closing only schedules the form's deletion; delivering the deferred delete here lets the
    // pointer be checked as empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.CalibrationManagerForm);
    EXPECT_TRUE(w.tmrCalibrationAlarm->isActive());
    EXPECT_FALSE(w.ExportAs->isEnabled());
    // 33 lines are the heading and two entries of 16, the demonstration items.
    EXPECT_EQ(readBytes(TCalibrationRegister::FileName()).count('\n'), 33);
}

// A damaged register is reported once, when the manager opens: not by the alarm's readings at
// start, on leaving the manager or on closing it; closing it without an edit leaves the file alone.
TEST_F(AlarmsTest, ADamagedRegisterIsReportedOnceWithItsFirstBadLine)
{
    const QByteArray damaged = kHeading2 + block("00001", 46100, true) + "00002\r\nthirty-three\r\n"
                               + block("", 46100, true).mid(2);
    writeBytes(TCalibrationRegister::FileName(), damaged);
    TfrmQVMain& w = start();
    ctx.messages.expect("An error occurred while loading the Calibration Manager data.");
    w.jvbtnCalibrationManager->click();
    ASSERT_TRUE(w.CalibrationManagerForm);
    // The count covers start() as well, so it also shows that the reading at start-up stayed
    // silent.
    ASSERT_EQ(ctx.messages.shown().size(), 1u);
    const QString text = ctx.messages.last().text;
    EXPECT_TRUE(text.contains(TCalibrationRegister::FileName() + ", line 19: thirty-three")) << text.toStdString();
    EXPECT_TRUE(text.contains("The file has been kept as " + TCalibrationRegister::FileName() + ".bad."));

    auto* other = w.MdiArea->addSubWindow(new QWidget);
    other->show();
    w.MdiArea->setActiveSubWindow(other);
    w.tbiMenuCalibrationManager->trigger();
    // Two document windows are open, so the manager's is found by its widget, not taken as the
    // current one.
    for (QMdiSubWindow* sub : w.MdiArea->subWindowList())
        if (sub->widget() == w.CalibrationManagerForm)
            sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.CalibrationManagerForm);
    EXPECT_EQ(ctx.messages.shown().size(), 1u);
    EXPECT_EQ(readBytes(TCalibrationRegister::FileName() + ".bad"), damaged);
    EXPECT_EQ(readBytes(TCalibrationRegister::FileName()), damaged) << "closing without an edit writes nothing";
}

TEST_F(AlarmsTest, ExportAsWritesTheRegisterWhileTheManagerIsActive)
{
    TfrmQVMain& w = start();
    w.jvbtnCalibrationManager->click();
    const QString path = ctx.path("register");
    ctx.fileDialogs.answer(path);
    ctx.messages.expect("The Export has been completed.");
    w.ExportAs->trigger();
    ASSERT_EQ(ctx.fileDialogs.asked().size(), 1u);
    EXPECT_EQ(ctx.fileDialogs.asked()[0].caption, "Export Calibration Information");
    EXPECT_EQ(ctx.fileDialogs.asked()[0].path, ctx.context.DefaultDirectory);
    // The path was given without an extension and .txt was added. The export has its own layout: 3
    // lines where the register file takes 33.
    EXPECT_EQ(readBytes(path + ".txt").count('\n'), 3);
}

TEST_F(AlarmsTest, DatabaseAlarmFollowsItsSettingAndStopsWhenTheDatabaseIsOpened)
{
    TDBRec overdue;
    overdue.UnitID = "XT9BB645Z40187E6A2A0";
    overdue.Status = "Out";
    // 45990 is ten and a half days before the test clock, so the unit is overdue while out.
    overdue.DueDate = 45990;
    for (bool enabled : {false, true}) {
        TfrmQVMain& w = start(enabled);
        EXPECT_FALSE(w.tmrDatabaseAlarm->isActive()) << "an empty database";
        // The record goes straight into the list in memory, so the alarm has to be worked out
        // again by hand.
        w.Database.DatabaseList = {overdue};
        w.SetDatabaseAlarm();
        EXPECT_EQ(w.tmrDatabaseAlarm->isActive(), enabled);
        if (!enabled) {
            w.close();
            // The first window is destroyed before the next pass; assigning in start() alone would
            // build the second while the first still existed.
            window.reset();
            continue;
        }
        w.tmrDatabaseAlarmTimer();
        w.tmrDatabaseAlarmTimer();
        EXPECT_EQ(picture(w.jvbtnDatabase), 1);
        ASSERT_TRUE(w.jvbtnDatabase->isEnabled());
        w.jvbtnDatabase->click();
        EXPECT_TRUE(w.IsDatabaseActive()) << "the task pane's button opens the database";
        EXPECT_FALSE(w.tmrDatabaseAlarm->isActive());
        EXPECT_EQ(picture(w.jvbtnDatabase), 0);
        // close() leaves the object alive, as `window` owns it, so its timers can still be read.
        w.close();
        EXPECT_FALSE(w.tmrCalibrationAlarm->isActive()) << "closing the program stops both";
    }
}

}  // namespace

namespace {

TEST_F(AlarmsTest, CalibrateLoggerShowsTheWizardOnItsFirstPage)
{
    TfrmQVMain& w = start();
    QString shown;
    // Replaces the fixture's stub with one that inspects the dialog while the command is still
    // running, then rejects it so that trigger() can return.
    TfrmQVMain::ModalRunner = [&](QDialog& d) {
        shown = QString::fromLatin1(d.metaObject()->className());
        d.show();
        if (auto* wizard = qobject_cast<TfrmCalibrate*>(&d)) {
            EXPECT_EQ(wizard->pgcCalibration->currentWidget()->objectName(), "tabCalibrationWizard");
            EXPECT_TRUE(w.LoggerOperationActive()) << "the main window holds back what would open a file";
        }
        d.reject();
        return d.result();
    };
    ASSERT_TRUE(w.Calibration1->isEnabled());
    w.Calibration1->trigger();
    // The cast above skips its checks for another kind of dialog; this comparison fails in that
    // case, and also when no dialog ran.
    EXPECT_EQ(shown, "TfrmCalibrate");
    // Once the wizard has been dismissed, the serial port must not stay taken over.
    EXPECT_FALSE(w.ApdComPort1->isTakenOver());
}

}  // namespace
