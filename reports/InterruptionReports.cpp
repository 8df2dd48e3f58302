/*
 * Fills, draws and runs the four reports on a supply-interruption recording. Each print function
 * takes its reused form, fills the shared header block, puts in the data for that report and calls
 * RunReport, whose bands then read those fields. The two list forms walk through their data with a
 * cursor: beforePrint rewinds it, onNeedData says whether a row is left, and the detail band
 * prints one and moves on. EventRange and DataListPages help to choose and size the event list.
 */
#include "reports/InterruptionReports.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/Varilogger.h"
#include "reports/ReportBlocks.h"
#include "viewer/InterruptionAnalysis.h"

namespace {

QString T(const char* text)
{
    return Translate(text);
}

void drawPageFooter(report::BandCanvas& c)
{
    c.setFont(ReportFont(c.font(), 8));
    c.pageNumberText(QRectF(0, 4, c.width(), 14), T("Page ") + QStringLiteral("%1"));
}

}  // namespace

// --- Header -----------------------------------------------------------------------------------------

void TILReportHeader::Fill(const TVarilog& r, const QString& title)
{
    lblGraphTitle = title;
    lblQVVersion = ReportVersionText();
    lblName = r.GetName().left(25);
    r.GetAddress(lblAddress[0], lblAddress[1], lblAddress[2], lblAddress[3], lblAddress[4]);
    lblPhone = r.GetPhoneNo();
    lblDateProgrammed = EventTimeText(r.GetStartTime());
    lblTotalReadings = QString::number(r.InterruptLog.Count());
    lblAveragingStartDate = EventTimeText(r.GetFirstSampleTime());
    lblAveragingStopDate = EventTimeText(r.GetLastSampleTime());
    lblThresholdVoltage = QString::number(r.ThresholdVoltage) + T("V");
    lblFilename = r.FileName;
    lblReferenceNo = r.GetRefNo();
    const QString unitId = r.UnitID;
    // Characters 10 to 14 of the unit ID; a shorter ID gives a shorter or empty serial number.
    lblSerialNo = unitId.mid(9, 5);
    int plugType = 0;
    const TLoggerType type = r.GetLoggerType(plugType);
    lblModelNo = GetModelInfo(type, plugType, unitId).ModelName + QStringLiteral(" - 50/60Hz");
    lblUnitID = unitId;
}

double TILReportHeader::Draw(report::BandCanvas& c, double top) const
{
    const double half = c.width() / 2;
    const double captionWidth = 100;
    // Leaves the regular font set, so the value drawn straight after a caption is not bold.
    auto caption = [&](double left, double y, const QString& text) {
        c.setFont(ReportFont(c.font(), 8, true));
        c.text(QRectF(left, y, captionWidth, 11), text);
        c.setFont(ReportFont(c.font(), 8));
    };
    auto pair = [&](double left, double y, const QString& text, const QString& value) {
        caption(left, y, text);
        c.text(QRectF(left + captionWidth, y, half - captionWidth - 6, 11), value);
    };
    const double line = 11;
    double y = top;
    pair(0, y, T("Name:"), lblName);
    for (std::size_t i = 0; i < lblAddress.size(); ++i)
        pair(0, y + line * static_cast<double>(i + 1), i == 0 ? T("Address:") : QString(), lblAddress[i]);
    pair(0, y + line * 6, T("Phone:"), lblPhone);
    pair(0, y + line * 7, T("Reference No:"), lblReferenceNo);
    // The file name is the last row of both columns, so a long path may run on under the right one.
    caption(0, y + line * 8, T("Filename:"));
    c.text(QRectF(captionWidth, y + line * 8, c.width() - captionWidth, 11), lblFilename);
    const QString right[][2] = {{T("Logger Setup Date:"), lblDateProgrammed},
                                {T("Total Readings:"), lblTotalReadings},
                                {T("First Event Date:"), lblAveragingStartDate},
                                {T("Last Event Date:"), lblAveragingStopDate},
                                {T("Threshold Voltage:"), lblThresholdVoltage},
                                {T("Serial No:"), lblSerialNo},
                                {T("Model No:"), lblModelNo},
                                {T("Unit ID:"), lblUnitID}};
    for (std::size_t i = 0; i < std::size(right); ++i)
        pair(half, y + line * static_cast<double>(i), right[i][0], right[i][1]);
    y += line * 9 + 4;
    c.line(QPointF(0, y), QPointF(c.width(), y));
    return y + 4 - top;
}

// --- Forms ------------------------------------------------------------------------------------------

namespace {
constexpr double HeaderHeight = 68 + 11 * 9 + 8;
}

TfrmILReportGraph::TfrmILReportGraph()
{
    PageOrientation = report::Orientation::Landscape;
    addBand(report::BandKind::Title, 0, [this](report::BandCanvas& c) {
        DrawReportTitleBlock(c, Header.lblGraphTitle);
        Header.Draw(c, 68);
        c.image(QRectF(0, HeaderHeight, c.width(), c.height() - HeaderHeight), GraphBitmap, true);
    });
    // The title band takes the page below the margins.
    bands().back().measure = [this] { return pageSize().height() - Margins.top() - Margins.bottom() - 1; };
}

