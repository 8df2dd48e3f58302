/*
 * Supplies the texts, widths and tolerance colouring of the data list, where row 0 is the header
 * and row n shows reading index n - 1. Free functions work out each cell from the recording and
 * the window state; TDataListModel wraps them for Qt and shifts its own 0-based rows by one. The
 * power and energy columns read series held in the state, so they stay empty until those have been
 * built. The model keeps references to recording and state, which must both outlive it, and a
 * cached row count that only Reset() renews.
 */
#include "viewer/DataListModel.h"

#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/ChildState.h"
#include "viewer/ValueTexts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

namespace Col = DataListColumns;

QString T(const char* text)
{
    return Translate(text);
}

// The order must match listOf: a slot column modulo 3 indexes both, giving 0 for min, 1 for avg
// and 2 for max.
constexpr const char* KindTexts[] = {TEXT_NOOP("min"), TEXT_NOOP("avg"), TEXT_NOOP("max")};

bool hasLineToLine(const TChannelSettings& cs)
{
    return cs.LineToLineOnSlots1to3() || cs.LineToLineOnSlots4to6();
}

// Value `index` of a list, or nothing past its end.
std::optional<float> valueAt(const std::vector<float>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

QString valueText(const std::vector<float>& list, int index, const QString& format)
{
    // A channel with fewer values than the list has rows gives empty cells instead of reading past
    // its end.
    const std::optional<float> v = valueAt(list, index);
    return v ? FormatValue(*v, format) : QString();
}

const std::vector<float>& listOf(const TChannel& channel, int kind)
{
    return kind == 0 ? channel.Min() : kind == 1 ? channel.Avg() : channel.Max();
}

// The power series of slot k (0-based), or nullptr when the Power tab did not make it.
const TPowerSeries* powerSeries(const TChildState& state, int k)
{
    const auto& s = state.PowerSeries[static_cast<std::size_t>(k)];
    return s ? &*s : nullptr;
}

// The energy series of slot k (0-based), the hourly total for k = 6.
const TPowerSeries* energySeries(const TChildState& state, int k)
{
    if (k == 6)
        return state.EnergyTotalSeries ? &*state.EnergyTotalSeries : nullptr;
    const auto& s = state.EnergySeries[static_cast<std::size_t>(k)];
    return s ? &*s : nullptr;
}

QString powerCell(const TChildState& state, int k, int index)
{
    const TPowerSeries* s = powerSeries(state, k);
    if (!s || index < 0 || index >= static_cast<int>(s->Values.size()))
        return {};
    return FormatValue(s->Values[static_cast<std::size_t>(index)], QStringLiteral("0.00"));
}

QString energyCell(const TVarilog& recording, const TChildState& state, int k, int index)
{
    const TPowerSeries* s = energySeries(state, k);
    if (!s)
        return {};
    // An energy series holds one value per hour, so all readings of the same hour show the same
    // figure.
    const int bucket = EnergyBucketOf(index, recording.GetIntervalSeconds(), static_cast<int>(s->Values.size()));
    if (bucket < 0)
        return {};
    return FormatValue(s->Values[static_cast<std::size_t>(bucket)], QStringLiteral("0.00"));
}

QString channelName(const TChannel& channel)
{
    return channel.CaptionLetter() + channel.NumberText();
}

// The caption letters and number texts that name the line-to-line columns: those of channels 1-3
// when the line-to-line channels come from them, else those of channels 4-6.
QString lineToLineHeader(const TVarilog& recording, int column)
{
    // Channels 1-3 win when both groups supply line-to-line values.
    const int first = recording.ChannelSettings.LineToLineOnSlots1to3() ? 1 : 4;
    const int pair = column - Col::FirstLineToLine;  // 0: 1 -> 2, 1: 2 -> 3, 2: 3 -> 1
    const int from = first + pair;
    // The modulo closes the circle: with first = 4 and pair = 2, from is 6 and to is 4 + 3 % 3 =
    // 4.
    const int to = first + (pair + 1) % 3;
    return channelName(recording.Channel(from)) + QStringLiteral(" -> ") + channelName(recording.Channel(to));
}

// Logger types whose slots 4-6 carry power and energy of their own.
bool powerOnUpperSlots(int loggerType)
{
    return loggerType >= 25 && loggerType <= 29;
}

}  // namespace

TDataListChecks DataListDefaultChecks(const TChannelSettings& cs)
{
    TDataListChecks checks;
    // Starts with every enabled slot checked, so nothing that has data is hidden at first.
    checks.Channel = cs.SlotEnabled;
    checks.PhaseToPhase = hasLineToLine(cs);
    return checks;
}

