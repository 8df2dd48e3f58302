/*
 * Shows the readings in a table view over a TDataListModel and keeps the selected row in step with
 * the window's marker 1. FormCreate makes the model, grid and toolbar; SetupDataList then resets
 * the model and sets the channel checks for the recording, and SetDataListColumnWidths turns those
 * checks into shown or hidden columns. A row the user picks goes out through DrawGridDataClick to
 * Child.Marker1Row and the graph, while SelectMarkerRow brings a row in, with m_selecting stopping
 * the second path from setting off the first. Row numbers handed around here start at 1, the
 * model's indexes at 0.
 */
#include "viewer/ui/DataListTab.h"

#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/DataListModel.h"
#include "viewer/TimeGraphView.h"
#include "viewer/ui/GraphTab.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QTableView>
#include <QToolBar>
#include <algorithm>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

}  // namespace

TDataListTab::~TDataListTab()
{
    // The grid goes with the window, after this view; it must not reach the model any more.
    if (DrawGridData)
        DrawGridData->setModel(nullptr);
    // Still null if FormCreate never ran, which delete accepts.
    delete Model;
}

void TDataListTab::FormCreate()
{
    QWidget* page = Child.TabPage(ChildTab::DataList);
    page->setObjectName(QStringLiteral("tabDataList"));
    tbDataList = new QToolBar(page);
    tbDataList->setObjectName(QStringLiteral("tbDataList"));
    for (std::size_t k = 0; k < tbiDataListChannel.size(); ++k) {
        QAction* item = tbDataList->addAction(T("Channel") + QLatin1Char(' ') + QString::number(k + 1));
        item->setObjectName(QStringLiteral("tbiDataListChannel%1").arg(k + 1));
        item->setCheckable(true);
        // QAction sends triggered for a user's click but not for setChecked, so SetupDataList can
        // set the checks without recomputing the widths for each one.
        QObject::connect(item, &QAction::triggered, page, [this] { SetDataListColumnWidths(); });
        tbiDataListChannel[k] = item;
    }
    tbiDataListPhaseToPhase = tbDataList->addAction(T("Phase to Phase"));
    tbiDataListPhaseToPhase->setObjectName(QStringLiteral("tbiDataListPhaseToPhase"));
    tbiDataListPhaseToPhase->setCheckable(true);
    QObject::connect(tbiDataListPhaseToPhase, &QAction::triggered, page, [this] { SetDataListColumnWidths(); });
    tbDataList->addSeparator();
    tbiDataListGoToDateTime = tbDataList->addAction(T("Go to Date/Time"));
    tbiDataListGoToDateTime->setObjectName(QStringLiteral("tbiDataListGoToDateTime"));
    // The graph tab is looked up at the click, so the order in which the tabs are created does not
    // matter; without one the command does nothing.
    QObject::connect(tbiDataListGoToDateTime, &QAction::triggered, page, [this] {
        if (TGraphTab* graph = Child.FindView<TGraphTab>())
            graph->tbiDataListGoToDateTimeClick();
    });
    tbDataList->addAction(Child.tbiAddComment);
    // Beside Add Comment, where a user looks for what comments the readings.
    tbDataList->addAction(Child.TBXItem1);
    page->layout()->addWidget(tbDataList);

    Model = new TDataListModel(*Child.Recording, Child);
    DrawGridData = new QTableView(page);
    DrawGridData->setObjectName(QStringLiteral("DrawGridData"));
    DrawGridData->setModel(Model);
    DrawGridData->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGridData->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGridData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGridData->verticalHeader()->hide();
    DrawGridData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same height, the text height plus 4 pixels: a 14-pixel font gives rows of
    // 18.
    DrawGridData->verticalHeader()->setDefaultSectionSize(DrawGridData->fontMetrics().height() + 4);
    DrawGridData->horizontalHeader()->setHighlightSections(false);
    DrawGridData->setWordWrap(false);
    page->layout()->addWidget(DrawGridData);
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would listen to the old one. The signal also comes when the keyboard moves the current row.
    QObject::connect(DrawGridData->selectionModel(), &QItemSelectionModel::currentRowChanged, page,
                     [this] { DrawGridDataClick(); });
    QObject::connect(DrawGridData, &QTableView::doubleClicked, page, [this] { DrawGridDataDblClick(); });
}

