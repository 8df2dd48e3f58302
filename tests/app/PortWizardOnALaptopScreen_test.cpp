// The port detection wizard on a small laptop's 1366 x 768 screen, run from the Tools menu of the
// main window as the program builds it: however far its pages grow, it stays whole on the screen
// and centred on the main window. Runs in the test entry that gives the platform that screen.
#include "common/Translation.h"
#include "common/ui/ScreenFit.h"
#include "operations/ui/PortDetectionWizard.h"
#include "platform/serial/ComPort.h"

#include "tests/app/QuietStart.h"
#include "tests/app/UserAnswers.h"
#include "tests/support/LabelFit.h"
#include "tests/support/SimulatedLine.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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

// The scroll area whose viewport holds `w`, if any.
QScrollArea* scrollAreaOf(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p->parentWidget()); area && p == area->viewport())
            return area;
    return nullptr;
}

// The part of `w` that its window shows, in the window's coordinates: what lies outside any of the
// widgets around it (a page, a scroll area's viewport) is not drawn.
QRect shownPart(const QWidget* w)
{
    const QWidget* window = w->window();
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    shown &= window->rect();
    return shown;
}

// What the user cannot see of the page shown, nor bring into sight by scrolling: a label whose
// text does not fit it, a label or button cut by the widgets around it (in a scroll area: lying
// past what its scroll bar reaches), and labels drawn over one another.
QStringList unreadable(const TfrmAutomaticCOMPortDetection& d)
{
    QStringList faults;
    const auto name = [](const QWidget* w) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const QString text = label ? label->text() : static_cast<const QAbstractButton*>(w)->text();
        return QLatin1Char('"') + text.left(60) + QStringLiteral("\" ") + rectText(shownPart(w));
    };
    QList<QWidget*> shown;
    for (QWidget* w : d.findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            shown << w;
    for (QWidget* w : shown) {
        if (const auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && !ShownWhole(label))
            faults << QStringLiteral("not whole: ") + name(w);
        const QScrollArea* area = scrollAreaOf(w);
        const QWidget* inside = area ? area->viewport() : w;
        if (shownPart(inside) != QRect(inside->mapTo(&d, QPoint(0, 0)), inside->size()))
            faults << QStringLiteral("cut by the window: ") + name(w);
        if (area) {
            const QRect inContent(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
            const QRect reachable(0, 0, area->viewport()->width(),
                                  area->viewport()->height() + area->verticalScrollBar()->maximum());
            if (!reachable.contains(inContent))
                faults << QStringLiteral("out of reach of its scroll bar: ") + name(w);
        }
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shownPart(shown[i]).intersects(shownPart(shown[j])))
                faults << QStringLiteral("overlap: ") + name(shown[i]) + QStringLiteral(" and ") + name(shown[j]);
    return faults;
}

} // namespace

// The no-logger page with the remedies of the refused ports, each device of its own group (the last
// one a group id without a name), grows taller and wider than the wizard first is, in French more
// than in most languages. At every moment the wizard stays inside the screen, and on that page it
// is centred on the main window as far as the screen allows. A few remedies show whole; many
// scroll, while every other text of the page and its buttons stay whole in sight.
TEST(OnALaptopScreenPortWizard, APageThatGrowsStaysCentredAndInsideTheScreen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    const struct {
        int refused;
        bool scrolls;
    } rows[] = {{1, false}, {2, false}, {8, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.refused);
        TestContext t;
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, 1);  // French
        for (int n = 1; n <= 99; ++n)
            TComPort::bindDevice(n, QStringLiteral("/nonexistent/quorvane-test-port"));
        std::vector<std::unique_ptr<SimulatedLine>> refused;
        for (int n = 1; n <= row.refused; ++n) {
            refused.push_back(std::make_unique<SimulatedLine>(t.clock, 9, n));
            SimulatedLine& line = *refused.back();
            line.openResult = ISerialBackend::OpenResult::Forbidden;
            line.deviceGroup = n < row.refused ? QStringLiteral("serial%1").arg(n) : QString();
            line.deviceGid = n < row.refused ? 100 + n : 4242;
            line.deviceMode = 0660;
        }
        SimulatedLine free(t.clock, 9, 12);
        free.logger().faults.silent = true;

        ProgramWindows program(t);
        TfrmQVMain& w = program.main();
        const QRect screen = w.screen()->availableGeometry();
        QStringList outside;
        QStringList faults;
        bool scrolled = false;
        QRect placed;
        QString remedies;
        user::Answers answers;
        answers.on<TfrmAutomaticCOMPortDetection>(
            [&](TfrmAutomaticCOMPortDetection& d) {
                placed = d.geometry();
                remedies = d.lblRefusedPortsRemedy->text();
                faults = unreadable(d);
                scrolled = d.scrRefusedPortsRemedy->verticalScrollBar()->isVisible();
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
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        EXPECT_EQ(scrolled, row.scrolls);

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
        EXPECT_EQ(remedies.count("usermod"), row.refused - 1) << remedies.toStdString();
        EXPECT_FALSE(remedies.contains("4242")) << remedies.toStdString();
        for (int n = 1; n <= 99; ++n)
            TComPort::unbind(n);
    }
}
