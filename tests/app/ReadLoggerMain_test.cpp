#include "app/MainWindow.h"
#include "common/ui/ProgressWindow.h"
#include "logger/Varilogger.h"
#include "operations/ui/ConnectionErrorDialog.h"
#include "platform/serial/ComPort.h"
#include "viewer/ui/InterruptionLoggerWindow.h"
#include "viewer/ui/RecordingWindow.h"

#include "tests/support/ReadOnlyForSaver.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestContext.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

constexpr int kCom = 3;

// Read Logger from the main window's own commands, against the simulated logger on its port.
class ReadLoggerMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.database.SaveEmptyDatabase());
        QFile f(t.context.UserDir + "qvane.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat Jones\r\n"
                "Company=Acme\r\n[Comms]\r\nPort=3\r\n[General]\r\nShowTips=0\r\nRTSChangeDelay=500\r\n"
                "[Database]\r\nDBLocation=" +
                t.context.DBLocation.toUtf8() + "\r\n");
        f.close();
        TfrmQVMain::ModalRunner = [this](QDialog& d) { return answerDialog(d); };
    }
    void TearDown() override
    {
        window.reset();
        TfrmQVMain::ModalRunner = {};
    }

    TfrmQVMain& start(int loggerType)
    {
        line.reset();  // a line unbinds its port number when it goes
        line = std::make_unique<SimulatedLine>(t.clock, loggerType, kCom);
        window = std::make_unique<TfrmQVMain>();
        window->show();
        return *window;
    }
    SimLogger& sim() { return line->logger(); }

    int answerDialog(QDialog& d)
    {
        asked.append(QString::fromLatin1(d.metaObject()->className()));
        if (auto* comms = qobject_cast<TfrmCommsError*>(&d)) {
            EXPECT_TRUE(comms->isEnabled()) << "the advice can be answered";
            EXPECT_EQ(comms->btnRunWizard->isEnabled(), window->COMPortDetection1->isEnabled());
            for (const QLabel* label : comms->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    commsTexts << label->text();
            comms->btnContinue->click();
        }
        return d.result();
    }

    QList<TRecordingChild*> children() const
    {
        QList<TRecordingChild*> list;
        for (QMdiSubWindow* w : window->MdiArea->subWindowList())
            if (auto* child = qobject_cast<TRecordingChild*>(w->widget()))
                list << child;
        return list;
    }

    // A way out that opened nothing leaves the window as it found it.
    void expectNothingOpened()
    {
        EXPECT_TRUE(children().isEmpty());
        EXPECT_TRUE(window->OpenRecordings.isEmpty());
        expectIdle();
    }
    void expectIdle()
    {
        EXPECT_TRUE(window->isEnabled());
        EXPECT_TRUE(window->CommandsEnabled());
        EXPECT_FALSE(window->ApdComPort1->isTakenOver());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(window->Mode9600());
        EXPECT_TRUE(t.messages.allAnswered());
    }

    TestContext t;
    std::unique_ptr<SimulatedLine> line;
    std::unique_ptr<TfrmQVMain> window;
    QStringList asked;
    QStringList commsTexts;  // every text of the connection-error windows shown
};

