#pragma once

#include "platform/report/Report.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <array>

class TInterruptLog;
class TVarilog;
struct TInterruptionStatistics;

// The four reports of an interruption-logger recording: the supply-state graph, the statistics,
// the event list and the interruption durations. Each form is made once and reused.

// The customer and logger block at the head of every interruption report.
struct TILReportHeader {
    QString lblGraphTitle;
    QString lblQVVersion;
    QString lblName;
    std::array<QString, 5> lblAddress;
    QString lblPhone;
    QString lblDateProgrammed;
    QString lblTotalReadings;
    QString lblAveragingStartDate;
    QString lblAveragingStopDate;
    QString lblThresholdVoltage;
    QString lblFilename;
    QString lblReferenceNo;
    QString lblSerialNo;
    QString lblModelNo;
    QString lblUnitID;

    void Fill(const TVarilog& recording, const QString& title);
    // Draws the block from `top`; returns the height it took.
    double Draw(report::BandCanvas& canvas, double top) const;
};

class TfrmILReportGraph : public report::Report {
public:
    TfrmILReportGraph();
    TILReportHeader Header;
    QImage GraphBitmap;
    // The picture's size in points on the page, for the chart drawn into it.
    QSize GraphSize() const;
};

class TfrmILReportStats : public report::Report {
public:
    TfrmILReportStats();
    TILReportHeader Header;
    QString lblHideLastInterruption;
    std::array<QString, 15> Values;  // in the order of the window's statistics
};

class TfrmILReportDataList : public report::Report {
public:
    TfrmILReportDataList();
    TILReportHeader Header;
    const TVarilog* Recording = nullptr;
    int FirstEvent = 0;
    int LastEvent = -1;
    int NextEvent = 0;
};

class TfrmILReportDuration : public report::Report {
public:
    TfrmILReportDuration();
    TILReportHeader Header;
    QList<QStringList> Grid;  // the window's duration rows, header row first
    int FirstRow = 1;
    int NextRow = 1;
};

TfrmILReportGraph& frmILReportGraph();
TfrmILReportStats& frmILReportStats();
TfrmILReportDataList& frmILReportDataList();
TfrmILReportDuration& frmILReportDuration();

// The event list goes 45 events to a page; a print (never a preview) of six pages or more is asked
// about first.
int DataListPages(int firstEvent, int lastEvent);

// Events First..Last (0-based, both included) of the range Start..Stop of the print dialog; false
// when the range is empty or backwards.
bool EventRange(const TInterruptLog& log, double start, double stop, int& first, int& last);

// Each previews the report modally or prints it.
void PrintILGraph(const TVarilog& recording, const QImage& graph, bool preview);
void PrintILStatistics(const TVarilog& recording, const TInterruptionStatistics& statistics, bool hideLastEvent,
                       bool preview);
// False when the user declined the many pages.
bool PrintILDataList(const TVarilog& recording, int firstEvent, int lastEvent, bool preview);
void PrintILDuration(const TVarilog& recording, const QList<QStringList>& grid, bool preview);
