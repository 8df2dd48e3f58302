/*
 * Turns database records into rows of display text and sorts those rows into four grids: the full
 * history, the latest record of each serial number, and the latest records that are in or out.
 * TDBWindowModel caches one row of cells per record, in list order. The RecordAdded, RecordRemoved
 * and RecordChanged calls keep that cache in step with the list, and Rebuild then fills the grids
 * from it. The last cell of a row holds the record's list index, which leads from a grid row back
 * to its record.
 */
#include "database/DatabaseView.h"

#include "common/DateTexts.h"
#include "common/LoggerModels.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"

#include <QSet>

namespace DBView {

namespace {

bool isInterruptionLogger(const TDBRec& rec)
{
    return TDBRec::GetLoggerType(rec) == LoggerModels::Interruption;
}

QString dateOrDash(double date)
{
    return date == 0 ? BlankDateText() : RecordDateText(date);
}

// Folds A to Z only, by adding 32 ('A' 65 becomes 'a' 97). Other letters, accented ones included,
// must match exactly.
QChar foldLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

} // namespace

QStringList Headings(int kind)
{
    // The headings stand in the same order as the cells of RowCells; a column added to one must be
    // added to the other at the same place.
    const char* due = kind == InKind ? TEXT_NOOP("In Date") : kind == OutKind ? TEXT_NOOP("Due Date") : TEXT_NOOP("Due/In Date");
    QStringList headings;
    for (const char* h : {TEXT_NOOP("Serial No"), TEXT_NOOP("Model No"), TEXT_NOOP("Frequency"), TEXT_NOOP("Status"), TEXT_NOOP("Sent Date"), due, TEXT_NOOP("Reminder"), TEXT_NOOP("Ref No"),
                          TEXT_NOOP("Name"), TEXT_NOOP("Phone"), TEXT_NOOP("Address"), TEXT_NOOP("Filename"), TEXT_NOOP("Notes"), TEXT_NOOP("Hidden DB Location")})
        headings << Translate(h);
    return headings;
}

QString ModelText(const TDBRec& rec)
{
    int plugType = 0;
    const TLoggerType type = LoggerTypeFromSerialNo(rec.UnitID, plugType);
    const TModelInfo info = GetModelInfo(type, plugType, rec.UnitID);
    return info.ModelName + info.ModelSuffix;
}

QString FrequencyText(const TDBRec& rec)
{
    if (isInterruptionLogger(rec))
        return QStringLiteral("50/60Hz");
    // Guards the read of the eighth character below, whose digit gives the tens: '5' becomes
    // "50Hz".
    if (rec.UnitID.size() < 8)
        return QStringLiteral("-");
    return rec.UnitID.at(7) + QStringLiteral("0Hz");
}

QString StatusText(const TDBRec& rec)
{
    return Translate(NormaliseStatus(rec.Status));
}

QString BlankDateText()
{
    return QStringLiteral("-");
}

QString RecordDateText(double date)
{
    return IsDayCountInRange(date) ? ShortDateText(date) : BlankDateText();
}

QString RecordDateTimeText(double date)
{
    return IsDayCountInRange(date) ? DateTimeText(date) : BlankDateText();
}

QString SentText(const TDBRec& rec)
{
    return RecordDateText(rec.SentDate);
}

QString DueText(const TDBRec& rec)
{
    // An interruption logger that is out shows a dash whatever its DueDate holds, and IsOverdue
    // leaves it out too.
    if (isInterruptionLogger(rec) && rec.Status == QLatin1String("Out"))
        return BlankDateText();
    return dateOrDash(rec.DueDate);
}

QString ReminderText(const TDBRec& rec)
{
    return dateOrDash(rec.ReminderDate);
}

QString AddressText(const TDBRec& rec)
{
    QString text = rec.CustomerAddress1;
    // Empty lines are skipped with their comma: "1 High St", "", "Leeds" gives "1 High St, Leeds".
    for (const QString* line : {&rec.CustomerAddress2, &rec.CustomerAddress3, &rec.CustomerAddress4, &rec.CustomerAddress5})
        if (!line->isEmpty())
            text += QStringLiteral(", ") + *line;
    return text;
}

QString FileNameText(const TDBRec& rec)
{
    QString notes, file;
    SplitNotesAndFile(rec.NotesAndFile, notes, file);
    return file;
}

QString NotesCellText(const TDBRec& rec)
{
    QString notes, file;
    SplitNotesAndFile(rec.NotesAndFile, notes, file);
    // Tabs and line breaks become spaces here, so a note stays on one line and cannot add a column
    // or a row to the text ExportToText writes.
    for (QChar& c : notes)
        if (c.unicode() < 32 || c.unicode() == 166)
            c = QLatin1Char(' ');
    return notes;
}

QStringList RowCells(const TDBRec& rec, int index)
{
    // The index must come last, at IndexColumn: recordIndex reads it back from there and Rebuild
    // renumbers it there.
    return {TDBRec::GetSerialNo(rec), ModelText(rec),   FrequencyText(rec),  StatusText(rec),
            SentText(rec),            DueText(rec),     ReminderText(rec),   rec.CustomerRefNo,
            rec.CustomerName,         rec.CustomerPhone, AddressText(rec),   FileNameText(rec),
            NotesCellText(rec),       QString::number(index)};
}

QList<int> LatestRecordIndexes(const QList<TDBRec>& list)
{
    // One pass with a hash of the serial numbers met so far (case folded), so a fleet of any size
    // costs one look-up per record.
    QList<int> latest;
    QSet<QString> seen;
    seen.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const QString key = TDBRec::GetSerialNo(list[i]).toCaseFolded();
        // The first record met wins, which is the latest because the list runs newest first.
        // Serials A1, B2, a1 give indexes 0 and 1.
        if (seen.contains(key))
            continue;
        seen.insert(key);
        latest << i;
    }
    return latest;
}

