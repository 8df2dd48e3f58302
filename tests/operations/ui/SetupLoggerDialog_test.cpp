#include "operations/ui/SetupLoggerDialog.h"

#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "operations/SetupRules.h"
#include "common/SettingsFile.h"
#include "database/FileLock.h"
#include "platform/serial/ComPort.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The host's port, the settings and the simulated line must all carry this one number, or the
// dialog would open a port on which no simulated logger sits.
constexpr int kCom = 5;
const char* const kOverwrite = "You are about to overwrite this Logger.";
const char* const kVerifyFailed = "The system has failed to verify the setup of the Logger.";

// Stands in for the main window: the port, the connection advice and the docket dialog.
class Host final : public SetupLoggerHost {
public:
    // The port gets its number here, before a dialog exists, because the dialog uses the host's
    // port and does not bring one of its own.
    Host() { port.setComNumber(kCom); }
    TComPort& comPort() override { return port; }
    void showCommsError() override { ++commsErrors; }
    // The returned number is how many dockets to print. With the default 0 none is printed; a test
    // that wants the docket path sets copies first.
    int askDispatchCopies(TVarilog&) override
    {
        ++docketOffers;
        return copies;
    }
    // Called once for each copy, so two copies leave two entries. Keeping the summary text lets a
    // test check the wording that would have gone on paper.
    bool printDocket(TVarilog& logger) override
    {
        printedSummaries << logger.SetupSummary;
        return true;
    }
    bool batteryCheckMode() const override { return batteryMode; }

    TComPort port;
    int commsErrors = 0;
    int docketOffers = 0;
    int copies = 0;
    QStringList printedSummaries;
    // Must be set before the dialog is first shown, since the showing is what starts the automatic
    // battery check.
    bool batteryMode = false;
};

class SetupDialogTest : public ::testing::Test {
protected:
    SetupDialogTest()
    {
        // Same number as the host's port and the simulated line, set before any dialog reads the
        // settings.
        ctx.settings.Port = kCom;
        ctx.database.CheckDatabaseLock(false);
    }

    // A logger on the port (the one before it, if any, taken off first).
    void useLogger(int type)
    {
        // The old line goes before the new one is made, so two simulated loggers do not share one
        // port number. The new simulator also starts with fresh counters, faults and unit data,
        // which is why tests set faults after this call and not before it.
        dropLogger();
        line = std::make_unique<SimulatedLine>(ctx.clock, type, kCom);
    }
    // Takes the whole 20-character unit ID in place of a type, for tests where characters inside
    // the ID decide the outcome.
    void useLogger(const QByteArray& id)
    {
        dropLogger();
        line = std::make_unique<SimulatedLine>(ctx.clock, id, QByteArray(), kCom);
    }
    void dropLogger()
    {
        // The port is closed while its line still exists; the other way round it would be left
        // open on a line that has been destroyed.
        host.port.close();
        line.reset();
    }
    // Needs a line: call useLogger first, because the pointer is dereferenced unchecked. The
    // reference ends with the next useLogger or dropLogger.
    SimLogger& sim() { return line->logger(); }

    // Creates the form at the first call and runs FormShow itself, so the form is initialised
    // although no window is visible. Later calls return the same form. A test that needs a new one
    // resets the pointer, and the next call builds it under the settings then in force.
    TFormSetup& dialog()
    {
        if (!form) {
            form = std::make_unique<TFormSetup>(nullptr, host, nullptr);
            form->FormShow();
        }
        return *form;
    }
    // Selects a group by clicking its box, as the user does.
    void clickGroup(int code) { dialog().GroupBox(code)->click(); }
    void fillLocation()
    {
        // Showing the window afresh empties these fields, so a test that calls show() does so
        // before this. The 16 letters of the name and the two lines of notes are looked for again
        // in the setup block and in the database record.
        TFormSetup& d = dialog();
        d.EditName->setText(QStringLiteral("North Substation"));
        d.EditAddress[0]->setText(QStringLiteral("1 Grid Road"));
        d.EditPhoneNo->setText(QStringLiteral("0161 496 0000"));
        d.EditRefNo->setText(QStringLiteral("JOB-42"));
        d.notesMemo->setPlainText(QStringLiteral("Check feeder 3\nKey at reception"));
    }
    // The minutes of group 9 set to 15.
    void fifteenMinutes()
    {
        TFormSetup& d = dialog();
        // Unit before value: switching from seconds to minutes restarts the value at 1, so a 15
        // set first would be lost.
        d.CBResolutionUnits->setCurrentIndex(1);
        d.SEResolution->setValue(15);
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& m : ctx.messages.shown())
            texts << m.text;
        return texts;
    }
    // Counts the messages holding the given part, not occurrences within one message. Retried
    // writes show the same failure several times, so the number tells how many attempts were made.
    int countShown(const QString& part) const
    {
        int n = 0;
        for (const auto& m : ctx.messages.shown())
            n += m.text.contains(part) ? 1 : 0;
        return n;
    }
    // The setup blocks sent ("x5" and the payload), one after another.
    QByteArray setupCommands()
    {
        // A bare "x5" without payload is left out, so an empty result means that no setup data was
        // sent. With several blocks joined, fixed offsets from the start reach into the first
        // block only.
        QByteArray all;
        for (const QByteArray& c : sim().commands)
            if (c.startsWith("x5") && c.size() > 2)
                all += c;
        return all;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // form goes before the host it refers to, the host's port before the line it is open on, and
    // the line before the context whose clock it uses.
    TestContext ctx;
    std::unique_ptr<SimulatedLine> line;
    Host host;
    std::unique_ptr<TFormSetup> form;
};

// --- The window ----------------------------------------------------------------------------------

TEST_F(SetupDialogTest, AveragingValueAndUnitFollowTheirRules)
{
    TFormSetup& d = dialog();
    d.show();
    clickGroup(1);
    // Sampling mode leaves the period to the user, whereas the EN50160 choice further down fixes
    // it at 600 s and hides the value.
    d.RBSample->setChecked(true);
    d.CBResolutionUnits->setCurrentIndex(0);
    d.SEResolution->setValue(40);
    d.CBResolutionUnits->setCurrentIndex(1);  // switching to minutes starts again at 1
    EXPECT_EQ(d.SEResolution->value(), 1);
    EXPECT_EQ(d.SEResolution->maximum(), 15);

    // Real key presses are needed here: setValue would bypass the validation of typed text.
    // Selecting everything first makes the keys replace the old number instead of adding to it.
    d.SEResolution->setFocus();
    d.SEResolution->selectAll();
    QTest::keyClicks(d.SEResolution, QStringLiteral("40"));
    // Ends the edit as leaving the field would, which is when the typed 40 is brought down to the
    // maximum of 15.
    d.SEResolution->interpretText();
    EXPECT_EQ(d.SEResolution->value(), 15);  // typed beyond the bound: the bound
    // The period is the sample count times the averaging time: 7238 × 900 s = 6,514,200 s, which
    // is 75 days and 34,200 s, or 09:30:00.
    EXPECT_EQ(d.LabelSamplePeriod->text(), "75 days 09:30:00");
    d.SEResolution->selectAll();
    QTest::keyClicks(d.SEResolution, QStringLiteral("5x"));
    EXPECT_EQ(d.SEResolution->text(), "5") << "the letter is refused as it is typed";
    d.SEResolution->interpretText();
    EXPECT_EQ(d.SEResolution->value(), 5);
    d.SEResolution->setValue(15);

    d.CBResolutionUnits->setCurrentIndex(0);
    EXPECT_EQ(d.SEResolution->maximum(), 60);
    EXPECT_EQ(d.SEResolution->value(), 15);  // seconds keep the value
    d.SEResolution->setValue(10);
    // 7238 × 10 s = 72,380 s, which is 20 hours, 6 minutes and 20 seconds. Under a day the label
    // leaves out the days.
    EXPECT_EQ(d.LabelSamplePeriod->text(), "20:06:20");

    d.RBEN50160->setChecked(true);
    EXPECT_FALSE(d.SEResolution->isVisibleTo(&d));
    EXPECT_EQ(d.LabelSamplePeriod->text(), "50 days 06:20:00");  // 7238 × 600 s, whatever the value
    clickGroup(0);
    // Another group has another capacity: 37 days 11:30:00 is 3,238,200 s, or 5397 periods of 600
    // s, against 7238 for the group before.
    EXPECT_EQ(d.LabelSamplePeriod->text(), "37 days 11:30:00");
}

