/*
 * Holds the duration table in memory and shows it in a read-only grid. RefreshDurations builds the
 * whole table anew from the recording, hands it to the model and then fits the columns, so it
 * needs the grid that FormCreate makes. Whether zero durations are hidden is decided by a flag in
 * Child; the toolbar item only mirrors it, in FormShow and after each click. Cell and RowCount
 * read the model's table directly and count the titles as row 0, whereas the model itself counts
 * data rows only.
 */
#include "viewer/ui/DurationTab.h"

#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/Durations.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QTableView>
#include <QToolBar>
#include <algorithm>

// The duration table as the grid's model; the titles are its horizontal header.
class TDurationGridModel final : public QAbstractTableModel {
public:
    // The table may be swapped only between these two reset calls. They make an attached view drop
    // its old indexes and read the counts again; assigning Grid directly would leave the view with
    // stale ones.
    void SetGrid(TDurationGrid grid)
    {
        beginResetModel();
        Grid = std::move(grid);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent asks for the children of a cell. A flat table has none, so the answer is
        // 0.
        return parent.isValid() ? 0 : static_cast<int>(Grid.Rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : TDurationGrid::Columns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Every role but the display text gets an empty value, which leaves font, colour and
        // alignment to the view's defaults.
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return Grid.Rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Vertical headers, other roles and sections outside the table go to the base class, so
        // Header is never indexed out of range.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= TDurationGrid::Columns)
            return QAbstractTableModel::headerData(section, orientation, role);
        return Grid.Header[static_cast<std::size_t>(section)];
    }

    TDurationGrid Grid;
};

// The header only forward-declares TDurationGridModel, so the constructor and destructor that
// create and delete it have to stand here, where the type is complete.
TDurationTab::TDurationTab(TFormChild& child) : TChildView(child), m_model(std::make_unique<TDurationGridModel>()) {}

// This body runs before m_model is destroyed, so the grid lets go of the model while it still
// exists.
TDurationTab::~TDurationTab()
{
    // The grid goes with the window, after this view.
    if (sgrdDuration)
        sgrdDuration->setModel(nullptr);
}

void TDurationTab::FormCreate()
{
    QWidget* page = Child.TabPage(ChildTab::Duration);
    page->setObjectName(QStringLiteral("tabDuration"));
    tbDuration = new QToolBar(page);
    tbDuration->setObjectName(QStringLiteral("tbDuration"));
    // The caption depends on the recording's selected kind and is read once, when the tab is
    // created.
    tbiDurationIgnoreZeroValues =
        tbDuration->addAction(HideZeroDurationsCaption(Child.Recording->ChannelSettings.GetSelectedKind()));
    tbiDurationIgnoreZeroValues->setObjectName(QStringLiteral("tbiDurationIgnoreZeroValues"));
    tbiDurationIgnoreZeroValues->setCheckable(true);
    QObject::connect(tbiDurationIgnoreZeroValues, &QAction::triggered, page,
                     [this] { sbtnDurationIgnoreZeroValuesClick(); });
    tbDuration->addAction(Child.HideZeroItems[2]);
    tbDuration->addSeparator();
    tbiExportDurationData = tbDuration->addAction(Translate("Export Duration"));
    tbiExportDurationData->setObjectName(QStringLiteral("tbiExportDurationData"));
    QObject::connect(tbiExportDurationData, &QAction::triggered, page, [this] { Child.tbiExportDurationDataClick(); });
    page->layout()->addWidget(tbDuration);

    sgrdDuration = new QTableView(page);
    sgrdDuration->setObjectName(QStringLiteral("sgrdDuration"));
    // A view does not own its model; m_model keeps it.
    sgrdDuration->setModel(m_model.get());
    sgrdDuration->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrdDuration->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrdDuration->verticalHeader()->hide();
    sgrdDuration->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgrdDuration->verticalHeader()->setDefaultSectionSize(sgrdDuration->fontMetrics().height() + 4);
    sgrdDuration->setWordWrap(false);
    page->layout()->addWidget(sgrdDuration);
}

void TDurationTab::FormShow()
{
    // setChecked does not send triggered, so showing the tab neither flips the flag nor rebuilds
    // the table.
    tbiDurationIgnoreZeroValues->setChecked(Child.HideZeroDurations);
}

void TDurationTab::RefreshDurations()
{
    m_model->SetGrid(BuildDurations(*Child.Recording, Child.HideZeroDurations, Child.ValueFormat));
    const TDurationGrid& grid = m_model->Grid;
    const QFontMetrics fm = sgrdDuration->fontMetrics();
    const QFontMetrics headerFm = sgrdDuration->horizontalHeader()->fontMetrics();
    for (int c = 0; c < TDurationGrid::Columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // The widths suit the logger's usual small font; a wider font still shows whole texts.
        int w = std::max(grid.Widths[i], headerFm.horizontalAdvance(grid.Header[i]) + 12);
        // Of the data only the last row is measured. With a given width of 50, a title of 48 and a
        // last cell of 66 pixels, the column gets max(50, 60, 76) = 76; an empty table stops at
        // 60.
        if (!grid.Rows.empty())
            w = std::max(w, fm.horizontalAdvance(grid.Rows.back()[i]) + 10);
        sgrdDuration->setColumnWidth(c, w);
    }
}

void TDurationTab::sbtnDurationIgnoreZeroValuesClick()
{
    // The flag in Child is flipped and the item then set from it, so the two agree whatever state
    // the click left the item in.
    Child.HideZeroDurations = !Child.HideZeroDurations;
    tbiDurationIgnoreZeroValues->setChecked(Child.HideZeroDurations);
    RefreshDurations();
}

int TDurationTab::RowCount() const
{
    // One more than the data rows, for the titles: an empty table still has 1 row.
    return static_cast<int>(m_model->Grid.Rows.size()) + 1;
}

int TDurationTab::ColumnCount() const
{
    return TDurationGrid::Columns;
}

// Gives an empty text outside the table. With 3 data rows RowCount is 4, and row 3 reads Rows[2].
QString TDurationTab::Cell(int column, int row) const
{
    if (column < 0 || column >= TDurationGrid::Columns || row < 0 || row >= RowCount())
        return {};
    const auto c = static_cast<std::size_t>(column);
    return row == 0 ? m_model->Grid.Header[c] : m_model->Grid.Rows[static_cast<std::size_t>(row - 1)][c];
}