TEST_F(ReadLoggerMainTest, EachKindOfLoggerOpensInANewUnsavedWindow)
{
    struct Case {
        int type;
        bool interruption;
        int channels;  // channels with readings
    };
    const Case cases[] = {
        {1, false, 1},   // single-unit voltage logger
        {11, false, 3},  // current logger
        {20, false, 6},  // two-unit six-channel logger
        {7, true, 0},    // interruption logger
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        window.reset();
        t.database.DatabaseList.clear();
        TfrmQVMain& w = start(c.type);
        const int recordsBefore = static_cast<int>(w.DatabaseList().size());
        w.LoadfromVarilog1->trigger();
        const QList<TRecordingChild*> open = children();
        ASSERT_EQ(open.size(), 1);
        TRecordingChild* child = open[0];
        EXPECT_EQ(qobject_cast<TfrmILChild*>(child) != nullptr, c.interruption);
        EXPECT_EQ(qobject_cast<TFormChild*>(child) != nullptr, !c.interruption);
        ASSERT_EQ(w.OpenRecordings, QList<TVarilog*>{child->Recording});
        EXPECT_TRUE(child->Recording->Modified);
        EXPECT_TRUE(child->Recording->FileName.isEmpty());
        for (int ch = 1; ch <= 6; ++ch)
            EXPECT_EQ(child->Recording->Channel(ch).Count() > 0, ch <= c.channels) << ch;
        if (c.interruption) {
            EXPECT_EQ(child->Recording->InterruptLog.Count(), 4);
        }
        if (c.type == 20) {
            EXPECT_EQ(child->Recording->UnitID2.text(), QString::fromLatin1(sim().unit(1).unitId));
        }
        ASSERT_EQ(static_cast<int>(w.DatabaseList().size()), recordsBefore + 1);
        EXPECT_EQ(w.DatabaseList().front().Status, "In");
        EXPECT_EQ(w.DatabaseList().front().UnitID, child->Recording->UnitID.text());
        expectIdle();
        EXPECT_TRUE(w.ApdComPort1->Rts());
        EXPECT_FALSE(w.ApdComPort1->Dtr());

        // Unsaved: closing asks whether to keep what was read.
        t.messages.expect("This data was read from a Logger, but was not saved.", MsgResult::No);
        EXPECT_TRUE(child->CloseQuery());
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(ReadLoggerMainTest, EmptyMemoryAndALoggerThatStopsAnsweringOpenNothing)
{
    TfrmQVMain& w = start(6);
    sim().unit(0).noData = true;
    t.messages.expect("This Logger was setup for Simulated Site, however contains no recorded data.");
    w.tbiReadData->trigger();
    expectNothingOpened();

    sim().unit(0).noData = false;
    sim().faults.onlyCommand = '4';
    sim().faults.dropAfter = 600;
    t.messages.expect("A Timeout error has occurred while Reading Data from the Logger.");
    w.LoadfromVarilog1->trigger();
    expectNothingOpened();
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Error);
}

// The default logger (V3-192) whose setup block arrives with its model digit garbled: the
// incorrect-data message, not "no recorded data"; nothing opens and nothing is recorded.
TEST_F(ReadLoggerMainTest, AGarbledUnitIDInTheSetupBlockIsIncorrectData)
{
    TfrmQVMain& w = start(9);
    ASSERT_EQ(sim().unit(0).unitId, "XT9AB145Z20517E6A79C");
    sim().unit(0).setupUnitId = "XTLAB145Z20517E6A79C";
    t.messages.expect("The Logger's Setup Information contains incorrect data.");
    w.tbiReadData->trigger();
    expectNothingOpened();
    EXPECT_EQ(t.messages.last().icon, MsgIcon::Error);
    EXPECT_FALSE(sim().commandLetters().contains('4')) << "no download";
    EXPECT_TRUE(w.DatabaseList().empty());
}

// The same garbled block after an ID reply that lost a byte (its first character): the ID
// accepted at Connect still decides, so the block is incorrect data, and the progress keeps
// showing the logger's own serial number, not one shifted by the lost byte.
TEST_F(ReadLoggerMainTest, AShortIDReplyBeforeAGarbledSetupBlockIsIncorrectDataAllTheSame)
{
    TfrmQVMain& w = start(9);
    sim().unit(0).setupUnitId = "XTLAB145Z20517E6A79C";
    sim().faults.shortIDReplyIn = 3;  // Connect reads twice on the first connection, then stage 2
    sim().faults.shortIDReplyLoses = 1;
    t.messages.expect("The Logger's Setup Information contains incorrect data.");
    w.tbiReadData->trigger();
    EXPECT_EQ(sim().faults.shortIDReplyIn, 0) << "the short reply was sent";
    EXPECT_EQ(sim().commandLetters(), "1112") << "no download";
    expectNothingOpened();
    EXPECT_TRUE(w.DatabaseList().empty());
    const QStringList texts = t.progress.statusTexts();
    EXPECT_TRUE(texts.last().endsWith(" - 20517")) << texts.last().toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains("0517E")) << text.toStdString();
}