TEST_F(SetupDialogTest, ThresholdChangeRelimitsAndShowsNotWrittenButLeavesModified)
{
    TFormSetup& d = dialog();
    clickGroup(7);
    EXPECT_TRUE(d.panILSetup->isVisibleTo(&d));
    EXPECT_FALSE(d.panVLSetup->isVisibleTo(&d));
    EXPECT_EQ(d.lblLoggerMode->text(), "Start on connection and wraparound");
    d.CBResolutionUnits->setCurrentIndex(0);
    d.SEResolution->setValue(40);
    // With signals on, the change to minutes would itself restart the value and lower its limit.
    // Blocking them leaves 40 under minutes, a state that the threshold change below then has to
    // correct.
    d.CBResolutionUnits->blockSignals(true);
    d.CBResolutionUnits->setCurrentIndex(1);  // minutes shown, but 40 still set
    d.CBResolutionUnits->blockSignals(false);
    // Both are reset by hand so that the checks below see the effect of the threshold change alone
    // and not that of the earlier clicks.
    d.Modified = false;
    d.Status->setText(QStringLiteral("-"));

    // One change has two effects: the averaging value is limited again, from 40 to 15, and the
    // status text changes. The Modified flag, which decides whether closing asks, is not touched.
    d.seILThreshold->setValue(230);
    EXPECT_EQ(d.SEResolution->value(), 15);
    EXPECT_EQ(d.Status->text(), "Setup modified but Setup not written");
    EXPECT_FALSE(d.Modified);
}

TEST_F(SetupDialogTest, ModelNamesStartLinesAndTheRememberedGroup)
{
    {
        // Written before dialog() is first called, because FormShow reads the remembered model
        // from this file. An older spelling of the name must still find its group, here 20.
        SettingsFile ini(ctx.context.UserDir + QStringLiteral("qvane.ini"));
        ini.writeString(QStringLiteral("VLSetup"), QStringLiteral("VLType"), QStringLiteral("VC6-3K"));  // older text
    }
    TFormSetup& d = dialog();
    EXPECT_EQ(d.SelectedGroupCode(), 20);
    EXPECT_EQ(d.pgcLogger->currentIndex(), 2);
    EXPECT_EQ(d.lblChannelCount->text(), "6 Channels");
    EXPECT_EQ(d.lblLoggerMode->text(), "Start on voltage connection, stop when full (VC6)");
    EXPECT_EQ(d.lblLoggerMode2->text(), "Start on button press, stop when full (VC6B)");
    EXPECT_TRUE(d.GroupBox(13)->isVisibleTo(&d));
    // Restoring the remembered group selects a box in code, which must not count as a change by
    // the user.
    EXPECT_FALSE(d.Modified);

    ctx.context.UseStenholtModelNames = true;
    // Model names are applied at each showing, so a changed option takes effect on the existing
    // form without building a new one.
    d.FormShow();
    EXPECT_FALSE(d.GroupBox(13)->isVisibleTo(&d));
    EXPECT_EQ(d.GroupBox(20)->text(), "Model 360");
    EXPECT_EQ(d.lblLoggerMode2->text(), "OR Start on button press, stop when full");

    {
        SettingsFile ini(ctx.context.UserDir + QStringLiteral("qvane.ini"));
        // A name that matches no group falls back to group 0. The count below makes sure that the
        // box selected before is cleared too, leaving exactly one checked.
        ini.writeString(QStringLiteral("VLSetup"), QStringLiteral("VLType"), QStringLiteral("no such model"));
    }
    d.FormShow();
    EXPECT_EQ(d.SelectedGroupCode(), 0);
    int checked = 0;
    for (QCheckBox* box : d.ModelBoxes)
        checked += box->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
}

TEST_F(SetupDialogTest, ModifiedStateClearAndClosing)
{
    TFormSetup& d = dialog();
    EXPECT_FALSE(d.Modified);
    EXPECT_EQ(d.Status->text(), "-");
    clickGroup(11);
    EXPECT_TRUE(d.GroupBox(11)->isChecked());
    EXPECT_FALSE(d.GroupBox(0)->isChecked());
    EXPECT_TRUE(d.Modified);
    EXPECT_EQ(d.Status->text(), "Setup modified but Setup not written");
    // Clicking the checked box does not uncheck it.
    clickGroup(11);
    EXPECT_TRUE(d.GroupBox(11)->isChecked());

    // Kept for comparison only: Clear replaces the logger object instead of emptying its fields,
    // so a pointer taken before it must not be used afterwards.
    const TVarilog* before = d.Logger.get();
    d.EditName->setText(QStringLiteral("Depot"));
    d.tbiClear->trigger();
    EXPECT_FALSE(d.Modified);
    EXPECT_TRUE(d.EditName->text().isEmpty());
    EXPECT_NE(d.Logger.get(), before);
    EXPECT_EQ(d.Status->text(), "-");

    // Visibility is what tells an answered exit from a refused one, so the window has to be really
    // shown. FormShow alone does not show it.
    d.show();
    QTest::keyClicks(d.EditName, QStringLiteral("Depot"));
    EXPECT_TRUE(d.Modified);
    // The answer No keeps the window open with its contents. The second expectation gives only the
    // first sentence of the same question, as part of the text is enough to match.
    ctx.messages.expect(QStringLiteral("This setup has not been written to a Logger. Do you want to exit?"),
                        MsgResult::No);
    d.tbiExit->trigger();
    EXPECT_TRUE(d.isVisible());
    ctx.messages.expect(QStringLiteral("This setup has not been written to a Logger."), MsgResult::Yes);
    d.tbiExit->trigger();
    EXPECT_FALSE(d.isVisible());
    // Closing lets go of the logger object and leaves RTS raised and DTR lowered, the line state
    // that selects the first unit of a two-unit logger.
    EXPECT_EQ(d.Logger, nullptr);
    EXPECT_TRUE(host.port.Rts());
    EXPECT_FALSE(host.port.Dtr());
}

