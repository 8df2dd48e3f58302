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

    // A column's width in points (the notes: the rest of a line `lineWidth` wide), as fitted to
    // the headings and the rows when the report is generated.
    double columnWidth(int column, double lineWidth) const;

private:
    void fitColumns();
    report::ColumnWidths m_columns{0, QFont(), QFont(), 0};
};