// Appends to both lists in step, so one position names the same logger in each. Neither list is
// emptied first.
void BuildLatestPerLogger(const QList<TDBRec>& list, QStringList& serials, QStringList& indexes)
{
    for (int i : LatestRecordIndexes(list)) {
        serials << TDBRec::GetSerialNo(list[i]);
        indexes << QString::number(i);
    }
}

bool IsOverdue(const TDBRec& rec, bool latest, double now)
{
    // Takes the stored status, not the translated text. An older record of a logger is not overdue
    // once a newer one exists.
    return rec.Status == QLatin1String("Out") && now > rec.DueDate && latest && !isInterruptionLogger(rec);
}

bool IsOverdue(const TDBRec& rec, int index, const QStringList& latestIndexes, double now)
{
    return IsOverdue(rec, latestIndexes.contains(QString::number(index)), now);
}

bool ContainsFolded(const QString& cell, const QString& text)
{
    // Empty search text matches nothing. The size test and the loop bound keep start + k inside
    // the cell: 5 characters searched for 3 gives starts 0 to 2.
    if (text.isEmpty() || text.size() > cell.size())
        return false;
    for (qsizetype start = 0; start + text.size() <= cell.size(); ++start) {
        qsizetype k = 0;
        while (k < text.size() && foldLetter(cell[start + k]) == foldLetter(text[k]))
            ++k;
        if (k == text.size())
            return true;
    }
    return false;
}

int FindInGrid(const QList<QStringList>& rows, const QString& text, int firstRow, int lastRow, int firstCol,
               int lastCol)
{
    // Both ends of the row and column ranges are inclusive. Rows are clamped to the grid, but
    // firstCol is used as given and must not be negative.
    for (int row = std::max(firstRow, 0); row <= lastRow && row < rows.size(); ++row) {
        const QStringList& cells = rows[row];
        for (int col = firstCol; col <= lastCol && col < cells.size(); ++col)
            if (ContainsFolded(cells[col], text))
                return row;
    }
    return -1;
}

} // namespace DBView

int TDBGridRows::recordIndex(int row) const
{
    // Row 0 is the heading row and has no record.
    if (row < 1 || row >= Rows.size())
        return -1;
    bool ok = false;
    const int index = Rows[row].value(DBView::IndexColumn).toInt(&ok);
    return ok ? index : -1;
}

int TDBGridRows::checkedRecordIndex(int row, const QList<TDBRec>& list) const
{
    const int index = recordIndex(row);
    if (index < 0 || index >= list.size())
        return -1;
    // The grid may be older than the list. After a record is put at the head, a row's stored index
    // points at its neighbour until Rebuild runs, and a differing serial number then gives -1.
    return Rows[row].value(0) == TDBRec::GetSerialNo(list[index]) ? index : -1;
}

void TDBWindowModel::RefreshGrids(const QList<TDBRec>& list, double now)
{
    // Rebuild keeps cells that are already made, so emptying the cache is what forces every text
    // to be made anew.
    m_cells.clear();
    Rebuild(list, now);
}

