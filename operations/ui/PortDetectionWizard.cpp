/*
 * Finds the COM port a logger is connected to, by way of a stack of pages that the scans switch
 * between. Showing the dialog starts a timer that runs PortScan; this sorts the ports into free,
 * busy and refused, and either shows an explanation page or fills the table and starts the timer
 * for LoggerScan. LoggerScan probes the table's ports in turn and ends on the found or the
 * not-found page. Both scans share TestComPort, and the remedies PortScan collects are kept for
 * LoggerScan's page. Page texts are set before the page is switched, because the switch sizes the
 * window to them.
 */
#include "operations/ui/PortDetectionWizard.h"

#include "common/PortPermission.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "common/WaitCursor.h"
#include "common/ui/GrowToText.h"
#include "common/ui/ScreenFit.h"
#include "common/ui/TranslateWidgets.h"
#include "operations/ui/CauseRows.h"
#include "operations/PortTools.h"
#include "platform/serial/ComPort.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These constants are used on more than one page or row. They hold the source text, and
// Translate() is applied where a row is built.
const char* const kUsbDrivers = TEXT_NOOP(
    "For USB Loggers, the Virtual COM Port drivers have not been correctly installed.  Please contact your IT "
    "Manager for advice.");
const char* const kNotInstalled =
    TEXT_NOOP("Your COM Port is not correctly installed.  Please contact your IT Manager for advice.");
const char* const kSyncSoftware = TEXT_NOOP(
    "You have Mobile Phone or PDA synchronisation software such as TrueSync, ActiveSync or HotSync.  This must be "
    "shut down before attempting to use the COM Port.");
const char* const kConvertorParagraph = TEXT_NOOP(
    "IMPORTANT: many USB->RS-232 Convertors do not correctly implement the RS-232 standard.  Please contact Support "
    "to purchase an approved Convertor.");

QPlainTextEdit* readOnlyList(QWidget* parent, const char* name)
{
    auto* list = new QPlainTextEdit(parent);
    list->setObjectName(QLatin1String(name));
    list->setReadOnly(true);
    // The cap makes a long list of ports scroll inside its box instead of pushing the buttons down
    // the page.
    list->setMaximumHeight(110);
    return list;
}

// The remedies of the refused ports, one paragraph a port, in a scroll area as tall as their text
// at the width it is given: a few ports show whole and without a scroll bar, while fitToPage caps
// the height of a long list so that the rest of the page and its buttons stay on the screen.
class RemedyScroll final : public QScrollArea {
public:
    // The scroll area takes over the label as its widget, whatever parent it was created with.
    // Being resizable with no horizontal bar, it forces the label to the viewport's width, so the
    // text wraps and can only overflow downwards.
    RemedyScroll(QLabel* text, QWidget* parent, const char* name) : QScrollArea(parent)
    {
        setObjectName(QLatin1String(name));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(text);
    }
    bool hasHeightForWidth() const override { return true; }
    // The frame takes width from the text and adds height to the result: with a frame of 1 pixel,
    // a width of 500 asks the label for its height at 498 and adds 2. The label has to be set
    // already, since widget() is used unchecked.
    int heightForWidth(int width) const override
    {
        const int frame = 2 * frameWidth();
        return widget()->heightForWidth(width - frame) + frame;
    }
};

// A capped list keeps at least a few lines in sight, however short the screen.
constexpr int kLeastRemedyHeight = 120;

// Height the layout needs at this width, margins included. Wrapped text gets taller as it gets
// narrower, so the plain size hint is used only when nothing in the layout depends on the width.
int heightFor(QLayout* layout, int width)
{
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

} // namespace

