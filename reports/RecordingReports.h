#pragma once

#include "common/Utility.h"
#include "platform/report/Report.h"
#include "reports/ReportBlocks.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class TChannel;
class TVarilog;
struct TDurationGrid;
struct TSystemSettings;

// The report forms of a recording window: time graph, statistics, all-in-one summary, data list,
// duration list, and the voltage-unbalance, power and energy graphs. The window fills their texts
// and pictures; the forms lay them out on the band engine.

// The header block every recording report carries.
struct TReportHeader {
    QString lblGraphTitle;
    QString lblQVVersion;
    QString lblName;
    std::array<QString, 5> lblAddress;
    QString lblPhone;
    QString lblDateProgrammed;
    QString lblAveragingStartDate;
    QString lblAveragingStopDate;
    QString lblNoChannels;
    QString lblDisplayedVoltageLabel;
    QString lblDisplayedVoltage;
    QString lblCurrentRangeLabel;
    QString lblCurrentRange;
    QString lblRecordingMethod;
    QString lblFilename;
    QString lblReferenceNo;
    QString lblModelNo;
    QString lblUnitID;
};

// "12345, <model> 50Hz": serial number, model name (without "-1K".."-3K", " / " as "/") and the
// frequency digit of the unit ID.
QString ReportModelLine(const QString& unitID, const QString& modelName);
TReportHeader FillReportHeader(const QString& title, const TVarilog& recording);

// The statistics block of the statistics and all-in-one reports.
struct TReportStatistics {
    QString lblStatsNominalVariance;
    QString lblPhaseToNeutral;
    QString lblIgnoreValue;
    // Per channel: captions min, avg, max, then values min, avg, max (all empty for a slot off).
    std::array<std::array<QString, 6>, 3> Channels;
};

// The exclusion in force for the statistics ("Ignoring V < 200V"), empty for none.
QString ExclusionText(int graphKind, TLoggerType loggerType, const TSystemSettings& settings);
// `firstEntry`: the statistics show slots 1-3 (else 4-6).
TReportStatistics FillStatisticsLabels(const TVarilog& recording, const QString& valueFormat, bool firstEntry,
                                       const QString& nominalVariance, const TSystemSettings& settings);
// Notes lines cut to 109 characters, joined by CR LF.
QString FillNotes(const QStringList& notes);

// The reading range of the print selection. `all`: every reading. Otherwise the chosen start and
// stop (day counts) become reading indexes scaled by V readings over the recording's span, rounded
// half to even, clamped to 0 .. V - 1. Empty when start is not before stop. A recording with no
// readings or no span prints 0 .. V - 1.
struct TReadingRange {
    int First = 0;
    int Last = -1;
};
std::optional<TReadingRange> PrintReadingRange(bool all, double start, double stop, double firstTime, double lastTime,
                                               int validCount);
// Pages the data list is estimated at, for the question before printing.
int DataListPageEstimate(int firstReading, int lastReading);

// The base of the recording forms: header, logo and the picture size helper.
class TRecordingReport : public report::Report {
public:
    TReportHeader Header;
    QImage Logo;
    bool StretchLogo = false;

    // Picture sizes are screen pixels at 96 per inch.
    static QSizeF PixelsToPoints(QSize pixels) { return QSizeF(pixels) * 0.75; }

protected:
    // Draws the header block from `top`; returns its height in points.
    double drawHeader(report::BandCanvas& canvas, double top) const;
    void loadLogo();
};

// A report of one title band that holds the header and a picture.
class TfrmVLGraph : public TRecordingReport {
public:
    TfrmVLGraph();
    QSize imgGraph{969, 529};
    QImage GraphBitmap;

protected:
    // What goes under the picture (the statistics, the unbalance shares...), from `top`.
    virtual void drawBelow(report::BandCanvas& canvas, double top) const;
    double drawGraphBand(report::BandCanvas& canvas) const;
};

