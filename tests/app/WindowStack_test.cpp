// The logger commands through the main window as the program builds it, with the real progress
// window and real dialogs answered by clicking: every dialog can be answered, the progress window
// shows above the window that started the operation, and afterwards the program is usable.
#include "app/AboutBox.h"
#include "app/EnterCompanyNameDialog.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "database/ui/DatabaseUserNameDialog.h"
#include "database/ui/DatabaseWizard.h"
#include "reports/ui/PaperSizeDialog.h"
#include "database/ui/PrintDispatchDialog.h"
#include "database/FileLock.h"
#include "logger/Varilogger.h"
#include "operations/ui/CalibrationWizard.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "operations/ui/DataRecoveryWindow.h"
#include "operations/ui/PortDetectionWizard.h"
#include "operations/ui/SetupLoggerDialog.h"
#include "operations/ui/TerminalWindow.h"
#include "platform/report/ReportPrinterSink.h"
#include "platform/serial/ComPort.h"
#include "viewer/ui/RecordingWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/support/PortHolder.h"
#include "tests/support/PseudoTerminal.h"
#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/SimulatedLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace {

constexpr int kCom = 3;

class WindowStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, 2, "[General]\r\nRTSChangeDelay=500\r\n");
        // No printer: printing offers a PDF file instead.
        savedInstalled = report::printersInstalled();
        report::printersInstalled() = [] { return false; };
    }
    void TearDown() override
    {
        program.reset();
        line.reset();
        report::printersInstalled() = savedInstalled;
    }
    // Answers the offer of a PDF in place of the missing printer and saves it as `name`.
    void expectPrintedToPdf(user::Answers& answers, const QString& name)
    {
        answers.message("No printer is set up on this computer.", MsgButtons::Yes);
        t.fileDialogs.answer(t.path(name));
        answers.message("Your Report has been saved to PDF.");
    }

    // Setup Logger as a user sets a logger up again: Read, a new customer name once the read has
    // succeeded, Write, and Yes to overwriting the logger.
    static void readThenWrite(user::Answers& answers)
    {
        answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiReadSetup); });
        answers.on<TFormSetup>(
            [](TFormSetup& d) {
                d.EditName->setFocus();
                d.EditName->setText(QStringLiteral("North Substation"));
                user::use(d.tbiWriteSetup);
            },
            [](TFormSetup& d) { return d.Status->text() == QLatin1String("Read successful"); });
        answers.message("You are about to overwrite this Logger.", MsgButtons::Yes);
    }

    template <typename... Id>
    TfrmQVMain& start(Id... loggerId)
    {
        line = std::make_unique<SimulatedLine>(t.clock, loggerId..., kCom);
        program = std::make_unique<ProgramWindows>(t);
        return program->main();
    }
    SimLogger& sim() { return line->logger(); }
    int recordingWindows() const { return program->main().MdiArea->subWindowList().size(); }

    // Every time the progress showed, it stood above `starter` and the program was as it must be.
    void expectProgressAbove(const QString& starter)
    {
        ASSERT_FALSE(program->progress.empty());
        for (const ProgramWindows::ProgressShowing& p : program->progress) {
            EXPECT_EQ(p.starter, starter);
            EXPECT_TRUE(p.aboveStarter);
            EXPECT_TRUE(p.commandsOff) << "no second logger operation can start";
            EXPECT_TRUE(p.dialogsOff) << "Setup Logger, About and the calibration wizard are disabled";
            EXPECT_TRUE(p.ownedDialogsOwnState) << "a dialog of the main window keeps its own state";
        }
    }
    static QString page(TfrmCalibrate& w) { return w.pgcCalibration->currentWidget()->objectName(); }
    // The calibration wizard's answers up to its sample run: 50 Hz on a clean supply, the voltage
    // page as it stands, then Calibrate Logger.
    static void answerUpToTheSampleRun(user::Answers& answers)
    {
        answers.on<TfrmCalibrate>([](TfrmCalibrate& d) {
            d.CBFrequency->setCurrentIndex(0);
            user::click(d.chkCleanSupply);
            user::click(d.btnCalibrationWizardNext);
        });
        answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrationVoltageNext); },
                                  [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabCalibrationVoltage"); });
        answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLogger); },
                                  [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabCalibrateLogger"); });
    }

    // Runs every logger command on a port that cannot be opened, as a user would, and checks that
    // each tells the cause once (`expectCause` judges the text): Read Logger (at both speeds) and
    // Setup Logger's Read in the connection-error window, with no hardware cause beside it; every
    // other command in a message alone. Nothing reaches the logger.
    void expectEveryLoggerCommandTellsOnce(TfrmQVMain& w, const std::function<void(const QString&)>& expectCause)
    {
        const auto refusedMessage = [&](user::Answers& answers) {
            answers.on<TaskMessageDialog>([&expectCause](TaskMessageDialog& d) {
                expectCause(d.contentLabel()->text());
                user::click(d.button(MsgButtons::OK));
            });
        };
        const auto commsWindow = [&](user::Answers& answers) {
            answers.on<TfrmCommsError>([&](TfrmCommsError& d) {
                QStringList texts;
                for (const QLabel* label : d.findChildren<QLabel*>())
                    texts << label->text();
                expectCause(texts.join('\n'));
                EXPECT_FALSE(texts.join('\n').contains("run out of battery power"));
                user::click(d.btnContinue);
            });
        };
        const auto run = [&](QAction* command, user::Answers& answers) {
            SCOPED_TRACE(command->objectName().toStdString());
            ASSERT_TRUE(user::use(command));
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
            program->expectCommandsRespond();
        };

        for (QAction* readLogger : {w.LoadfromVarilog1, w.ReadLogger9600}) {
            user::Answers answers;
            commsWindow(answers);
            run(readLogger, answers);
        }
        EXPECT_EQ(recordingWindows(), 0);
        {
            user::Answers answers;
            answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiReadSetup); });
            commsWindow(answers);
            answers.on<TFormSetup>([](TFormSetup& d) {
                EXPECT_EQ(d.Status->text(), "Read failed");
                user::use(d.tbiExit);
            });
            run(w.tbiSetupVarilog, answers);
        }
        {
            user::Answers answers;
            answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiWriteSetup); });
            answers.message("You are about to overwrite this Logger.", MsgButtons::Yes);
            answers.message("You have not entered all of the details.", MsgButtons::Yes);
            refusedMessage(answers);
            answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiExit); });
            run(w.tbiSetupVarilog, answers);
        }
        {
            // The dialog shows first, and the check it starts shows the message over it: the dialog
            // waits for the message.
            user::Answers answers;
            answers.on<QDialog>(
                [&](QDialog& d) {
                    auto& message = static_cast<TaskMessageDialog&>(d);
                    expectCause(message.contentLabel()->text());
                    user::click(message.button(MsgButtons::OK));
                },
                [](QDialog& d) { return qobject_cast<TaskMessageDialog*>(&d) != nullptr; });
            answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiExit); },
                                   [](TFormSetup&) { return !StatusForm->isVisible(); });
            run(w.tbiCheckBattery, answers);
        }
        {
            user::Answers answers;
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) {
                d.CBFrequency->setCurrentIndex(0);
                user::click(d.chkCleanSupply);
                user::click(d.btnCalibrationWizardNext);
            });
            refusedMessage(answers);
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.sbtnExit); });
            run(w.Calibration1, answers);
        }
        {
            user::Answers answers;
            answers.on<TAboutBox>([](TAboutBox& d) { user::click(d.btnReadInformation); });
            refusedMessage(answers);
            answers.on<TAboutBox>([](TAboutBox& d) { user::click(d.OKButton); });
            run(w.About1, answers);
        }
        EXPECT_TRUE(sim().commands.isEmpty()) << "nothing reached the logger";
        EXPECT_FALSE(w.ApdComPort1->isTakenOver());
    }

    TestContext t;
    std::unique_ptr<SimulatedLine> line;
    std::unique_ptr<ProgramWindows> program;
    std::function<bool()> savedInstalled;
};

