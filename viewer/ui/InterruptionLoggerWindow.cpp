/*
 * Presents one recording of supply interruptions as an on/off step chart with tables and
 * statistics, and exports and prints them. The constructor builds the pages first and then fills
 * them from Recording, where AnalyseInterruptions must run before ShowStatistics because the
 * statistics are computed from its rows. The chart's time axis and the scroll bar drive each
 * other: the bar counts whole minutes, the axis counts seconds, and m_scrollSync stops a change of
 * one from bouncing back. In the same way m_filling separates text put in by code from text typed
 * by the user. Printing and the duration export work from the results on display, so they follow
 * the Hide Last Event button.
 */
#include "viewer/ui/InterruptionLoggerWindow.h"

#include "common/AppContext.h"
#include "common/DateTexts.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/Services.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "database/DatabaseState.h"
#include "logger/Varilogger.h"
#include "platform/files/SharedFile.h"
#include "reports/InterruptionReports.h"
#include "reports/ui/PrintSelectionDialog.h"
#include "reports/ui/PrintingMessage.h"
#include "viewer/ChartRules.h"
#include "viewer/ChildState.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// The chart's keys are seconds from 1 January 1970 read as wall-clock time, which the date-time
// ticker labels in UTC so that no time-zone shift creeps into the labels.
constexpr double UnixDayZero = 25569.0;
// Day 25570.5 is one and a half days after the zero day, so its key is 1.5 * 86400 = 129600
// seconds.
double keyFromDays(double days)
{
    return (days - UnixDayZero) * 86400.0;
}
// Inverse of keyFromDays: key 129600 gives 1.5 + 25569 = day 25570.5. Code that reads the axis
// range goes through here, because the event times and m_lo and m_hi are in days.
double daysFromKey(double key)
{
    return key / 86400.0 + UnixDayZero;
}

