/*
 * Builds the page with a toolbar, a clickable hint and a five-column table, and works out channel
 * statistics from the window's options. FormCreate makes the widgets and has to run first, since
 * FormShow, FillDataAnalysis and the copy command use their pointers unchecked. The hide-first
 * settings are read from Child at each call, so statistics, table and hint follow the window's
 * current values. FillDataAnalysis puts the analysis into the table as plain cell texts, and the
 * copy command reads those cells back instead of analysing the recording again.
 */
#include "viewer/ui/DataAnalysisTab.h"

#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/DataAnalysis.h"
#include "viewer/ui/RecordingWindow.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString T(const char* text)
{
    return Translate(text);
}

// A click anywhere on the hide-first panel.
class ClickFilter final : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick) : QObject(parent), m_onClick(std::move(onClick)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The release of any mouse button counts. The event is only watched: it goes on to the
        // base class, which does not consume it, so the panel still gets it.
        if (event->type() == QEvent::MouseButtonRelease)
            m_onClick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

}  // namespace

void TDataAnalysisTab::FormCreate()
{
    // The page must already have a layout, because each part below is appended to page->layout()
    // from top to bottom.
    QWidget* page = Child.TabPage(ChildTab::DataAnalysis);
    page->setObjectName(QStringLiteral("tabDataAnalysis"));
    auto* toolbar = new QToolBar(page);
    toolbar->setObjectName(QStringLiteral("tbDataAnalysis"));
    tbiCopyDataAnalysis = toolbar->addAction(T("Copy Data Analysis to Clipboard"));
    tbiCopyDataAnalysis->setObjectName(QStringLiteral("tbiCopyDataAnalysis"));
    QObject::connect(tbiCopyDataAnalysis, &QAction::triggered, page, [this] { tbiCopyDataAnalysisClick(); });
    // The toolbar does not take ownership of an action passed in like this; it shows the one the
    // window keeps at index 3.
    toolbar->addAction(Child.HideZeroItems[3]);
    page->layout()->addWidget(toolbar);

    panIgnoreGraphValuesAtStart = new QWidget(page);
    panIgnoreGraphValuesAtStart->setObjectName(QStringLiteral("panIgnoreGraphValuesAtStart"));
    lblIgnoreGraphValuesAtStart = new QLabel(panIgnoreGraphValuesAtStart);
    lblIgnoreGraphValuesAtStart->setObjectName(QStringLiteral("lblIgnoreGraphValuesAtStart"));
    lblIgnoreGraphValuesAtStart->setTextFormat(Qt::PlainText);
    (new QHBoxLayout(panIgnoreGraphValuesAtStart))->addWidget(lblIgnoreGraphValuesAtStart);
    // The panel is the filter's parent, so the filter lives exactly as long as the widget it
    // watches.
    panIgnoreGraphValuesAtStart->installEventFilter(
        new ClickFilter(panIgnoreGraphValuesAtStart, [this] { panIgnoreGraphValuesAtStartClick(); }));
    page->layout()->addWidget(panIgnoreGraphValuesAtStart);

    StatsStringGrid = new QTableWidget(page);
    StatsStringGrid->setObjectName(QStringLiteral("StatsStringGrid"));
    StatsStringGrid->horizontalHeader()->hide();
    StatsStringGrid->verticalHeader()->hide();
    StatsStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StatsStringGrid->setShowGrid(false);
    page->layout()->addWidget(StatsStringGrid);
}

void TDataAnalysisTab::FormShow()
{
    // The text is renewed even while the panel is hidden. A count of 3 reads "Hide first 3
    // value(s) at graph-start ...".
    panIgnoreGraphValuesAtStart->setVisible(Child.HideFirstReadings);
    lblIgnoreGraphValuesAtStart->setText(T("Hide first") + QLatin1Char(' ') + QString::number(Child.HideFirstCount)
                                         + QLatin1Char(' ') + T("value(s) at graph-start when calculating Statistics"));
}

// Collects the options anew for each channel, because the minimum filter depends on that channel's
// quantity. The leading :: in the last call is needed: without it the name would find this member
// and not the free function.
void TDataAnalysisTab::CalculateChannelStatistics(TChannel& channel, bool averageOnly)
{
    const TVarilog& rec = *Child.Recording;
    TStatisticsOptions o;
    o.FullScale = rec.FullScale;
    o.HideFirst = Child.HideFirstReadings;
    o.HideFirstCount = Child.HideFirstCount;
    o.LineToLineView = rec.ChannelSettings.LineToLineView;
    o.Filter = MinimumFilterFor(ViewerSettings(), ChannelQuantity(rec, channel), Child.LoggerType);
    ::CalculateChannelStatistics(channel, averageOnly, o);
}

void TDataAnalysisTab::FillDataAnalysis()
{
    TDataAnalysisOptions o;
    o.LoggerType = Child.LoggerType;
    o.ValueFormat = Child.ValueFormat;
    o.HideFirst = Child.HideFirstReadings;
    o.HideFirstCount = Child.HideFirstCount;
    const TDataAnalysis analysis = BuildDataAnalysis(*Child.Recording, o, ViewerSettings());

    // Drops the old items before the new size is set, so no text of an earlier, longer analysis
    // stays behind.
    StatsStringGrid->clear();
    StatsStringGrid->setColumnCount(5);
    StatsStringGrid->setRowCount(static_cast<int>(analysis.Rows.size()));
    QFont bold = StatsStringGrid->font();
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(analysis.Rows.size()); ++r) {
        const TDataAnalysisRow& row = analysis.Rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < 5; ++c) {
            // The table takes ownership of the item in setItem, so it is not deleted here.
            auto* item = new QTableWidgetItem(row.Cells[static_cast<std::size_t>(c)]);
            // Bold marks the first cell of a row only; the four others keep the normal font.
            if (c == 0 && row.Bold)
                item->setFont(bold);
            StatsStringGrid->setItem(r, c, item);
        }
    }
    StatsStringGrid->resizeColumnsToContents();
}

// Rebuilds an analysis from the grid for DataAnalysisText. Only the texts come back; the Bold flag
// keeps its default.
void TDataAnalysisTab::tbiCopyDataAnalysisClick()
{
    TDataAnalysis analysis;
    for (int r = 0; r < StatsStringGrid->rowCount(); ++r) {
        TDataAnalysisRow row;
        for (int c = 0; c < 5; ++c) {
            // A cell without an item leaves its text at the default, so the cells after it keep
            // their columns.
            if (const QTableWidgetItem* item = StatsStringGrid->item(r, c))
                row.Cells[static_cast<std::size_t>(c)] = item->text();
        }
        analysis.Rows.push_back(row);
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(DataAnalysisText(analysis));
}

void TDataAnalysisTab::panIgnoreGraphValuesAtStartClick()
{
    ShowMessageDlg(T("To disable the \"Hide values at graph-start when calculating Statistics\" option, please to go "
                     "the Graphs tab in Tools->Options.  Please note that you must reopen any currently open "
                     "Quorvane data files for changes to take place."),
                   &Child);
}