TEST_F(WindowStackTest, ReadLoggerFromTheMenuAndTheToolbar)
{
    TfrmQVMain& w = start(1);
    user::Answers answers;
    ASSERT_TRUE(user::use(w.LoadfromVarilog1));
    EXPECT_EQ(recordingWindows(), 1);
    expectProgressAbove("TfrmQVMain");
    program->expectCommandsRespond();

    program->progress.clear();
    ASSERT_TRUE(user::use(w.tbiReadData));
    EXPECT_EQ(recordingWindows(), 2);
    expectProgressAbove("TfrmQVMain");
    program->expectCommandsRespond();

    // A logger that does not answer: the advice is answered, the program carries on.
    sim().faults.silent = true;
    answers.on<TfrmCommsError>([](TfrmCommsError& d) { user::click(d.btnContinue); });
    ASSERT_TRUE(user::use(w.tbiReadData));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(recordingWindows(), 2);
    program->expectCommandsRespond();
}

TEST_F(WindowStackTest, SetupLoggerReadThenWritePrintsTheDocketFromSetupComplete)
{
    TfrmQVMain& w = start(9);
    user::Answers answers;
    readThenWrite(answers);
    answers.on<TfmPrintDispatch>([](TfmPrintDispatch& d) {
        EXPECT_TRUE(d.seCopies->isEnabled());
        d.seCopies->setValue(1);
        user::click(d.btnYes);
    });
    expectPrintedToPdf(answers, "docket.pdf");
    answers.on<TFormSetup>([](TFormSetup& d) {
        EXPECT_EQ(d.Status->text(), "Write successful");
        EXPECT_TRUE(d.DocketPrinted);
        user::use(d.tbiExit);
    });
    ASSERT_TRUE(user::use(w.tbiSetupVarilog));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_GT(QFileInfo(t.path("docket.pdf")).size(), 0);
    EXPECT_EQ(sim().unit(0).setupTail.mid(43, 16), "North Substation");
    expectProgressAbove("TFormSetup");
    program->expectCommandsRespond();
}

// A docket whose PDF save the user cancels was not printed: Exit still reminds of it.
TEST_F(WindowStackTest, ACancelledDocketSaveLeavesTheReminderAtExit)
{
    TfrmQVMain& w = start(9);
    user::Answers answers;
    readThenWrite(answers);
    answers.on<TfmPrintDispatch>([](TfmPrintDispatch& d) {
        d.seCopies->setValue(1);
        user::click(d.btnYes);
    });
    answers.message("No printer is set up on this computer.", MsgButtons::Yes);
    t.fileDialogs.answer(QString());  // Cancel in the save dialog
    answers.on<TFormSetup>([](TFormSetup& d) {
        EXPECT_EQ(d.Status->text(), "Write successful");
        EXPECT_FALSE(d.DocketPrinted);
        user::use(d.tbiExit);
    });
    answers.message("The dispatch documentation has not been printed.", MsgButtons::No);
    ASSERT_TRUE(user::use(w.tbiSetupVarilog));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(t.path("docket.pdf")));
    program->expectCommandsRespond();
}

