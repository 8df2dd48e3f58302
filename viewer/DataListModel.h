#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>

class TChannelSettings;
class TVarilog;
struct TChildState;
struct TTimeGraphView;

// The "Data List" of a recording window: one row per valid reading with its date, time, comment,
// the min, avg and max of every enabled slot, the three line-to-line averages and the power and
// energy values of the Power and Energy tabs. Nothing is stored: every cell is formatted from the
// recording, the window's series and its tolerance band when it is asked for.
//
// Grid rows follow the list as the user sees it: row 0 holds the column titles, row r (from 1)
// shows reading r - 1. The export and the reports read the cells by these rows.
namespace DataListColumns {
constexpr int Count = 37;
constexpr int Date = 0;
constexpr int Time = 1;
constexpr int Comments = 2;
constexpr int FirstSlot = 3;      // slot k's min, avg and max: 3k .. 3k + 2
constexpr int FirstLineToLine = 21;  // L1 -> L2, L2 -> L3, L3 -> L1
constexpr int FirstPower = 24;    // P1avg .. P6avg
constexpr int FirstEnergy = 30;   // E1avg/Hour .. E6avg/Hour
constexpr int EnergyTotal = 36;
}  // namespace DataListColumns

using TDataListWidths = std::array<int, DataListColumns::Count>;

// The data-list toolbar items that switch columns: one per slot and "Phase to Phase".
struct TDataListChecks {
    std::array<bool, 6> Channel{};
    bool PhaseToPhase = false;
};

// The items as every recalculation leaves them: each enabled slot's item checked, "Phase to Phase"
// checked when line-to-line channels exist.
TDataListChecks DataListDefaultChecks(const TChannelSettings& settings);

// Column widths; a column of width 0 is hidden.
TDataListWidths DataListColumnWidths(const TVarilog& recording, const TChildState& state,
                                     const TDataListChecks& checks);

// The slots whose average decides a row's colour. For a recording of voltages and currents only
// the voltage slots count, so a current is never held against the voltage band.
std::array<bool, 6> DataListCheckedSlots(const TChannelSettings& settings);

// Readings in the list: the valid count of slot 1's channel, cut to what its lists hold.
int DataListReadingCount(const TVarilog& recording);

// The title of a column (grid row 0).
QString DataListHeader(const TVarilog& recording, int column);
// The text of a cell of grid row `row` (0 gives the title); empty outside the list.
QString DataListCell(const TVarilog& recording, const TChildState& state, int column, int row);
// True when a checked slot's average of grid row `row` lies outside the tolerance band: the row is
// drawn bold and red.
bool DataListRowOutOfTolerance(const TVarilog& recording, const TChildState& state, int row);

// The hour bucket of the energy series that holds reading `index`: buckets are 3600 s of recording
// time from the first reading; a reading past the last bucket takes the last one. -1 without a
// bucket.
int EnergyBucketOf(int index, int intervalSeconds, int bucketCount);

// Selecting grid row `row` of the list: when the row lies outside the time graph's visible
// range, the range keeps its width and is centred on the row, inside 0 .. readingCount - 1.
void ShowRowInGraph(TTimeGraphView& view, int row, int readingCount);

// The list as a table model. Model row m is grid row m + 1; the titles are the horizontal header.
class TDataListModel final : public QAbstractTableModel {
public:
    TDataListModel(const TVarilog& recording, const TChildState& state, QObject* parent = nullptr);

    // After a recalculation: the row count and every cell may have changed.
    void Reset();
    // Cells only (new tolerance lines, comments or series).
    void Refresh();

    int GridRowCount() const { return m_rows + 1; }
    QString CellText(int column, int row) const;
    bool RowIsRed(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TVarilog& m_recording;
    const TChildState& m_state;
    int m_rows = 0;
};