void TDBWindowModel::RecordRemoved(int index)
{
    // Later entries move down one place with their records; Rebuild then corrects their index
    // cells.
    if (index >= 0 && index < m_cells.size())
        m_cells.removeAt(index);
}

void TDBWindowModel::RecordChanged(int index)
{
    if (index >= 0 && index < m_cells.size())
        m_cells[index].clear();
}

void TDBWindowModel::RecordAdded()
{
    // Matches a record inserted at index 0. Without this the sizes differ and Rebuild throws away
    // the whole cache.
    m_cells.prepend(QStringList());
}

// Only the sizes of cache and list are compared. A list of the same length with other contents
// would keep the old texts, so such a change needs RecordChanged or RefreshGrids first.
void TDBWindowModel::Rebuild(const QList<TDBRec>& list, double now)
{
    using namespace DBView;
    // The texts of a record are made once and kept until it changes; only the hidden index column
    // follows the record's place in the list.
    if (m_cells.size() != list.size())
        m_cells = QList<QStringList>(list.size());
    for (int i = 0; i < list.size(); ++i) {
        // Read through a const reference: the lists share these rows, and a write would copy them.
        const QStringList& cells = std::as_const(m_cells)[i];
        // After RecordAdded on two records, row 0 is empty and is made, while the old rows "0" and
        // "1" only become "1" and "2".
        if (cells.isEmpty())
            m_cells[i] = RowCells(list[i], i);
        else if (cells.at(IndexColumn).toInt() != i)
            m_cells[i][IndexColumn] = QString::number(i);
    }
    const QList<int> latest = LatestRecordIndexes(list);
    QList<bool> isLatest(list.size(), false);
    for (int i : latest)
        isLatest[i] = true;
    LatestSerials.clear();
    LatestIndexes.clear();
    LatestSerials.reserve(latest.size());
    LatestIndexes.reserve(latest.size());
    // Rows and Overdue run in parallel, so the heading row gets a false flag of its own and both
    // reserve one place more than the records.
    auto start = [](TDBGridRows& grid, int kind, qsizetype size) {
        grid.Rows = {Headings(kind)};
        grid.Overdue = {false};
        grid.Rows.reserve(size + 1);
        grid.Overdue.reserve(size + 1);
    };
    start(History, HistoryKind, list.size());
    start(Logger, HistoryKind, latest.size());
    start(In, InKind, 0);
    start(Out, OutKind, 0);
    QList<bool> overdue(list.size());
    for (int i = 0; i < list.size(); ++i) {
        overdue[i] = IsOverdue(list[i], isLatest[i], now);
        History.Rows << m_cells[i];
        History.Overdue << overdue[i];
    }
    for (int index : latest) {
        LatestSerials << m_cells[index][0];
        LatestIndexes << m_cells[index][IndexColumn];
        // A latest record goes to Logger and to at most one of In and Out. A logger sent out and
        // later returned therefore appears in In only, though History keeps both records.
        for (TDBGridRows* grid : {&Logger, list[index].Status == QLatin1String("In") ? &In : nullptr,
                                  list[index].Status == QLatin1String("Out") ? &Out : nullptr}) {
            if (!grid)
                continue;
            grid->Rows << m_cells[index];
            grid->Overdue << overdue[index];
        }
    }
}

const TDBGridRows& TDBWindowModel::grid(int page) const
{
    switch (page) {
    case LoggerPage: return Logger;
    case InPage: return In;
    case OutPage: return Out;
    default: return History;
    }
}

QString TDBWindowModel::RecordCountText(int page) const
{
    return Translate("Records : ") + QString::number(grid(page).recordCount());
}

TDBWindowModel::ExportResult TDBWindowModel::ExportToText(const QString& fileName, QString* error) const
{
    // Returns before the write, so an empty history leaves any existing file as it is.
    if (History.recordCount() < 1)
        return ExportResult::Empty;
    QString text;
    for (const QStringList& row : History.Rows) {
        // Stops before the hidden index column. Each cell, the last included, is followed by a
        // tab, and the heading row is exported as the first line.
        for (int col = 0; col < DBView::IndexColumn; ++col)
            text += row.value(col) + QLatin1Char('\t');
        text += QStringLiteral("\r\n");
    }
    const QByteArray bytes = CodePage::fromUnicode(text, CodePage::Western);
    QString cause;
    if (SharedFile::write(fileName, bytes, cause))
        return ExportResult::Written;
    if (error)
        *error = cause;
    return ExportResult::Failed;
}