// Data Recovery from the Tools menu: a logger that stops half-way is told with its true count and
// where it stopped; one that sends its whole memory ends with the success message.
TEST_F(WindowStackTest, DataRecoveryTellsWhatCameFromTheLogger)
{
    TfrmQVMain& w = start(QByteArray("VA3AB145Z20517E6A79C"), QByteArray());  // 63500 characters expected
    for (const bool halfWay : {true, false}) {
        SCOPED_TRACE(halfWay);
        sim().recoveryLimit = halfWay ? 30000 : -1;
        user::Answers answers;
        QString recovered;
        int percent = -1;
        answers.on<TfrmMemoryRecovery>([&](TfrmMemoryRecovery& d) {
            user::click(d.btnStart);
            recovered = d.lblRecovered->text();
            percent = d.pbRecovered->value();
            user::click(d.btnExit);
        });
        if (halfWay)
            answers.message("The logger stopped sending after 300");
        else
            answers.message("The process has completed successfully.");
        ASSERT_TRUE(user::use(w.DataRecovery1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        if (halfWay) {
            EXPECT_TRUE(recovered.startsWith("Recovered 300")) << recovered.toStdString();
            EXPECT_TRUE(recovered.endsWith("/63500 bytes.")) << recovered.toStdString();
            EXPECT_EQ(percent, 47);
        } else {
            EXPECT_EQ(recovered, "Recovered 63500/63500 bytes.");
            EXPECT_EQ(percent, 100);
        }
        program->expectCommandsRespond();
    }
}

// Data Recovery shows the unit its identity names; a character of it that prints nothing (here in
// the serial number and in the mains frequency) shows as "?".
TEST_F(WindowStackTest, DataRecoveryShowsTheUnitWithACharacterThatPrintsNothingAsAQuestionMark)
{
    const struct {
        const char* what;
        QByteArray id;
        const char* shown;
    } cases[] = {
        {"a printing identity", "VA3AB145Z20517E6A79C", "Unit 20517, 50 Hz"},
        {"control characters", QByteArray("VA3AB14\x01Z1\x01" "427E6A79C"), "Unit 1?427, ?0 Hz"},
        {"DEL and an 8-bit control character", QByteArray("VA3AB14\x7fZ1\x85" "427E6A79C"), "Unit 1?427, ?0 Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        line.reset();
        ASSERT_EQ(c.id.size(), 20);
        TfrmQVMain& w = start(c.id, QByteArray());
        user::Answers answers;
        QString shown;
        answers.on<TfrmMemoryRecovery>([&](TfrmMemoryRecovery& d) {
            user::click(d.btnStart);
            shown = d.lblUnit->text();
            user::click(d.btnExit);
        });
        answers.message("The process has completed successfully.");
        ASSERT_TRUE(user::use(w.DataRecovery1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        program->expectCommandsRespond();
    }
}

// Data Recovery whose logger's identity comes a character short (or not at all) stops there with
// the advice of a logger that cannot be reached, and sends none of the recovery commands; the
// window can then start again or be left.
TEST_F(WindowStackTest, DataRecoveryTellsAShortIdentityWithTheConnectionMessage)
{
    TfrmQVMain& w = start(QByteArray("VA3AB145Z20517E6A79C"), QByteArray());
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        sim().faults.silent = silent;
        sim().faults.shortIDReplyIn = silent ? 0 : 1;
        sim().commands.clear();
        user::Answers answers;
        answers.on<TfrmMemoryRecovery>([&](TfrmMemoryRecovery& d) {
            user::click(d.btnStart);
            EXPECT_EQ(d.lblUnit->text(), "Unit = ");
            EXPECT_TRUE(d.btnStart->isEnabled());
            user::click(d.btnExit);
        });
        answers.message("Cannot connect to Logger.  Check connections.");
        ASSERT_TRUE(user::use(w.DataRecovery1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(sim().commands, QByteArrayList({"1"}));
        program->expectCommandsRespond();
    }
}

// A port that another program holds (its open is refused as busy) is told once by Data Recovery
// and once by the terminal, with the advice every other logger command gives for it.
TEST_F(WindowStackTest, APortHeldByAnotherProgramIsToldOnceByDataRecoveryAndTheTerminal)
{
    TfrmQVMain& w = start(9);
    line.reset();
    PseudoTerminal pty;
    TComPort::bindDevice(kCom, pty.slave);
    PortHolder holder(pty.slave);
    ASSERT_TRUE(holder.held());
    const QString inUse = "Unable to communicate with the Logger - the COM Port is in use.";
    {
        user::Answers answers;
        answers.on<TfrmMemoryRecovery>([](TfrmMemoryRecovery& d) {
            user::click(d.btnStart);
            EXPECT_EQ(d.lblRecovered->text(), "");
            user::click(d.btnExit);
        });
        answers.message(inUse);
        ASSERT_TRUE(user::use(w.DataRecovery1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        program->expectCommandsRespond();
    }
    {
        user::Answers answers;
        answers.message(inUse);
        answers.on<TfrmRS232Debug>([](TfrmRS232Debug& d) { user::click(d.btnOK); });
        ASSERT_TRUE(user::use(w.RS232Terminal1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        program->expectCommandsRespond();
    }
    EXPECT_TRUE(pty.readMaster().isEmpty()) << "nothing reached the port";
    TComPort::unbind(kCom);
}

// A port whose device does not exist, or whose opening fails with an I/O error, is told once by
// the terminal with the connection message Data Recovery gives for it (any second window fails the
// test); typing then sends nothing.
TEST_F(WindowStackTest, TheTerminalTellsAMissingPortOrAnIOErrorAsDataRecoveryDoes)
{
    const QString cannotConnect = "Cannot connect to Logger.  Check connections.";
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "no such device" : "an I/O error");
        program.reset();
        line.reset();
        TfrmQVMain& w = start(9);
        if (missing) {
            line.reset();
            TComPort::bindDevice(kCom, t.path("no-such-tty"));
        } else {
            line->openResult = ISerialBackend::OpenResult::Failed;
        }
        {
            user::Answers answers;
            answers.on<TfrmMemoryRecovery>([](TfrmMemoryRecovery& d) {
                user::click(d.btnStart);
                user::click(d.btnExit);
            });
            answers.message(cannotConnect);
            ASSERT_TRUE(user::use(w.DataRecovery1));
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        }
        {
            user::Answers answers;
            answers.message(cannotConnect);
            answers.on<TfrmRS232Debug>([](TfrmRS232Debug& d) {
                QTest::keyClicks(d.Terminal, QStringLiteral("1"));
                user::click(d.btnOK);
            });
            ASSERT_TRUE(user::use(w.RS232Terminal1));
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
            program->expectCommandsRespond();
        }
        if (!missing) {
            EXPECT_TRUE(sim().commands.isEmpty()) << "nothing reached the logger";
        }
        TComPort::unbind(kCom);
    }
}

// Setup Logger's Read through the main window, after a read of the logger: the next Read, whose
// connect read is garbled in the serial, fails ("Read failed"), and the Serial No still shows the
// serial read before, not the garbled one.
TEST_F(WindowStackTest, AFailedSetupReadKeepsTheSerialShownBefore)
{
    TfrmQVMain& w = start(QByteArray("XT9AB145Z20517E6A79C"), QByteArray());
    user::Answers answers;
    QStringList serials;
    answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiReadSetup); });
    answers.on<TFormSetup>(
        [&](TFormSetup& d) {
            serials << d.LabelUnitIdString->text();
            sim().faults.garbledIDReplyIn = 1;  // the next connection's read
            sim().faults.garbledIDReply = "XT9AB145Z30517E6A79C";
            user::use(d.tbiReadSetup);
        },
        [](TFormSetup& d) { return d.Status->text() == QLatin1String("Read successful") && !StatusForm->isVisible(); });
    answers.message("Reading from the Logger will overwrite this setup.", MsgButtons::Yes);
    answers.on<TFormSetup>(
        [&](TFormSetup& d) {
            serials << d.LabelUnitIdString->text();
            user::use(d.tbiExit);
        },
        [](TFormSetup& d) { return d.Status->text() == QLatin1String("Read failed") && !StatusForm->isVisible(); });
    ASSERT_TRUE(user::use(w.tbiSetupVarilog));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
    EXPECT_EQ(serials.join(" | ").toStdString(), "20517 | 20517");
    program->expectCommandsRespond();
}

TEST_F(WindowStackTest, CheckBatteryShowsTheVoltageAndCloses)
{
    TfrmQVMain& w = start(9);
    user::Answers answers;
    answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiExit); },
                           [](TFormSetup& d) {
                               return d.LabelVoltage->text() == QLatin1String("7.84 v") && !StatusForm->isVisible();
                           });
    ASSERT_TRUE(user::use(w.tbiCheckBattery));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    expectProgressAbove("TFormSetup");
    program->expectCommandsRespond();
}

TEST_F(WindowStackTest, TheWholeCalibrationWizardReachesTheCertificate)
{
    TfrmQVMain& w = start(QByteArray("XT9AB145Z20517E6A79C"), QByteArray());
    for (int ch = 0; ch < 3; ++ch)
        sim().setCalibrationMean(0, ch, 0x2A0 + ch);
    user::Answers answers;
    answerUpToTheSampleRun(answers);
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLoggerNext); },
                              [](TfrmCalibrate& d) { return d.lblChannelStatus[0]->text() == QLatin1String("Successful"); });
    answers.message("Would you like to save the Calibration Information", MsgButtons::Yes);
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.sbtnPrint); },
                              [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
    expectPrintedToPdf(answers, "certificate.pdf");
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.ElPopupButton2); });
    ASSERT_TRUE(user::use(w.Calibration1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_GT(QFileInfo(t.path("certificate.pdf")).size(), 0);
    expectProgressAbove("TfrmCalibrate");
    program->expectCommandsRespond();
    EXPECT_FALSE(w.ApdComPort1->isTakenOver());
}

// Through the main window: a sample reply garbled on the line, or one that stops part-way, is read
// again and the clean repeat calibrates; when no reply of three is sound, the logger and the
// register stay as they were.
TEST_F(WindowStackTest, TheWizardReadsAGarbledSampleReplyAgain)
{
    struct Case {
        const char* what;
        int garbled, cut;  // replies garbled, replies that stop part-way
    } const cases[] = {
        {"one garbled", 1, 0},
        {"three garbled", 3, 0},
        {"one stops part-way", 0, 1},
        {"three stop part-way", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int bad = std::max(c.garbled, c.cut);  // the replies that are not sound
        program.reset();
        line.reset();  // a line unbinds its port number when it goes
        TfrmQVMain& w = start(QByteArray("XT9AB145Z20517E6A79C"), QByteArray());
        for (int ch = 0; ch < 3; ++ch)
            sim().setCalibrationMean(0, ch, 0x2A0 + ch);
        sim().faults.garbledSampleReplies = c.garbled;
        sim().faults.garbleSampleAt = 8;  // channel 2's first sample
        sim().faults.garbleSampleWith = 'G';
        sim().faults.shortSampleReplies = c.cut;
        sim().faults.shortSampleReplyKeeps = 90;
        const QString registerFile = t.context.DocsDir + "calibration.dat";
        const QByteArray registerBefore = readBytes(registerFile);
        user::Answers answers;
        answerUpToTheSampleRun(answers);
        if (bad == 3) {
            answers.message("A calibration error has occurred!");
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.sbtnExit); },
                                      [](TfrmCalibrate& d) {
                                          return d.lblChannelStatus[0]->text() == QLatin1String("Failed")
                                                 && !d.btnCalibrateLoggerNext->isEnabled();
                                      });
        } else {
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLoggerNext); },
                                      [](TfrmCalibrate& d) {
                                          return d.lblChannelStatus[1]->text() == QLatin1String("Successful")
                                                 && d.lblChannelCalHex[1]->text() == QLatin1String("2A1");
                                      });
            answers.message("Would you like to save the Calibration Information", MsgButtons::No);
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.ElPopupButton2); },
                                      [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
        }
        ASSERT_TRUE(user::use(w.Calibration1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(sim().commands.count("z8"), bad == 3 ? 3 : 2);
        QString calibrated;
        TVarilog::EncodeCalibrationID("XT9AB145Z20517E6A79C", "E6", "2A0", "2A1", "2A2", calibrated);
        EXPECT_EQ(QString::fromLatin1(sim().unit(0).unitId), bad == 3 ? "XT9AB145Z20517E6A79C" : calibrated);
        EXPECT_EQ(readBytes(registerFile), registerBefore);
        program->expectCommandsRespond();
        EXPECT_FALSE(w.ApdComPort1->isTakenOver());
    }
}