// Starts with no rows; the header list decides the number of columns and the widths are matched to
// them by position. Sorting stays off, which appendRow relies on.
QTableWidget* makeGrid(QWidget* parent, const QStringList& header, const QList<int>& widths)
{
    auto* grid = new QTableWidget(0, static_cast<int>(header.size()), parent);
    grid->setHorizontalHeaderLabels(header);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// The table returns null for a cell that was never given an item, so such a cell reads as empty
// text.
QString cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// The row count before the insertion is the index of the new row: with 3 rows present, the cells
// go into row 3. The table takes ownership of the items. In a table that sorts itself, the row
// could move after the first setItem and the remaining cells would land in another row.
void appendRow(QTableWidget* grid, const QStringList& cells)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        grid->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Object names of the statistics labels. The position is what ties things together: entry i here,
// InterruptionStatisticsCaptions[i] and entry i of the texts in ShowStatistics must mean the same
// figure, so a new or moved entry has to change in all three places.
const char* const StatisticsNames[15] = {
    "lblLoggerSetupDate",          "lblFirstEventDate",
    "lblLastEventDate",            "lblLoggingPeriodLength",
    "lblNoOfInterruptions",        "lblMinDurationOfInterruption",
    "lblAvgDurationOfInterruption", "lblMaxDurationOfInterruption",
    "lblTimeToFirstInterruption",  "lblAvgTimeBetweenInterruptions",
    "lblAvgInterruptionsPerWeek",  "lblAvgInterruptionsPerMonth",
    "lblDaytimeInterruptions",     "lblEveningInterruptions",
    "lblPercentageTimeOn",
};

QLabel* namedLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

TfrmILChild::TfrmILChild(TMainWindowHub* owner, TVarilog* recording) : TRecordingChild(owner, recording)
{
    setObjectName(QStringLiteral("frmILChild"));
    setWindowTitle(T("Logger"));
    // Rejected before any page is built: FillGraph and PreparePrintDialog take the first and last
    // event without checking, and front() or back() of an empty list is undefined behaviour.
    if (recording->InterruptLog.IsEmpty())
        throw std::runtime_error("interruption log without events");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor when the constructor ends, also when one of the steps below throws.
    // Override cursors form a stack, so each set needs exactly one restore.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    m_summary->hide();

    pgcGrabInter = new QTabWidget(this);
    pgcGrabInter->setObjectName(QStringLiteral("pgcGrabInter"));
    pgcGrabInter->addTab(createGraphPage(), T("Graphs"));
    pgcGrabInter->addTab(createStatisticsPage(), T("Statistics"));
    pgcGrabInter->addTab(createInformationPage(), T("Information"));
    pgcGrabInter->addTab(createCustomerPage(), T("Customer Info"));
    pgcGrabInter->addTab(createDurationPage(), T("Duration"));
    sgrdList = makeGrid(this, {T("Date/Time"), T("Supply State")}, {120, 130});
    sgrdList->setObjectName(QStringLiteral("sgrdList"));
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(pgcGrabInter);
    splitter->addWidget(sgrdList);
    splitter->setStretchFactor(0, 1);
    layout()->addWidget(splitter);
    resize(900, 560);

    // The order matters. FillGraph sets m_lo and m_hi, from which SetupScrollBar derives its
    // range, and AnalyseInterruptions fills Analysis, which ShowStatistics reads. The pages must
    // exist by now, since these steps write straight into their widgets.
    FillGraph();
    FillInformation();
    AnalyseInterruptions();
    FillEventList();
    ShowStatistics();
    SetupScrollBar();
    pgcGrabInter->setCurrentIndex(0);
}

// --- Pages -----------------------------------------------------------------------------------------

QWidget* TfrmILChild::createGraphPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabGraphs"));
    auto* box = new QVBoxLayout(page);
    DataChart = new QCustomPlot(page);
    DataChart->setObjectName(QStringLiteral("DataChart"));
    DataChart->setBackground(QColor(227, 238, 255));
    DataChart->axisRect()->setBackground(Qt::white);
    DataChart->setCursor(Qt::CrossCursor);
    serLog = DataChart->addGraph();
    serLog->setName(T("Interruption Logger"));
    // Each event's value is held until the next event, so an Off at 10:00 and an On at 10:05 draw
    // a flat line at 0 for five minutes instead of a slope.
    serLog->setLineStyle(QCPGraph::lsStepLeft);
    serLog->setPen(QPen(QColor(200, 0, 0), 2));
    auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
    ticker->setDateTimeSpec(Qt::UTC);
    const QLocale locale;
    // In a Qt time format the letter t stands for the time zone. It is taken out so that the
    // labels don't end in a zone name, and the blank left behind is trimmed: "HH:mm:ss t" becomes
    // "HH:mm:ss".
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    ticker->setDateTimeFormat(locale.dateFormat(QLocale::ShortFormat) + QLatin1Char('\n') + timeFormat.trimmed());
    DataChart->xAxis->setTicker(ticker);
    auto states = QSharedPointer<QCPAxisTickerText>::create();
    states->addTick(0, T("Off"));
    states->addTick(1, T("On"));
    DataChart->yAxis->setTicker(states);
    // The states lie at 0 and 1; the extra 0.1 on both sides keeps the line off the frame.
    DataChart->yAxis->setRange(-0.1, 1.1);
    QFont small = DataChart->font();
    small.setPointSize(8);
    for (QCPAxis* axis : {DataChart->xAxis, DataChart->yAxis}) {
        axis->setTickLabelFont(small);
        axis->setLabelFont(small);
    }
    // Zoom by a rectangle drawn with the left button, pan along the time axis with the right
    // button or the wheel; a double click shows every event again.
    DataChart->setSelectionRectMode(QCP::srmZoom);
    DataChart->selectionRect()->setPen(QPen(Qt::blue));
    // Wheel zooming is limited to the time axis, so turning the wheel leaves the Off and On levels
    // where they are.
    DataChart->axisRect()->setRangeZoom(Qt::Horizontal);
    DataChart->setInteraction(QCP::iRangeZoom, true);
    // The zoom mode set above has already connected the chart's own zoom to this signal. Slots run
    // in the order of connection, so DataChartZoom finds the new range on the axis.
    connect(DataChart->selectionRect(), &QCPSelectionRect::accepted, this, [this] { DataChartZoom(); });
    connect(DataChart, &QCustomPlot::mouseDoubleClick, this, [this] { DataChartUndoZoom(); });
    // The chart emits mouseWheel before it changes the range. The zero timer puts the
    // synchronisation off until the event has been handled; called directly, SyncScrollBar would
    // read the old range.
    connect(DataChart, &QCustomPlot::mouseWheel, this, [this] {
        QTimer::singleShot(0, this, [this] { SyncScrollBar(); });
    });
    // Remembers the time under the pointer and the range at the start of the drag. Every later
    // move is computed from these three values and not from the previous move, so rounding doesn't
    // add up.
    connect(DataChart, &QCustomPlot::mousePress, this, [this](QMouseEvent* e) {
        if (e->button() != Qt::RightButton)
            return;
        m_dragAnchor = DataChart->xAxis->pixelToCoord(e->position().x());
        m_dragLower = DataChart->xAxis->range().lower;
        m_dragUpper = DataChart->xAxis->range().upper;
    });
    connect(DataChart, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) {
        if (!(e->buttons() & Qt::RightButton))
            return;
        // The range of the drag's start is put back first, so that the pointer's time is measured
        // on the same scale as the anchor. With a starting range of 0 to 100, an anchor at 40 and
        // the pointer now at 55, the shift is -15 and the range becomes -15 to 85, which keeps the
        // grabbed time under the pointer.
        DataChart->xAxis->setRange(m_dragLower, m_dragUpper);
        const double shift = m_dragAnchor - DataChart->xAxis->pixelToCoord(e->position().x());
        DataChart->xAxis->setRange(m_dragLower + shift, m_dragUpper + shift);
        DataChart->replot();
        // Lets the scroll bar follow without answering: otherwise scrollGraphTimeChange would move
        // the axis to a whole minute and the drag would jerk.
        m_scrollSync = true;
        SyncScrollBar();
        m_scrollSync = false;
    });
    box->addWidget(DataChart, 1);
    scrollGraphTime = new QScrollBar(Qt::Horizontal, page);
    scrollGraphTime->setObjectName(QStringLiteral("scrollGraphTime"));
    connect(scrollGraphTime, &QScrollBar::valueChanged, this, &TfrmILChild::scrollGraphTimeChange);
    box->addWidget(scrollGraphTime);
    return page;
}

