// The logger commands through the main window as the program builds it, with the real progress
// window and real dialogs answered by clicking: every dialog can be answered, the progress window
// shows above the window that started the operation, and afterwards the program is usable.
#include "app/AboutBox.h"
#include "database/ui/PrintDispatchDialog.h"
#include "operations/ui/CalibrationWizard.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "operations/ui/SetupLoggerDialog.h"
#include "platform/report/ReportPrinterSink.h"
#include "platform/serial/ComPort.h"
#include "viewer/ui/RecordingWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/support/SimulatedLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

constexpr int kCom = 3;

class WindowStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, 2, "[General]\r\nRTSChangeDelay=500\r\n");
        // Printing goes to a PDF file through the print dialog, as a user without a printer does.
        savedInstalled = report::printersInstalled();
        savedRunner = report::printDialogRunner();
        report::printersInstalled() = [] { return false; };
        report::printDialogRunner() = [this](QPrinter& printer, QWidget*, const report::PrintDialogRequest&) {
            ++printed;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(t.path(QStringLiteral("printed-%1.pdf").arg(printed)));
            return true;
        };
    }
    void TearDown() override
    {
        program.reset();
        line.reset();
        report::printersInstalled() = savedInstalled;
        report::printDialogRunner() = savedRunner;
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

    TestContext t;
    std::unique_ptr<SimulatedLine> line;
    std::unique_ptr<ProgramWindows> program;
    int printed = 0;
    std::function<bool()> savedInstalled;
    report::PrintDialogRunner savedRunner;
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
    answers.on<TFormSetup>([](TFormSetup& d) { user::use(d.tbiReadSetup); });
    answers.on<TFormSetup>(
        [](TFormSetup& d) {
            d.EditName->setFocus();
            d.EditName->setText(QStringLiteral("North Substation"));
            user::use(d.tbiWriteSetup);
        },
        [](TFormSetup& d) { return d.Status->text() == QLatin1String("Read successful"); });
    answers.message("You are about to overwrite this Logger.", MsgButtons::Yes);
    answers.on<TfmPrintDispatch>([](TfmPrintDispatch& d) {
        EXPECT_TRUE(d.seCopies->isEnabled());
        d.seCopies->setValue(1);
        user::click(d.btnYes);
    });
    answers.on<TFormSetup>([](TFormSetup& d) {
        EXPECT_EQ(d.Status->text(), "Write successful");
        EXPECT_TRUE(d.DocketPrinted);
        user::use(d.tbiExit);
    });
    ASSERT_TRUE(user::use(w.tbiSetupVarilog));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_EQ(printed, 1);
    EXPECT_GT(QFileInfo(t.path("printed-1.pdf")).size(), 0);
    EXPECT_EQ(sim().unit(0).setupTail.mid(43, 16), "North Substation");
    expectProgressAbove("TFormSetup");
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
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) {
        d.CBFrequency->setCurrentIndex(0);
        user::click(d.chkCleanSupply);
        user::click(d.btnCalibrationWizardNext);
    });
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrationVoltageNext); },
                              [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabCalibrationVoltage"); });
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLogger); },
                              [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabCalibrateLogger"); });
    answers.on<TfrmCalibrate>([](TfrmCalibrate& d) { user::click(d.btnCalibrateLoggerNext); },
                              [](TfrmCalibrate& d) { return d.lblChannelStatus[0]->text() == QLatin1String("Successful"); });
    answers.message("Would you like to save the Calibration Information", MsgButtons::Yes);
    answers.on<TfrmCalibrate>(
        [](TfrmCalibrate& d) {
            user::click(d.sbtnPrint);
            user::click(d.ElPopupButton2);
        },
        [](TfrmCalibrate& d) { return page(d) == QLatin1String("tabFinish"); });
    ASSERT_TRUE(user::use(w.Calibration1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_EQ(printed, 1);
    EXPECT_GT(QFileInfo(t.path("printed-1.pdf")).size(), 0);
    expectProgressAbove("TfrmCalibrate");
    program->expectCommandsRespond();
    EXPECT_FALSE(w.ApdComPort1->isTakenOver());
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

} // namespace