TfrmAutomaticCOMPortDetection::TfrmAutomaticCOMPortDetection(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutomaticCOMPortDetection"));
    setWindowTitle(UI_TEXT("Automatic COM Port Detection Wizard"));
    resize(620, 520);
    // One port object serves both the port scan and the logger probes. It is a child of the
    // dialog, and done() and the destructor close it, so no port stays held once the wizard is
    // left.
    TestComPort = new TComPort(this);
    TestComPort->setBaud(9600);
    TestComPort->setInSize(8192);
    TestComPort->setDtr(false);
    TestComPort->setRts(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(UI_TEXT("Automatic COM Port Detection Wizard"), this, true));
    layout->addWidget(WrappedLabel(UI_TEXT("Automatically detect which COM Port your Logger is connected to"), this));
    pgcPages = new QStackedWidget(this);
    layout->addWidget(pgcPages, 1);
    // Each page's explanations, longer in most languages than in English, are shown whole.
    connect(pgcPages, &QStackedWidget::currentChanged, this, [this] {
        // Adding the first page already makes it current and emits this signal, long before the
        // window is complete. Until the dialog is visible the fitting is left to showEvent.
        if (isVisible())
            fitToPage();
    });

    // Creates a page, stores it in the member passed by reference and returns its layout. The
    // member is set only by this call, so it has to come before the lines that use the page as a
    // parent.
    const auto page = [this](QWidget*& member, const char* name) {
        member = new QWidget(pgcPages);
        member->setObjectName(QLatin1String(name));
        pgcPages->addWidget(member);
        auto* pageLayout = new QVBoxLayout(member);
        return pageLayout;
    };
    // Adds the row that ends a page: Cancel, and a rescan button if action is given. That button
    // also joins group, which the scans use to disable and enable it, so group may be null only
    // when action is. The stretch keeps the row at the bottom of the page.
    const auto buttonRow = [this](QVBoxLayout* pageLayout, QWidget* owner, const char* action,
                                  QList<QPushButton*>* group) {
        auto* row = new QHBoxLayout();
        row->addStretch(1);
        auto* cancel = new QPushButton(UI_TEXT("Cancel"), owner);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        row->addWidget(cancel);
        if (action) {
            auto* rescan = new QPushButton(QLatin1String(action), owner);
            group->append(rescan);
            row->addWidget(rescan);
        }
        pageLayout->addStretch(1);
        pageLayout->addLayout(row);
    };

    QVBoxLayout* l = page(tabDetectAvailableCOMPorts, "tabDetectAvailableCOMPorts");
    l->addWidget(WrappedLabel(UI_TEXT("PROGRAM_NAME is now automatically detecting which COM Ports are available on "
                                        "your PC."), tabDetectAvailableCOMPorts));
    l->addWidget(WrappedLabel(UI_TEXT("Please note that if a COM Port is already being used by another device such as "
                                        "a Mobile Phone or PDA, or synchronisation software such as ActiveSync, "
                                        "HotSync or TrueSync, it will not be available."),
                         tabDetectAvailableCOMPorts));
    l->addWidget(WrappedLabel(UI_TEXT("Checking COM Ports..."), tabDetectAvailableCOMPorts));
    pbCOMPorts = new QProgressBar(tabDetectAvailableCOMPorts);
    // The scan's callback writes its number straight into the bar, which ignores values above 99.
    pbCOMPorts->setRange(0, 99);
    l->addWidget(pbCOMPorts);
    l->addWidget(WrappedLabel(UI_TEXT("Results"), tabDetectAvailableCOMPorts));
    memCOMPortsFound = readOnlyList(tabDetectAvailableCOMPorts, "memCOMPortsFound");
    l->addWidget(memCOMPortsFound);
    buttonRow(l, tabDetectAvailableCOMPorts, TEXT_NOOP("Rescan COM Ports"), &m_rescanPorts);

    l = page(tabCheckCOMPorts, "tabCheckCOMPorts");
    l->addWidget(WrappedLabel(UI_TEXT("PROGRAM_NAME is now automatically checking your COM Ports for connected "
                                        "Loggers."), tabCheckCOMPorts));
    // The table starts without rows: PortScan adds one for each free port, with the port in column
    // 0 and its probe status in column 1. LoggerScan relies on both cells being there.
    sgrdVarilogScan = new QTableWidget(0, 2, tabCheckCOMPorts);
    sgrdVarilogScan->setObjectName(QStringLiteral("sgrdVarilogScan"));
    sgrdVarilogScan->verticalHeader()->hide();
    sgrdVarilogScan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrdVarilogScan->setColumnWidth(0, 160);
    sgrdVarilogScan->setColumnWidth(1, 275);
    l->addWidget(sgrdVarilogScan, 1);
    buttonRow(l, tabCheckCOMPorts, TEXT_NOOP("Rescan for Loggers"), &m_rescanLoggers);

    l = page(tabCOMPortsAllBusy, "tabCOMPortsAllBusy");
    l->addWidget(WrappedLabel(UI_TEXT("COM Ports have been found, but are already in use by another device or "
                                        "application"), tabCOMPortsAllBusy, true));
    l->addWidget(WrappedLabel(UI_TEXT("The following COM Port(s) were found on your PC, however they are currently "
                                        "unavailable due to being used by another device or application."),
                         tabCOMPortsAllBusy));
    memBusyCOMPortsFound = readOnlyList(tabCOMPortsAllBusy, "memBusyCOMPortsFound");
    l->addWidget(memBusyCOMPortsFound);
    l->addWidget(WrappedLabel(UI_TEXT("This means that while COM Ports are available on your PC, they are already in "
                                        "use by something else.  This may be because:"), tabCOMPortsAllBusy));
    for (const char* cause : {kSyncSoftware,
                              TEXT_NOOP("Another application which uses the COM Port has not correctly closed it, stopping "
                              "other programs from using it.  Please restart your PC and try again."),
                              kNotInstalled, kUsbDrivers})
        l->addWidget(CauseRow(Translate(cause), tabCOMPortsAllBusy));
    buttonRow(l, tabCOMPortsAllBusy, TEXT_NOOP("Rescan COM Ports"), &m_rescanPorts);

    l = page(tabNoComPortsFound, "tabNoComPortsFound");
    l->addWidget(WrappedLabel(UI_TEXT("No COM Ports have been found"), tabNoComPortsFound, true));
    l->addWidget(WrappedLabel(UI_TEXT("No COM Ports have been found on your PC.  A working COM Port is required "
                                        "before you can use PROGRAM_NAME with Loggers."), tabNoComPortsFound));
    l->addWidget(WrappedLabel(UI_TEXT("This may be because:"), tabNoComPortsFound));
    // The two parts are translated separately and joined afterwards, so the paragraph about
    // convertors, which the next row repeats, needs only one translation.
    l->addWidget(CauseRow(Translate("You have no COM Port on your PC.  We recommend the use of an USB->RS-232 "
                                    "Convertor to add a COM Port to your PC.")
                              + QStringLiteral("  \n\n") + Translate(kConvertorParagraph),
                          tabNoComPortsFound));
    l->addWidget(CauseRow(Translate(kNotInstalled) + QStringLiteral("\n\n") + Translate(kConvertorParagraph),
                          tabNoComPortsFound));
    l->addWidget(CauseRow(Translate(kUsbDrivers), tabNoComPortsFound));
    buttonRow(l, tabNoComPortsFound, TEXT_NOOP("Rescan COM Ports"), &m_rescanPorts);

    l = page(tabNoPermission, "tabNoPermission");
    l->addWidget(WrappedLabel(UI_TEXT("COM Ports have been found, but you have no permission to use them"),
                              tabNoPermission, true));
    l->addWidget(WrappedLabel(UI_TEXT("The following COM Port(s) were found on your PC, however your user may not "
                                        "open them."),
                              tabNoPermission));
    memForbiddenCOMPortsFound = readOnlyList(tabNoPermission, "memForbiddenCOMPortsFound");
    l->addWidget(memForbiddenCOMPortsFound);
    // Filled in with each refused port's own remedy; until then both kinds of remedy, so that the
    // page is laid out for the longest it shows.
    lblPermissionRemedy = WrappedLabel(PortPermission::RemedyText(QStringLiteral("dialout"), 20, 0660, -1)
                                           + QStringLiteral("\n\n")
                                           + PortPermission::RemedyText(QStringLiteral("root"), 0, 0600, -1),
                                       tabNoPermission);
    lblPermissionRemedy->setObjectName(QStringLiteral("lblPermissionRemedy"));
    // From here on the label belongs to the scroll area, and only the scroll area is added to the
    // page. PortScan changes the text through lblPermissionRemedy; fitToPage limits the height
    // through the scroll area.
    scrPermissionRemedy = new RemedyScroll(lblPermissionRemedy, tabNoPermission, "scrPermissionRemedy");
    l->addWidget(scrPermissionRemedy);
    buttonRow(l, tabNoPermission, TEXT_NOOP("Rescan COM Ports"), &m_rescanPorts);

    l = page(tabNoLoggerFound, "tabNoLoggerFound");
    l->addWidget(WrappedLabel(UI_TEXT("No Loggers detected on your COM Ports"), tabNoLoggerFound, true));
    l->addWidget(WrappedLabel(UI_TEXT("No Loggers could be detected on any of the COM Port(s) found in your PC."),
                         tabNoLoggerFound));
    lblRefusedPortsIntro = WrappedLabel(UI_TEXT("The following COM Port(s) were found, but your user may not open "
                                                "them, so they could not be checked for a Logger:"),
                                        tabNoLoggerFound, true);
    lblRefusedPortsIntro->setObjectName(QStringLiteral("lblRefusedPortsIntro"));
    // The heading and the remedies stay hidden, and take no room in the layout, unless LoggerScan
    // ends without a logger while some ports were refused.
    lblRefusedPortsIntro->hide();
    l->addWidget(lblRefusedPortsIntro);
    lblRefusedPortsRemedy = WrappedLabel(QString(), tabNoLoggerFound);
    lblRefusedPortsRemedy->setObjectName(QStringLiteral("lblRefusedPortsRemedy"));
    scrRefusedPortsRemedy = new RemedyScroll(lblRefusedPortsRemedy, tabNoLoggerFound, "scrRefusedPortsRemedy");
    // Label and scroll area are each hidden explicitly, so both have to be shown again: showing
    // the scroll area alone would leave it empty.
    lblRefusedPortsRemedy->hide();
    scrRefusedPortsRemedy->hide();
    l->addWidget(scrRefusedPortsRemedy);
    l->addWidget(WrappedLabel(UI_TEXT("This may be because:"), tabNoLoggerFound));
    for (const char* cause :
         {TEXT_NOOP("You have not connected a Logger to the COM Port on your PC.  Please ensure the Logger is connected to your "
          "PC and all connections are firmly seated."),
          TEXT_NOOP("Your Logger has run out of battery power.  Please replace the batteries in your Logger."),
          kSyncSoftware,
          TEXT_NOOP("Another program which uses the COM Port has not correctly closed it, stopping other programs from using "
          "it.  Please restart your PC and try again."),
          kNotInstalled,
          TEXT_NOOP("If using an USB->RS-232 Convertor, it is not compatible with the Logger.  Many USB->RS-232 Convertors are "
          "faulty and do not correctly implement the RS-232 standard and as such will not work with the Logger.  "
          "Please contact Support to purchase an approved Convertor."),
          TEXT_NOOP("You are using a Laptop with a RS-232 port that does not meet the RS-232 standard correctly.   A common "
          "problem can be laptops which output a port voltage of 3.3V, which is non-standard and too low for the "
          "Logger to function.  Please contact Support for advice."),
          TEXT_NOOP("You are using a Laptop with an USB port that does not meet the USB standard correctly.   A common problem "
          "can be laptops which output an USB port voltage of 3.3V, which is non-standard and too low for USB Loggers "
          "or the USB->RS-232 converter to function properly with the Logger.  \n\nPlease obtain and use an "
          "externally Powered USB Hub, which may resolve your problem.")})
        l->addWidget(CauseRow(Translate(cause), tabNoLoggerFound));
    buttonRow(l, tabNoLoggerFound, TEXT_NOOP("Rescan for Loggers"), &m_rescanLoggers);

    l = page(tabLoggerFound, "tabLoggerFound");
    l->addWidget(WrappedLabel(UI_TEXT("Logger Detected!"), tabLoggerFound, true));
    l->addWidget(WrappedLabel(UI_TEXT("Your Logger has been successfully detected on:"), tabLoggerFound));
    lblFoundPort = WrappedLabel(QString(), tabLoggerFound, true);
    lblFoundPort->setObjectName(QStringLiteral("lblFoundPort"));
    l->addWidget(lblFoundPort);
    l->addWidget(WrappedLabel(UI_TEXT("You can now continue to use PROGRAM_NAME.  Please note that if you disconnect "
                                        "and reconnect a USB->RS-232 Adaptor, you may have to run this wizard again."),
                         tabLoggerFound));
    l->addWidget(WrappedLabel(UI_TEXT("Please click Finish to continue using PROGRAM_NAME."), tabLoggerFound));
    auto* finishRow = new QHBoxLayout();
    finishRow->addStretch(1);
    auto* finish = new QPushButton(UI_TEXT("Finish"), tabLoggerFound);
    finish->setObjectName(QStringLiteral("btnFinish"));
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    finishRow->addWidget(finish);
    l->addStretch(1);
    l->addLayout(finishRow);

    // Connected only now because buttonRow fills both lists while the pages are built. Four pages
    // offer a new port scan and two a new logger scan.
    for (QPushButton* b : std::as_const(m_rescanPorts))
        connect(b, &QPushButton::clicked, this, &TfrmAutomaticCOMPortDetection::PortScan);
    for (QPushButton* b : std::as_const(m_rescanLoggers))
        connect(b, &QPushButton::clicked, this, &TfrmAutomaticCOMPortDetection::LoggerScan);

    // Both timers fire once, a second after they are started. The scan then runs from the event
    // loop, which lets the page that announces it be drawn first; a direct call from showEvent
    // would block before the window had appeared.
    tmrInitialScan = new QTimer(this);
    tmrInitialScan->setSingleShot(true);
    tmrInitialScan->setInterval(1000);
    connect(tmrInitialScan, &QTimer::timeout, this, &TfrmAutomaticCOMPortDetection::PortScan);
    tmrVarilogScan = new QTimer(this);
    tmrVarilogScan->setSingleShot(true);
    tmrVarilogScan->setInterval(1000);
    connect(tmrVarilogScan, &QTimer::timeout, this, &TfrmAutomaticCOMPortDetection::LoggerScan);

    TranslateComponentTree(this);
}