QWidget* TfrmILChild::createStatisticsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabCurrent"));
    auto* box = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbiHideLastInterruption = bar->addAction(T("Hide Last Event"));
    tbiHideLastInterruption->setObjectName(QStringLiteral("tbiHideLastInterruption"));
    tbiHideLastInterruption->setCheckable(true);
    connect(tbiHideLastInterruption, &QAction::triggered, this, [this] { tbiHideLastInterruptionClick(); });
    box->addWidget(bar);
    lblDataPoints = namedLabel(page, "lblDataPoints");
    lblDataPoints->setText(T("Data Includes all Events"));
    box->addWidget(lblDataPoints);
    auto* group = new QGroupBox(T("Statistics"), page);
    auto* form = new QFormLayout(group);
    for (std::size_t i = 0; i < StatisticsLabels.size(); ++i) {
        StatisticsLabels[i] = namedLabel(group, StatisticsNames[i]);
        form->addRow(T(InterruptionStatisticsCaptions[i]), StatisticsLabels[i]);
    }
    box->addWidget(group);
    box->addStretch(1);
    return page;
}

QWidget* TfrmILChild::createInformationPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabInformation"));
    auto* box = new QVBoxLayout(page);
    auto group = [&](const QString& title) {
        auto* g = new QGroupBox(title, page);
        box->addWidget(g);
        return new QFormLayout(g);
    };
    group(T("Filename"))->addRow(lblVLFilename = namedLabel(page, "lblVLFilename"));
    group(T("Data Analysis"))->addRow(T("Total Readings"), LaNoReadings = namedLabel(page, "LaNoReadings"));
    group(T("Setup Information"))
        ->addRow(T("Voltage Threshold"), lblVoltageThreshold = namedLabel(page, "lblVoltageThreshold"));
    QFormLayout* logger = group(T("Logger Information"));
    logger->addRow(T("Serial No"), lblSerialNo = namedLabel(page, "lblSerialNo"));
    logger->addRow(T("Model No"), lblVLType = namedLabel(page, "lblVLType"));
    logger->addRow(T("Memory Size"), lblVLMemorySize = namedLabel(page, "lblVLMemorySize"));
    logger->addRow(T("Unit ID"), LabelUnitIdString = namedLabel(page, "LabelUnitIdString"));
    logger->addRow(T("No. Channels Used"), lblVLNoOfChannels = namedLabel(page, "lblVLNoOfChannels"));
    logger->addRow(T("Frequency"), lblVLFrequency = namedLabel(page, "lblVLFrequency"));
    box->addStretch(1);
    return page;
}

QWidget* TfrmILChild::createCustomerPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabCustomerInfo"));
    auto* box = new QVBoxLayout(page);
    auto* details = new QGroupBox(T(" Customer Details"), page);
    auto* form = new QFormLayout(details);
    // The length limit also cuts text set from code. textChanged fires for such text too, not just
    // for typing, which is why customerChanged has to look at m_filling.
    auto edit = [&](const char* name, int length) {
        auto* e = new QLineEdit(details);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(length);
        connect(e, &QLineEdit::textChanged, this, &TfrmILChild::customerChanged);
        return e;
    };
    form->addRow(T("Name"), txtCustomerName = edit("txtCustomerName", 35));
    for (std::size_t i = 0; i < txtCustomerAddress.size(); ++i) {
        // Object names count from 1 while the array counts from 0, so txtCustomerAddress[0] is
        // named txtCustomerAddress1. The byte array is a variable of its own because edit receives
        // a pointer into it.
        const QByteArray name = "txtCustomerAddress" + QByteArray::number(static_cast<int>(i) + 1);
        txtCustomerAddress[i] = edit(name.constData(), 55);
        form->addRow(i == 0 ? T("Address") : QString(), txtCustomerAddress[i]);
    }
    form->addRow(T("Phone No"), txtCustomerPhoneNo = edit("txtCustomerPhoneNo", 20));
    form->addRow(T("Ref No"), txtCustomerRefNo = edit("txtCustomerRefNo", 26));
    box->addWidget(details);
    auto* notes = new QGroupBox(T("Notes"), page);
    auto* notesBox = new QVBoxLayout(notes);
    Memo1 = new QPlainTextEdit(notes);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Typing marks the recording as modified but doesn't copy the text; ExportData fetches it from
    // the memo. Text filled in from the recording must not count as a modification.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_filling)
            Recording->Modified = true;
    });
    notesBox->addWidget(Memo1);
    box->addWidget(notes, 1);
    return page;
}