// --- Battery check -------------------------------------------------------------------------------

TEST_F(SetupDialogTest, BatteryBandsOverTheSimulatedLogger)
{
    struct Case {
        int byte;
        const char* text;
        QColor colour;
        QColor bar;
        const char* life;
    };
    // The voltage is the reply byte divided by 25.5: 0xC8 is 200, so 7.84 V. The other two sit on
    // either side of the boundary between orange and red: 187 gives 7.33 V and 186 gives 7.29 V.
    // For the first, 24 months × 23 % is 5.52, shown as 6.
    const Case cases[] = {
        {0xC8, "7.84 v", QColor(0, 128, 0), QColor(0, 255, 0), "6 Month(s) left"},  // 24 × 23 %
        {0xBB, "7.33 v", SetupRules::Orange, SetupRules::Orange, "0 Month(s) left"},
        {0xBA, "7.29 v", Qt::red, Qt::red, "0 Month(s) left"},
    };
    useLogger(12);
    TFormSetup& d = dialog();
    // One dialog serves all three cases, so colours and texts left by the check before must be
    // replaced. Going from good to worst shows that each band overwrites the last.
    for (const Case& c : cases) {
        sim().batteryByte = c.byte;
        d.tbiCheckBattery->trigger();
        EXPECT_EQ(d.pgcSetup->currentWidget(), d.tabBattery);
        EXPECT_EQ(d.LabelVoltage->text(), c.text);
        EXPECT_EQ(d.Battery.voltageColour, c.colour) << c.text;
        EXPECT_EQ(d.Battery.discColour, c.colour) << c.text;
        EXPECT_EQ(d.Battery.lifeBarColour, c.bar) << c.text;
        EXPECT_EQ(d.LabelBatteryLife->text(), c.life);
        EXPECT_NEAR(d.BatteryVoltage, c.byte / 25.5, 1e-4);
        // Both must be released after each check: a busy flag or a port still taken over would
        // stand in the way of the next check or write.
        EXPECT_FALSE(d.BatteryCheckBusy);
        EXPECT_FALSE(host.port.isTakenOver());
    }
    EXPECT_TRUE(ctx.messages.shown().empty());
    // The last thing done to the progress window is to close it, so none is left open over the
    // dialog after the final check.
    EXPECT_EQ(ctx.progress.calls.back().op, "closeStatus");
}

TEST_F(SetupDialogTest, BatteryReplyInTwoPiecesIsTakenAtItsFifthCharacter)
{
    useLogger(9);
    // Limits the fault to the battery command, so the ID reads that make the connection still
    // arrive whole.
    sim().faults.onlyCommand = 'B';
    // The five characters "batC8" come as "bat" and then "C8". The reader has to wait for the
    // fifth before it takes the byte, or it would have no value to convert.
    sim().faults.splitReplyAfter = 3;
    sim().batteryByte = 0xC8;
    TFormSetup& d = dialog();
    QString id;
    EXPECT_NEAR(d.CheckBattery(id), 7.843, 0.001);
    // The ID handed back is the first 14 characters, ending with the serial; the six after it are
    // left out.
    EXPECT_EQ(id, QString::fromLatin1(sim().unit(0).unitId.left(14)));
    EXPECT_EQ(d.BatteryReply, "batC8");
    // The first piece closed the progress window before the reply was complete.
    int closedBeforeTaken = 0;
    // The step to 79 marks the point where the reply is taken. Counting the closings before it
    // separates the early one from the normal closing at the end.
    for (const auto& call : ctx.progress.calls) {
        if (call.op == "stepProgress" && call.a == 79)
            break;
        closedBeforeTaken += call.op == "closeStatus" ? 1 : 0;
    }
    EXPECT_GE(closedBeforeTaken, 1);
}

TEST_F(SetupDialogTest, BatteryReplyOfSixCharactersIsAnError)
{
    useLogger(9);
    sim().faults.onlyCommand = 'B';
    // A stray character in front makes "?batC8", six characters instead of five. The reply is
    // refused as a whole; the reader does not search it for a usable byte.
    sim().faults.noiseBefore = "?";
    ctx.messages.expect(QStringLiteral("An error occurred while retrieving the Battery Voltage from the Logger."));
    TFormSetup& d = dialog();
    QString id;
    // -1 is the failure value, in the return and in the member alike, and differs from any byte
    // divided by 25.5. The label shows 0.00 v instead of the negative number.
    EXPECT_EQ(d.CheckBattery(id), -1.0f);
    EXPECT_EQ(d.BatteryVoltage, -1.0f);
    EXPECT_EQ(d.LabelVoltage->text(), "0.00 v");
    EXPECT_EQ(d.Battery.bodyColour, QColor(Qt::red));
    EXPECT_TRUE(ctx.messages.allAnswered());
}

TEST_F(SetupDialogTest, TwoUnitLoggerIsMeasuredOnItsSecondUnit)
{
    useLogger(20);
    ctx.settings.RTSChangeDelay = 200;
    // 0xD8 is 216, and 216 / 25.5 = 8.47 V.
    sim().batteryByte = 0xD8;  // 8.47 V: half charged
    TFormSetup& d = dialog();
    QString id;
    const float v = d.CheckBattery(id);
    // Units count from 0, so 1 is the second. Although the voltage is measured there, the ID
    // handed back is that of the first unit, under which the logger is known.
    EXPECT_EQ(sim().lastBatteryUnit, 1);
    EXPECT_NEAR(v, 8.4706, 0.001);
    EXPECT_EQ(d.LabelBatteryLife->text(), "8 Month(s) left");  // 16 months × 50 %
    // RTS raised with DTR lowered selects the first unit. The check has to put the lines back, or
    // the next command would go to the second unit.
    EXPECT_TRUE(host.port.Rts()) << "back on the first unit";
    EXPECT_FALSE(host.port.Dtr());
    EXPECT_EQ(id, QString::fromLatin1(sim().unit(0).unitId.left(14)));
}

TEST_F(SetupDialogTest, NoLoggerGivesTheConnectionWarning)
{
    useLogger(9);
    // The line opens but nothing answers, in contrast to the second half, where opening the device
    // itself is refused.
    sim().faults.silent = true;
    ctx.messages.expect(QStringLiteral("Cannot connect to Logger."));
    QString id;
    EXPECT_EQ(dialog().CheckBattery(id), -1.0f);
    EXPECT_EQ(dialog().BatteryVoltage, -1.0f);
    EXPECT_TRUE(ctx.messages.allAnswered());

    // A port this user may not open is named with the remedy, in place of the hardware warning.
    sim().faults.silent = false;
    line->openResult = ISerialBackend::OpenResult::Forbidden;
    const std::size_t before = ctx.messages.shown().size();
    ctx.messages.expect(QStringLiteral("your user has no permission to open its device."));
    EXPECT_EQ(dialog().CheckBattery(id), -1.0f);
    EXPECT_TRUE(ctx.messages.allAnswered());
    // Exactly one more message: the permission text replaces the connection warning and is not
    // shown in addition to it.
    ASSERT_EQ(ctx.messages.shown().size(), before + 1);
    EXPECT_TRUE(ctx.messages.last().text.contains("log out and log in again"));
}