TEST_F(ReadLoggerMainTest, NoAnswerShowsTheConnectionAdvice)
{
    TfrmQVMain& w = start(1);
    sim().faults.silent = true;
    w.LoadfromVarilog1->trigger();
    EXPECT_EQ(asked, QStringList{"TfrmCommsError"});
    expectNothingOpened();
}

// A port this user may not open is told once: the connection-error window names the port and the
// remedy for its device alone, instead of the hardware causes, and no message comes before it.
TEST_F(ReadLoggerMainTest, AForbiddenPortNamesThePortAndTheRemedy)
{
    TfrmQVMain& w = start(1);
    line->openResult = ISerialBackend::OpenResult::Forbidden;
    line->deviceGroup = "uucp";
    w.LoadfromVarilog1->trigger();
    EXPECT_TRUE(t.messages.shown().empty()) << t.messages.shown().front().text.toStdString();
    EXPECT_EQ(asked, QStringList{"TfrmCommsError"});
    const QString texts = commsTexts.join('\n');
    EXPECT_TRUE(texts.contains("This is because:")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("You may not use COM Port 3")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("sudo usermod -a -G uucp $USER), then log out and log in again.")) << texts.toStdString();
    EXPECT_FALSE(texts.contains("run out of battery power")) << texts.toStdString();
    expectNothingOpened();

    // Once the port opens, the window is back to its usual causes.
    commsTexts.clear();
    asked.clear();
    line->openResult = ISerialBackend::OpenResult::Ok;
    sim().faults.silent = true;
    w.LoadfromVarilog1->trigger();
    EXPECT_EQ(asked, QStringList{"TfrmCommsError"});
    EXPECT_TRUE(commsTexts.join('\n').contains("run out of battery power"));
    EXPECT_FALSE(commsTexts.join('\n').contains("You may not use"));
    expectNothingOpened();
}

TEST_F(ReadLoggerMainTest, ReadAt9600RunsTheReadWithThe9600BaudCommands)
{
    TfrmQVMain& w = start(1);
    sim().firmware = "582-R_r";
    w.ReadLogger9600->trigger();
    EXPECT_EQ(w.FirmwareText, "582-R_r");
    EXPECT_TRUE(w.FirmwareReplyOK);
    ASSERT_EQ(children().size(), 1);
    EXPECT_TRUE(sim().commands.contains("9"));
    EXPECT_FALSE(sim().commands.contains("4"));
    expectIdle();

    sim().firmware = "VARILOG FW V4.12";
    t.messages.expect("Firmware Version could not be read.");
    w.ReadLogger9600->trigger();
    EXPECT_FALSE(w.FirmwareReplyOK);
    EXPECT_EQ(children().size(), 1);
    expectIdle();
}

// Read Logger at 9600bps opens the port itself to ask for the firmware: a port this user may not
// open is told there too, once, by the connection-error window with the remedy, not as a firmware
// that could not be read.
TEST_F(ReadLoggerMainTest, ReadAt9600OnAForbiddenPortNamesThePortAndTheRemedy)
{
    TfrmQVMain& w = start(1);
    sim().firmware = "582-R_r";
    line->openResult = ISerialBackend::OpenResult::Forbidden;
    line->deviceGroup = "uucp";
    w.ReadLogger9600->trigger();
    EXPECT_TRUE(t.messages.shown().empty()) << t.messages.shown().front().text.toStdString();
    EXPECT_EQ(asked, QStringList{"TfrmCommsError"});
    const QString texts = commsTexts.join('\n');
    EXPECT_TRUE(texts.contains("You may not use COM Port 3")) << texts.toStdString();
    EXPECT_TRUE(texts.contains("sudo usermod -a -G uucp $USER")) << texts.toStdString();
    EXPECT_FALSE(w.FirmwareReplyOK);
    EXPECT_FALSE(sim().commands.contains("9"));
    expectNothingOpened();
}