QWidget* TfrmILChild::createDurationPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabDuration"));
    auto* box = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbiExportDurationData = bar->addAction(T("Export Duration"));
    tbiExportDurationData->setObjectName(QStringLiteral("tbiExportDurationData"));
    connect(tbiExportDurationData, &QAction::triggered, this, [this] { DurationExport(); });
    box->addWidget(bar);
    sgrdDuration = makeGrid(page, {T("Interruption Start"), T("Interruption End"), T("Interruption Duration")},
                            {170, 170, 170});
    sgrdDuration->setObjectName(QStringLiteral("sgrdDuration"));
    box->addWidget(sgrdDuration, 1);
    return page;
}

// --- Filling -----------------------------------------------------------------------------------------

void TfrmILChild::FillGraph()
{
    const TInterruptLog& log = Recording->InterruptLog;
    QVector<double> keys;
    QVector<double> values;
    for (const TInterruptItem& item : log.Items) {
        keys << keyFromDays(item.DateTime());
        values << (item.SupplyOn ? 1 : 0);
    }
    serLog->setData(keys, values, /*alreadySorted=*/true);
    // Starts from two existing events and widens to the earliest and latest time found. Both
    // limits are in days and must be set before DataChartUndoZoom, which computes the full view
    // from them.
    m_lo = log.Items.front().DateTime();
    m_hi = log.Items.back().DateTime();
    for (const TInterruptItem& item : log.Items) {
        m_lo = std::min(m_lo, item.DateTime());
        m_hi = std::max(m_hi, item.DateTime());
    }
    DataChartUndoZoom();
}

void TfrmILChild::FillInformation()
{
    TVarilog& r = *Recording;
    // Every setText below can fire textChanged. Without the flag, setting the name would already
    // call storeCustomerDetails while the address and phone boxes still hold their earlier
    // contents, and opening a recording would mark it as modified.
    m_filling = true;
    txtCustomerName->setText(r.GetName());
    QString a[5];
    r.GetAddress(a[0], a[1], a[2], a[3], a[4]);
    for (std::size_t i = 0; i < txtCustomerAddress.size(); ++i)
        txtCustomerAddress[i]->setText(a[i]);
    txtCustomerPhoneNo->setText(r.GetPhoneNo());
    txtCustomerRefNo->setText(r.GetRefNo());
    Memo1->setPlainText(r.Notes.join(QLatin1Char('\n')));
    m_filling = false;

    const QString unitId = r.UnitID;
    LabelUnitIdString->setText(unitId);
    // Takes up to five characters starting at index 9: "ABCDEFGHIJKLMNO" gives "JKLMN". A shorter
    // ID gives fewer characters or none, without an error.
    lblSerialNo->setText(unitId.mid(9, 5));
    int plugType = 0;
    const TLoggerType type = LoggerTypeFromSerialNo(unitId, plugType);
    const TModelInfo model = GetModelInfo(type, plugType, unitId);
    lblVLType->setText(model.ModelName + model.ModelSuffix);
    lblVLMemorySize->setText(model.MemorySize);
    lblVLFrequency->setText(T("50/60Hz"));
    lblVLNoOfChannels->setText(r.GetMemoryMode() == 3 ? QStringLiteral("2") : UI_TEXT("1"));
    LaNoReadings->setText(QString::number(r.InterruptLog.Count()));
    const QString threshold = QString::number(r.ThresholdVoltage) + T("V");
    lblVoltageThreshold->setText(threshold);
    DataChart->yAxis->setLabel(T("Supply Status"));
    DataChart->xAxis->setLabel(T("Time"));
    // The title row is added once. At first the layout holds just the plot; inserting row 0 pushes
    // it down to row 1 and makes room for the title. A later call finds two rows and only replaces
    // the text.
    if (DataChart->plotLayout()->rowCount() == 1) {
        DataChart->plotLayout()->insertRow(0);
        auto* title = new QCPTextElement(DataChart, QString(), QFont(DataChart->font().family(), 8, QFont::Bold));
        DataChart->plotLayout()->addElement(0, 0, title);
    }
    if (auto* title = qobject_cast<QCPTextElement*>(DataChart->plotLayout()->element(0, 0)))
        title->setText(T("Threshold Voltage") + QStringLiteral(" = ") + threshold);
    showCaption();
}

