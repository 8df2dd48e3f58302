#pragma once

#include "common/Utility.h"

#include <QString>
#include <array>
#include <vector>

class TVarilog;
struct TSystemSettings;

// The "Data Analysis" grid as rows of five texts: the total readings, then for every enabled slot
// its lowest, average and highest values with their times, then the line-to-line averages.
struct TDataAnalysisRow {
    std::array<QString, 5> Cells;
    bool Bold = false;  // the label in column 0
};

struct TDataAnalysis {
    std::vector<TDataAnalysisRow> Rows;
    int FixedRows = 0;
};

struct TDataAnalysisOptions {
    TLoggerType LoggerType = 0;
    QString ValueFormat = QStringLiteral("0.0");
    bool HideFirst = false;
    int HideFirstCount = 3;
};

// Built from the statistics last stored in the channels.
TDataAnalysis BuildDataAnalysis(const TVarilog& recording, const TDataAnalysisOptions& options,
                                const TSystemSettings& settings);

// The whole grid as text for the clipboard: cells separated by tabs, rows by line breaks.
QString DataAnalysisText(const TDataAnalysis& analysis);