// An ID `id` with character `position` (from 1) changed, as a noisy line changes it: whole, and
// still a valid identity.
QByteArray garbledAt(const QByteArray& id, int position)
{
    QByteArray out = id;
    out[position - 1] = out[position - 1] == '7' ? '8' : '7';
    return out;
}

int idWrites(const SimLogger& sim)
{
    int n = 0;
    for (const QByteArray& c : sim.commands)
        n += c.startsWith("y6") ? 1 : 0;
    return n;
}

// Through the main window: the ID read just before the write ("Ready To Write Calibration Value
// into Logger!") garbled on the line is no ID to build the new one from: the unit-changed message,
// "Failed", and nothing is written into the logger.
TEST_F(WindowStackTest, AnIDGarbledBeforeTheWizardsWriteWritesNothing)
{
    struct Case {
        const char* what;
        QByteArray id;
        int position;
    } const cases[] = {
        {"one channel, character 5", "VA3AFF45010427E6B4FF", 5},
        {"one channel, character 9", "VA3AFF45010427E6B4FF", 9},
        {"one channel, character 19", "VA3AFF45010427E6B4FF", 19},
        {"three channels, character 5", "XT9AB145Z20517E6A79C", 5},
        {"three channels, character 9", "XT9AB145Z20517E6A79C", 9},
        {"three channels, character 19", "XT9AB145Z20517E6A79C", 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        line.reset();
        TfrmQVMain& w = start(c.id, QByteArray());
        t.context.FirstConnectionDone = false;  // each case as the program starts
        // The program's first connection asks twice, the wizard reads once more; the run then
        // connects, checks the identity and reads it again before the write.
        sim().faults.garbledIDReplyIn = 6;
        sim().faults.garbledIDReply = garbledAt(c.id, c.position);
        user::Answers answers;
        answerUpToTheSampleRun(answers);
        answers.message("The unit has been changed!");
        answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.sbtnExit); },
                                  [](TfrmCalibrate& d) {
                                      return d.lblChannelStatus[0]->text() == QLatin1String("Failed")
                                             && !d.btnCalibrateLoggerNext->isEnabled()
                                             && d.lblNewUnitID->text() == QLatin1String("-");
                                  });
        ASSERT_TRUE(user::use(w.Calibration1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
        EXPECT_EQ(idWrites(sim()), 0);
        EXPECT_EQ(sim().unit(0).unitId, c.id);
        program->expectCommandsRespond();
        EXPECT_FALSE(w.ApdComPort1->isTakenOver());
    }
}