// --- Setup write ---------------------------------------------------------------------------------

// Each writer of qvane.ini rewrites the whole file: after a company name with letters of every
// language, the lock, the user name and the logger type are written by their own code, and all of
// it reads back whole after a new load.
TEST_F(SetupDialogTest, EveryWriterOfTheSettingsKeepsEveryLanguagesLetters)
{
    // Mixes letters inside and outside Latin-1, so a writer that passed the file through an 8-bit
    // encoding would lose some of them.
    const QString letters = QString::fromUtf8("Dvořák Łódź Őrség Čačak Đurđevac Müller Åsa àçœ ñ £€");
    ctx.settings.Company = letters;
    // The company name is saved first, so the three writers that follow each have to carry it
    // through their own rewrite of the file.
    ASSERT_TRUE(SaveSettingsFile(ctx.context));
    const QString lock = LockFileName(ctx.path("shared.db"));
    ASSERT_TRUE(CreateLockFile(lock, QStringLiteral("Pat"), 4711));
    ASSERT_TRUE(DatabaseState::StoreUsername(letters + QStringLiteral(" (user)")));
    useLogger(9);
    TFormSetup& d = dialog();
    // Shown before it is filled, as a fresh showing clears the fields.
    d.show();
    clickGroup(9);
    fifteenMinutes();
    fillLocation();
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    // The setup write is the last of the writers: it stores the logger type, checked below as
    // "V3-192".
    d.tbiWriteSetup->trigger();
    ASSERT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();

    // Emptied before loading, so the values compared afterwards can only have come from the file
    // and not from memory.
    ctx.settings.Company.clear();
    ctx.settings.Username.clear();
    LoadSettingsFile(ctx.context);
    EXPECT_EQ(ctx.settings.Company, letters);
    EXPECT_EQ(ctx.settings.Username, letters + QStringLiteral(" (user)"));
    EXPECT_TRUE(OwnsLock(lock));
    const SettingsFile ini(ctx.context.UserDir + QStringLiteral("qvane.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("VLSetup"), QStringLiteral("VLType")), "V3-192");
    EXPECT_EQ(ini.readInteger(QStringLiteral("Lock"), QStringLiteral("LockID")), 4711);
    // Looks at the raw bytes as well, because a reader and a writer sharing the same wrong
    // encoding would still agree with each other. The file holds UTF-8 with CR LF line ends.
    EXPECT_TRUE(readBytes(ini.path()).contains("Company=" + letters.toUtf8() + "\r\n"));
}

TEST_F(SetupDialogTest, WriteVerifiesRestartsAndRecordsTheDispatch)
{
    useLogger(9);
    // Two copies make the dialog call printDocket twice, which gives the two summaries counted
    // below.
    host.copies = 2;
    TFormSetup& d = dialog();
    d.show();
    clickGroup(9);
    fifteenMinutes();
    fillLocation();
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    // Taken from the simulated clock, in days, as the lower bound for the sent date in the record.
    const double before = ctx.clock.now();
    d.tbiWriteSetup->trigger();
    ASSERT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
    // The overwrite question is the only message: a healthy battery, a matching model and a
    // verified read-back raise none.
    EXPECT_EQ(ctx.messages.shown().size(), 1u) << shownTexts().join('|').toStdString();

    EXPECT_EQ(d.Status->text(), "Write successful");
    EXPECT_TRUE(d.SetupWritten);
    EXPECT_TRUE(d.DocketPrinted);
    EXPECT_EQ(host.printedSummaries.size(), 2);
    EXPECT_EQ(sim().restarts, 1);
    const SimUnit& u = sim().unit(0);
    // The averaging value is in hexadecimal, so 15 minutes stands as "0F".
    EXPECT_EQ(u.setupTail.left(4), "530F");  // three channels, minutes, 15
    EXPECT_EQ(u.setupTail.mid(43, 16), "North Substation");
    EXPECT_EQ(d.LabelUnitIdString->text(), "20517");
    EXPECT_EQ(d.lblLastOperation->text(), "Setup written to 20517");
    EXPECT_EQ(d.lblAveragingPeriod->text(), "Averaging Period 15 Minute(s)");
    EXPECT_EQ(d.lblRecordingPeriod->text(), "75 days 09:30:00");
    EXPECT_EQ(d.Logger->UnitID.text(), QString::fromLatin1(u.unitId.left(14)));
    EXPECT_TRUE(host.printedSummaries[0].startsWith("Serial No 20517, Model No V3-192, 50 Hz, Setup at "))
        << host.printedSummaries[0].toStdString();
    EXPECT_TRUE(host.printedSummaries[0].endsWith(
        "3 Channels, Averaging Period 15 Minute(s), Recording for 75 days 09:30:00"));
    // Dates count in days. The due date lies 78 days after the reference date, later than the 75
    // days 09:30:00 for which the logger records.
    EXPECT_DOUBLE_EQ(d.Logger->DueDate, d.Logger->RefDateAndTime + 78);

    const SettingsFile ini(ctx.context.UserDir + QStringLiteral("qvane.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("VLSetup"), QStringLiteral("VLType")), "V3-192");

    // The record survives a reload of the database with its notes and sent date.
    DatabaseState reloaded;
    AppContext::current().database = &reloaded;
    reloaded.LoadDatabase();
    // The context is put back at once, before the checks that could end the test early. The
    // reloaded object is local, and the context must not keep pointing at it after the test body
    // ends.
    AppContext::current().database = &ctx.database;
    ASSERT_EQ(reloaded.DatabaseList.size(), 1);
    const TDBRec& rec = reloaded.DatabaseList[0];
    EXPECT_EQ(rec.UnitID, QString::fromLatin1(u.unitId.left(14)));
    EXPECT_EQ(rec.Status, "Out");
    EXPECT_EQ(rec.CustomerName, "North Substation");
    // The form's "\n" becomes CR LF, and the last line gets one too, so two lines of notes end
    // with two line breaks in all.
    EXPECT_EQ(rec.NotesAndFile, "Check feeder 3\r\nKey at reception\r\n");
    // Allows for rounding of a floating-point date: 1e-9 days is less than a tenth of a
    // millisecond.
    EXPECT_GE(rec.SentDate, before - 1e-9);
    EXPECT_LT(rec.SentDate, d.Logger->RefDateAndTime + 1e-9);
    EXPECT_NEAR(rec.DueDate, d.Logger->DueDate, 1e-6);

    // Closing after a written setup whose docket was printed asks nothing.
    EXPECT_TRUE(d.Modified);
    d.tbiExit->trigger();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(SetupDialogTest, EmptyNotesLeaveTheRecordsNotesEmpty)
{
    useLogger(9);
    TFormSetup& d = dialog();
    d.show();
    clickGroup(9);
    fifteenMinutes();
    fillLocation();
    d.notesMemo->clear();
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    d.tbiWriteSetup->trigger();
    ASSERT_EQ(d.Status->text(), "Write successful") << shownTexts().join('|').toStdString();
    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    // Lines of notes are stored with a line break after each, so an empty memo could easily leave
    // a lone CR LF. The record must hold an empty string.
    EXPECT_EQ(ctx.database.DatabaseList[0].NotesAndFile, QString());
}

TEST_F(SetupDialogTest, DetailsTheDatabaseCannotHoldAreNamedBeforeTheWrite)
{
    useLogger(9);
    TFormSetup& d = dialog();
    d.show();
    clickGroup(9);
    fifteenMinutes();
    fillLocation();
    // á and ó fit the 8-bit text, while ř, Ł and ź do not. The question names just those three, in
    // the order in which they occur.
    d.EditName->setText(QString::fromUtf8("Dvořák Łódź"));
    // No: nothing reaches the logger or the database.
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    ctx.messages.expect(QString::fromUtf8("cannot be stored in the logger's setup block or in its equipment database "
                                          "record and would be written to both as \"?\": řŁź"),
                        MsgResult::No);
    d.tbiWriteSetup->trigger();
    ASSERT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
    // With No, the restart count and the record list both show that the write stopped before the
    // logger was touched.
    EXPECT_EQ(sim().restarts, 0);
    EXPECT_TRUE(ctx.database.DatabaseList.isEmpty());
    // Yes: written as the 8-bit record holds it.
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    ctx.messages.expect(QStringLiteral("Write anyway?"), MsgResult::Yes);
    d.tbiWriteSetup->trigger();
    ASSERT_EQ(d.Status->text(), "Write successful") << shownTexts().join('|').toStdString();
    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    // Each letter that cannot be held becomes one "?", so the length stays the same: ř, Ł and ź
    // are replaced, á and ó are kept.
    EXPECT_EQ(ctx.database.DatabaseList[0].CustomerName, QString::fromUtf8("Dvo?ák ?ód?"));
}

TEST_F(SetupDialogTest, BatteryGateByVoltage)
{
    struct Case {
        int byte;
        const char* message;  // nullptr: no question, the write goes on
        int answer;
        bool written;
    };
    // The bytes are those of the three battery bands. Green writes without a question, orange
    // (187) leaves the decision to the user, and red (186) refuses whatever the answer, its
    // message having only OK.
    const Case cases[] = {
        {0xC8, nullptr, 0, true},
        {0xBB, "The Battery Life on this Logger is low.", MsgResult::No, false},
        {0xBB, "The Battery Life on this Logger is low.", MsgResult::Yes, true},
        {0xBA, "The Battery Life on this Logger is outside the servicable parameters.", MsgResult::OK, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new logger, a new form and an empty message list, so commands,
        // SetupWritten and the message count belong to this case alone.
        useLogger(1);
        form.reset();
        ctx.messages.clear();
        sim().batteryByte = c.byte;
        TFormSetup& d = dialog();
        clickGroup(1);
        fillLocation();
        ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
        if (c.message)
            ctx.messages.expect(QString::fromLatin1(c.message), c.answer);
        d.BtnUpdateClick();
        EXPECT_TRUE(ctx.messages.allAnswered()) << c.byte;
        EXPECT_EQ(ctx.messages.shown().size(), c.message ? 2u : 1u) << shownTexts().join('|').toStdString();
        EXPECT_EQ(d.SetupWritten, c.written) << c.byte;
        // Checks the line as well as the flag: a refused write must not have sent any setup data
        // before it stopped.
        EXPECT_EQ(!setupCommands().isEmpty(), c.written) << c.byte;
    }
}

TEST_F(SetupDialogTest, OtherModelSwitchesTheGroupAndTheNextWriteAsksFirst)
{
    useLogger(9);
    TFormSetup& d = dialog();
    // Group 0 is chosen on purpose while a type 9 logger is connected, so the dialog discovers the
    // mismatch once it has read the ID.
    clickGroup(0);
    fillLocation();
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    ctx.messages.expect(QStringLiteral("however the connected model is an V3-192.  \r\n\r\nYour Setup options will be "
                                       "changed to match the connected model."));
    d.BtnUpdateClick();
    EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
    EXPECT_TRUE(d.ModelSwitched);
    EXPECT_EQ(d.SelectedGroupCode(), 9);
    EXPECT_EQ(d.lblChannelCount->text(), "3 Channels");
    // The first press only changes the form to the connected model. Nothing is sent, because the
    // options shown now are not the ones the user had confirmed.
    EXPECT_TRUE(setupCommands().isEmpty());

    // The question about the averaging period comes once, after a switch. Answering Yes clears
    // ModelSwitched, so later writes go back to the overwrite question alone.
    ctx.messages.expect(QStringLiteral("Do you wish to setup the connected V3-192 / V3C-192 with an Averaging Period of"),
                        MsgResult::Yes);
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    d.BtnUpdateClick();
    EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
    EXPECT_FALSE(d.ModelSwitched);
    EXPECT_TRUE(d.SetupWritten);
}

// The read-back's unit ID is compared with the ID just connected up to its last character, which
// the verification leaves out: a block that differs there alone is the written setup.
TEST_F(SetupDialogTest, AReadBackDifferingOnlyInTheIDsLastCharacterIsVerified)
{
    useLogger(9);
    QByteArray id = sim().unit(0).unitId;
    ASSERT_EQ(id.size(), 20);
    // Picks a letter different from the present one whatever that is, so the IDs are sure to
    // differ: an ID ending in "C" gets "D", and one already ending in "D" gets "E".
    id[19] = id[19] == 'D' ? 'E' : 'D';
    // Changes only the ID inside the setup block that is read back. The ID command still returns
    // the true one.
    sim().unit(0).setupUnitId = id;
    TFormSetup& d = dialog();
    clickGroup(9);
    fillLocation();
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    d.BtnUpdateClick();
    EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
    EXPECT_EQ(countShown(QString::fromLatin1(kVerifyFailed)), 0);
    EXPECT_EQ(d.Status->text(), "Write successful");
    EXPECT_TRUE(d.SetupWritten);
}

TEST_F(SetupDialogTest, UnverifiedWritesFailAfterThreeAttempts)
{
    struct Case {
        const char* what;
        void (*fault)(SimLogger&);
    };
    // Each fault breaks the verification at another step: the contents, the identity, the restart
    // and the reply itself. All four must end in the same way, after the same number of attempts.
    const Case cases[] = {
        {"a read-back that differs in the name", [](SimLogger& s) { s.changeReportedSetupAt = 70; }},
        {"a read-back that names another unit", [](SimLogger& s) { s.unit(0).setupUnitId = "XTLAB145Z20517E6A79C"; }},
        {"a restart reply that comes too late", [](SimLogger& s) { s.restartDelayMs = 9000; }},
        {"no read-back at all", [](SimLogger& s) {
             s.faults.onlyCommand = '2';
             s.faults.cutReplyAfter = 0;
         }},
    };
    for (const Case& c : cases) {
        // The fault is set after this call, since a new simulator starts without any.
        useLogger(9);
        form.reset();
        ctx.messages.clear();
        c.fault(sim());
        TFormSetup& d = dialog();
        clickGroup(9);
        fillLocation();
        // Three attempts bring many messages whose order is of no interest here, so all get Yes
        // and the counts below do the checking.
        ctx.messages.answerAllWith(MsgResult::Yes);
        d.BtnUpdateClick();
        // One failure message for each attempt, then a single closing message after the third.
        EXPECT_EQ(countShown(QString::fromLatin1(kVerifyFailed)), 3) << c.what;
        EXPECT_EQ(countShown(QStringLiteral("Three consecutive attempts to program this Logger were unsuccessful.")), 1)
            << c.what;
        EXPECT_EQ(d.Status->text(), "Write failed") << c.what;
        EXPECT_EQ(d.Status->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_FALSE(d.SetupWritten) << c.what;
        // A dispatch is recorded only for a verified write, so the list stays empty through all
        // four cases.
        EXPECT_TRUE(ctx.database.DatabaseList.isEmpty()) << c.what;
        EXPECT_FALSE(host.port.isTakenOver()) << c.what;
    }
}

TEST_F(SetupDialogTest, InterruptionLoggerThresholdCountAndItsLimits)
{
    struct Case {
        const char* id;
        const char* message;  // nullptr: written
    };
    // The three IDs agree in their first 14 characters. Only the last six differ, and with the
    // same 200 V setting they alone decide whether the logger takes the threshold.
    const Case cases[] = {
        {"VI5AFF45040C15E6B9FF", nullptr},
        {"VI5AFF45040C1564FFFF", "do not allow a Threshold Voltage higher than 100V.  Please contact Pellmor Ltd"},
        {"VI5AFF45040C1500B9FF", "do not allow a Threshold Voltage to be set.  Please contact Pellmor Ltd"},
    };
    for (const Case& c : cases) {
        useLogger(QByteArray(c.id));
        form.reset();
        ctx.messages.clear();
        TFormSetup& d = dialog();
        clickGroup(7);
        d.seILThreshold->setValue(200);
        fillLocation();
        ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
        if (c.message)
            ctx.messages.expect(QString::fromLatin1(c.message));
        d.BtnUpdateClick();
        EXPECT_TRUE(ctx.messages.allAnswered()) << c.id << " " << shownTexts().join('|').toStdString();
        // A refusal by the logger's limits is final: the overwrite question and one message,
        // without the three attempts made when verification fails.
        EXPECT_EQ(ctx.messages.shown().size(), c.message ? 2u : 1u) << c.id;
        EXPECT_EQ(d.SetupWritten, c.message == nullptr) << c.id;
        const QByteArray sent = setupCommands();
        if (c.message) {
            EXPECT_TRUE(sent.isEmpty()) << "one attempt, nothing sent";
            continue;
        }
        // The count of 200 V at 35-38, the threshold voltage at 42-44; then the clock is set.
        EXPECT_EQ(sent.mid(2 + 14, 4), "6517");
        EXPECT_EQ(sent.mid(2 + 21, 3), "0C8");
        EXPECT_TRUE(sim().clockSeconds.has_value());
        // Unlike the averaging loggers, which are restarted after a write, this one has its clock
        // set instead.
        EXPECT_EQ(sim().restarts, 0) << "the interruption logger is not restarted";
        EXPECT_EQ(d.lblThresholdVoltage->text(), "200V");
        EXPECT_EQ(d.lblAveragingPeriod->text(), "-");
    }
}

// The threshold as the user types or pastes it (50 to 300 V) and then presses Write on the
// toolbar, whose button takes no focus: every value can be typed, a paste is the number alone or
// followed by the "V" shown beside the edit (other text is refused), and what is written is what
// editing's end makes of the text.
TEST_F(SetupDialogTest, TypedThresholdIsWrittenAsEditingEndsIt)
{
    // Written values are hexadecimal and limited to 50 to 300: "2" is below the range and gives 50
    // (032), "999" gives 300 (12C), and 210 is 0D2. In "21x0" only the x is dropped, which leaves
    // 210.
    struct Case {
        const char* keys;
        bool pasted;          // through the clipboard over the number, else typed
        const char* written;  // the threshold voltage at positions 42-44
        int shown;
    } cases[] = {
        {"210", false, "0D2", 210}, {"2", false, "032", 50}, {"999", false, "12C", 300},
        {"abc", false, "0C8", 200},  // letters are refused as typed: the threshold shown stays
        {"21x0", false, "0D2", 210}, {"", false, "0C8", 200},  // emptied: the last value
        {"250 V", true, "0FA", 250}, {"250v", true, "0FA", 250}, {"40 V", true, "032", 50},
        {"1 kV", true, "0C8", 200}, {"250 volts", true, "0C8", 200}, {"abc", true, "0C8", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pasted ? "pasted " : "typed ") + c.keys);
        useLogger(QByteArray("VI5AFF45040C15E6B9FF"));
        form.reset();
        ctx.messages.clear();
        TFormSetup& d = dialog();
        d.show();
        clickGroup(7);
        fillLocation();
        // Focus stays in the edit until the write is triggered, so no loss of focus ends the edit.
        // The write itself has to take up the pending text.
        d.seILThreshold->setFocus();
        d.seILThreshold->selectAll();
        if (c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.keys));
            QTest::keyClick(d.seILThreshold, Qt::Key_V, Qt::ControlModifier);
        } else if (*c.keys) {
            QTest::keyClicks(d.seILThreshold, QString::fromLatin1(c.keys));
        } else {
            // An empty string would send no keys and leave the number as it was, so the selected
            // text is deleted with Backspace to get a really empty edit.
            QTest::keyClick(d.seILThreshold, Qt::Key_Backspace);
        }
        ctx.messages.answerAllWith(MsgResult::Yes);
        d.tbiWriteSetup->trigger();
        EXPECT_TRUE(d.SetupWritten) << shownTexts().join('|').toStdString();
        // The value sent, the spin box's number and its text must all agree, so the user sees what
        // was written even where the text was corrected.
        EXPECT_EQ(setupCommands().mid(2 + 21, 3), c.written);
        EXPECT_EQ(d.seILThreshold->value(), c.shown);
        EXPECT_EQ(d.seILThreshold->text(), QString::number(c.shown));
    }
}

TEST_F(SetupDialogTest, TwoUnitLoggerWritesBothUnitsAndIsRecordedByItsFirst)
{
    useLogger(25);
    ctx.settings.RTSChangeDelay = 200;
    TFormSetup& d = dialog();
    clickGroup(25);
    fillLocation();
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    d.BtnUpdateClick();
    EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
    EXPECT_EQ(d.Status->text(), "Write successful");
    for (int unit = 0; unit < 2; ++unit)
        EXPECT_EQ(sim().unit(unit).setupTail.mid(43, 16), "North Substation") << unit;
    // Each unit is restarted after its own write, so a two-unit logger counts two, although it
    // gets a single database record.
    EXPECT_EQ(sim().restarts, 2);
    ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
    EXPECT_EQ(ctx.database.DatabaseList[0].UnitID, QString::fromLatin1(sim().unit(0).unitId.left(14)));
    EXPECT_EQ(d.Logger->UnitID2.text(), QString::fromLatin1(sim().unit(1).unitId.left(14)));
    // The second unit is written last, so the lines must be switched back to select the first.
    EXPECT_TRUE(host.port.Rts());
    EXPECT_FALSE(host.port.Dtr());
}

// The ID read after the restart and command 7, garbled on the line (whole: validation lets a
// letter through in the serial), is not the logger's identity: the verify failure and the next
// attempt, and the record, the labels and the docket take the ID the connection accepted. On a
// two-unit logger the second unit's last read likewise.
TEST_F(SetupDialogTest, AGarbledLastIDReadIsTheVerifyFailureAndTheNextAttempt)
{
    struct Case {
        const char* what;
        int type;
        int unit;     // the unit whose last read is garbled
        int idReply;  // the battery check connects first (two reads on the program's first connection)
        int positionA, positionB;  // characters changed (from 1)
        char toA, toB;
    } const cases[] = {
        {"a letter in the serial", 9, 0, 4, 13, 0, 'x', 0},
        {"the serial shifted", 9, 0, 4, 5, 15, 'C', '1'},
        {"the second unit", 25, 1, 6, 12, 0, 'x', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings back the additional read of a first connection, so the reply numbers in the table
        // hold for each case and not just for the first one run.
        ctx.context.FirstConnectionDone = false;
        ctx.database.DatabaseList.clear();
        ctx.messages.clear();
        form.reset();
        // Follows the form's destruction here, so no dialog from the case before is left when its
        // line is taken away.
        useLogger(c.type);
        ctx.settings.RTSChangeDelay = 200;
        const QByteArray id = sim().unit(0).unitId;
        QByteArray garbled = sim().unit(c.unit).unitId;
        // Positions count from 1 and the array from 0. Position 13 of an ID such as
        // XT9AB145Z20517E6A79C is the 1 of the serial, so it reads 205x7.
        garbled[c.positionA - 1] = c.toA;
        if (c.positionB > 0)
            garbled[c.positionB - 1] = c.toB;
        sim().faults.garbledIDReplyIn = c.idReply;
        sim().faults.garbledIDReply = garbled;
        TFormSetup& d = dialog();
        clickGroup(c.type);
        fillLocation();
        ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
        // One failure is expected, not three: only one reply is garbled, so the second attempt
        // verifies and the write succeeds.
        ctx.messages.expect(QString::fromLatin1(kVerifyFailed));
        d.BtnUpdateClick();
        EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
        // The countdown at 0 proves that the fault took place. Without this check the test could
        // pass on a write that never met the garbled reply.
        EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
        EXPECT_EQ(d.Status->text(), "Write successful");
        ASSERT_EQ(ctx.database.DatabaseList.size(), 1);
        EXPECT_EQ(ctx.database.DatabaseList[0].UnitID, QString::fromLatin1(id.left(14)));
        // The serial is the five characters from index 9, such as 20517. It is taken from the true
        // ID, so a label holding the garbled reply would fail here.
        EXPECT_EQ(d.lblLastOperation->text(), "Setup written to " + QString::fromLatin1(id.mid(9, 5)));
        EXPECT_EQ(d.LabelUnitIdString->text(), QString::fromLatin1(id.mid(9, 5)));
        if (c.unit == 1) {
            EXPECT_EQ(d.Logger->UnitID2.text(), QString::fromLatin1(sim().unit(1).unitId.left(14)));
        }
        EXPECT_FALSE(host.port.isTakenOver());
    }
}

// Setup Logger's Read: its own ID read garbled in the serial shows the serial the connection
// accepted, and the block that names that identity is read.
TEST_F(SetupDialogTest, ReadWithAGarbledSecondIDReadShowsTheAcceptedSerial)
{
    useLogger(9);
    sim().faults.garbledIDReplyIn = 3;  // Connect reads twice on the first connection, then the read
    // Differs from the accepted ID in one character of the serial, x for 1.
    sim().faults.garbledIDReply = "XT9AB145Z205x7E6A79C";
    TFormSetup& d = dialog();
    d.BtnExtractClick();
    EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
    EXPECT_EQ(d.Status->text(), "Read successful");
    EXPECT_EQ(d.LabelUnitIdString->text(), "20517");
    EXPECT_EQ(d.lblLastOperation->text(), "Setup read from 20517");
    // The whole 20 characters are compared, so no part of the garbled reply may have got into the
    // logger's ID.
    EXPECT_EQ(QString(d.Logger->UnitID), QString::fromLatin1(sim().unit(0).unitId));
    EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
}

// Setup Logger's Read whose connect read was garbled on the line in the serial (still a valid ID,
// so the connection takes it as the logger's identity): the block names the true unit, so the
// read fails, and the unit's labels keep what they showed before the read, a new dialog's or the
// unit read before. The garbled serial is shown nowhere.
TEST_F(SetupDialogTest, AReadFailedAfterAGarbledConnectReadKeepsTheUnitLabels)
{
    // The two rounds differ in what the labels hold beforehand, a new dialog's contents or those
    // of a good read, and both must survive the failed read.
    for (const bool readBefore : {false, true}) {
        SCOPED_TRACE(readBefore ? "after a successful read" : "a new dialog");
        ctx.context.FirstConnectionDone = false;
        ctx.messages.clear();
        form.reset();
        useLogger(9);
        TFormSetup& d = dialog();
        if (readBefore) {
            d.BtnExtractClick();
            ASSERT_EQ(d.Status->text(), "Read successful");
            ASSERT_EQ(d.LabelUnitIdString->text(), "20517");
        }
        // Joins the four labels into one string, so a single comparison covers them and a failure
        // prints them all.
        const auto unitLabels = [&d] {
            return QStringList{d.LabelUnitIdString->text(), d.lblVLType->text(), d.LabelFreq->text(),
                               d.lblLastOperation->text()}
                .join(" | ")
                .toStdString();
        };
        const std::string before = unitLabels();
        // The connect read: after the wake-up read on the program's first connection.
        sim().faults.garbledIDReplyIn = ctx.context.FirstConnectionDone ? 1 : 2;
        // Serial 30517 instead of 20517 is still a valid ID, so nothing is noticed at the
        // connection. The setup block, which names 20517, gives the mismatch that fails the read.
        sim().faults.garbledIDReply = "XT9AB145Z30517E6A79C";
        if (readBefore)
            ctx.messages.expect("Reading from the Logger will overwrite this setup.", MsgResult::Yes);
        d.BtnExtractClick();
        EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
        EXPECT_EQ(d.Status->text(), "Read failed");
        EXPECT_EQ(unitLabels(), before);
        EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
        EXPECT_FALSE(host.port.isTakenOver());
    }
}

TEST_F(SetupDialogTest, FailedFirstUnitRetriesTheWholeWriteAndNeverTheSecondAlone)
{
    useLogger(25);
    ctx.settings.RTSChangeDelay = 200;
    sim().changeReportedSetupAt = 70;  // both units report a differing block
    TFormSetup& d = dialog();
    clickGroup(25);
    fillLocation();
    ctx.messages.answerAllWith(MsgResult::Yes);
    d.BtnUpdateClick();
    EXPECT_EQ(countShown(QString::fromLatin1(kVerifyFailed)), 3);
    // The second unit still holds the simulator's starting setup after three attempts. A write
    // that went on after the first unit failed would leave the logger with two different setups.
    EXPECT_EQ(sim().unit(1).setupTail, SimLogger::setupTailFor(25)) << "the second unit was never written";
}

// --- Setup read ----------------------------------------------------------------------------------

TEST_F(SetupDialogTest, ReadFillsTheFormAndKeepsModifiedWhenNothingChanged)
{
    useLogger(9);
    TFormSetup& d = dialog();
    d.show();
    clickGroup(9);
    fifteenMinutes();
    fillLocation();
    ctx.messages.expect(QString::fromLatin1(kOverwrite), MsgResult::Yes);
    d.BtnUpdateClick();
    ASSERT_TRUE(d.SetupWritten);

    // A fresh showing on the group just written: reading the logger changes neither group nor method.
    d.hide();
    d.show();
    EXPECT_EQ(d.SelectedGroupCode(), 9);
    EXPECT_TRUE(d.EditName->text().isEmpty());
    d.BtnExtractClick();
    EXPECT_TRUE(ctx.messages.allAnswered()) << shownTexts().join('|').toStdString();
    EXPECT_EQ(d.Status->text(), "Read successful");
    EXPECT_EQ(d.EditName->text(), "North Substation");
    EXPECT_EQ(d.EditRefNo->text(), "JOB-42");
    EXPECT_EQ(d.notesMemo->toPlainText(), "Check feeder 3\nKey at reception");
    EXPECT_EQ(d.CBResolutionUnits->currentIndex(), 1);
    EXPECT_EQ(d.SEResolution->value(), 15);
    EXPECT_EQ(d.lblLastOperation->text(), "Setup read from 20517");
    // Reading a logger makes its status "In", where a written setup is recorded as "Out".
    EXPECT_EQ(d.Logger->Status.text(), "In");
    EXPECT_FALSE(d.SetupWritten);
    // The read fills the fields in code, and this does not count as a change as long as neither
    // the group nor the averaging method differs.
    EXPECT_FALSE(d.Modified);
    d.show();
    d.tbiExit->trigger();
    EXPECT_FALSE(d.isVisible()) << "closes without a question";

    // On another group the read switches it, so closing asks.
    d.show();
    // A click on another group marks the form as modified, so the read asks before it replaces the
    // setup. The first read asked nothing.
    clickGroup(1);
    ctx.messages.expect(QStringLiteral("Reading from the Logger will overwrite this setup. Are you sure?"),
                        MsgResult::Yes);
    d.BtnExtractClick();
    EXPECT_EQ(d.SelectedGroupCode(), 9);
    EXPECT_TRUE(d.Modified);
    ctx.messages.expect(QStringLiteral("This setup has not been written to a Logger. Do you want to exit?"),
                        MsgResult::Yes);
    d.tbiExit->trigger();
    EXPECT_TRUE(ctx.messages.allAnswered());
}

TEST_F(SetupDialogTest, ReadWithoutALoggerShowsTheAdviceAndReadFailed)
{
    useLogger(9);
    sim().faults.silent = true;
    TFormSetup& d = dialog();
    d.BtnExtractClick();
    // The setup read reports a missing logger through the host's connection advice, not through a
    // message box as the battery check does.
    EXPECT_EQ(host.commsErrors, 1);
    EXPECT_EQ(d.Status->text(), "Read failed");
    EXPECT_FALSE(host.port.isTakenOver());
}

// A setup block that names another unit than the ID reply before it was garbled on the line:
// the read fails and nothing of the block reaches the form.
TEST_F(SetupDialogTest, ReadOfABlockNamingAnotherUnitFails)
{
    useLogger(9);
    sim().unit(0).setupUnitId = "XTLAB145Z20518E6A79C";
    TFormSetup& d = dialog();
    d.BtnExtractClick();
    EXPECT_EQ(d.Status->text(), "Read failed");
    EXPECT_TRUE(d.EditName->text().isEmpty()) << "the block's site name is not taken";
    // The identity accepted at the connection stays. The ID from the refused block, with serial
    // 20518, must not take its place.
    EXPECT_EQ(QString(d.Logger->UnitID), QString::fromLatin1(sim().unit(0).unitId));
    EXPECT_FALSE(d.lblLastOperation->text().contains("20518"));
    EXPECT_FALSE(host.port.isTakenOver());
    EXPECT_TRUE(ctx.messages.allAnswered());
}

// The same block after an ID reply that lost a byte: the ID accepted at Connect still decides,
// so the read fails; the block's unit is shown nowhere, and the unit's labels keep what they
// showed before the read.
TEST_F(SetupDialogTest, ReadOfAGarbledBlockAfterAShortIDReplyFails)
{
    useLogger(9);
    sim().unit(0).setupUnitId = "XTLAB145Z20517E6A79C";
    // Only the read's own ID reply, the third, comes one byte short. The connection has already
    // accepted a whole one.
    sim().faults.shortIDReplyIn = 3;  // Connect reads twice on the first connection, then the read
    sim().faults.shortIDReplyLoses = 1;
    TFormSetup& d = dialog();
    d.BtnExtractClick();
    EXPECT_EQ(sim().faults.shortIDReplyIn, 0) << "the short reply was sent";
    // Three ID reads, "1", are followed by one setup read, "2". The short reply leads neither to
    // another ID read nor to a second try at the block.
    EXPECT_EQ(sim().commandLetters(), "1112");
    EXPECT_EQ(d.Status->text(), "Read failed");
    EXPECT_TRUE(d.EditName->text().isEmpty()) << "the block's site name is not taken";
    EXPECT_EQ(QString(d.Logger->UnitID), QString::fromLatin1(sim().unit(0).unitId));
    // A new dialog shows "-" in the unit labels, so this is what they must still hold after the
    // failed read.
    EXPECT_EQ(d.lblVLType->text(), "-");
    EXPECT_EQ(d.LabelUnitIdString->text(), "-");
    EXPECT_FALSE(host.port.isTakenOver());
    EXPECT_TRUE(ctx.messages.allAnswered());
}

TEST_F(SetupDialogTest, BatteryCheckModeStartsTheCheckWhenShown)
{
    useLogger(9);
    // Set before dialog() builds and shows the form, the moment at which the mode is looked at.
    host.batteryMode = true;
    TFormSetup& d = dialog();
    // The check is not finished when the showing returns. Letting the event loop run gives it its
    // turn; without this the label would be read too early.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // The simulator's own starting battery value is used here: 200 / 25.5 = 7.84.
    EXPECT_EQ(d.LabelVoltage->text(), "7.84 v");
    EXPECT_EQ(d.pgcSetup->currentWidget(), d.tabBattery);
}

} // namespace