void TfrmILChild::AnalyseInterruptions()
{
    // The leading :: is needed: inside the class the plain name means this method, which hides the
    // free function. The table is emptied first, so that a second run after the Hide Last Event
    // button doesn't append to the old rows.
    Analysis = ::AnalyseInterruptions(Recording->InterruptLog, HideLastEvent);
    sgrdDuration->setRowCount(0);
    // An interruption that isn't closed has no usable end, so it gets its start time and two empty
    // cells; the export and the printed table carry these through as empty text.
    for (const TInterruptionRow& row : Analysis.Rows)
        appendRow(sgrdDuration, row.Closed ? QStringList{EventTimeText(row.Start), EventTimeText(row.End),
                                                         InterruptionDurationText(row.End - row.Start)}
                                           : QStringList{EventTimeText(row.Start), QString(), QString()});
}

void TfrmILChild::FillEventList()
{
    sgrdList->setRowCount(0);
    for (const TInterruptItem& item : Recording->InterruptLog.Items)
        appendRow(sgrdList, {EventTimeText(item.DateTime()), item.SupplyOn ? T("On") : T("Off")});
}

void TfrmILChild::ShowStatistics()
{
    // Kept as a member because PrintStatistics prints the same figures. The pointers below follow
    // the order of StatisticsNames: index 4, for example, is NoOfInterruptions and goes to
    // lblNoOfInterruptions.
    Statistics = InterruptionStatistics(*Recording, Analysis);
    const TInterruptionStatistics& s = Statistics;
    const QString* texts[15] = {&s.LoggerSetupDate,
                                &s.FirstEventDate,
                                &s.LastEventDate,
                                &s.LoggingPeriodLength,
                                &s.NoOfInterruptions,
                                &s.MinDurationOfInterruption,
                                &s.AvgDurationOfInterruption,
                                &s.MaxDurationOfInterruption,
                                &s.TimeToFirstInterruption,
                                &s.AvgTimeBetweenInterruptions,
                                &s.AvgInterruptionsPerWeek,
                                &s.AvgInterruptionsPerMonth,
                                &s.DaytimeInterruptions,
                                &s.EveningInterruptions,
                                &s.PercentageTimeOn};
    for (std::size_t i = 0; i < StatisticsLabels.size(); ++i)
        StatisticsLabels[i]->setText(*texts[i]);
}

// The action has already changed its check state when triggered arrives, so isChecked gives the
// new one. The analysis has to be redone before the statistics; the chart and the event list go on
// showing every event.
void TfrmILChild::tbiHideLastInterruptionClick()
{
    HideLastEvent = tbiHideLastInterruption->isChecked();
    lblDataPoints->setText(HideLastEvent ? T("Data Ignores Final Event") : T("Data Includes all Events"));
    AnalyseInterruptions();
    ShowStatistics();
}

// --- Time axis and scroll bar ----------------------------------------------------------------------

double TfrmILChild::AxisMinimum() const
{
    return daysFromKey(DataChart->xAxis->range().lower);
}

double TfrmILChild::AxisMaximum() const
{
    return daysFromKey(DataChart->xAxis->range().upper);
}

// Takes days and converts them to the chart's keys. setRange alone draws nothing, hence the
// replot.
void TfrmILChild::SetAxisRange(double lo, double hi)
{
    DataChart->xAxis->setRange(keyFromDays(lo), keyFromDays(hi));
    DataChart->replot();
}

void TfrmILChild::SetupScrollBar()
{
    // The bar works in whole minutes. The start is rounded down and the end to the nearest minute:
    // events from minute 100.7 to 200.6 give a bar from 100 to 201. The width is 99.9, so a single
    // step is 99.9 / 200, raised to the minimum of 1, and a page is 99.9 / 20, rounded to 5.
    const int lo = static_cast<int>(std::floor(DaysToMinutes(m_lo)));
    const int hi = static_cast<int>(std::lround(DaysToMinutes(m_hi)));
    const double width = DaysToMinutes(m_hi) - DaysToMinutes(m_lo);
    // Setting the range can force the bar's value into the new limits and so fire valueChanged.
    // Unguarded, that would replace the padded full view that FillGraph has just set.
    m_scrollSync = true;
    scrollGraphTime->setRange(lo, hi);
    scrollGraphTime->setValue(std::clamp(scrollGraphTime->value(), lo, hi));
    m_scrollSync = false;
    scrollGraphTime->setSingleStep(std::max(1, static_cast<int>(std::lround(width / 200))));
    scrollGraphTime->setPageStep(std::max(1, static_cast<int>(std::lround(width / 20))));
}

