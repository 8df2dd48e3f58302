#pragma once

#include "viewer/ui/RecordingViews.h"

#include <QString>
#include <memory>

class QAction;
class QTableView;
class QToolBar;
class TDurationGridModel;

// The "Duration" tab of a recording window: how long each channel spent at each value, rebuilt by
// every recalculation and by "Hide values with zero duration".
class TDurationTab final : public TChildView {
public:
    explicit TDurationTab(TFormChild& child);
    ~TDurationTab() override;

    void FormCreate() override;
    void FormShow() override;
    void RefreshDurations() override;

    void sbtnDurationIgnoreZeroValuesClick();
    // The cell texts as the grid shows them: row 0 holds the titles.
    int RowCount() const;
    int ColumnCount() const;
    QString Cell(int column, int row) const;

    QToolBar* tbDuration = nullptr;
    QAction* tbiDurationIgnoreZeroValues = nullptr;
    QAction* tbiExportDurationData = nullptr;
    QTableView* sgrdDuration = nullptr;

private:
    std::unique_ptr<TDurationGridModel> m_model;
};
