#pragma once

#include <vector>

// The arithmetic of the progress window's gauge (0..100, a position outside is held at its end):
// an operation runs in StageCount stages, the current one with StageTotal units of work.
class StageGauge {
public:
    static constexpr int Min = 0, Max = 100;
    // Hiding the window from this position or more first fills the gauge.
    static constexpr int FillOnHideFrom = 6;

    int position() const { return m_position; }
    void setPosition(int position);

    int stage() const { return m_stage; }
    int stageCount() const { return m_stageCount; }
    int stageTotal() const { return m_stageTotal; }

    // Stage 1 also sets the gauge to 0.
    void setStage(int stageCount, int stage);
    void setStageTotal(int total) { m_stageTotal = total; }
    // 100 / count × (stage − 1) + 100 / count × done / total, halves to even. False (gauge
    // unchanged) while the stage count or the stage total is 0.
    bool updateStageProgress(int done);

    // The positions StepProgress shows in turn: from..to, none when to < from.
    static std::vector<int> stepPositions(int from, int to);
    // The positions to show before hiding: up to 100 from 6 or more, else none.
    std::vector<int> fillPositions() const;

private:
    int m_position = 0;
    int m_stage = 0;
    int m_stageCount = 0;
    int m_stageTotal = 0;
};
