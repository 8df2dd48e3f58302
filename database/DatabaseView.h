#pragma once

#include "database/DatabaseRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the database window shows, without the window: the rows of its four lists (every record;
// the latest record of each logger; those of them "In"; those "Out"), the latest-record and overdue
// rules, the find and the text export. Row 0 of every list is its heading row; a record's row holds
// its index in the database list in the hidden last column.
namespace DBView {

constexpr int ColumnCount = 14;
constexpr int IndexColumn = 13;

// Kind 0 History and Logger, 1 In, 2 Out (they differ in the heading of the due-date column).
enum GridKind { HistoryKind = 0, InKind = 1, OutKind = 2 };
QStringList Headings(int kind);

QString ModelText(const TDBRec& rec);
// "50/60Hz" for the interruption logger, else the unit ID's frequency digit and "0Hz"; "-" for a
// unit ID too short to hold the digit.
QString FrequencyText(const TDBRec& rec);
QString StatusText(const TDBRec& rec);
// What a date shows where it is none or no calendar date at all (a stored value beyond the years
// 1 to 9999, an infinity, NaN): a damaged or foreign record's date is never shown as a real one.
QString BlankDateText();
// The short date, or the date and time; the blank-date text for a value that is no calendar date
// (0, no date, is a calendar date here: where it means none, the caller says so).
QString RecordDateText(double date);
QString RecordDateTimeText(double date);
QString SentText(const TDBRec& rec);
QString DueText(const TDBRec& rec);
QString ReminderText(const TDBRec& rec);
// Address line 1, then each further non-empty line after ", ".
QString AddressText(const TDBRec& rec);
QString FileNameText(const TDBRec& rec);
// The notes with control characters and character 166 shown as spaces.
QString NotesCellText(const TDBRec& rec);
QStringList RowCells(const TDBRec& rec, int index);

// The latest record of each logger: the first record met for a serial number (case folded) walking
// the list from index 0, the most recently added.
void BuildLatestPerLogger(const QList<TDBRec>& list, QStringList& serials, QStringList& indexes);
// The same as indexes into the list, ascending.
QList<int> LatestRecordIndexes(const QList<TDBRec>& list);
// Overdue: status exactly "Out", `now` later than the due date (0 counts as past), the latest record
// of its logger and not an interruption logger.
bool IsOverdue(const TDBRec& rec, bool latest, double now);
bool IsOverdue(const TDBRec& rec, int index, const QStringList& latestIndexes, double now);

// The first row from firstRow to lastRow in which a cell of columns firstCol..lastCol contains
// `text` (letters a-z case folded, every other character exactly); -1 when none does or the text
// is empty.
int FindInGrid(const QList<QStringList>& rows, const QString& text, int firstRow, int lastRow, int firstCol,
               int lastCol);
bool ContainsFolded(const QString& cell, const QString& text);

} // namespace DBView

// One list of the database window.
struct TDBGridRows {
    QList<QStringList> Rows;  // row 0: the headings
    QList<bool> Overdue;      // parallel to Rows; false for the heading row

    int recordCount() const { return int(Rows.size()) - 1; }
    // The database index held by a row, or -1 for the heading row or a text that is no number.
    int recordIndex(int row) const;
    // The same index, but only while it still names the record the row was made from: inside the
    // list and of the serial number the row shows. A row left over from a list that has changed
    // since the grid was filled gives -1.
    int checkedRecordIndex(int row, const QList<TDBRec>& list) const;
};

class TDBWindowModel {
public:
    enum Page { HistoryPage = 0, LoggerPage = 1, InPage = 2, OutPage = 3 };

    TDBGridRows History;
    TDBGridRows Logger;
    TDBGridRows In;
    TDBGridRows Out;
    QStringList LatestSerials;
    QStringList LatestIndexes;

    // Rebuilds the four lists from the database list; `now` decides what is overdue.
    void RefreshGrids(const QList<TDBRec>& list, double now);
    // After one record of the list was removed, changed or added at its head: Rebuild then makes
    // the texts of that record alone and lists everything exactly as RefreshGrids would.
    void RecordRemoved(int index);
    void RecordChanged(int index);
    void RecordAdded();
    void Rebuild(const QList<TDBRec>& list, double now);
    const TDBGridRows& grid(int page) const;
    // "Records : " and the number of records of the page's list.
    QString RecordCountText(int page) const;

    enum class ExportResult { Written, Empty, Failed };
    // The History list, heading row first, columns 0..12 each followed by a tab, lines ending in
    // CR LF, in the database's 8-bit code page.
    ExportResult ExportToText(const QString& fileName, QString* error = nullptr) const;

private:
    QList<QStringList> m_cells;  // the texts of each record of the list, empty until made
};
