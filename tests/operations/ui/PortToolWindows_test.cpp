// The port detection wizard and the terminal, driven offscreen over simulated loggers: one on a
// real pseudo-terminal bound to a port number, one in-process.
#include "operations/ui/PortDetectionWizard.h"
#include "operations/ui/TerminalWindow.h"

#include "common/Utility.h"
#include "common/Translation.h"
#include "tests/support/LabelFit.h"
#include "tests/support/SimulatedLine.h"
#include "tests/support/TestContext.h"
#include "tools/vlsim/PtyServer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every number but the ones a test binds is a port that does not exist, whatever the machine has.
void bindNothing()
{
    // Bindings are static and so shared by the tests in this process. A test calls this first,
    // then binds or unbinds just the numbers it wants to be found.
    for (int n = 1; n <= 99; ++n)
        TComPort::bindDevice(n, QStringLiteral("/nonexistent/quorvane-test-port"));
}
// Called at the end of each test that used bindNothing(), so that its bindings do not reach the
// next test.
void unbindAll()
{
    for (int n = 1; n <= 99; ++n)
        TComPort::unbind(n);
}

} // namespace

// Two loggers can be reached, on ports 3 and 5. PortScan() lists both, and LoggerScan() must stop
// at the lower number without sending anything to the other.
TEST(PortDetectionWizard, StopsAtTheFirstLoggerAndNamesItsDevice)
{
    TestContext t;
    bindNothing();
    // The pseudo-terminal logger runs on the test context's clock, the same one the in-process
    // line uses.
    VirtualTimeSource time(t.clock);
    SimLogger ptyLogger(time, QByteArray("XT9AB145Z20517E6A79C"));
    PtyServer server(ptyLogger);
    server.setWaitForDelivery(true);
    ASSERT_TRUE(server.open()) << server.errorString().toStdString();
    // The slave path is known only after open() has succeeded. This binding replaces the
    // nonexistent device set for port 3.
    TComPort::bindDevice(3, server.slavePath());
    // Without this the nonexistent device would still stand for port 5 and the simulated line
    // there would not be found.
    TComPort::unbind(5);
    SimulatedLine second(t.clock, QByteArray("XT9AB145Z20518E6A79C"), {}, 5);
    {
        // The inner scope destroys the wizard before the port bindings are removed.
        TfrmAutomaticCOMPortDetection wizard;
        wizard.PortScan();
        ASSERT_EQ(wizard.pgcPages->currentWidget(), wizard.tabCheckCOMPorts);
        EXPECT_TRUE(wizard.memCOMPortsFound->toPlainText().startsWith("COM Port 3 (" + server.slavePath() + ") - Found"))
            << wizard.memCOMPortsFound->toPlainText().toStdString();
        ASSERT_EQ(wizard.sgrdVarilogScan->rowCount(), 2);
        // The test calls LoggerScan() itself, so the timer is stopped to keep it from running the
        // scan a second time.
        wizard.tmrVarilogScan->stop();
        wizard.LoggerScan();
        EXPECT_EQ(wizard.FoundPort, 3);
        EXPECT_EQ(wizard.pgcPages->currentWidget(), wizard.tabLoggerFound);
        EXPECT_EQ(wizard.sgrdVarilogScan->item(0, 1)->text(), "Logger Detected!");
        EXPECT_EQ(wizard.sgrdVarilogScan->item(1, 1)->text(), "");  // port 5 is never probed
        EXPECT_EQ(wizard.lblFoundPort->text(), "COM Port 3 (" + server.slavePath() + ")");
        EXPECT_TRUE(second.logger().commands.isEmpty());  // port 5 was opened, never asked
    }
    unbindAll();
}