TEST_F(ReadLoggerMainTest, TheRealProgressWindowLeavesTheMainWindowEnabledOnEveryWayOut)
{
    TfrmQVMain& w = start(1);
    // As at start-up: the progress window turns the main window's controls off while it shows and
    // leaves giving them back to the command that showed it.
    TStatusForm status;
    QObject::connect(&status, &TStatusForm::visibilityChanged, &w, &TfrmQVMain::ProgressVisibilityChanged);
    t.context.progress = &status;
    sim().firmware = "VARILOG FW V4.12";
    t.messages.expect("Firmware Version could not be read.");
    w.ReadLogger9600->trigger();
    EXPECT_TRUE(w.CommandsEnabled());
    sim().firmware = "582-R_p";
    t.messages.expect("This Logger does not have the required firmware version");
    w.ReadLogger9600->trigger();
    EXPECT_TRUE(w.CommandsEnabled());
    sim().firmware = "582-R_r";
    w.ReadLogger9600->trigger();
    EXPECT_EQ(children().size(), 1);
    expectIdle();
    w.LoadfromVarilog1->trigger();
    EXPECT_EQ(children().size(), 2);
    expectIdle();
    EXPECT_FALSE(status.isVisible());
    t.context.progress = &t.progress;
}

// A database this user may read but not replace (the lock ours): the logger's "In" record cannot
// be stored, which the message says, and the read goes on to its recording window; the database
// stays as its file is.
TEST_F(ReadLoggerMainTest, ARefusedDatabaseRecordIsToldAndTheRecordingStillOpens)
{
    TfrmQVMain& w = start(1);
    TStatusForm status;
    QObject::connect(&status, &TStatusForm::visibilityChanged, &w, &TfrmQVMain::ProgressVisibilityChanged);
    t.context.progress = &status;
    const QByteArray before = readBytes(t.context.DBLocation);
    const int records = static_cast<int>(w.DatabaseList().size());
    {
        ReadOnlyForSaver readOnly(t.context.DBLocation, t.root.path());
        ASSERT_TRUE(readOnly.refused());
        t.messages.expect("The file " + t.context.DBLocation + " is read only for this user.");
        w.LoadfromVarilog1->trigger();
        ASSERT_FALSE(t.messages.shown().empty());
        EXPECT_TRUE(t.messages.shown()[0].text.endsWith("The change was not stored in the database."));
        EXPECT_EQ(children().size(), 1);
        expectIdle();
        EXPECT_FALSE(status.isVisible());
    }
    EXPECT_EQ(static_cast<int>(w.DatabaseList().size()), records);
    EXPECT_EQ(readBytes(t.context.DBLocation), before);
    t.context.progress = &t.progress;
    t.messages.expect("This data was read from a Logger, but was not saved.", MsgResult::No);
    EXPECT_TRUE(children()[0]->CloseQuery());
}

TEST_F(ReadLoggerMainTest, TheMainWindowStaysOpenWhileALoggerIsRead)
{
    TfrmQVMain& w = start(1);
    // The window manager's close button still works on a disabled window: press it mid-download.
    bool tried = false;
    bool closed = true;
    auto deliver = sim().sink;
    sim().sink = [&, deliver](const QByteArray& bytes, int baud, int lineError) {
        deliver(bytes, baud, lineError);
        if (!tried && baud != 9600) {
            tried = true;
            t.clock.schedule(1, [&] { closed = w.close(); });
        }
    };
    w.LoadfromVarilog1->trigger();
    EXPECT_TRUE(tried);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(children().size(), 1);
    expectIdle();
}

TEST_F(ReadLoggerMainTest, UnsolicitedInputIsDiscarded)
{
    TfrmQVMain& w = start(1);
    ASSERT_EQ(w.ApdComPort1->open(), TComPort::OpenResult::Ok);
    sim().sendUnsolicited(QByteArray(5000, 'x'));
    for (int i = 0; i < 2000; ++i)
        t.clock.processEvents();
    EXPECT_EQ(w.ApdComPort1->charsAvailable(), 0);
}

} // namespace
