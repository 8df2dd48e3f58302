/*
 * Sets up the window for comparing graphs and, when it is destroyed, turns off the main window's
 * file commands and reports.
 */
#include "viewer/uMultiGraph.h"

#include "app/Main.h"
#include "app/uTranslate.h"

TfrmMultiGraph::TfrmMultiGraph(TfrmQVMain* owner) : QWidget(nullptr), m_main(owner)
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
