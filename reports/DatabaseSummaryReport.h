#pragma once

#include "database/DatabaseRecord.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QSet>
#include <QStringList>

// The Database Summary: one line for every record of the database in list order (the most recent
// first, older records of a logger included), "OVERDUE" on each logger's latest record that is.
class TfrmReportDBList : public report::Report {
public:
    TfrmReportDBList();

    // What the next generation prints; the report keeps no records of its own.
    void setData(const QList<TDBRec>* list, const QStringList& latestIndexes, double now);
    // A column's width in points (the address column: the rest of a line `lineWidth` wide).
    double columnWidth(int column, double lineWidth) const;

    QString lblQVVersion;
    QString lblGraphTitle;
    int CurrentRecord = 0;

    // The texts of one detail line, in column order.
    QStringList DetailTexts(int index) const;

private:
    void qrptDBListBeforePrint();
    bool qrptDBListNeedData();

    const QList<TDBRec>* m_list = nullptr;
    QSet<int> m_latest;  // the indexes of each logger's latest record
    report::ColumnWidths m_columns{0, QFont(), QFont(), 0};
    double m_now = 0;
    int m_printing = -1;  // the record of the detail band being printed
    QImage m_logo;
    bool m_stretchLogo = false;
};

TfrmReportDBList& frmReportDBList();

// Fills the summary from the database list and previews or prints it once.
void PrintSummary(const QList<TDBRec>& list, const QStringList& latestIndexes, bool preview);

// The docket of one stored record through a temporary recording: name, address, reference number,
// unit ID, sent time and a summary line of its own. An index outside the list does nothing.
void PrintRecordDocket(const QList<TDBRec>& list, int index, bool preview);
// The setup summary that a record's docket carries.
QString RecordDocketSummary(const TDBRec& rec);