// The wizard's own ID read after it connected, garbled in the full-scale field ("E7" where the
// logger holds "E6"), is no identity to offer a calibration voltage from: the cannot-connect path,
// the first page, and "231V" never offered; the same for the second unit of a six-channel logger.
TEST_F(WindowStackTest, TheWizardsConnectReadGarbledIsTheCannotConnectPath)
{
    struct Case {
        const char* what;
        int loggerType;
        int unit;     // the unit whose read is garbled
        int idReply;  // Connect reads twice on the program's first connection, then the wizard once
    } const cases[] = {
        {"three channels", 9, 0, 3},
        {"the second unit", 20, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        line.reset();
        TfrmQVMain& w = start(c.loggerType);
        t.context.FirstConnectionDone = false;  // each case as the program starts
        const QByteArray id = sim().unit(c.unit).unitId;
        ASSERT_EQ(id.mid(14, 2), "E6");
        sim().faults.garbledIDReplyIn = c.idReply;
        sim().faults.garbledIDReply = garbledAt(id, 16);
        user::Answers answers;
        answers.on<TfrmCalibrate>([](TfrmCalibrate& d) {
            d.CBFrequency->setCurrentIndex(0);
            user::click(d.chkCleanSupply);
            user::click(d.btnCalibrationWizardNext);
        });
        answers.message("Cannot connect to Logger.");
        QStringList offered;
        answers.on<TfrmCalibrate>(
            [&offered](TfrmCalibrate& d) {
                offered << d.lblCalibrationVoltage->text() << d.seVoltageNominal->text();
                user::click(d.sbtnExit);
            },
            [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabCalibrationWizard"); });
        ASSERT_TRUE(user::use(w.Calibration1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
        EXPECT_FALSE(offered.join(' ').contains("231")) << offered.join(" | ").toStdString();
        EXPECT_EQ(idWrites(sim()), 0);
        program->expectCommandsRespond();
    }
}

// What the identity check must let through, through the main window: Calibrate Logger pressed
// again after a success, the retry after a write the logger interrupted (its ID as it was, the
// next write slower), and a six-channel run. (Both channels of a two-channel voltage logger are a
// flow test: the wizard reads no setup block, so it never sees such a logger's second channel.)
TEST_F(WindowStackTest, TheWizardStillCalibratesWhatItMayChange)
{
    struct Case {
        const char* what;
        int loggerType;
        int presses;      // Calibrate Logger clicks
        int writes;       // ID writes the logger receives, whole or not
        bool interrupted; // the first write is answered part-way
        int statuses;     // channels that end "Successful"
    } const cases[] = {
        {"pressed again after a success", 9, 2, 2, false, 3},
        {"the retry after an interrupted write", 9, 2, 2, true, 3},
        {"six channels", 20, 1, 2, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        line.reset();
        TfrmQVMain& w = start(c.loggerType);
        if (c.interrupted)
            sim().faults.minCharGapMs = 15;  // the 10 ms pace is too fast; the raised 20 ms is not
        const QByteArray before = sim().unit(0).unitId;
        user::Answers answers;
        answerUpToTheSampleRun(answers);
        if (c.interrupted) {
            answers.message("A calibration error has occurred!");
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLogger); },
                                      [](TfrmCalibrate& d) {
                                          return d.lblChannelStatus[0]->text() == QLatin1String("Failed");
                                      });
        } else if (c.presses == 2) {
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLogger); },
                                      [](TfrmCalibrate& d) {
                                          return d.lblChannelStatus[0]->text() == QLatin1String("Successful");
                                      });
        }
        QStringList statuses;
        answers.on<TfrmCalibrate>(
            [&statuses](TfrmCalibrate& d) {
                for (QLabel* status : d.lblChannelStatus)
                    statuses << status->text();
                user::click(d.btnCalibrateLoggerNext);
            },
            [](TfrmCalibrate& d) { return d.btnCalibrateLoggerNext->isEnabled(); });
        answers.message("Would you like to save the Calibration Information", MsgButtons::No);
        answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.ElPopupButton2); },
                                  [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
        ASSERT_TRUE(user::use(w.Calibration1));
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(idWrites(sim()), c.writes);
        EXPECT_EQ(statuses.count("Successful"), c.statuses) << statuses.join(" | ").toStdString();
        if (c.interrupted) {
            EXPECT_EQ(sim().complaints, 1);
        }
        // Calibrated afresh: the serial number and the model stay, the calibration values change.
        EXPECT_EQ(sim().unit(0).unitId.left(4), before.left(4));
        EXPECT_EQ(sim().unit(0).unitId.mid(9, 5), before.mid(9, 5));
        program->expectCommandsRespond();
    }
}

// The wizard saves its entry into a damaged register with no manager open: the one message says
// what is not shown, and the saved register holds every whole entry and the new one; the original
// stays in the kept copy.
TEST_F(WindowStackTest, TheWizardsEntryGoesIntoADamagedRegisterWithEveryWholeEntry)
{
    const auto entry = [](const QByteArray& serial, const QByteArray& last) {
        return serial + "\r\n33\r\n4\r\n" + last + "\r\n46500\r\n0\r\n1\r\nnote " + serial
               + "\r\nE6\r\n-\r\n2A7\r\n2B1\r\n29C\r\n0FF\r\n0FF\r\n0FF\r\n";
    };
    const QByteArray heading = "Quorvane Calibration Data v2.0\r\n";
    const QByteArray damaged = heading + entry("A1001", "45000") + entry("A1002", "1e300") + entry("A1003", "45000");
    const QString file = t.context.DocsDir + "calibration.dat";
    writeBytes(file, damaged);
    TfrmQVMain& w = start(QByteArray("XT9AB145Z20517E6A79C"), QByteArray());
    user::Answers answers;
    answerUpToTheSampleRun(answers);
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLoggerNext); },
                              [](TfrmCalibrate& d) { return d.lblChannelStatus[0]->text() == QLatin1String("Successful"); });
    answers.message("Would you like to save the Calibration Information", MsgButtons::Yes);
    answers.message("These entries could not be read and are not shown: A1002 (lines 18 to 33).");
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.ElPopupButton2); },
                              [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
    ASSERT_TRUE(user::use(w.Calibration1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    const QByteArray saved = readBytes(file);
    EXPECT_TRUE(saved.startsWith(heading + entry("A1001", "45000") + entry("A1003", "45000") + "20517\r\n9\r\n"))
        << saved.toStdString();
    EXPECT_EQ(saved.count('\n'), 49);
    EXPECT_EQ(readBytes(file + ".bad").toStdString(), damaged.toStdString());
    program->expectCommandsRespond();
}

// A register this user may read but not replace, with and without the manager open: the wizard's
// entry is refused by one message, which names the file and says that the entry was not stored;
// the wizard goes on to its last page, and the register and the manager's grid stay as the file is
// (closing the manager writes nothing either).
TEST_F(WindowStackTest, ARefusedRegisterEntryOfTheWizardIsToldOnce)
{
    const QByteArray stored = "Quorvane Calibration Data v2.0\r\nA1001\r\n33\r\n4\r\n45000\r\n46500\r\n0\r\n1\r\n"
                              "note\r\nE6\r\n-\r\n2A7\r\n2B1\r\n29C\r\n0FF\r\n0FF\r\n0FF\r\n";
    const QString file = t.context.DocsDir + "calibration.dat";
    for (const bool managerOpen : {false, true}) {
        SCOPED_TRACE(managerOpen ? "manager open" : "no manager");
        program.reset();
        line.reset();
        writeBytes(file, stored);
        TfrmQVMain& w = start(QByteArray("XT9AB145Z20517E6A79C"), QByteArray());
        if (managerOpen) {
            ASSERT_TRUE(user::use(w.tbiMenuCalibrationManager));
            ASSERT_NE(TfrmCalibrationManager::openInstance(), nullptr);
        }
        {
            ReadOnlyForSaver readOnly(file, t.root.path());
            ASSERT_TRUE(readOnly.refused());
            user::Answers answers;
            answerUpToTheSampleRun(answers);
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLoggerNext); },
                                      [](TfrmCalibrate& d) {
                                          return d.lblChannelStatus[0]->text() == QLatin1String("Successful");
                                      });
            answers.message("Would you like to save the Calibration Information", MsgButtons::Yes);
            // The one message; any other window before the last page fails the test.
            answers.message("The file " + file + " is read only for this user.\n\nThe change was not stored in the "
                            "register.");
            answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.ElPopupButton2); },
                                      [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
            ASSERT_TRUE(user::use(w.Calibration1));
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
            EXPECT_EQ(answers.seen.filter("An error occurred").size(), 1) << answers.seen.join(" | ").toStdString();
        }
        EXPECT_EQ(readBytes(file), stored);
        if (managerOpen) {
            TfrmCalibrationManager* manager = TfrmCalibrationManager::openInstance();
            ASSERT_NE(manager, nullptr);
            ASSERT_EQ(manager->ItemList().size(), 1u);
            EXPECT_EQ(manager->ItemList()[0]->SerialNo, "A1001");
            EXPECT_EQ(manager->sgrdCalibration->rowCount(), 1);
        }
        program->expectCommandsRespond();
        program.reset();
        EXPECT_EQ(readBytes(file), stored);
    }
}