void TfrmILChild::scrollGraphTimeChange(int position)
{
    if (m_scrollSync)
        return;
    // Moves the visible range without changing its width, apart from rounding the end to a minute.
    // With minutes 100.4 to 160.4 on show, position 120 gives 120 to 180.
    const double width = DaysToMinutes(AxisMaximum()) - DaysToMinutes(AxisMinimum());
    SetAxisRange(MinutesToDays(position), MinutesToDays(static_cast<int>(std::lround(position + width))));
}

void TfrmILChild::SyncScrollBar()
{
    // The axis can start outside the events, for instance after a drag to the left, so the
    // position is limited to the bar: on a bar from 100 to 201, an axis starting at 95 gives 100.
    // Unless m_scrollSync is set, a changed value runs scrollGraphTimeChange, which moves the axis
    // to that whole minute; a caller that must keep its exact range sets the flag first, as the
    // drag does.
    const int position = std::clamp(static_cast<int>(std::lround(DaysToMinutes(AxisMinimum()))),
                                    scrollGraphTime->minimum(), scrollGraphTime->maximum());
    if (position != scrollGraphTime->value())
        scrollGraphTime->setValue(position);
}

void TfrmILChild::DataChartZoom()
{
    SyncScrollBar();
}

void TfrmILChild::DataChartUndoZoom()
{
    // The padding depends on the time between the first and last event. The flag stays set while
    // the bar returns to its minimum; otherwise the bar's handler would move the axis start to
    // that minute and the view would lose its left padding.
    const double padding = TimeAxisPadding(m_hi - m_lo);
    m_scrollSync = true;
    SetAxisRange(m_lo - padding, m_hi + padding);
    if (scrollGraphTime)
        scrollGraphTime->setValue(scrollGraphTime->minimum());
    m_scrollSync = false;
}

// --- Customer details --------------------------------------------------------------------------------

void TfrmILChild::customerChanged()
{
    if (m_filling)
        return;
    storeCustomerDetails();
}

// --- Activation, saving, exporting and closing -----------------------------------------------------

void TfrmILChild::showCaption()
{
    setWindowTitle(Recording->FileName.isEmpty() ? T("Logger") : Recording->FileName);
    lblVLFilename->setText(Recording->FileName);
}

void TfrmILChild::FormActivate()
{
    // Done before the check of m_main, so the title and the file name label are refreshed even for
    // a window without a main window.
    showCaption();
    if (!m_main)
        return;
    m_main->EnableFileCommands(true);
    m_main->ConfigureReportsForILChild();
    m_main->EnableOpenCommands(true);
    m_main->ShowFileInformation(true, Recording);
}

void TfrmILChild::FormDeactivate()
{
    if (!m_main)
        return;
    m_main->EnableFileCommands(false);
    m_main->DisableReports();
    m_main->ShowFileInformation(false, nullptr);
}

bool TfrmILChild::ExportData()
{
    TVarilog& r = *Recording;
    const QString name = QFileInfo(r.FileName).fileName();
    // Only the base name is proposed: a recording called site.itd suggests site.TXT in the default
    // directory. Without a file dialog service the chosen name stays empty and the export ends as
    // if cancelled.
    const QString base = r.FileName.isEmpty() ? QString() : QFileInfo(name).completeBaseName();
    AppContext& context = AppContext::current();
    QString chosen = context.fileDialogs ? context.fileDialogs->getSaveFileName(
                                               this, T("Export Data"),
                                               QDir(context.DefaultDirectory).filePath(base + QStringLiteral(".TXT")),
                                               T("Text File") + QStringLiteral(" (*.txt)"), false)
                                         : QString();
    if (chosen.isEmpty())
        return false;
    // A name without an extension gets one before confirmReplace asks: site becomes site.txt,
    // while site.dat is kept.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".txt");
    if (!confirmReplace(chosen))
        return false;
    // The memo's text must be copied back before SaveToFile. It stays in the recording even if
    // saving then fails.
    r.Notes = Memo1->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives a list with one empty string. It is cleared so that an empty
    // memo means no notes instead of one blank note.
    if (r.Notes == QStringList{QString()})
        r.Notes.clear();
    try {
        return r.SaveToFile(chosen);
    } catch (const std::exception& e) {
        ShowMessageDlg(QString::fromLocal8Bit(e.what()), this);
        return false;
    }
}