// The picture's box in whole points: the band's measured height less HeaderHeight. It has to
// follow the band's own arithmetic so that the chart keeps its proportions.
QSize TfrmILReportGraph::GraphSize() const
{
    const QSizeF page = paperPoints(Paper, PageOrientation);
    return QSize(static_cast<int>(page.width() - Margins.left() - Margins.right()),
                 static_cast<int>(page.height() - Margins.top() - Margins.bottom() - HeaderHeight - 1));
}

TfrmILReportStats::TfrmILReportStats()
{
    // After the header come 24 points for the line about the final event and 18 for each of the 15
    // statistics: 175 + 24 + 270 = 469.
    addBand(report::BandKind::Title, HeaderHeight + 24 + 15 * 18, [this](report::BandCanvas& c) {
        DrawReportTitleBlock(c, Header.lblGraphTitle);
        double y = 68 + Header.Draw(c, 68);
        c.setFont(ReportFont(c.font(), 9, true));
        c.text(QRectF(0, y, c.width(), 16), lblHideLastInterruption);
        y += 22;
        for (std::size_t i = 0; i < Values.size(); ++i) {
            c.setFont(ReportFont(c.font(), 9));
            // Caption and value are paired by index alone, so Values must be filled in the order
            // of InterruptionStatisticsCaptions.
            c.text(QRectF(0, y, c.width() * 0.7, 16), T(InterruptionStatisticsCaptions[i]));
            c.setFont(ReportFont(c.font(), 9, true));
            c.text(QRectF(c.width() * 0.7, y, c.width() * 0.3, 16), Values[i]);
            y += 18;
        }
    });
}

TfrmILReportDataList::TfrmILReportDataList()
{
    // Rewinds the cursor at the start of a run, so that a repeated run of the same form begins at
    // the first event again.
    beforePrint = [this] { NextEvent = FirstEvent; };
    // The detail band indexes the log on the strength of this test: a missing recording, the end
    // of the chosen range or the end of the log stops the list.
    onNeedData = [this] { return Recording && NextEvent <= LastEvent && NextEvent < Recording->InterruptLog.Count(); };
    addBand(report::BandKind::PageHeader, 68, [this](report::BandCanvas& c) { DrawReportTitleBlock(c, Header.lblGraphTitle); });
    // The 68-point title block sits in the page header here, so this band takes the rest: 175 - 68
    // + 18 = 125 points, with the column titles at 107.
    addBand(report::BandKind::Title, HeaderHeight - 68 + 18, [this](report::BandCanvas& c) {
        const double y = Header.Draw(c, 0);
        c.setFont(ReportFont(c.font(), 9, true));
        c.text(QRectF(0, y, 160, 14), T("Date/Time"));
        c.text(QRectF(170, y, 120, 14), T("Supply State"));
    });
    addBand(report::BandKind::Detail, 14, [this](report::BandCanvas& c) {
        // Moving the cursor here makes the band print one event per call; drawing it twice for one
        // onNeedData would skip an event.
        const TInterruptItem& item = Recording->InterruptLog[NextEvent++];
        c.setFont(ReportFont(c.font(), 9));
        c.text(QRectF(0, 0, 160, 14), EventTimeText(item.DateTime()));
        c.text(QRectF(170, 0, 120, 14), item.SupplyOn ? T("On") : T("Off"));
    });
    addBand(report::BandKind::PageFooter, 20, drawPageFooter);
}

TfrmILReportDuration::TfrmILReportDuration()
{
    beforePrint = [this] { NextRow = FirstRow; };
    // NextRow starts at FirstRow, which is 1, because row 0 of the grid holds the window's column
    // titles; a grid with nothing else prints no rows.
    onNeedData = [this] { return NextRow < Grid.size(); };
    addBand(report::BandKind::PageHeader, 68, [this](report::BandCanvas& c) { DrawReportTitleBlock(c, Header.lblGraphTitle); });
    addBand(report::BandKind::Title, HeaderHeight - 68 + 18, [this](report::BandCanvas& c) {
        const double y = Header.Draw(c, 0);
        c.setFont(ReportFont(c.font(), 9, true));
        c.text(QRectF(0, y, 170, 14), T("Interruption Start"));
        c.text(QRectF(175, y, 170, 14), T("Interruption End"));
        c.text(QRectF(350, y, 170, 14), T("Interruption Duration"));
    });
    addBand(report::BandKind::Detail, 14, [this](report::BandCanvas& c) {
        const QStringList& row = Grid[NextRow++];
        c.setFont(ReportFont(c.font(), 9));
        // A row with fewer than three texts prints the ones it has. The columns start at 0, 175
        // and 350 points, as their titles do.
        for (int i = 0; i < 3 && i < row.size(); ++i)
            c.text(QRectF(175.0 * i, 0, 170, 14), row[i]);
    });
    addBand(report::BandKind::PageFooter, 20, drawPageFooter);
}

