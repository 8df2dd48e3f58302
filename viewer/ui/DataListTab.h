#pragma once

#include "viewer/DataListModel.h"
#include "viewer/ui/RecordingViews.h"

#include <array>

class QAction;
class QTableView;
class QToolBar;

// The "Data List" tab of a recording window: every valid reading as a row of the list, which the
// model formats as the rows are drawn. Selecting a row makes it graph marker 1 and brings it into
// the time graph's view; a double click comments the reading.
class TDataListTab final : public TChildView {
public:
    explicit TDataListTab(TFormChild& child) : TChildView(child) {}
    ~TDataListTab() override;

    void FormCreate() override;
    void SetupDataList() override;
    void SetDataListColumnWidths() override;
    void SelectMarkerRow(int row) override;
    void Repaint() override;

    void DrawGridDataClick();
    void DrawGridDataDblClick();
    // The column widths the toolbar items give (0: hidden), as the export and the reports use them.
    TDataListWidths ColumnWidths() const;
    // The grid row selected (0: none).
    int SelectedRow() const;

    QToolBar* tbDataList = nullptr;
    std::array<QAction*, 6> tbiDataListChannel{};  // tbiDataListChannel1 .. 6
    QAction* tbiDataListPhaseToPhase = nullptr;
    QAction* tbiDataListGoToDateTime = nullptr;
    QTableView* DrawGridData = nullptr;
    TDataListModel* Model = nullptr;

private:
    bool m_selecting = false;  // the window selects a row; the user did not
};
