#include "viewer/ui/GraphComparisonWindow.h"

#include "common/MainWindowHub.h"
#include "common/Translation.h"

TfrmMultiGraph::TfrmMultiGraph(TMainWindowHub* owner) : QWidget(nullptr), m_main(owner)
{
    setObjectName(QStringLiteral("frmMultiGraph"));
    setWindowTitle(Translate(QStringLiteral("Compare Graphs")));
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
