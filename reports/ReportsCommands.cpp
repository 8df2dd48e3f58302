/*
 * Creates the Reports actions and switches them to suit the active child window. The Configure
 * calls each hand one Kind to configure(), which enables the button and the menu item and takes
 * the visibility of the preview items from one column of kVisible. Row numbers, column numbers and
 * the order of previewItems() must therefore stay in step.
 */
#include "reports/ReportsCommands.h"

#include "common/Translation.h"

#include <QAction>

namespace {

// Which preview items each kind of child window shows, in drop-down order; columns: recording
// window, interruption-logger window, database window, graph comparison, calibration manager.
constexpr bool kVisible[11][5] = {
    {true, true, false, true, false},    // voltage/time graph
    {true, true, false, false, false},   // statistics
    {true, false, false, false, false},  // all in one summary
    {true, true, false, false, false},   // data list
    {true, true, false, false, false},   // duration
    {false, false, true, false, false},  // database summary
    {false, false, true, false, false},  // database docket
    {false, false, false, false, true},  // calibration manager report
    {true, false, false, false, false},  // voltage unbalance graph
    {true, false, false, false, false},  // power graph
    {true, false, false, false, false},  // energy graph
};

}  // namespace

// The button and the menu item start disabled until the first Configure call. The preview items
// are left at QAction's default, visible, until configure() sorts them.
TReportsCommands::TReportsCommands(QObject* parent)
    : QObject(parent),
      tbsReports(makeAction("tbsReports", TEXT_NOOP("Reports"))),
      tbiMenuReports(makeAction("tbiMenuReports", TEXT_NOOP("&Reports..."))),
      tbiPreviewVoltageGraph(makeAction("tbiPreviewVoltageGraph", TEXT_NOOP("Preview &Voltage/Time Graph"))),
      tbiPreviewStats(makeAction("tbiPreviewStats", TEXT_NOOP("Preview &Statistics"))),
      tbiPreviewSummary(makeAction("tbiPreviewSummary", TEXT_NOOP("Preview All in One S&ummary"))),
      tbiPreviewDataList(makeAction("tbiPreviewDataList", TEXT_NOOP("Preview &Data List"))),
      tbiPreviewDuration(makeAction("tbiPreviewDuration", TEXT_NOOP("Preview Du&ration"))),
      tbiPreviewDBSummary(makeAction("tbiPreviewDBSummary", TEXT_NOOP("Preview Data&base Summary"))),
      tbiPreviewDBDocket(makeAction("tbiPreviewDBDocket", TEXT_NOOP("Preview Database Doc&ket"))),
      tbiPreviewCalibrationManager(makeAction("tbiPreviewCalibrationManager", TEXT_NOOP("Preview Calibration &Manager Report"))),
      tbiPreviewUnbalanceGraph(makeAction("tbiPreviewUnbalanceGraph", TEXT_NOOP("Preview Voltage U&nbalance Graph"))),
      tbiPreviewPowerGraph(makeAction("tbiPreviewPowerGraph", TEXT_NOOP("Preview &Power Graph"))),
      tbiPreviewEnergyGraph(makeAction("tbiPreviewEnergyGraph", TEXT_NOOP("Preview &Energy Graph")))
{
    tbsReports->setEnabled(false);
    tbiMenuReports->setEnabled(false);
}

// Runs from the initialiser list, where `this` can already serve as parent because the QObject
// base is built first; the parent then deletes the action. The text is translated once, here, so
// `text` has to be the marked source string.
QAction* TReportsCommands::makeAction(const char* name, const char* text)
{
    auto* action = new QAction(Translate(text), this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The position in this array is the row in kVisible. A new item needs an entry at the same place
// in both, and the size 11 raised in both.
std::array<QAction*, 11> TReportsCommands::previewItems() const
{
    return {tbiPreviewVoltageGraph,   tbiPreviewStats,      tbiPreviewSummary,     tbiPreviewDataList,
            tbiPreviewDuration,       tbiPreviewDBSummary,  tbiPreviewDBDocket,    tbiPreviewCalibrationManager,
            tbiPreviewUnbalanceGraph, tbiPreviewPowerGraph, tbiPreviewEnergyGraph};
}

// `kind` is used directly as the column, so the enum order in the header is the column order.
// Database is 2, for instance, which leaves only rows 5 and 6 visible: database summary and
// database docket.
void TReportsCommands::configure(Kind kind)
{
    tbsReports->setEnabled(true);
    tbiMenuReports->setEnabled(true);
    const auto items = previewItems();
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setVisible(kVisible[i][kind]);
}

// The first preview item serves three graph kinds and only its caption differs: 1 gives "Preview
// &Current/Time Graph". The range check also keeps the index inside the three captions.
void TReportsCommands::ConfigureReportsForLoggerChild(int graphKind)
{
    configure(LoggerChild);
    static const char* const captions[] = {TEXT_NOOP("Preview &Voltage/Time Graph"), TEXT_NOOP("Preview &Current/Time Graph"),
                                           TEXT_NOOP("Preview Voltage &and Current/Time Graph")};
    if (graphKind >= 0 && graphKind <= 2)
        tbiPreviewVoltageGraph->setText(Translate(captions[graphKind]));
}

void TReportsCommands::ConfigureReportsForILChild() { configure(ILChild); }
void TReportsCommands::ConfigureReportsForDatabase() { configure(Database); }
void TReportsCommands::ConfigureReportsForCompareGraphs() { configure(CompareGraphs); }
void TReportsCommands::ConfigureReportsForCalibrationManager() { configure(CalibrationManager); }

void TReportsCommands::DisableReports()
{
    tbsReports->setEnabled(false);
    tbiMenuReports->setEnabled(false);
}