// Three ways to end without a logger: no port exists, the one port is in use, and the one port
// opens but nobody answers. Each case gets a new wizard, while the same simulated line is switched
// from one state to the next.
TEST(PortDetectionWizard, PagesForNoPortsAllBusyAndNoLogger)
{
    TestContext t;
    bindNothing();
    {
        TfrmAutomaticCOMPortDetection wizard;
        wizard.PortScan();
        EXPECT_EQ(wizard.pgcPages->currentWidget(), wizard.tabNoComPortsFound);
    }
    TComPort::unbind(2);
    SimulatedLine busy(t.clock, QByteArray("XT9AB145Z20517E6A79C"), {}, 2);
    // The port is there but cannot be opened, which must lead to the busy page and not to the one
    // for a PC without ports.
    busy.openResult = ISerialBackend::OpenResult::InUse;
    {
        TfrmAutomaticCOMPortDetection wizard;
        wizard.PortScan();
        EXPECT_EQ(wizard.pgcPages->currentWidget(), wizard.tabCOMPortsAllBusy);
        EXPECT_EQ(wizard.memBusyCOMPortsFound->toPlainText(), "COM Port 2 - Exists but is used by another Application");
    }
    busy.openResult = ISerialBackend::OpenResult::Ok;
    // The port now opens normally, but the logger does not answer, so the scan runs to its end and
    // FoundPort stays at -1.
    busy.logger().faults.silent = true;
    {
        TfrmAutomaticCOMPortDetection wizard;
        wizard.PortScan();
        wizard.tmrVarilogScan->stop();
        wizard.LoggerScan();
        EXPECT_EQ(wizard.FoundPort, -1);
        EXPECT_EQ(wizard.pgcPages->currentWidget(), wizard.tabNoLoggerFound);
        EXPECT_EQ(wizard.sgrdVarilogScan->item(0, 1)->text(), "Not Found");
        // This wizard is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the label itself was hidden.
        EXPECT_TRUE(wizard.lblRefusedPortsIntro->isHidden()) << "no port was refused";
        EXPECT_TRUE(wizard.lblRefusedPortsRemedy->isHidden());
    }
    unbindAll();
}

// A refused port was never looked at, and may be the very port the logger is on: when no logger
// answers on the free ports, the no-logger page names each refused port with its own remedy. A
// rescan that no longer finds a refused port drops them again.
TEST(PortDetectionWizard, NoLoggerOnTheFreePortsNamesTheRefusedPortsWithTheirRemedies)
{
    TestContext t;
    bindNothing();
    TComPort::unbind(2);
    TComPort::unbind(4);
    TComPort::unbind(6);
    // Port 2 keeps the line's default owner and mode, so its remedy is joining the group. Port 4
    // gets its own values below.
    SimulatedLine logger(t.clock, QByteArray("XT9AB145Z20517E6A79C"), {}, 2);
    logger.openResult = ISerialBackend::OpenResult::Forbidden;  // root:dialout 0660
    SimulatedLine serial(t.clock, QByteArray("XT9AB145Z20518E6A79C"), {}, 4);
    serial.openResult = ISerialBackend::OpenResult::Forbidden;  // root:root 0600
    serial.deviceGroup = "root";
    serial.deviceGid = 0;
    // Mode 0600 has no group bits, so joining the group would not open the device; its remedy
    // therefore must not mention usermod.
    serial.deviceMode = 0600;
    SimulatedLine free(t.clock, QByteArray("XT9AB145Z20519E6A79C"), {}, 6);
    // A silent logger on the only usable port makes the scan finish on the no-logger page, where
    // the refused ports are named.
    free.logger().faults.silent = true;
    {
        TfrmAutomaticCOMPortDetection wizard;
        // The window has to be shown, because isVisible() is true only when the parents are
        // visible too.
        wizard.show();
        // The scans are called by hand here, so the timer must not start one of its own in
        // between.
        wizard.tmrInitialScan->stop();
        wizard.PortScan();
        wizard.tmrVarilogScan->stop();
        ASSERT_EQ(wizard.pgcPages->currentWidget(), wizard.tabCheckCOMPorts);
        wizard.LoggerScan();
        ASSERT_EQ(wizard.pgcPages->currentWidget(), wizard.tabNoLoggerFound);
        EXPECT_TRUE(wizard.lblRefusedPortsIntro->isVisible());
        EXPECT_TRUE(wizard.lblRefusedPortsRemedy->isVisible());
        // The remedies share one label, with a blank line between them, in order of port number.
        const QStringList remedies = wizard.lblRefusedPortsRemedy->text().split("\n\n");
        ASSERT_EQ(remedies.size(), 2) << remedies.join('|').toStdString();
        EXPECT_TRUE(remedies[0].startsWith("COM Port 2: The device belongs to the group \"dialout\"."))
            << remedies[0].toStdString();
        EXPECT_TRUE(remedies[1].startsWith("COM Port 4: The device gives no group access")) << remedies[1].toStdString();
        EXPECT_FALSE(remedies[1].contains("usermod")) << remedies[1].toStdString();

        // For the rescan port 2 opens but stays silent and port 4 is gone, so no port is refused
        // any more. The same wizard is used again to show that the texts of the first scan are
        // cleared.
        logger.openResult = ISerialBackend::OpenResult::Ok;
        logger.logger().faults.silent = true;
        serial.openResult = ISerialBackend::OpenResult::NoSuchPort;
        wizard.PortScan();
        wizard.tmrVarilogScan->stop();
        wizard.LoggerScan();
        ASSERT_EQ(wizard.pgcPages->currentWidget(), wizard.tabNoLoggerFound);
        EXPECT_FALSE(wizard.lblRefusedPortsIntro->isVisible());
        EXPECT_FALSE(wizard.lblRefusedPortsRemedy->isVisible());
    }
    unbindAll();
}