// Sets the checks but not the widths, so SetDataListColumnWidths has to run afterwards for the
// columns to match them.
void TDataListTab::SetupDataList()
{
    // Comes first, because the row count read below and the row selected at the end both rely on
    // the reset model.
    Model->Reset();
    const TVarilog& rec = *Child.Recording;
    const TChannelSettings& cs = rec.ChannelSettings;
    const TDataListChecks checks = DataListDefaultChecks(cs);
    for (std::size_t k = 0; k < tbiDataListChannel.size(); ++k) {
        QAction* item = tbiDataListChannel[k];
        // Slot index k belongs to channel k + 1. A channel's caption is read only when its slot is
        // enabled; a disabled slot's item is hidden and keeps its old text.
        const bool on = cs.SlotEnabled[k];
        item->setVisible(on);
        item->setChecked(checks.Channel[k]);
        if (on) {
            const TChannel& c = rec.Channel(static_cast<int>(k) + 1);
            item->setText(T("Channel") + QLatin1Char(' ') + c.CaptionLetter() + c.NumberText() + c.UnitSuffix());
        }
    }
    tbiDataListPhaseToPhase->setVisible(checks.PhaseToPhase);
    tbiDataListPhaseToPhase->setChecked(checks.PhaseToPhase);
    tbiDataListGoToDateTime->setEnabled(Model->rowCount() > 0);
    SelectMarkerRow(Child.Marker1Row);
}

// Items that do not exist yet count as unchecked. An item's check counts even while the item
// itself is invisible.
TDataListWidths TDataListTab::ColumnWidths() const
{
    TDataListChecks checks;
    for (std::size_t k = 0; k < tbiDataListChannel.size(); ++k)
        checks.Channel[k] = tbiDataListChannel[k] && tbiDataListChannel[k]->isChecked();
    checks.PhaseToPhase = tbiDataListPhaseToPhase && tbiDataListPhaseToPhase->isChecked();
    return DataListColumnWidths(*Child.Recording, Child, checks);
}

void TDataListTab::SetDataListColumnWidths()
{
    const TDataListWidths widths = ColumnWidths();
    // Out-of-tolerance rows are bold, the widest a cell gets.
    QFont bold = DrawGridData->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const QFontMetrics headerFm = DrawGridData->horizontalHeader()->fontMetrics();
    // Each shown column gets the largest of three widths: the given one, its title plus 12 pixels
    // and its first reading plus 10. With 60 given, a title of 70 and a cell of 64, that is
    // max(60, 82, 74) = 82.
    for (int c = 0; c < DataListColumns::Count; ++c) {
        const int w = widths[static_cast<std::size_t>(c)];
        // Also called with false, so that a column hidden earlier comes back when its channel is
        // checked again.
        DrawGridData->setColumnHidden(c, w == 0);
        if (w == 0)
            continue;
        // The widths suit the logger's usual small font; a wider font still shows whole dates,
        // times and titles.
        const int header = headerFm.horizontalAdvance(Model->CellText(c, 0)) + 12;
        // CellText gives the title for row 0 and the first reading for row 1. The Comments column
        // is measured by its title alone, so a long first comment does not stretch it.
        const int cell = c == DataListColumns::Comments ? 0 : fm.horizontalAdvance(Model->CellText(c, 1)) + 10;
        DrawGridData->setColumnWidth(c, std::max({w, header, cell}));
    }
}

// Takes a row from 1 to the row count and ignores others, so a marker row of 0 leaves the
// selection alone. Checking DrawGridData covers Model too, as FormCreate sets Model before it.
void TDataListTab::SelectMarkerRow(int row)
{
    if (!DrawGridData || row < 1 || row > Model->rowCount())
        return;
    // setCurrentIndex sends currentRowChanged before it returns. Without the flag
    // DrawGridDataClick would take this for a user's choice and move the graph.
    m_selecting = true;
    const QModelIndex index = Model->index(row - 1, 0);
    DrawGridData->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DrawGridData->scrollTo(index);
    m_selecting = false;
}

void TDataListTab::Repaint()
{
    if (Model)
        Model->Refresh();
}

int TDataListTab::SelectedRow() const
{
    const QModelIndex current = DrawGridData->selectionModel()->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void TDataListTab::DrawGridDataClick()
{
    if (m_selecting)
        return;
    const int s = SelectedRow();
    // With no current row the marker keeps its last value instead of becoming 0.
    if (s <= 0)
        return;
    Child.Marker1Row = s;
    // Runs before the graph tab is told, so that FollowVisibleRange sees the range this call
    // leaves.
    ShowRowInGraph(Child, s, DataListReadingCount(*Child.Recording));
    if (TGraphTab* graph = Child.FindView<TGraphTab>())
        graph->FollowVisibleRange();
}

void TDataListTab::DrawGridDataDblClick()
{
    if (SelectedRow() <= 0)
        return;
    Child.BtnCommentClick();
}
