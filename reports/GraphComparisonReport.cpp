/*
 * Lays out and runs the landscape page that shows a comparison chart above a table of its files.
 * PrintMultiGraph fills the one reused form with rows, title and picture, then RunReport draws the
 * bands from those fields, so they have to be set first. The title band, its measure and GraphSize
 * subtract the same height constants, which is what makes a chart rendered at GraphSize fit the
 * space left for it.
 */
#include "reports/GraphComparisonReport.h"

#include "common/LoggerModels.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/Varilogger.h"
#include "reports/ReportBlocks.h"

namespace {

QString T(const char* text)
{
    return Translate(text);
}

constexpr double TitleHeight = 68;
constexpr double RowHeight = 13;
constexpr double TableHeight = RowHeight * 7 + 6;  // the heading and six rows
constexpr double FooterHeight = 20;

// Column starts as parts of the page width: serial number, model, name, file.
constexpr double Columns[4] = {0.0, 0.10, 0.33, 0.55};

}  // namespace

// Turns a recording into the four table texts. With the character '5' at index 7 of the unit ID, a
// model prints as its name followed by " - 50Hz"; an ID that is too short leaves the digit out,
// since mid returns an empty string past the end.
TMultiGraphRow MultiGraphRow(const TVarilog& r)
{
    TMultiGraphRow row;
    const QString unitId = r.UnitID;
    row.SerialNo = unitId.mid(9, 5);
    int plugType = 0;
    const TLoggerType type = r.GetLoggerType(plugType);
    const QString model = GetModelInfo(type, plugType, unitId).ModelName;
    // The interruption logger works on either mains frequency; its own reports say so too.
    row.ModelNo = type == LoggerModels::Interruption
                      ? model + QStringLiteral(" - 50/60Hz")
                      : model + QStringLiteral(" - ") + unitId.mid(7, 1) + QStringLiteral("0") + T("Hz");
    row.Name = r.GetName().left(25);
    row.File = r.FileName;
    return row;
}

TfrmReportMultiGraph::TfrmReportMultiGraph()
{
    PageOrientation = report::Orientation::Landscape;
    addBand(report::BandKind::Title, 0, [this](report::BandCanvas& c) {
        DrawReportTitleBlock(c, lblGraphTitle);
        const double graphHeight = c.height() - TitleHeight - TableHeight;
        c.image(QRectF(0, TitleHeight, c.width(), graphHeight), GraphBitmap, true);
        // The 4 points above the headings, the heading line and the six rows of 13 end 96 points
        // down, inside the 97 of TableHeight.
        double y = TitleHeight + graphHeight + 4;
        const QString headings[4] = {T("Serial No"), T("Model No"), T("Name"), T("Filename")};
        c.setFont(ReportFont(c.font(), 8, true));
        for (int col = 0; col < 4; ++col) {
            const double right = col < 3 ? Columns[col + 1] : 1.0;
            c.text(QRectF(c.width() * Columns[col], y, c.width() * (right - Columns[col]) - 4, RowHeight), headings[col]);
        }
        c.line(QPointF(0, y + RowHeight), QPointF(c.width(), y + RowHeight));
        c.setFont(ReportFont(c.font(), 8));
        for (const TMultiGraphRow& row : Rows) {
            y += RowHeight;
            const QString cells[4] = {row.SerialNo, row.ModelNo, row.Name, row.File};
            for (int col = 0; col < 4; ++col) {
                const double right = col < 3 ? Columns[col + 1] : 1.0;
                c.text(QRectF(c.width() * Columns[col], y + 1, c.width() * (right - Columns[col]) - 4, RowHeight),
                       cells[col]);
            }
        }
    });
    // The title band takes the page above the footer.
    bands().back().measure = [this] {
        return pageSize().height() - Margins.top() - Margins.bottom() - FooterHeight - 1;
    };
    // Added after the measure is set, because bands().back() must still be the title band at that
    // point.
    addBand(report::BandKind::PageFooter, FooterHeight, [](report::BandCanvas& c) {
        c.setFont(ReportFont(c.font(), 8));
        c.pageNumberText(QRectF(0, 4, c.width(), 14), T("Page ") + QStringLiteral("%1"));
    });
}

void TfrmReportMultiGraph::FillRows(const std::vector<TMultiGraphFile>& files)
{
    for (std::size_t n = 0; n < Rows.size(); ++n) {
        // A hidden file leaves a gap instead of moving later files up, so row n keeps matching the
        // n-th file. Files after the sixth get no row.
        const bool filled = n < files.size() && files[n].Recording && files[n].Visible;
        Rows[n] = filled ? MultiGraphRow(*files[n].Recording) : TMultiGraphRow{};
    }
}

QSize TfrmReportMultiGraph::GraphSize() const
{
    // Repeats the subtraction of the band's measure, less title and table. A change to one must be
    // made in the other too, or the chart no longer matches its box.
    const QSizeF page = paperPoints(Paper, PageOrientation);
    return QSize(static_cast<int>(page.width() - Margins.left() - Margins.right()),
                 static_cast<int>(page.height() - Margins.top() - Margins.bottom() - FooterHeight - 1 - TitleHeight
                                  - TableHeight));
}

TfrmReportMultiGraph& frmReportMultiGraph()
{
    static TfrmReportMultiGraph* form = nullptr;
    return MadeOnce(form);
}

void PrintMultiGraph(const std::vector<TMultiGraphFile>& files, const QImage& graph, bool preview)
{
    TfrmReportMultiGraph& form = frmReportMultiGraph();
    form.FillRows(files);
    form.lblQVVersion = ReportVersionText();
    form.lblGraphTitle = T("Quorvane Graph Comparison");
    form.ReportTitle = form.lblGraphTitle;
    form.GraphBitmap = graph.convertToFormat(QImage::Format_RGB888);
    RunReport(form, preview);
    // The form outlives the call, so the picture is dropped to release its memory.
    form.GraphBitmap = QImage();
}
