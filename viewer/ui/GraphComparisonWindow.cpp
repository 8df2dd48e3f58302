#include "viewer/ui/GraphComparisonWindow.h"

#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/Translation.h"

TfrmMultiGraph::TfrmMultiGraph(TMainWindowHub* owner) : QWidget(nullptr), m_main(owner)
{
    setObjectName(QStringLiteral("frmMultiGraph"));
    setWindowTitle(Translate("Compare Graphs"));
}

TfrmMultiGraph::~TfrmMultiGraph()
{
    if (!m_main)
        return;
    m_main->EnableFileCommands(false);
    m_main->DisableReports();
}

void TfrmMultiGraph::RebuildTree()
{
}

void TfrmMultiGraph::PrintComparison(bool Preview)
{
    Q_UNUSED(Preview);
    // No recording file can be added to the comparison yet, so there is never anything to print.
    ShowMessageDlg(Translate("You must open at least one File for comparison before you can Print or Preview."),
                   this);
}