TfrmILReportGraph& frmILReportGraph()
{
    static TfrmILReportGraph* form = nullptr;
    return MadeOnce(form);
}

TfrmILReportStats& frmILReportStats()
{
    static TfrmILReportStats* form = nullptr;
    return MadeOnce(form);
}

TfrmILReportDataList& frmILReportDataList()
{
    static TfrmILReportDataList* form = nullptr;
    return MadeOnce(form);
}

TfrmILReportDuration& frmILReportDuration()
{
    static TfrmILReportDuration* form = nullptr;
    return MadeOnce(form);
}

// --- Operations -------------------------------------------------------------------------------------

int DataListPages(int firstEvent, int lastEvent)
{
    // Integer division of the index distance: events 0 to 269 give 5 and 0 to 270 give 6, the
    // value at which PrintILDataList starts to ask.
    return (lastEvent - firstEvent) / 45;
}

// Searches forwards for the first event at or after `start` and backwards for the last one at or
// before `stop`, which expects the log in time order. With events at 10, 20, 30 and 40, the range
// 15 to 35 gives first = 1 and last = 2. When the result is false, `first` and `last` are left as
// they were.
bool EventRange(const TInterruptLog& log, double start, double stop, int& first, int& last)
{
    if (start >= stop)
        return false;
    const int n = log.Count();
    first = 1;
    for (int i = 0; i < n; ++i)
        if (log[i].DateTime() >= start) {
            first = i;
            break;
        }
    last = 1;
    for (int i = n - 1; i >= 1; --i)
        if (log[i].DateTime() <= stop) {
            last = i;
            break;
        }
    // A range between two events, such as 22 to 28 in that example, finds first = 2 and last = 1;
    // it then gets the one event at 30.
    if (last < first)
        last = first;
    first = std::max(first, 0);
    // Keeps last inside the log. An empty log gives -1, so the list form finds no event to print.
    if (last >= n)
        last = n - 1;
    return true;
}

void PrintILGraph(const TVarilog& recording, const QImage& graph, bool preview)
{
    TfrmILReportGraph& form = frmILReportGraph();
    form.Header.Fill(recording, T("Quorvane Voltage/Time Graph"));
    form.ReportTitle = form.Header.lblGraphTitle;
    form.GraphBitmap = graph.convertToFormat(QImage::Format_RGB888);
    RunReport(form, preview);
    form.GraphBitmap = QImage();
}

void PrintILStatistics(const TVarilog& recording, const TInterruptionStatistics& s, bool hideLastEvent, bool preview)
{
    TfrmILReportStats& form = frmILReportStats();
    form.Header.Fill(recording, T("Quorvane Statistics"));
    form.ReportTitle = form.Header.lblGraphTitle;
    form.lblHideLastInterruption = hideLastEvent ? T("Data Ignores Final Event") : T("Data Includes All Events");
    form.Values = {s.LoggerSetupDate,
                   s.FirstEventDate,
                   s.LastEventDate,
                   s.LoggingPeriodLength,
                   s.NoOfInterruptions,
                   s.MinDurationOfInterruption,
                   s.AvgDurationOfInterruption,
                   s.MaxDurationOfInterruption,
                   s.TimeToFirstInterruption,
                   s.AvgTimeBetweenInterruptions,
                   s.AvgInterruptionsPerWeek,
                   s.AvgInterruptionsPerMonth,
                   s.DaytimeInterruptions,
                   s.EveningInterruptions,
                   s.PercentageTimeOn};
    RunReport(form, preview);
}

bool PrintILDataList(const TVarilog& recording, int firstEvent, int lastEvent, bool preview)
{
    const int pages = DataListPages(firstEvent, lastEvent);
    // Asked before the form is touched, so a refusal leaves it as it was. A preview skips the
    // question.
    if (!preview && pages >= 6
        && MessageDlgEx(T("Printing the Data List will create approximately") + QLatin1Char(' ')
                            + QString::number(pages) + QLatin1Char(' ')
                            + T("pages.  Are you sure you want to do this?"),
                        MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    TfrmILReportDataList& form = frmILReportDataList();
    form.Header.Fill(recording, T("Quorvane Data List"));
    form.ReportTitle = form.Header.lblGraphTitle;
    form.FirstEvent = firstEvent;
    form.LastEvent = lastEvent;
    form.NextEvent = firstEvent;
    form.Recording = &recording;
    RunReport(form, preview);
    // The form can outlive the recording it borrowed; with the pointer cleared, onNeedData answers
    // no instead of reading through it.
    form.Recording = nullptr;
    return true;
}

void PrintILDuration(const TVarilog& recording, const QList<QStringList>& grid, bool preview)
{
    TfrmILReportDuration& form = frmILReportDuration();
    form.Header.Fill(recording, T("Quorvane Duration"));
    form.ReportTitle = form.Header.lblGraphTitle;
    form.Grid = grid;
    form.FirstRow = 1;
    form.NextRow = 1;
    RunReport(form, preview);
    // The rows were copied in for this run and are released after it.
    form.Grid.clear();
}