TfrmAutomaticCOMPortDetection::~TfrmAutomaticCOMPortDetection()
{
    // Covers a dialog that is deleted without passing through done(). The port object is still
    // alive here, as children are deleted later by the base class.
    TestComPort->close();
}

void TfrmAutomaticCOMPortDetection::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    pgcPages->setCurrentWidget(tabDetectAvailableCOMPorts);
    // If the first page is already current, as on the first showing, setCurrentWidget emits no
    // signal, so the fitting has to be called here as well.
    fitToPage();
    tmrInitialScan->start();
}

// Sizes the window to the current page in three stages: let it grow with all lists at full height,
// shorten the lists if the screen is too low, then move the window. It runs at each page change,
// so it first undoes the limits an earlier run set.
void TfrmAutomaticCOMPortDetection::fitToPage()
{
    // A window that grows keeps its top-left corner, which would take it off its centre and past
    // the screen's right and bottom edges: it grows about its centre instead (where it was
    // placed, centred, or where the user moved it) and is then kept inside the screen.
    const QPoint centre = geometry().center();
    const QSize before = size();
    // The window first grows (wider, then taller) as if the page's lists of remedies were whole;
    // what the screen then still lacks in height, a list gives up and scrolls.
    const QList<RemedyScroll*> lists = pgcPages->currentWidget()->findChildren<RemedyScroll*>();
    // Limit, frame and margins may be left from a run with a longer text or less room; with them
    // still in place the list would measure too small and never grow back.
    for (RemedyScroll* list : lists) {
        list->setMaximumHeight(QWIDGETSIZE_MAX);
        list->setFrameShape(QFrame::NoFrame);
        list->widget()->setContentsMargins(0, 0, 0, 0);
        list->verticalScrollBar()->setValue(0);
        relayout(list);
    }
    GrowToText(this);
    const int room = ScreenFit::room(*this).height();
    for (RemedyScroll* list : lists) {
        // A hidden list takes no space and a page that fits needs no limit; both keep the
        // frameless look at full height.
        if (list->isHidden() || heightFor(layout(), width()) <= room)
            continue;
        // A frame tells the list that scrolls from the texts around it.
        list->setFrameShape(QFrame::StyledPanel);
        list->widget()->setContentsMargins(4, 2, 4, 2);
        // With the list squeezed to nothing, the layout's height is what the rest of the page
        // needs. The relayout must follow, or the next measurement would still include the list.
        list->setMaximumHeight(0);
        relayout(list);
        // The list gets what the rest leaves over. With room for 700 and 500 needed by the rest,
        // it may be 200 high; with 650 needed only 50 would be left, so the minimum of 120 applies
        // and the page asks for 770.
        list->setMaximumHeight(std::max(kLeastRemedyHeight, room - heightFor(layout(), width())));
        relayout(list);
        // The window becomes as high as its layout asks, does not shrink below its present height,
        // and stops at the room on the screen: in the case of 770 above it ends at 700.
        resize(width(), std::min(room, std::max(height(), heightFor(layout(), width()))));
    }
    // The new size is centred on the old middle, and the shift between the two inner rectangles is
    // added to pos(), because move() counts from the window frame while geometry() leaves the
    // frame out. A window that grows from 520 to 620 in height moves up by 50.
    if (size() != before) {
        QRect grown(QPoint(0, 0), size());
        grown.moveCenter(centre);
        move(pos() + (grown.topLeft() - geometry().topLeft()));
    }
    // Comes last because the move above looks only at the old centre and may put an edge off the
    // screen.
    ScreenFit::fit(*this);
}

