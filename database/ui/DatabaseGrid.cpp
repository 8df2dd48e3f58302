/*
 * Shows a list of records in a table view without copying it: grid and model refer to the same
 * rows object, which must outlive both. Entry 0 of that list holds the headings, so the row number
 * is raised by one wherever a record is read. Whoever changes the rows must call rowsRebuilt
 * afterwards, which resets the model, restores the current row and fits the columns.
 */
#include "database/ui/DatabaseGrid.h"

#include "database/DatabaseView.h"

#include <QHeaderView>

#include <algorithm>
#include <array>
#include <vector>

DatabaseGridModel::DatabaseGridModel(const TDBGridRows& rows, bool coloured, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_coloured(coloured)
{
}

// The table is flat, so a valid parent has no children. A negative record count is taken as an
// empty list.
int DatabaseGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(m_rows.recordCount(), 0);
}

int DatabaseGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DBView::ColumnCount;
}

QVariant DatabaseGridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row() + 1;
    // An invalid index has row -1, which becomes 0 and would pass the size test, so validity is
    // checked too. The size test covers a list shorter than its record count.
    if (!index.isValid() || row >= m_rows.Rows.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows.Rows[row].value(index.column());
    if (role == Qt::ForegroundRole && m_coloured && m_rows.Overdue.value(row))
        return QColor(Qt::red);
    return {};
}

QVariant DatabaseGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // With no rows at all, value(0) gives an empty list and the headings come out blank instead of
    // failing.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rows.Rows.value(0).value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void DatabaseGridModel::reset()
{
    beginResetModel();
    endResetModel();
}

DatabaseGrid::DatabaseGrid(const TDBGridRows& rows, bool coloured, QWidget* parent, const char* name)
    : QTableView(parent), m_rows(rows), m_model(new DatabaseGridModel(rows, coloured, this))
{
    setObjectName(QString::fromLatin1(name));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setWordWrap(false);
    verticalHeader()->hide();
    // Every row is as high as the font: the view never measures 100,000 rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Hidden from the user only: the column stays in the rows, so text() can still read it.
    setColumnHidden(DBView::IndexColumn, true);
}

int DatabaseGrid::rowCount() const
{
    return m_model->rowCount();
}

int DatabaseGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A row outside the list clears both the current cell and the selection. A negative column is
// taken as column 0.
void DatabaseGrid::setCurrentCell(int row, int column)
{
    if (row < 0 || row >= rowCount()) {
        setCurrentIndex({});
        clearSelection();
        return;
    }
    setCurrentIndex(m_model->index(row, std::max(column, 0)));
}

QString DatabaseGrid::text(int row, int column) const
{
    // Missing rows or cells give an empty string. Row -1 reads the headings, so test currentRow()
    // for -1 before passing it on.
    return m_rows.Rows.value(row + 1).value(column);
}

QString DatabaseGrid::headingText(int column) const
{
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Asks the model for the same colour the view paints with. Where the model gives none, as in an
// uncoloured grid, the value becomes an invalid QColor, which does not equal red.
bool DatabaseGrid::isRed(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
}

// The position is read first because the reset discards the current index. If row 9 was current
// and only 5 rows are left, row 4 becomes current; with no rows left nothing does.
void DatabaseGrid::rowsRebuilt()
{
    const int row = currentRow();
    const int column = std::max(currentIndex().column(), 0);
    m_model->reset();
    setColumnHidden(DBView::IndexColumn, true);
    if (row >= 0 && rowCount() > 0)
        setCurrentCell(std::min(row, rowCount() - 1), column);
    fitColumns();
}

void DatabaseGrid::fitColumns()
{
    // Each column: its heading and four spaces, or its widest cell and two spaces. A cell's width
    // is the sum of its characters' advances, each measured once, so that 100,000 rows cost a
    // moment and a list rebuilt after one change is measured exactly as a full fill measures it.
    const QFontMetrics metrics(font());
    // One slot for each 16-bit character value, so the lookup needs no range check; -1 marks a
    // character not measured yet.
    std::vector<int> advance(0x10000, -1);
    const auto widthOf = [&](const QString& text) {
        int width = 0;
        for (const QChar c : text) {
            int& w = advance[c.unicode()];
            if (w < 0)
                w = metrics.horizontalAdvance(c);
            width += w;
        }
        return width;
    };
    const int spaces = widthOf(QStringLiteral("  "));
    std::array<int, DBView::IndexColumn> widths{};
    const QStringList& headings = m_rows.Rows.value(0);
    for (int col = 0; col < DBView::IndexColumn; ++col)
        widths[size_t(col)] = widthOf(headings.value(col) + QStringLiteral("    "));
    for (qsizetype row = 1; row < m_rows.Rows.size(); ++row) {
        const QStringList& cells = m_rows.Rows[row];
        const qsizetype count = std::min<qsizetype>(cells.size(), DBView::IndexColumn);
        for (qsizetype col = 0; col < count; ++col)
            widths[size_t(col)] = std::max(widths[size_t(col)], widthOf(cells[col]) + spaces);
    }
    // With spaces 3 pixels wide, a heading of 40 needs 52 and a widest cell of 50 needs 56, so the
    // column becomes 56 + 8 = 64 pixels.
    for (int col = 0; col < DBView::IndexColumn; ++col)
        setColumnWidth(col, widths[size_t(col)] + 8);
}