// Database > Change Database, a new or a sample database in a folder that takes no new files: the
// refusal is told once, by the folder, and no other user is said to hold the database, since no
// lock exists; the wizard stays on its page, and the old database stays in use with its lock held.
TEST_F(WindowStackTest, AWizardRefusedByItsFolderTellsTheFolderOnceAndClaimsNoOtherUser)
{
    const QString folder = t.path("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString old = t.context.DocsDir + "qvane.db";
    for (const bool sample : {false, true}) {
        SCOPED_TRACE(sample ? "sample database" : "new database");
        program.reset();
        line.reset();
        TfrmQVMain& w = start(7);
        {
            ReadOnlyForSaver refusing(folder + "/qvane.db", t.root.path(), folder);
            ASSERT_TRUE(refusing.refused());
            user::Answers answers;
            int pageAfterRefusal = -1;
            answers.on<TfmCreateDB>([&](TfmCreateDB& d) {
                user::click(sample ? d.rbSample : d.rbBlank);
                user::click(d.btnNext);
                QLineEdit* edit = sample ? d.SampleFilename : d.NewFilename;
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, folder + "/qvane.db");
                user::click(d.btnFinish);
                pageAfterRefusal = d.page();
                user::click(d.btnCancel);
            });
            answers.message("The folder " + folder + " does not let this user create or replace files in it.\n\n"
                            "Database Lock Error has occured.  Please ensure that the database location is correct.");
            answers.message("You have not yet setup the database.", MsgButtons::Yes);
            ASSERT_TRUE(user::use(w.DatabaseLocation1));
            EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
            EXPECT_EQ(answers.seen.filter("Database Lock Error").size(), 1) << answers.seen.join(" | ").toStdString();
            EXPECT_TRUE(answers.seen.filter("in use").isEmpty()) << answers.seen.join(" | ").toStdString();
            EXPECT_EQ(pageAfterRefusal, sample ? TfmCreateDB::SamplePage : TfmCreateDB::NewPage);
        }
        EXPECT_FALSE(QFileInfo::exists(folder + "/qvane.lck"));
        EXPECT_FALSE(QFileInfo::exists(folder + "/qvane.db"));
        EXPECT_EQ(t.context.DBLocation, old);
        EXPECT_TRUE(OwnsLock(LockFileName(old)));
        EXPECT_FALSE(w.DatabaseReadOnly());
        program->expectCommandsRespond();
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// The logger as it comes, on the reference supply at the voltage it was calibrated at: its own
// samples give its own calibration values back, and a Read Logger afterwards opens the recording.
TEST_F(WindowStackTest, ACalibratedLoggerReadsBackAfterwards)
{
    const QByteArray id("XT9AB145Z20517E6A79C");
    TfrmQVMain& w = start(id, QByteArray());
    user::Answers answers;
    answerUpToTheSampleRun(answers);
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLoggerNext); },
                              [](TfrmCalibrate& d) { return d.lblChannelStatus[0]->text() == QLatin1String("Successful"); });
    answers.message("Would you like to save the Calibration Information", MsgButtons::No);
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.ElPopupButton2); },
                              [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
    ASSERT_TRUE(user::use(w.Calibration1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_EQ(sim().unit(0).unitId, id);

    ASSERT_TRUE(user::use(w.LoadfromVarilog1));
    EXPECT_EQ(recordingWindows(), 1);
    program->expectCommandsRespond();
}

TEST_F(WindowStackTest, AboutRetrievesTheLoggerInformationWithAndWithoutALogger)
{
    TfrmQVMain& w = start(1);
    user::Answers answers;
    answers.on<TAboutBox>([](TAboutBox& d) { user::click(d.btnReadInformation); });
    answers.on<TAboutBox>([](TAboutBox& d) {
        EXPECT_FALSE(d.lblUnitID->text().isEmpty());
        EXPECT_FALSE(d.lblFirmwareVersion->text().isEmpty());
        EXPECT_TRUE(d.isEnabled());
        user::click(d.OKButton);
    });
    ASSERT_TRUE(user::use(w.About1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    expectProgressAbove("TAboutBox");
    program->expectCommandsRespond();

    // No logger: each of the two queries gives the advice, and About is still answered.
    sim().faults.silent = true;
    answers.on<TAboutBox>([](TAboutBox& d) { user::click(d.btnReadInformation); });
    answers.on<TfrmCommsError>([](TfrmCommsError& d) { user::click(d.btnContinue); });
    answers.on<TfrmCommsError>([](TfrmCommsError& d) { user::click(d.btnContinue); });
    answers.on<TAboutBox>([](TAboutBox& d) { user::click(d.OKButton); });
    ASSERT_TRUE(user::use(w.About1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    program->expectCommandsRespond();
}

// The ID reply About's ID query gets on its connection, counted as the simulated logger counts its
// ID replies (1: the next): the firmware query connects first, with the wake-up read on the
// program's first connection.
int idQueryConnectRead(const AppContext& context)
{
    return (context.FirstConnectionDone ? 1 : 2) + 1;
}

// About > Retrieve Information asked as a user asks it, `beforeReading` run just before the click;
// returns the two Unit ID edits' texts as they then show.
QStringList aboutUnitIDs(TfrmQVMain& w, const std::function<void()>& beforeReading)
{
    user::Answers answers;
    QStringList shown;
    answers.on<TAboutBox>([&](TAboutBox& d) {
        beforeReading();
        user::click(d.btnReadInformation);
    });
    answers.on<TAboutBox>([&shown](TAboutBox& d) {
        shown << d.lblUnitID->text() << d.lblUnitID2->text();
        user::click(d.OKButton);
    });
    EXPECT_TRUE(user::use(w.About1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    return shown;
}

// About > Retrieve Information on a two-unit logger: the second read, with the control lines on the
// second unit, shows that unit's own ID, not the first unit's identity; a reply garbled on the
// line, on the connection or among the unit's own reads, changes neither.
TEST_F(WindowStackTest, AboutShowsBothUnitIDsOfATwoUnitLogger)
{
    struct Case {
        const char* name;
        int garbledRead;  // from the ID query's connect read (0), 0 with `garbled` false: none
        bool garbled;
    };
    const Case cases[] = {
        {"every reply clean", 0, false},
        {"the connect read garbled", 0, true},
        {"the first unit's first read garbled", 1, true},
        {"the second unit's first read garbled", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program.reset();
        line.reset();
        TfrmQVMain& w = start(20);
        const QString first = QString::fromLatin1(sim().unit(0).unitId);
        const QString second = QString::fromLatin1(sim().unit(1).unitId);
        ASSERT_NE(first, second);
        const QStringList shown = aboutUnitIDs(w, [&] {
            if (c.garbled) {
                sim().faults.garbledIDReplyIn = idQueryConnectRead(t.context) + c.garbledRead;
                sim().faults.garbledIDReply = (c.garbledRead >= 3 ? second : first).toLatin1();
                sim().faults.garbledIDReply[9] = '3';
            }
        });
        EXPECT_EQ(shown, (QStringList{first, second}));
        EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
        program->expectCommandsRespond();
    }
}

// About > Retrieve Information shows for each unit an ID only when the logger gave it twice
// running, as it came: never the connection's identity (learnt by a connect read that may have
// been garbled, or from a logger since swapped), and nothing when no two consecutive replies of
// three agree. A character that prints nothing shows as "?".
TEST_F(WindowStackTest, AboutShowsOnlyAnIDTheLoggerGaveTwiceRunning)
{
    const QByteArray id = "XT9AB145Z20517E6A79C";
    const QByteArray garbled = "XT9AB145Z30517E6A79C";  // character 10 changed on the line
    const QByteArray swappedIn = "XT9AB145Z20961E6A79C";
    struct Case {
        const char* name;
        QByteArray loggerId;
        int garbledRead = -1;  // from the ID query's connect read (0); -1: none
        int swapAfter = -1;    // the read after which another logger answers; -1: none
        QString first, second;
    };
    const Case cases[] = {
        {"the connect read garbled at character 10", id, 0, -1, id, id},
        {"the logger swapped after the connect read", id, -1, 0, swappedIn, swappedIn},
        {"the first read garbled: the next two agree", id, 1, -1, id, id},
        {"the second read garbled: no two consecutive agree", id, 2, -1, QString(), id},
        {"the logger swapped between the first unit's reads", id, -1, 1, swappedIn, swappedIn},
        {"a character that prints nothing", QByteArray("XT9AB145Z2\x01" "517E6A79C"), -1, -1, "XT9AB145Z2?517E6A79C",
         "XT9AB145Z2?517E6A79C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program.reset();
        line.reset();
        TfrmQVMain& w = start(c.loggerId, QByteArray());
        const QStringList shown = aboutUnitIDs(w, [&] {
            const int connectRead = idQueryConnectRead(t.context);
            if (c.garbledRead >= 0) {
                sim().faults.garbledIDReplyIn = connectRead + c.garbledRead;
                sim().faults.garbledIDReply = garbled;
            }
            if (c.swapAfter >= 0) {
                sim().faults.swapAfterIDReplies = connectRead + c.swapAfter;
                sim().faults.swappedInID = swappedIn;
            }
        });
        EXPECT_EQ(shown, (QStringList{c.first, c.second}));
        EXPECT_EQ(sim().faults.garbledIDReplyIn, 0) << "the garbled reply was sent";
        EXPECT_EQ(sim().faults.swapAfterIDReplies, 0) << "the logger was swapped";
        program->expectCommandsRespond();
    }
}

// A port this user may not open, as many systems make /dev/ttyS0 (root:root 0600), is told once by
// every logger command, with the remedy for that device: the administrator's grant, never a group
// to join.
TEST_F(WindowStackTest, ARefusedPortIsToldOnceByEveryLoggerCommand)
{
    TfrmQVMain& w = start(9);
    line->openResult = ISerialBackend::OpenResult::Forbidden;
    line->deviceGroup = QStringLiteral("root");
    line->deviceGid = 0;
    line->deviceMode = 0600;
    expectEveryLoggerCommandTellsOnce(w, [](const QString& text) {
        EXPECT_TRUE(text.contains("You may not use COM Port 3")) << text.toStdString();
        EXPECT_TRUE(text.contains("udev rule")) << text.toStdString();
        EXPECT_FALSE(text.contains("usermod")) << text.toStdString();
    });
}

// A port another program holds is told once too, by the same windows, with the advice to shut
// that program down and no hardware advice.
TEST_F(WindowStackTest, APortInUseIsToldOnceByEveryLoggerCommand)
{
    TfrmQVMain& w = start(9);
    line->openResult = ISerialBackend::OpenResult::InUse;
    expectEveryLoggerCommandTellsOnce(w, [](const QString& text) {
        EXPECT_TRUE(text.contains("Unable to communicate with the Logger - the COM Port is in use.")) << text.toStdString();
        EXPECT_TRUE(text.contains("Please shut down any applications that may be using the COM Port"))
            << text.toStdString();
        EXPECT_FALSE(text.contains("Check connections")) << text.toStdString();
    });
}

// Tools > COM Port Detection with two ports this user may not open, of different groups and modes:
// the page names each port with the remedy for its own device, and no group that would not open
// the device (nor root's) is offered.
TEST_F(WindowStackTest, TheWizardGivesEachRefusedPortItsOwnRemedy)
{
    TfrmQVMain& w = start(9);
    line.reset();
    for (int n = 1; n <= 99; ++n)
        TComPort::bindDevice(n, QStringLiteral("/nonexistent/quorvane-test-port"));
    SimulatedLine serial(t.clock, 9, 1);  // as many systems make /dev/ttyS0: root:root 0600
    serial.openResult = ISerialBackend::OpenResult::Forbidden;
    serial.deviceGroup = QStringLiteral("root");
    serial.deviceGid = 0;
    serial.deviceMode = 0600;
    SimulatedLine logger(t.clock, 9, 5);  // the logger's adaptor: root:dialout 0660
    logger.openResult = ISerialBackend::OpenResult::Forbidden;
    user::Answers answers;
    QStringList remedies;
    answers.on<TfrmAutomaticCOMPortDetection>(
        [&](TfrmAutomaticCOMPortDetection& d) {
            remedies = d.lblPermissionRemedy->text().split("\n\n");
            for (QPushButton* b : d.tabNoPermission->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("Cancel"))
                    user::click(b);
        },
        [](TfrmAutomaticCOMPortDetection& d) { return d.pgcPages->currentWidget() == d.tabNoPermission; });
    ASSERT_TRUE(user::use(w.COMPortDetection1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    ASSERT_EQ(remedies.size(), 2) << remedies.join('|').toStdString();
    EXPECT_TRUE(remedies[0].startsWith("COM Port 1: The device gives no group access")) << remedies[0].toStdString();
    EXPECT_FALSE(remedies[0].contains("usermod")) << remedies[0].toStdString();
    EXPECT_TRUE(remedies[1].startsWith("COM Port 5: The device belongs to the group \"dialout\".")) << remedies[1].toStdString();
    EXPECT_TRUE(remedies[1].contains("sudo usermod -a -G dialout $USER")) << remedies[1].toStdString();
    EXPECT_EQ(w.Settings.Port, kCom) << "no logger answered: the port stays";
    program->expectCommandsRespond();
    for (int n = 1; n <= 99; ++n)
        TComPort::unbind(n);
}

} // namespace

namespace {

// The start of a new user: every prompt of the first showing appears, visible and answerable, and
// the start-up picture never covers one.
class FirstShowingTest : public ::testing::Test {
protected:
    void TearDown() override { program.reset(); }

    void watchSplash(user::Answers& answers)
    {
        answers.onEveryWindow = [this](QWidget& w) {
            prompts << QString::fromLatin1(w.metaObject()->className());
            EXPECT_TRUE(w.isVisible() && w.isEnabled()) << user::describe(&w).toStdString();
            EXPECT_TRUE(frmSplash && !frmSplash->isVisible())
                << "the start-up picture covers " << user::describe(&w).toStdString();
        };
    }
    void expectSplashGone()
    {
        ASSERT_TRUE(frmSplash);
        EXPECT_TRUE(frmSplash->Finished());
        frmSplash->show();
        EXPECT_FALSE(frmSplash->isVisible()) << "never shown again";
    }
    static QPushButton* visibleButton(QWidget& window, const QString& text)
    {
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text)
                return b;
        return nullptr;
    }

    TestContext t;
    std::unique_ptr<ProgramWindows> program;
    QStringList prompts;
};

TEST_F(FirstShowingTest, ANewUserIsAskedForPortPaperNameCompanyAndDatabase)
{
    writeBytes(t.context.UserDir + "qvane.ini",
               "[Language]\r\nLanguageCode=2\r\n[Comms]\r\nPort=-1\r\n[General]\r\nShowTips=0\r\n");
    user::Answers answers;
    watchSplash(answers);
    answers.on<QDialog>([](QDialog& d) { user::click(visibleButton(d, "Cancel")); },
                        [](QDialog& d) { return visibleButton(d, "Cancel") != nullptr; });
    answers.on<TfrmPaperSize>([](TfrmPaperSize& d) {
        d.cboPaperSize->setCurrentIndex(0);
        user::click(d.btnOK);
    });
    answers.on<TfmDBUsername>([](TfmDBUsername& d) {
        QTest::keyClicks(d.edtUsername, "Pat Jones");
        user::click(d.btnOK);
    });
    answers.on<TfrmEnterCompanyName>([](TfrmEnterCompanyName& d) {
        QTest::keyClicks(d.edtCompanyName, "Acme");
        user::click(d.btnOK);
    });
    answers.on<TfmCreateDB>([](TfmCreateDB& d) {
        user::click(d.rbBlank);
        user::click(d.btnNext);
        user::click(d.btnFinish);
        user::click(d.btnClose);
    });
    program = std::make_unique<ProgramWindows>(t);
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_EQ(prompts, QStringList({"TfrmAutomaticCOMPortDetection", "TfrmPaperSize", "TfmDBUsername",
                                    "TfrmEnterCompanyName", "TfmCreateDB"}));
    expectSplashGone();
    TfrmQVMain& w = program->main();
    EXPECT_EQ(w.Settings.Username, "Pat Jones");
    EXPECT_EQ(w.Settings.Company, "Acme");
    EXPECT_TRUE(QFileInfo::exists(t.context.DocsDir + "qvane.db"));
    program->expectCommandsRespond();
}

TEST_F(FirstShowingTest, TheMessagesAboutTheDatabaseLockAreSeen)
{
    struct Case {
        QByteArray lock;
        const char* message;
        int answer;
    };
    const Case cases[] = {
        {"[Lock]\r\nSignature=Quorvane Database Lock\r\nUsername=Sam Other\r\nLockID=4242\r\n",
         "The database is currently in use by Sam Other", MsgButtons::Yes},
        {"not a lock file", "The database lockfile appears to be corrupted.", MsgButtons::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        program.reset();
        prompts.clear();
        const QString db = WriteQuietStart(t.context.UserDir, t.context.DocsDir);
        writeBytes(LockFileName(db), c.lock);
        user::Answers answers;
        watchSplash(answers);
        answers.message(QString::fromLatin1(c.message), c.answer);
        program = std::make_unique<ProgramWindows>(t);
        EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
        EXPECT_EQ(prompts.size(), 1);
        expectSplashGone();
        // A database in use is only viewed: the logger commands stay off, the others respond.
        TfrmQVMain& w = program->main();
        EXPECT_TRUE(w.CommandsEnabled());
        EXPECT_FALSE(user::reachable(w.New1));
        for (QAction* action : {w.Open1, w.VarilogDatabase1, w.About1})
            EXPECT_TRUE(user::reachable(action)) << action->text().toStdString();
    }
}

} // namespace

namespace {

// Each kind of document window ends in its own command state, whatever was active before it, also
// as the first window and when a download opens it.
TEST_F(WindowStackTest, EveryKindOfDocumentWindowEndsInItsOwnCommands)
{
    TfrmQVMain& w = start(7);
    user::Answers answers;
    const auto subWindowOf = [&w](QWidget* document) -> QMdiSubWindow* {
        for (QMdiSubWindow* window : w.MdiArea->subWindowList())
            if (window->widget() == document)
                return window;
        return nullptr;
    };
    enum Kind { Recording, Database, Manager, Comparison };
    const auto expectCommandsOf = [&w](Kind kind) {
        EXPECT_EQ(user::reachable(w.ExportAs), kind != Comparison) << "Export As";
        EXPECT_TRUE(w.Reports1->isEnabled()) << "Reports";
        if (kind == Recording) {
            EXPECT_TRUE(user::reachable(w.Save1));
            EXPECT_NE(w.lblFileInformation->text(), "No data opened.");
        } else {
            EXPECT_EQ(w.lblFileInformation->text(), "No data opened.");
        }
    };

    // The first window, opened by a download.
    ASSERT_TRUE(user::use(w.LoadfromVarilog1));
    ASSERT_EQ(w.MdiArea->subWindowList().size(), 1);
    QMdiSubWindow* recording = w.MdiArea->subWindowList().front();
    expectCommandsOf(Recording);

    struct Step {
        const char* what;
        std::function<void()> act;
        Kind kind;
    };
    const Step steps[] = {
        {"database after the recording", [&] { user::use(w.VarilogDatabase1); }, Database},
        {"manager after the database", [&] { user::use(w.tbiMenuCalibrationManager); }, Manager},
        {"back to the recording", [&] { w.MdiArea->setActiveSubWindow(recording); }, Recording},
        {"return to the manager", [&] { user::use(w.tbiMenuCalibrationManager); }, Manager},
        {"comparison after the manager", [&] { user::use(w.tbiMenuCompareGraphs); }, Comparison},
        {"return to the database", [&] { user::use(w.VarilogDatabase1); }, Database},
        {"comparison after the database", [&] { w.MdiArea->setActiveSubWindow(subWindowOf(w.CompareGraphsForm)); }, Comparison},
        {"recording after the comparison", [&] { w.MdiArea->setActiveSubWindow(recording); }, Recording},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        expectCommandsOf(s.kind);
    }
}

TEST_F(WindowStackTest, TheDatabaseOrTheManagerAsTheFirstWindowHasItsCommands)
{
    TfrmQVMain& w = start(1);
    user::Answers answers;
    for (QAction* open : {w.VarilogDatabase1, w.tbiMenuCalibrationManager}) {
        SCOPED_TRACE(open->text().toStdString());
        w.MdiArea->closeAllSubWindows();
        QCoreApplication::processEvents();
        ASSERT_TRUE(w.MdiArea->subWindowList().isEmpty());
        EXPECT_FALSE(user::reachable(w.ExportAs));
        ASSERT_TRUE(user::use(open));
        EXPECT_TRUE(user::reachable(w.ExportAs)) << "Export As and its Ctrl+E";
        EXPECT_TRUE(w.Reports1->isEnabled());
    }
}

} // namespace