bool TfrmILChild::DurationExport()
{
    AppContext& context = AppContext::current();
    const QString proposed =
        SanitizeFileName(QFileInfo(QFileInfo(Recording->FileName).fileName()).completeBaseName() + QStringLiteral(".txt"));
    QString chosen =
        context.fileDialogs ? context.fileDialogs->getSaveFileName(this, T("Duration"),
                                                                   QDir(context.DefaultDirectory).filePath(proposed),
                                                                   T("Text File") + QStringLiteral(" (*.txt)"), false)
                            : QString();
    if (chosen.isEmpty())
        return false;
    // The question is about the name written, extension and all.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".txt");
    if (!confirmReplace(chosen))
        return false;
    QByteArray text;
    // A tab follows every cell, the last one included, and each line ends in CR LF. An
    // interruption without an end therefore becomes its start time followed by three tabs. The
    // parameter named cell hides the helper function of that name inside this lambda; the row loop
    // below calls the helper.
    const auto line = [&](auto cell, int columns) {
        for (int c = 0; c < columns; ++c)
            text += cell(c).toUtf8() + '\t';
        text += "\r\n";
    };
    const int columns = sgrdDuration->columnCount();
    line([&](int c) { return sgrdDuration->horizontalHeaderItem(c)->text(); }, columns);
    for (int row = 0; row < sgrdDuration->rowCount(); ++row)
        line([&](int c) { return cell(sgrdDuration, row, c); }, columns);
    QString error;
    if (!SharedFile::write(chosen, text, error)) {
        ShowMessageDlg(T("Unable to write the file") + QStringLiteral(" ") + chosen + QStringLiteral("\n\n") + error,
                       this);
        return false;
    }
    return true;
}

void TfrmILChild::closeEvent(QCloseEvent* event)
{
    // The main window's commands are switched off only once the close is certain; after a refusal
    // the window stays open and still needs them.
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormDeactivate();
}

// --- Reports ------------------------------------------------------------------------------------------

void TfrmILChild::PreparePrintDialog()
{
    TDialogPrintouts* d = DialogPrintouts;
    const TInterruptLog& log = Recording->InterruptLog;
    // Proposes the whole log, from its first to its last event, as the period to print.
    const QDateTime first = DateTimeFromDays(log.Items.front().DateTime());
    const QDateTime last = DateTimeFromDays(log.Items.back().DateTime());
    d->startDate->setDate(first.date());
    d->startTime->setTime(first.time());
    d->stopDate->setDate(last.date());
    d->stopTime->setTime(last.time());
    // The statistics entry of this window is a table, not a chart.
    d->chkStatistics->setEnabled(true);
    // The dialog has two pictures for the statistics entry; this pair is hidden and the other
    // shown, and RestorePrintDialog swaps them back.
    d->Image2->hide();
    d->Shape2->hide();
    d->Image6->show();
    d->Shape6->show();
    d->lblStatistics->setText(T("Print the statistical measures calculated"));
    d->lblStatistics->setEnabled(true);
    d->grpStatistics->setEnabled(true);
    d->chkAllInOne->setEnabled(false);
    d->lblAllInOneSummary->setEnabled(false);
    d->grpAllInOneSummary->setEnabled(false);
    d->chkOutOfToleranceInRed->setEnabled(false);
    d->chkOutOfToleranceInRedDontAsk->setEnabled(false);
    switch (Recording->ChannelSettings.GetSelectedKind()) {
    case 1:
        d->chkVoltageTimeGraph->setText(T("Current/Time Graph"));
        d->lblVoltageTimeGraph->setText(T("Print the current/time graph of the area currently shown on screen"));
        break;
    case 2:
        d->chkVoltageTimeGraph->setText(T("Voltage and Current/Time Graph"));
        d->lblVoltageTimeGraph->setText(
            T("Print the voltage and current/time graph of the area currently shown on screen"));
        break;
    default:
        d->chkVoltageTimeGraph->setText(T("Voltage/Time Graph"));
        d->lblVoltageTimeGraph->setText(T("Print the voltage/time graph of the area currently shown on screen"));
        break;
    }
    // The casts give the differently typed widgets one common pointer type, without which the
    // braced list could not be looped over.
    for (QWidget* w : {static_cast<QWidget*>(d->grpUnbalance), static_cast<QWidget*>(d->chkUnbalance),
                       static_cast<QWidget*>(d->lblUnbalance)})
        w->setEnabled(false);
    const bool power = Recording->ChannelSettings.PowerCapable;
    for (QWidget* w : {static_cast<QWidget*>(d->grpPower), static_cast<QWidget*>(d->chkPower),
                       static_cast<QWidget*>(d->lblPower), static_cast<QWidget*>(d->grpEnergy),
                       static_cast<QWidget*>(d->chkEnergy), static_cast<QWidget*>(d->lblEnergy)})
        w->setEnabled(power);
}