// When every port found is refused, the no-permission page gives each port its own remedy: the
// logger's port its group, a port only root may open (root:root 0600) the administrator's grant,
// never membership of group root.
TEST(PortDetectionWizard, ThePermissionPageGivesEachRefusedPortItsOwnRemedy)
{
    TestContext t;
    bindNothing();
    TComPort::unbind(1);
    TComPort::unbind(5);
    // The root-only port has the lower number here, so it comes first both in the list and among
    // the remedies.
    SimulatedLine serial(t.clock, QByteArray("XT9AB145Z20518E6A79C"), {}, 1);
    serial.openResult = ISerialBackend::OpenResult::Forbidden;
    serial.deviceGroup = "root";
    serial.deviceGid = 0;
    serial.deviceMode = 0600;
    SimulatedLine logger(t.clock, QByteArray("XT9AB145Z20517E6A79C"), {}, 5);
    logger.openResult = ISerialBackend::OpenResult::Forbidden;  // root:dialout 0660
    {
        TfrmAutomaticCOMPortDetection wizard;
        wizard.show();
        wizard.tmrInitialScan->stop();
        wizard.PortScan();
        ASSERT_EQ(wizard.pgcPages->currentWidget(), wizard.tabNoPermission);
        // The list has one line for each port, in order of number, with the same words whatever
        // the reason for the refusal; the reasons differ only in the remedies.
        EXPECT_EQ(wizard.memForbiddenCOMPortsFound->toPlainText(),
                  "COM Port 1 - Exists, but you have no permission to use it\n"
                  "COM Port 5 - Exists, but you have no permission to use it");
        const QString text = wizard.lblPermissionRemedy->text();
        const QStringList remedies = text.split("\n\n");
        ASSERT_EQ(remedies.size(), 2) << text.toStdString();
        EXPECT_TRUE(remedies[0].startsWith("COM Port 1: The device gives no group access")) << text.toStdString();
        EXPECT_TRUE(remedies[1].startsWith("COM Port 5: The device belongs to the group \"dialout\"."))
            << text.toStdString();
        EXPECT_TRUE(remedies[1].contains("usermod -a -G dialout")) << text.toStdString();
        EXPECT_FALSE(text.contains("-G root")) << text.toStdString();
        // Just one remedy may contain the command: port 5 is helped by group membership, port 1 is
        // not.
        EXPECT_EQ(text.count("usermod"), 1) << text.toStdString();
    }
    unbindAll();
}

