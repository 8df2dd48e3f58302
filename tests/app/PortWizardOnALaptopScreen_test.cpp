// The port detection wizard on a small laptop's 1366 x 768 screen, run from the Tools menu of the
// main window as the program builds it: however far its pages grow, it stays whole on the screen
// and centred on the main window. Runs in the test entry that gives the platform that screen.
#include "common/Translation.h"
#include "common/ui/ScreenFit.h"
#include "operations/ui/PortDetectionWizard.h"
#include "platform/serial/ComPort.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/support/SimulatedLine.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <vector>

namespace {

QString rectText(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The window's frame, with room above it for a window manager's title bar (the offscreen
// platform draws a thin frame only).
QRect frameWithTitleBar(const QWidget& window)
{
    QRect frame = window.frameGeometry();
    frame.setTop(std::min(frame.top(), window.geometry().top() - ScreenFit::TitleBar));
    return frame;
}

} // namespace

// The no-logger page with the remedies of many refused ports, each device of its own group (one
// group id without a name), grows taller and wider than the wizard first is, in French more than
// in most languages. At every moment the wizard stays inside the screen, and on that page it is
// centred on the main window as far as the screen allows.
TEST(OnALaptopScreenPortWizard, APageThatGrowsStaysCentredAndInsideTheScreen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    TestContext t;
    WriteQuietStart(t.context.UserDir, t.context.DocsDir, 1);  // French
    for (int n = 1; n <= 99; ++n)
        TComPort::bindDevice(n, QStringLiteral("/nonexistent/quorvane-test-port"));
    std::vector<std::unique_ptr<SimulatedLine>> refused;
    constexpr int kRefused = 8;
    for (int n = 1; n <= kRefused; ++n) {
        refused.push_back(std::make_unique<SimulatedLine>(t.clock, 9, n));
        SimulatedLine& line = *refused.back();
        line.openResult = ISerialBackend::OpenResult::Forbidden;
        line.deviceGroup = n < kRefused ? QStringLiteral("serial%1").arg(n) : QString();
        line.deviceGid = n < kRefused ? 100 + n : 4242;
        line.deviceMode = 0660;
    }
    SimulatedLine free(t.clock, 9, 12);
    free.logger().faults.silent = true;

    ProgramWindows program(t);
    TfrmQVMain& w = program.main();
    const QRect screen = w.screen()->availableGeometry();
    QStringList outside;
    QRect placed;
    QString remedies;
    user::Answers answers;
    answers.on<TfrmAutomaticCOMPortDetection>(
        [&](TfrmAutomaticCOMPortDetection& d) {
            placed = d.geometry();
            remedies = d.lblRefusedPortsRemedy->text();
            for (QPushButton* b : d.tabNoLoggerFound->findChildren<QPushButton*>())
                if (b->text() == Translate("Cancel"))
                    user::click(b);
        },
        [&](TfrmAutomaticCOMPortDetection& d) {
            // Looked at whenever the program lets events run, from its first showing on.
            if (!screen.contains(frameWithTitleBar(d)))
                outside << d.pgcPages->currentWidget()->objectName() + QStringLiteral(": ")
                               + rectText(frameWithTitleBar(d));
            return d.pgcPages->currentWidget() == d.tabNoLoggerFound;
        });
    ASSERT_TRUE(user::use(w.COMPortDetection1));
    EXPECT_TRUE(answers.allAnswered()) << answers.seen.join(" | ").toStdString();
    EXPECT_TRUE(outside.isEmpty()) << outside.join('\n').toStdString();

    ASSERT_FALSE(placed.isEmpty());
    EXPECT_GT(placed.height(), 520) << "the page grew: " << rectText(placed).toStdString();
    // Centred on the main window, then moved only as far as the screen's edges ask.
    QRect centred(QPoint(0, 0), placed.size());
    centred.moveCenter(w.geometry().center());
    const QRect room = screen.marginsRemoved({4, ScreenFit::TitleBar, 4, 4});
    centred.moveLeft(std::max(room.left(), std::min(centred.left(), room.right() - centred.width() + 1)));
    centred.moveTop(std::max(room.top(), std::min(centred.top(), room.bottom() - centred.height() + 1)));
    EXPECT_LE((placed.topLeft() - centred.topLeft()).manhattanLength(), 2)
        << rectText(placed).toStdString() << " where " << rectText(centred).toStdString() << " is centred";

    // Each refused device with its own remedy: a group by its name, never by a bare number.
    EXPECT_EQ(remedies.count("usermod"), kRefused - 1) << remedies.toStdString();
    EXPECT_FALSE(remedies.contains("4242")) << remedies.toStdString();
    for (int n = 1; n <= 99; ++n)
        TComPort::unbind(n);
}
