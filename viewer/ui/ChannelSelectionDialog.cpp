/*
 * Lets the user switch the traces of a time graph from a grid of check boxes. The trace actions of
 * the graph tab hold the real state: FillGrid copies it into the boxes, and a changed box goes
 * back through setTrace, which toggles the trace on the tab. The two buttons switch many traces
 * first and then refill the grid. Filling also raises change handling, so m_filling is set for its
 * duration to keep the boxes from switching traces.
 */
#include "viewer/ui/ChannelSelectionDialog.h"

#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/ui/GraphTab.h"
#include "viewer/ui/RecordingWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

std::function<int(TfrmVLChannelSelection&)> TfrmVLChannelSelection::ModalRunner;

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// Each trace label carries its slot (1 to 6) and kind under these roles, so a changed box finds
// its trace without working it out from the row.
constexpr int SlotRole = Qt::UserRole;
constexpr int KindRole = Qt::UserRole + 1;

}  // namespace

// The dialog keeps a reference to the graph tab and a pointer to its recording, so both must
// outlive it. The grid stays empty until FillGrid runs.
TfrmVLChannelSelection::TfrmVLChannelSelection(TGraphTab& graph, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_graph(graph)
{
    setObjectName(QStringLiteral("frmVLChannelSelection"));
    setWindowTitle(T("Varilog Channel Selection"));
    Child = &graph.Window();
    Recording = Child->Recording;
    auto* layout = new QVBoxLayout(this);
    ChannelStringGrid = new QTableWidget(this);
    ChannelStringGrid->setObjectName(QStringLiteral("ChannelStringGrid"));
    ChannelStringGrid->horizontalHeader()->hide();
    ChannelStringGrid->verticalHeader()->hide();
    ChannelStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(ChannelStringGrid);
    chkTransparentWindow = new QCheckBox(T("Transparent Window"), this);
    chkTransparentWindow->setObjectName(QStringLiteral("chkTransparentWindow"));
    chkTransparentWindow->setChecked(true);
    layout->addWidget(chkTransparentWindow);
    auto* buttons = new QHBoxLayout;
    ElPopupButton1 = new QPushButton(T("Display all Max && Min"), this);
    ElPopupButton1->setObjectName(QStringLiteral("ElPopupButton1"));
    ElPopupButton2 = new QPushButton(T("Display Avg only"), this);
    ElPopupButton2->setObjectName(QStringLiteral("ElPopupButton2"));
    btnOK = new QPushButton(T("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    for (QPushButton* b : {ElPopupButton1, ElPopupButton2, btnOK})
        buttons->addWidget(b);
    // Return closes the window; it must not switch every trace through the focused button.
    ElPopupButton1->setAutoDefault(false);
    ElPopupButton2->setAutoDefault(false);
    btnOK->setDefault(true);
    layout->addLayout(buttons);

    connect(chkTransparentWindow, &QCheckBox::clicked, this, [this] { chkTransparentWindowClick(); });
    connect(ElPopupButton1, &QPushButton::clicked, this, [this] { ElPopupButton1Click(); });
    connect(ElPopupButton2, &QPushButton::clicked, this, [this] { ElPopupButton2Click(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ChannelStringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling)
            ChannelStringGridCheckBoxClick(item->row(), item->column());
    });
    // Applied by hand once, because setChecked does not emit clicked and the window would
    // otherwise open opaque with the box ticked.
    chkTransparentWindowClick();
}

void TfrmVLChannelSelection::SetTransparency(int alpha)
{
    // Alpha runs from 0 to 255; 180 gives an opacity of about 0.71.
    setWindowOpacity(alpha / 255.0);
}

void TfrmVLChannelSelection::chkTransparentWindowClick()
{
    SetTransparency(chkTransparentWindow->isChecked() ? 180 : 255);
}

// Writes a block of four rows: a heading at `row`, then max, avg and min. Labels go into `column`
// and boxes into the column after it. A slot without a channel writes nothing.
void TfrmVLChannelSelection::addSlotBlock(int slot, int row, int column)
{
    const TChannel* c = Recording->ChannelSettings.GetChannel(slot);
    if (!c)
        return;
    const QString name = c->CaptionLetter() + c->NumberText();
    const QString unit = c->UnitSuffix();  // follows the whole name: "A1max - Unit 2"
    ChannelStringGrid->setItem(row, column, new QTableWidgetItem(T("Channel") + QLatin1Char(' ') + name + unit));
    ChannelStringGrid->setItem(row, column + 1, new QTableWidgetItem(T("Displayed")));
    static const char* const kindTexts[] = {TEXT_NOOP("min"), TEXT_NOOP("avg"), TEXT_NOOP("max")};
    // The rows run from max down to min while the kind numbers run upwards, so this list maps the
    // row offset to the kind used for TraceItems and kindTexts.
    const int kinds[] = {2, 1, 0};  // max, avg, min
    for (int i = 0; i < 3; ++i) {
        const int kind = kinds[i];
        QAction* item = m_graph.TraceItems[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(kind)];
        // A disabled trace leaves its row empty; the others keep their places, since the row
        // depends on i alone.
        if (!item->isEnabled())
            continue;
        auto* label = new QTableWidgetItem(name + T(kindTexts[kind]) + unit);
        label->setData(SlotRole, slot);
        label->setData(KindRole, kind);
        ChannelStringGrid->setItem(row + 1 + i, column, label);
        auto* box = new QTableWidgetItem;
        // Leaving out the selectable and editable flags means the cell can only be ticked.
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        box->setCheckState(item->isChecked() ? Qt::Checked : Qt::Unchecked);
        ChannelStringGrid->setItem(row + 1 + i, column + 1, box);
    }
}

// Rebuilds the whole grid from the current state of the trace items. It can be called again at any
// time, as clear() removes the old cells first.
void TfrmVLChannelSelection::FillGrid()
{
    m_filling = true;
    const TChannelSettings& cs = Recording->ChannelSettings;
    ChannelStringGrid->clear();
    ChannelStringGrid->setColumnCount(cs.SlotEnabled[3] ? 4 : 2);
    ChannelStringGrid->setRowCount(2);
    ChannelStringGrid->setItem(0, 0, new QTableWidgetItem(T("Channel Settings")));
    for (int slot = 1; slot <= 3; ++slot) {
        if (!cs.SlotEnabled[static_cast<std::size_t>(slot - 1)])
            continue;
        // Blocks of slots 1 to 3 are packed: each starts on the last existing row and adds five.
        // With all three on they start at rows 1, 6 and 11; with slot 1 off, slot 2 starts at row
        // 1.
        const int start = ChannelStringGrid->rowCount() - 1;
        ChannelStringGrid->setRowCount(start + 6);
        addSlotBlock(slot, start, 0);
    }
    for (int slot = 4; slot <= 6; ++slot) {
        if (!cs.SlotEnabled[static_cast<std::size_t>(slot - 1)])
            continue;
        // Slots 4 to 6 have fixed starts at rows 1, 6 and 11, so a disabled slot leaves a gap. The
        // row count only grows here, because the left-hand blocks may already need more rows.
        const int start = 1 + 5 * (slot - 4);
        ChannelStringGrid->setRowCount(std::max(ChannelStringGrid->rowCount(), start + 4));
        addSlotBlock(slot, start, 2);
    }
    for (int c = 0; c < ChannelStringGrid->columnCount(); ++c)
        ChannelStringGrid->setColumnWidth(c, 100);
    // Comes after the column widths are set, since both the row heights and the total width depend
    // on them.
    fitGridToCells();
    m_filling = false;
}

void TfrmVLChannelSelection::fitGridToCells()
{
    QTableWidget* grid = ChannelStringGrid;
    grid->resizeRowsToContents();
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r)
        height += grid->rowHeight(r);
    // The size is capped at three quarters of the free screen area in each direction, for example
    // 1440 x 810 of 1920 x 1080; a larger grid then scrolls.
    QSize size(width, height);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 3 / 4);
    grid->setMinimumSize(size);
    adjustSize();
}

void TfrmVLChannelSelection::setTrace(int slot, int kind, bool on)
{
    QAction* item = m_graph.TraceItems[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(kind)];
    // ToggleTrace only flips a trace, so it is called just when the wanted state differs; asking
    // for the present state changes nothing.
    if (item->isEnabled() && item->isChecked() != on)
        m_graph.ToggleTrace(slot, kind);
}

// Boxes stand in columns 1 and 3 with their label one column to the left. Headings have no slot
// stored in that label and are ignored here.
void TfrmVLChannelSelection::ChannelStringGridCheckBoxClick(int row, int column)
{
    if (column != 1 && column != 3)
        return;
    const QTableWidgetItem* label = ChannelStringGrid->item(row, column - 1);
    const QTableWidgetItem* box = ChannelStringGrid->item(row, column);
    if (!label || !box || !label->data(SlotRole).isValid())
        return;
    setTrace(label->data(SlotRole).toInt(), label->data(KindRole).toInt(), box->checkState() == Qt::Checked);
}

// Turns max and min on for every enabled slot and leaves the avg traces as they are.
void TfrmVLChannelSelection::ElPopupButton1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int slot = 1; slot <= 6; ++slot) {
        if (!Recording->ChannelSettings.SlotEnabled[static_cast<std::size_t>(slot - 1)])
            continue;
        setTrace(slot, 2, true);
        setTrace(slot, 0, true);
    }
    // setTrace changes the items and not the boxes, so the grid is read again to show the new
    // state.
    FillGrid();
    QApplication::restoreOverrideCursor();
}

// Turns max and min off and avg on for every enabled slot. The override cursor is stacked, so each
// set needs its matching restore.
void TfrmVLChannelSelection::ElPopupButton2Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int slot = 1; slot <= 6; ++slot) {
        if (!Recording->ChannelSettings.SlotEnabled[static_cast<std::size_t>(slot - 1)])
            continue;
        setTrace(slot, 2, false);
        setTrace(slot, 0, false);
        setTrace(slot, 1, true);
    }
    FillGrid();
    QApplication::restoreOverrideCursor();
}

// Fills the grid at each opening, so traces switched elsewhere since the last time show correctly,
// also when ModalRunner takes the place of exec().
int TfrmVLChannelSelection::ShowModal()
{
    FillGrid();
    return ModalRunner ? ModalRunner(*this) : exec();
}