// Ports this user may not open are listed as there without permission; when no port can be used
// for that reason the wizard ends with the remedy (the group that owns the device), not with the
// advice for a PC without ports.
TEST(PortDetectionWizard, PortsThisUserMayNotOpenEndWithTheRemedy)
{
    TestContext t;
    bindNothing();
    TComPort::unbind(2);
    TComPort::unbind(4);
    SimulatedLine forbidden(t.clock, QByteArray("XT9AB145Z20517E6A79C"), {}, 2);
    forbidden.openResult = ISerialBackend::OpenResult::Forbidden;
    // A group other than dialout shows that the remedy takes the name from the device and does not
    // use a fixed one.
    forbidden.deviceGroup = "uucp";
    SimulatedLine busy(t.clock, QByteArray("XT9AB145Z20518E6A79C"), {}, 4);
    // One port is refused and the other in use, so neither can be scanned. The permission page
    // must win over the all-busy page, and its list still names the busy port.
    busy.openResult = ISerialBackend::OpenResult::InUse;
    const QString forbiddenLine = "COM Port 2 - Exists, but you have no permission to use it";
    {
        TfrmAutomaticCOMPortDetection wizard;
        wizard.PortScan();
        EXPECT_EQ(wizard.pgcPages->currentWidget(), wizard.tabNoPermission);
        EXPECT_EQ(wizard.memForbiddenCOMPortsFound->toPlainText(),
                  forbiddenLine + "\nCOM Port 4 - Exists but is used by another Application");
        const QString remedy = wizard.lblPermissionRemedy->text();
        EXPECT_TRUE(remedy.contains("the group \"uucp\"")) << remedy.toStdString();
        EXPECT_TRUE(remedy.contains("usermod -a -G uucp")) << remedy.toStdString();
        EXPECT_TRUE(remedy.contains("log out and log in again")) << remedy.toStdString();
    }
    // With a port free as well, the scan goes on to it and the list still tells the forbidden one.
    busy.openResult = ISerialBackend::OpenResult::Ok;
    {
        TfrmAutomaticCOMPortDetection wizard;
        wizard.PortScan();
        wizard.tmrVarilogScan->stop();
        EXPECT_EQ(wizard.pgcPages->currentWidget(), wizard.tabCheckCOMPorts);
        EXPECT_TRUE(wizard.memCOMPortsFound->toPlainText().startsWith(forbiddenLine));
        // Only port 4 can be scanned, so the refused port appears in the text but gets no row. The
        // row keeps its port number as user data, apart from the text shown.
        ASSERT_EQ(wizard.sgrdVarilogScan->rowCount(), 1);
        EXPECT_EQ(wizard.sgrdVarilogScan->item(0, 0)->data(Qt::UserRole).toInt(), 4);
    }
    unbindAll();
}

// Turns to each page by hand, without any scan, and collects the labels whose text is not shown
// whole. Gathering them first lets one failure name all the cut texts of a language.
TEST(PortDetectionWizard, EveryPageShowsItsTextsWholeInEveryLanguage)
{
    bindNothing();
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        TestContext t;
        t.context.LanguageCode = language;
        // The language has to be set before the wizard is built, so that the wizard is created
        // with the texts to be measured.
        ASSERT_TRUE(SetDictionaryLanguage(language));
        TfrmAutomaticCOMPortDetection wizard;
        wizard.show();
        wizard.tmrInitialScan->stop();
        QStringList cut;
        for (int page = 0; page < wizard.pgcPages->count(); ++page) {
            wizard.pgcPages->setCurrentIndex(page);
            // Lets pending layout and show events run, so the labels have their final size when
            // they are measured.
            QCoreApplication::processEvents();
            // A stacked widget hides the pages that are not current, so the visibility check
            // limits the search to the current page and whatever lies outside the stack.
            for (const QLabel* label : wizard.findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty() && !ShownWhole(label))
                    cut << wizard.pgcPages->currentWidget()->objectName() + ": " + label->text();
        }
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
    // The dictionary language is not tied to a TestContext object here, so it is put back for the
    // tests that follow.
    SetDictionaryLanguage(Languages::English);
    unbindAll();
}

