#pragma once

#include "platform/report/Report.h"

#include <QImage>
#include <array>
#include <vector>

class TVarilog;

// The graph-comparison report: the comparison chart as the window shows it and a table of the
// compared files, one row per place in the comparison (row n is the n-th file added).

// The four texts of one row; empty for a file that is hidden or not there.
struct TMultiGraphRow {
    QString SerialNo;  // characters 10..14 of the unit ID
    QString ModelNo;   // model name, " - ", the mains frequency ("50Hz")
    QString Name;      // the customer name, at most 25 characters
    QString File;      // the full file name
};
TMultiGraphRow MultiGraphRow(const TVarilog& recording);

// One file of the comparison as the report sees it.
struct TMultiGraphFile {
    const TVarilog* Recording = nullptr;
    bool Visible = true;
};

class TfrmReportMultiGraph : public report::Report {
public:
    TfrmReportMultiGraph();

    QString lblGraphTitle;
    QString lblQVVersion;
    std::array<TMultiGraphRow, 6> Rows;  // lblSerialNo1..6, lblModelNo1..6, lblName1..6, lblFile1..6
    QImage GraphBitmap;

    // Rows 1..6 from the files in their order: a visible file fills its row, every other row is
    // emptied.
    void FillRows(const std::vector<TMultiGraphFile>& files);
    // The chart's size in points on the page.
    QSize GraphSize() const;
};

TfrmReportMultiGraph& frmReportMultiGraph();

// Fills the report from the files and the chart picture, then previews it modally or prints it.
void PrintMultiGraph(const std::vector<TMultiGraphFile>& files, const QImage& graph, bool preview);