void TfrmILChild::RestorePrintDialog()
{
    TDialogPrintouts* d = DialogPrintouts;
    d->chkStatistics->setEnabled(true);
    d->Image2->show();
    d->Shape2->show();
    d->Image6->hide();
    d->Shape6->hide();
    d->lblStatistics->setText(T("Print the statistics chart and statistical measures calculated"));
    d->lblStatistics->setEnabled(true);
    d->chkAllInOne->setEnabled(true);
    d->lblAllInOneSummary->setEnabled(true);
    d->grpAllInOneSummary->setEnabled(true);
    d->chkOutOfToleranceInRed->setEnabled(true);
    d->chkOutOfToleranceInRedDontAsk->setEnabled(true);
}

void TfrmILChild::ShowPrintDialog()
{
    if (!DialogPrintouts)
        return;
    PreparePrintDialog();
    const bool accepted = DialogPrintouts->exec() == QDialog::Accepted;
    if (accepted)
        PrintSelected();
    // Runs after a cancel as well, and after PrintSelected, which still reads the dialog's check
    // boxes, dates and times.
    RestorePrintDialog();
}

void TfrmILChild::PrintSelected()
{
    TDialogPrintouts* d = DialogPrintouts;
    const bool preview = d->Preview;
    const TInterruptLog& log = Recording->InterruptLog;
    // Event indexes, both inclusive: a log of 10 events starts out as 0 to 9. A selected period
    // replaces them through EventRange. They limit the data list only, yet an invalid period stops
    // every printout.
    int first = 0;
    int last = log.Count() - 1;
    if (d->radioSelected->isChecked()) {
        const double start = DaysFromDateTime(QDateTime(d->startDate->date(), d->startTime->time()));
        const double stop = DaysFromDateTime(QDateTime(d->stopDate->date(), d->stopTime->time()));
        if (!EventRange(log, start, stop, first, last)) {
            MessageDlgEx(T("Sorry, range specified is invalid"), MsgIcon::Error, MsgButtons::OK, this);
            return;
        }
    }
    QCoreApplication::processEvents();
    if (fmPrintingMessage)
        fmPrintingMessage->show();
    // Hides the message whichever way the method ends, including an exception from a printout. It
    // is declared after the range check, so the early return above never reaches it.
    struct Close {
        ~Close()
        {
            if (fmPrintingMessage)
                fmPrintingMessage->hide();
        }
    } close;
    // Printing keeps the event loop from running, so pending events are handled here; otherwise
    // the new text might not be painted before the printout starts.
    const auto step = [](const QString& text) {
        if (fmPrintingMessage)
            fmPrintingMessage->lblPrinting->setText(text);
        QCoreApplication::processEvents();
    };
    if (d->chkVoltageTimeGraph->isChecked()) {
        step(T("Voltage/Time Graph"));
        PrintGraph(preview);
    }
    if (d->chkStatistics->isChecked()) {
        step(T("Statistics"));
        PrintStatistics(preview);
    }
    if (d->chkDataList->isChecked()) {
        step(T("Data List"));
        PrintDataList(preview, first, last);
    }
    if (d->chkDuration->isChecked()) {
        step(T("Duration"));
        PrintDuration(preview);
    }
}

QImage TfrmILChild::GraphPicture(QSize size) const
{
    // Draws the chart afresh at the requested size with its current axis ranges, so a zoomed chart
    // prints zoomed. The chart on screen keeps its size.
    return DataChart->toPixmap(size.width(), size.height(), 1.0).toImage();
}

void TfrmILChild::PrintGraph(bool preview)
{
    // Doubling both sides gives four times the pixels: a report area of 300 by 200 gets a picture
    // of 600 by 400, which leaves finer detail for the printer.
    PrintILGraph(*Recording, GraphPicture(frmILReportGraph().GraphSize() * 2), preview);
}

void TfrmILChild::PrintStatistics(bool preview)
{
    PrintILStatistics(*Recording, Statistics, HideLastEvent, preview);
}

void TfrmILChild::PrintDataList(bool preview, int firstEvent, int lastEvent)
{
    PrintILDataList(*Recording, firstEvent, lastEvent, preview);
}

void TfrmILChild::PrintDuration(bool preview)
{
    // Reads the table on display, with the header as the first row, so the printout leaves out the
    // last event whenever the table does.
    QList<QStringList> rows;
    QStringList header;
    for (int c = 0; c < sgrdDuration->columnCount(); ++c)
        header << sgrdDuration->horizontalHeaderItem(c)->text();
    rows << header;
    for (int row = 0; row < sgrdDuration->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < sgrdDuration->columnCount(); ++c)
            cells << cell(sgrdDuration, row, c);
        rows << cells;
    }
    PrintILDuration(*Recording, rows, preview);
}

void TfrmILChild::configureReports()
{
    if (m_main)
        m_main->ConfigureReportsForILChild();
}

QString TfrmILChild::fileFilter() const
{
    return T("Interruption Logger Files") + QStringLiteral(" (*.itd)");
}