// The no-logger page with the refused ports' remedies added is still shown whole.
TEST(PortDetectionWizard, TheNoLoggerPageWithRefusedPortsShowsItsTextsWholeInEveryLanguage)
{
    bindNothing();
    // The bindings are changed once for all languages, while the simulated lines on ports 2 and 4
    // are made anew in each pass.
    TComPort::unbind(2);
    TComPort::unbind(4);
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        TestContext t;
        t.context.LanguageCode = language;
        ASSERT_TRUE(SetDictionaryLanguage(language));
        SimulatedLine refused(t.clock, QByteArray("XT9AB145Z20517E6A79C"), {}, 2);
        // One refused port and one silent logger are the least that brings up the no-logger page
        // with a remedy on it.
        refused.openResult = ISerialBackend::OpenResult::Forbidden;
        refused.deviceGroup = "root";
        refused.deviceGid = 0;
        refused.deviceMode = 0600;
        SimulatedLine free(t.clock, QByteArray("XT9AB145Z20519E6A79C"), {}, 4);
        free.logger().faults.silent = true;
        TfrmAutomaticCOMPortDetection wizard;
        wizard.show();
        wizard.tmrInitialScan->stop();
        wizard.PortScan();
        wizard.tmrVarilogScan->stop();
        wizard.LoggerScan();
        ASSERT_EQ(wizard.pgcPages->currentWidget(), wizard.tabNoLoggerFound);
        // Hidden labels are skipped below, so without this check the test would pass even if the
        // remedy were missing.
        ASSERT_TRUE(wizard.lblRefusedPortsRemedy->isVisible());
        // The scan has just changed the page and its texts; the layout must catch up before the
        // labels are measured.
        QCoreApplication::processEvents();
        QStringList cut;
        for (const QLabel* label : wizard.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty() && !ShownWhole(label))
                cut << label->text();
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
    SetDictionaryLanguage(Languages::English);
    unbindAll();
}

// Showing the window opens the port. The typed key goes to the logger as a command, and its
// answer, the unit ID, has to turn up in the same text field.
TEST(RS232Terminal, ShowsWhatTheLoggerAnswersToWhatIsTyped)
{
    TestContext t;
    SimulatedLine line(t.clock, QByteArray("XT9AB145Z20517E6A79C"), {}, 8);
    TComPort port;
    port.setComNumber(8);
    TfrmRS232Debug terminal(port);
    terminal.show();
    ASSERT_TRUE(port.isOpen());
    QTest::keyClicks(terminal.Terminal, QStringLiteral("1"));
    // The answer arrives only after the key has been sent, so time must pass before the text is
    // read.
    Delay(500);
    EXPECT_TRUE(terminal.Terminal->toPlainText().contains("XT9AB145Z20517E6A79C"))
        << terminal.Terminal->toPlainText().toStdString();
    // The logger must have received the typed character once and nothing else, so the terminal
    // adds no commands of its own.
    EXPECT_EQ(line.logger().commands, QByteArrayList({"1"}));
    terminal.accept();
    EXPECT_TRUE(port.isOpen());  // the terminal leaves the main port open
}

TEST(RS232Terminal, APortThisUserMayNotOpenIsNamedWithTheRemedy)
{
    TestContext t;
    SimulatedLine line(t.clock, QByteArray("XT9AB145Z20517E6A79C"), {}, 8);
    line.openResult = ISerialBackend::OpenResult::Forbidden;
    TComPort port;
    port.setComNumber(8);
    TfrmRS232Debug terminal(port);
    // Queued before show(), because opening the port, and with it the message, happens while the
    // window is being shown.
    t.messages.expect("You may not use COM Port 8: your user has no permission to open its device.");
    terminal.show();
    EXPECT_TRUE(t.messages.allAnswered());
    // The line keeps its default group here, so the remedy is group membership, as in the port
    // wizard.
    EXPECT_TRUE(t.messages.last().text.contains("member of that group")) << t.messages.last().text.toStdString();
    // After the refusal the port stays closed, and the terminal can still be ended in the normal
    // way.
    EXPECT_FALSE(port.isOpen());
    terminal.accept();
}