// Makes a changed size limit count at once. The walk goes from the changed widget up to this
// dialog, so the widget has to lie inside it.
void TfrmAutomaticCOMPortDetection::relayout(QWidget* changed)
{
    // A size limit reaches the window's layout through each level around it; the heights the
    // layouts keep from before are dropped on the way.
    for (QWidget* w = changed; w && w != this; w = w->parentWidget()) {
        if (QLayout* own = w->layout())
            own->invalidate();
        w->updateGeometry();
    }
    layout()->invalidate();
    // Without this the new layout would wait for the event loop, and the measurements that follow
    // each call in fitToPage would use old heights.
    layout()->activate();
}

void TfrmAutomaticCOMPortDetection::done(int result)
{
    // A timer still pending would otherwise start a scan after the window has gone. Cancel, Finish
    // and the window frame all come through here.
    tmrInitialScan->stop();
    tmrVarilogScan->stop();
    TestComPort->close();
    QDialog::done(result);
}

// Looks for ports and picks the next page from what it finds. It runs from the initial timer and
// from the buttons in m_rescanPorts, so it first returns to the detection page and clears the
// earlier results.
void TfrmAutomaticCOMPortDetection::PortScan()
{
    pgcPages->setCurrentWidget(tabDetectAvailableCOMPorts);
    WaitCursor cursor;
    // The processEvents() calls below deliver clicks while the scan is still in progress; a rescan
    // button left enabled could start a second scan inside this one.
    for (QPushButton* b : std::as_const(m_rescanPorts))
        b->setEnabled(false);
    memCOMPortsFound->clear();
    pbCOMPorts->setValue(0);
    const PortTools::PortScan scan = PortTools::ScanComPorts(*TestComPort, [this](int n) { pbCOMPorts->setValue(n); });
    memCOMPortsFound->setPlainText(scan.lines.join(QLatin1Char('\n')));
    // Draws the finished list, then leaves it in sight for a moment before another page takes its
    // place.
    QApplication::processEvents();
    Delay(1000);
    QApplication::processEvents();
    m_freePorts = scan.freePorts;
    // Kept beyond this call: when there are free ports too, LoggerScan shows these remedies if
    // none of those has a logger.
    m_refusedRemedies = PortTools::RefusedPortRemedies(scan.refusedPorts);
    // Free ports decide first, then refused ones, then busy ones. No free, one refused and two
    // busy ports lead to the permission page; two busy ports alone lead to the busy page; one free
    // port among several refused ones goes on to the logger scan; no ports at all lead to the last
    // branch.
    if (!scan.refusedPorts.isEmpty() && scan.freePorts.isEmpty()) {
        memForbiddenCOMPortsFound->setPlainText(memCOMPortsFound->toPlainText());
        // Set before the page is switched, since the switch measures this text to size the window
        // and the list.
        lblPermissionRemedy->setText(m_refusedRemedies.join(QStringLiteral("\n\n")));
        pgcPages->setCurrentWidget(tabNoPermission);
    } else if (scan.busyPorts > 0 && scan.freePorts.isEmpty()) {
        memBusyCOMPortsFound->setPlainText(memCOMPortsFound->toPlainText());
        pgcPages->setCurrentWidget(tabCOMPortsAllBusy);
    } else if (!scan.freePorts.isEmpty()) {
        pgcPages->setCurrentWidget(tabCheckCOMPorts);
        sgrdVarilogScan->setHorizontalHeaderLabels({Translate("COM Port"), Translate("Status")});
        sgrdVarilogScan->setRowCount(int(scan.freePorts.size()));
        for (int row = 0; row < scan.freePorts.size(); ++row) {
            auto* number = new QTableWidgetItem(PortTools::PortDisplayName(scan.freePorts.at(row)));
            // The port number travels with the cell as data; the displayed name is for the user
            // only and is never parsed back.
            number->setData(Qt::UserRole, scan.freePorts.at(row));
            // The table owns its items and deletes the ones a new scan replaces, while setRowCount
            // has already dropped surplus rows.
            sgrdVarilogScan->setItem(row, 0, number);
            sgrdVarilogScan->setItem(row, 1, new QTableWidgetItem());
        }
        tmrVarilogScan->start();
    } else {
        pgcPages->setCurrentWidget(tabNoComPortsFound);
    }
    for (QPushButton* b : std::as_const(m_rescanPorts))
        b->setEnabled(true);
}

