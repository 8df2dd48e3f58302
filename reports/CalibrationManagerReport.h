#pragma once

#include "platform/report/Report.h"

#include <QList>
#include <QString>

// The Calibration Manager Report: the register's loggers in the order the manager's grid shows
// them, overdue loggers in red.
class TfrmCalibrationManagerReport : public report::Report {
public:
    struct Row {
        QString SerialNo, ModelText, FrequencyText, NextCalibrationDate, LastCalibrationDate, Alarm, Notes;
        bool Overdue = false;
    };

    TfrmCalibrationManagerReport();

    // The grid rows, in their displayed order (the window fills them before printing).
    QList<Row> Rows;
    // The row the next detail line prints, counted from 1.
    int CurrentRow = 1;
    QString VersionLabel;
    QString TitleLabel;
};
