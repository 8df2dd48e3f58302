#pragma once

#include <QWidget>

class TMainWindowHub;

// The graph-comparison window: up to six recording files in one graph. The main window keeps it
// in CompareGraphsForm; closing it frees it and switches the file and report commands off.
class TfrmMultiGraph : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMultiGraph(TMainWindowHub* owner);
    ~TfrmMultiGraph() override;

    // Rebuilds the tree of files, channels and series in the current language.
    void RebuildTree();
    // The comparison report: printed (Preview false) or shown in the preview window.
    void PrintComparison(bool Preview);

private:
    TMainWindowHub* m_main;
};