class TfrmVLStats : public TfrmVLGraph {
public:
    TfrmVLStats();
    TReportStatistics Statistics;

protected:
    void drawBelow(report::BandCanvas& canvas, double top) const override;
};

class TfrmVLAllInOne : public TRecordingReport {
public:
    TfrmVLAllInOne();
    QSize imgGraph{705, 345};
    QSize imgStats{705, 345};
    QImage GraphBitmap;
    QImage StatsBitmap;
    TReportStatistics Statistics;
    QString lblNotes;
};

class TfrmVLDataList : public TRecordingReport {
public:
    TfrmVLDataList();

    const TVarilog* Recording = nullptr;
    int CurrentRow = 0;
    int FirstReading = 0;
    int LastReading = -1;
    int UpperLimit = 0, LowerLimit = 0;
    int LineUpperLimit = 0, LineLowerLimit = 0;
    // From the settings when the report runs.
    bool PrintInRed = false;
    QColor OverTolerance{0xC0, 0xC0, 0xC0};
    QColor UnderTolerance{0xC0, 0xC0, 0xC0};
    QString ValueFormat = QStringLiteral("0.0");
    QString PreciseValueFormat = QStringLiteral("0.00");

    struct Cell {
        QString Text;
        QColor Colour = Qt::black;
    };
    // The min, avg and max cells of a channel at CurrentRow ("!" before an average outside the
    // limits; the colours only for a voltage with printing in red).
    std::array<Cell, 3> FillChannelCells(const TChannel& channel, int upperLimit, int quantity, bool averageOnly,
                                         int lowerLimit) const;
    // The cells of the detail row at CurrentRow: date, time, 6 × (min, avg, max), 3 line-to-line.
    std::vector<Cell> RowCells() const;

private:
    void beforePrintRun();
};

class TfrmVLDurationList : public TRecordingReport {
public:
    TfrmVLDurationList();
    int StartRow = 1;
    int CurrentRow = 1;
    // Grid rows as the duration tab shows them, row 0 its titles (not owned).
    const std::vector<QStringList>* SourceGrid = nullptr;
    QString qrlblVoltageLabel = QStringLiteral("Voltage");
    QString qrlblPercentDurationLessThanLabel = QStringLiteral("Percent Duration < V");
};

class TfrmVLUnbalance : public TfrmVLGraph {
public:
    TfrmVLUnbalance();
    QString lblUnbalanceWithinTolerance;
    QString lblUnbalanceOutsideTolerance;

protected:
    void drawBelow(report::BandCanvas& canvas, double top) const override;
};

// One row of the power or energy table under the picture; a label the window does not show is
// left out (disabled).
struct TPowerReportRow {
    std::optional<QString> Caption;
    std::optional<QString> Min, Avg, Max;
    QString CostAvg;  // energy only
};

class TfrmVLPower : public TfrmVLGraph {
public:
    TfrmVLPower();
    std::array<TPowerReportRow, 6> Rows;
    QString qrlblPowerFactor;

protected:
    void drawBelow(report::BandCanvas& canvas, double top) const override;
};

class TfrmVLEnergy : public TfrmVLGraph {
public:
    TfrmVLEnergy();
    std::array<TPowerReportRow, 6> Rows;
    TPowerReportRow TotalHourly;
    QString lblCostPerkWH;
    QString lblTotalEnergyValue;
    QString lblTotalEnergyCost;

protected:
    void drawBelow(report::BandCanvas& canvas, double top) const override;
};

// The one form of each kind (made on first use, with the paper size of every report).
TfrmVLGraph& frmVLGraph();
TfrmVLStats& frmVLStats();
TfrmVLAllInOne& frmVLAllInOne();
TfrmVLDataList& frmVLDataList();
TfrmVLDurationList& frmVLDurationList();
TfrmVLUnbalance& frmVLUnbalance();
TfrmVLPower& frmVLPower();
TfrmVLEnergy& frmVLEnergy();