// Probes the ports in the table, from the top, until one answers as a logger. It works on the rows
// the last PortScan left, so a port plugged in since then is seen only after a new port scan.
void TfrmAutomaticCOMPortDetection::LoggerScan()
{
    pgcPages->setCurrentWidget(tabCheckCOMPorts);
    WaitCursor cursor;
    for (QPushButton* b : std::as_const(m_rescanLoggers))
        b->setEnabled(false);
    // Statuses of the previous run are cleared first, so rows that are not reached this time stay
    // blank instead of showing an old result.
    for (int row = 0; row < sgrdVarilogScan->rowCount(); ++row)
        sgrdVarilogScan->item(row, 1)->setText(QString());
    // Holds -1 until a probe succeeds and also ends the loop: if the second of four ports has the
    // logger, the last two are not opened.
    int found = -1;
    for (int row = 0; row < sgrdVarilogScan->rowCount() && found < 0; ++row) {
        QTableWidgetItem* status = sgrdVarilogScan->item(row, 1);
        status->setText(Translate("Checking..."));
        // The loop does not return to the event loop between ports, so "Checking..." is painted at
        // once; otherwise it could be overwritten by the result unseen.
        sgrdVarilogScan->repaint();
        bool isNumber = false;
        const int n = sgrdVarilogScan->item(row, 0)->data(Qt::UserRole).toInt(&isNumber);
        // A row whose cell holds no number is reported as an open error without the port being
        // touched.
        const PortTools::ProbeResult result =
            isNumber ? PortTools::ProbeForLogger(*TestComPort, n) : PortTools::ProbeResult::OpenError;
        status->setText(PortTools::ProbeText(result));
        if (result == PortTools::ProbeResult::Detected)
            found = n;
    }
    if (found > 0) {
        // Set only on success, so a scan that finds nothing leaves the value as it was.
        FoundPort = found;
        lblFoundPort->setText(Translate("COM Port") + QLatin1Char(' ') + PortTools::PortDisplayName(found));
        pgcPages->setCurrentWidget(tabLoggerFound);
    } else {
        // Text and visibility are settled before the page is switched. With no refused ports all
        // three widgets stay hidden, and the page shows only its general causes.
        lblRefusedPortsRemedy->setText(m_refusedRemedies.join(QStringLiteral("\n\n")));
        lblRefusedPortsIntro->setVisible(!m_refusedRemedies.isEmpty());
        lblRefusedPortsRemedy->setVisible(!m_refusedRemedies.isEmpty());
        scrRefusedPortsRemedy->setVisible(!m_refusedRemedies.isEmpty());
        pgcPages->setCurrentWidget(tabNoLoggerFound);  // grows the window to the texts shown
    }
    for (QPushButton* b : std::as_const(m_rescanLoggers))
        b->setEnabled(true);
}
