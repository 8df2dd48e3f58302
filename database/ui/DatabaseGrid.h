#pragma once

#include <QAbstractTableModel>
#include <QTableView>

struct TDBGridRows;

// One list of the database window as a table model over the window model's rows: the view asks
// only for the cells it paints, so a list of any length opens at once.
class DatabaseGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    DatabaseGridModel(const TDBGridRows& rows, bool coloured, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows have been rebuilt.
    void reset();

private:
    const TDBGridRows& m_rows;
    bool m_coloured;
};

// A grid of the database window. Rows count the records only (the headings are the header), so
// grid row r is row r + 1 of its list.
class DatabaseGrid final : public QTableView {
    Q_OBJECT
public:
    DatabaseGrid(const TDBGridRows& rows, bool coloured, QWidget* parent, const char* name);

    int rowCount() const;
    // The current row, or -1.
    int currentRow() const;
    void setCurrentCell(int row, int column);
    QString text(int row, int column) const;
    QString headingText(int column) const;
    // Whether the cell is drawn in red (an overdue logger).
    bool isRed(int row, int column) const;

    // Takes the rebuilt rows: the model resets, the current row stays where it was (within the
    // new length) and every column is as wide as its widest text, as a full fill would make it.
    void rowsRebuilt();

private:
    void fitColumns();

    const TDBGridRows& m_rows;
    DatabaseGridModel* m_model;
};