TDataListWidths DataListColumnWidths(const TVarilog& recording, const TChildState& state,
                                     const TDataListChecks& checks)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    // All widths start at 0, which hides a column, so only the columns to be shown need a value.
    TDataListWidths widths{};
    widths[Col::Date] = 75;
    widths[Col::Time] = 60;
    widths[Col::Comments] = 70;
    for (std::size_t k = 0; k < 6; ++k) {
        const int w = cs.SlotEnabled[k] && checks.Channel[k] ? 45 : 0;
        for (std::size_t c = 0; c < 3; ++c)
            widths[3 * (k + 1) + c] = w;
    }
    const int lineWidth = hasLineToLine(cs) && checks.PhaseToPhase ? 60 : 0;
    for (int c = 0; c < 3; ++c)
        widths[static_cast<std::size_t>(Col::FirstLineToLine + c)] = lineWidth;
    if (!cs.PowerCapable)
        return widths;  // columns 24-36 stay hidden
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Power and energy of a slot appear together, and both depend on the power series. Slots
        // 4-6 also need one of the logger types 25 to 29.
        const bool shown = cs.SlotEnabled[i] && checks.Channel[i] && powerSeries(state, k)
                        && (k < 3 || powerOnUpperSlots(state.LoggerType));
        widths[static_cast<std::size_t>(Col::FirstPower + k)] = shown ? 60 : 0;
        widths[static_cast<std::size_t>(Col::FirstEnergy + k)] = shown ? 70 : 0;
    }
    // The total follows its own series alone and ignores the slot checks.
    widths[Col::EnergyTotal] = state.EnergyTotalSeries ? 100 : 0;
    return widths;
}

// Chooses the slots whose averages are tested against the tolerance lines. The highest enabled
// slot among 6, 3, 2 and 1 decides the case, so the order of the tests matters. With slot 3 as the
// highest and selected kind 2, slots 1 and 2 are tested and slot 3 is left out; any other kind
// tests all three.
std::array<bool, 6> DataListCheckedSlots(const TChannelSettings& cs)
{
    std::array<bool, 6> checked{};
    const int kind = cs.GetSelectedKind();
    auto take = [&checked](std::initializer_list<int> list) {
        for (int s : list)
            checked[static_cast<std::size_t>(s - 1)] = true;
    };
    if (cs.SlotEnabled[5]) {
        // This can mark a slot that has no channel, so the caller must still check for one.
        for (std::size_t k = 0; k < 6; ++k)
            checked[k] = kind != 2 || cs.SlotKind[k] == 0;
    } else if (cs.SlotEnabled[2]) {
        kind == 2 ? take({1, 2}) : take({1, 2, 3});
    } else if (cs.SlotEnabled[1]) {
        kind == 2 ? take({1}) : take({1, 2});
    } else if (cs.SlotEnabled[0]) {
        take({1});
    }
    return checked;
}

int DataListReadingCount(const TVarilog& recording)
{
    const TChannel* c = recording.ChannelSettings.GetChannel1();
    if (!c)
        return 0;
    // The valid count is held within the stored readings, so a larger count cannot add rows
    // without data.
    return std::clamp(c->ValidCount, 0, c->Count());
}

QString DataListHeader(const TVarilog& recording, int column)
{
    const TChannelSettings& cs = recording.ChannelSettings;
    switch (column) {
    case Col::Date: return T("Date");
    case Col::Time: return T("Time");
    case Col::Comments: return T("Comments");
    default: break;
    }
    if (column >= Col::FirstSlot && column < Col::FirstLineToLine) {
        // Column 7 belongs to slot 7 / 3 = 2 and shows kind 7 % 3 = 1, the average.
        const TChannel* c = cs.GetChannel(column / 3);
        return c ? channelName(*c) + T(KindTexts[column % 3]) + c->UnitSuffix() : QString();
    }
    if (column >= Col::FirstLineToLine && column < Col::FirstPower)
        return hasLineToLine(cs) ? lineToLineHeader(recording, column) : QString();
    if (column >= Col::FirstPower && column < Col::FirstEnergy)
        return T("P") + QString::number(column - Col::FirstPower + 1) + T("avg");
    if (column >= Col::FirstEnergy && column < Col::EnergyTotal)
        return T("E") + QString::number(column - Col::FirstEnergy + 1) + T("avg/Hour");
    if (column == Col::EnergyTotal)
        return T("ETotal") + T("avg/Hour");
    return {};
}

QString DataListCell(const TVarilog& recording, const TChildState& state, int column, int row)
{
    if (row == 0)
        return DataListHeader(recording, column);
    if (row < 0 || row > DataListReadingCount(recording))
        return {};
    // Value lists count readings from 0, while Comments below is indexed with the row itself, from
    // 1.
    const int i = row - 1;
    const TChannelSettings& cs = recording.ChannelSettings;
    switch (column) {
    case Col::Date:
    case Col::Time: {
        const double t = ReadingTime(recording.GetFirstSampleTime(), recording.GetIntervalSeconds(), i);
        return column == Col::Date ? ShortDateText(t) : LongTimeText(t);
    }
    case Col::Comments: return recording.Comments[row];
    default: break;
    }
    if (column >= Col::FirstSlot && column < Col::FirstLineToLine) {
        const TChannel* c = cs.GetChannel(column / 3);
        return c ? valueText(listOf(*c, column % 3), i, state.ValueFormat) : QString();
    }
    if (column >= Col::FirstLineToLine && column < Col::FirstPower) {
        if (!hasLineToLine(cs))
            return {};
        return valueText(recording.LineToLine[static_cast<std::size_t>(column - Col::FirstLineToLine)].Avg(), i,
                         state.ValueFormat);
    }
    if (column >= Col::FirstPower && column < Col::FirstEnergy)
        return powerCell(state, column - Col::FirstPower, i);
    // The total column is included here: its offset of 6 makes energySeries pick the hourly total.
    if (column >= Col::FirstEnergy && column <= Col::EnergyTotal)
        return energyCell(recording, state, column - Col::FirstEnergy, i);
    return {};
}

bool DataListRowOutOfTolerance(const TVarilog& recording, const TChildState& state, int row)
{
    if (row < 1 || row > DataListReadingCount(recording))
        return false;
    const TChannelSettings& cs = recording.ChannelSettings;
    const std::array<bool, 6> checked = DataListCheckedSlots(cs);
    for (int slot = 1; slot <= 6; ++slot) {
        if (!checked[static_cast<std::size_t>(slot - 1)])
            continue;
        const TChannel* c = cs.GetChannel(slot);
        if (!c)
            continue;
        // Only averages are tested, so a minimum or maximum beyond the lines does not mark the
        // row.
        const std::optional<float> v = valueAt(c->Avg(), row - 1);
        if (v && IsOutOfTolerance(state, *v))
            return true;
    }
    return false;
}

// Finds the hour a reading falls in, or -1 when there is no bucket. At 60 seconds per reading,
// index 125 is 7500 seconds in and gives bucket 2; with only two buckets it is held at the last
// one, 1.
int EnergyBucketOf(int index, int intervalSeconds, int bucketCount)
{
    if (bucketCount <= 0 || index < 0)
        return -1;
    // Widened before multiplying, so a long recording with a large interval does not overflow int.
    const long long seconds = static_cast<long long>(index) * std::max(intervalSeconds, 0);
    return static_cast<int>(std::min<long long>(seconds / 3600, bucketCount - 1));
}

// Scrolls the graph only when the row is not already visible, centring it and keeping the width of
// the range. With 0 to 100 visible of 1000 readings, row 250 gives 200 to 300.
void ShowRowInGraph(TTimeGraphView& view, int row, int readingCount)
{
    if (row <= 0 || (row >= view.FirstVisible && row <= view.LastVisible))
        return;
    const int w = view.LastVisible - view.FirstVisible;
    view.FirstVisible = row - w / 2;
    view.LastVisible = view.FirstVisible + w;
    // At the start the range is shifted back to 0, and shortened only if the recording has fewer
    // readings than the width needs.
    if (view.FirstVisible < 0) {
        view.FirstVisible = 0;
        view.LastVisible = std::min(w, std::max(readingCount - 1, 0));
    }
    // Near the end the range is shifted back too: width 100 and row 980 of 1000 give 930 to 1030,
    // which becomes 899 to 999.
    if (view.LastVisible >= readingCount) {
        view.LastVisible = readingCount - 1;
        view.FirstVisible = std::max(view.LastVisible - w, 0);
    }
}

// --- The model -------------------------------------------------------------------------------------

TDataListModel::TDataListModel(const TVarilog& recording, const TChildState& state, QObject* parent)
    : QAbstractTableModel(parent), m_recording(recording), m_state(state), m_rows(DataListReadingCount(recording))
{
}

// Needed whenever the number of readings may have changed. The count must change between the begin
// and end calls, since Qt views discard their indexes and selection around it.
void TDataListModel::Reset()
{
    beginResetModel();
    m_rows = DataListReadingCount(m_recording);
    endResetModel();
}

// For changed values, formats or captions with the same number of rows; views keep their
// selection. The row count is not renewed here.
void TDataListModel::Refresh()
{
    // Without rows there is no valid index to report, but the headers may still have changed.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, Col::Count - 1));
    emit headerDataChanged(Qt::Horizontal, 0, Col::Count - 1);
}

QString TDataListModel::CellText(int column, int row) const
{
    // Rows beyond the count announced to the views stay empty even if the recording has grown
    // since the last Reset().
    if (row > m_rows)
        return {};
    return DataListCell(m_recording, m_state, column, row);
}

bool TDataListModel::RowIsRed(int row) const
{
    return row <= m_rows && DataListRowOutOfTolerance(m_recording, m_state, row);
}

int TDataListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so Qt expects 0 for any valid parent.
    return parent.isValid() ? 0 : m_rows;
}

int TDataListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Col::Count;
}

QVariant TDataListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Qt counts data rows from 0, whereas the list functions reserve row 0 for the header.
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole: return CellText(index.column(), row);
    case Qt::ForegroundRole:
        // Colour and bold font use the same test, so a marked row has both in all its columns.
        if (RowIsRed(row))
            return QBrush(QColor(255, 0, 0));
        return {};
    case Qt::FontRole:
        if (RowIsRed(row)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default: return {};
    }
}

QVariant TDataListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers go to Qt's default, which numbers sections from 1 and so agrees with the
    // row numbers used here.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return DataListHeader(m_recording, section);
}
